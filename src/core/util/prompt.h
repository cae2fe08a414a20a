#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vorteka {

// Questions and messages of the headless layer. Core never shows anything: it hands the text,
// icon and buttons to a Prompter and gets the answer back. The GUI shows a message box; the
// command-line tool prints; tests script the answers.
enum class PromptIcon { None, Information, Warning, Error, Question };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore, RetryCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No, Abort, Retry, Ignore };

struct PromptRequest
{
    QString text;
    QString caption; // empty: the program title (TitoloProgramma)
    PromptIcon icon = PromptIcon::None;
    PromptButtons buttons = PromptButtons::Ok;
    // Index of the default button among `buttons` (0 = first); the answer when nobody can ask.
    int defaultButton = 0;
    // Labels that replace the standard ones of `buttons`, in the same order (none: the standard).
    QStringList buttonTexts;
};

// The answer of a request's default button (what a non-interactive run takes).
PromptAnswer defaultAnswer(const PromptRequest &request);

class Prompter
{
public:
    virtual ~Prompter() = default;
    virtual PromptAnswer ask(const PromptRequest &request) = 0;

    // Shorthands for the usual one-button messages.
    void inform(const QString &text, const QString &caption = QString());
    void warn(const QString &text, const QString &caption = QString());
    void error(const QString &text, const QString &caption = QString());
    PromptAnswer question(const QString &text, PromptButtons buttons, PromptIcon icon = PromptIcon::Question,
                          const QString &caption = QString(), int defaultButton = 0);
};

// For tests and scripts: records every request and answers from a queue; when the queue is
// empty it answers with the request's default button.
class ScriptedPrompter : public Prompter
{
public:
    PromptAnswer ask(const PromptRequest &request) override;

    void queue(PromptAnswer answer) { m_answers.append(answer); }
    const QList<PromptRequest> &requests() const { return m_requests; }
    // Texts of all requests so far, in order.
    QStringList texts() const;
    void clear()
    {
        m_requests.clear();
        m_answers.clear();
    }

private:
    QList<PromptRequest> m_requests;
    QList<PromptAnswer> m_answers;
};

} // namespace vorteka
