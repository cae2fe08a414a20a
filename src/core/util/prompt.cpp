/*
 * Maps a request's button set and default index to an answer, and sends the message shorthands
 * through the virtual ask(). In ScriptedPrompter, ask() records the request before it looks for an
 * answer, so shorthands leave the same trace as direct calls.
 */
#include "util/prompt.h"

#include <QStringList>

namespace vorteka {

PromptAnswer defaultAnswer(const PromptRequest &request)
{
    // The order inside each list gives defaultButton its meaning: with YesNoCancel, index 1 is No.
    static const QList<PromptAnswer> ok{PromptAnswer::Ok};
    static const QList<PromptAnswer> okCancel{PromptAnswer::Ok, PromptAnswer::Cancel};
    static const QList<PromptAnswer> yesNo{PromptAnswer::Yes, PromptAnswer::No};
    static const QList<PromptAnswer> yesNoCancel{PromptAnswer::Yes, PromptAnswer::No, PromptAnswer::Cancel};
    static const QList<PromptAnswer> abortRetryIgnore{PromptAnswer::Abort, PromptAnswer::Retry,
                                                      PromptAnswer::Ignore};
    static const QList<PromptAnswer> retryCancel{PromptAnswer::Retry, PromptAnswer::Cancel};
    // Set beforehand so that a value no case matches still leaves a valid list.
    const QList<PromptAnswer> *set = &ok;
    switch (request.buttons) {
    case PromptButtons::Ok:
        set = &ok;
        break;
    case PromptButtons::OkCancel:
        set = &okCancel;
        break;
    case PromptButtons::YesNo:
        set = &yesNo;
        break;
    case PromptButtons::YesNoCancel:
        set = &yesNoCancel;
        break;
    case PromptButtons::AbortRetryIgnore:
        set = &abortRetryIgnore;
        break;
    case PromptButtons::RetryCancel:
        set = &retryCancel;
        break;
    }
    // An index outside the set falls back to the first button: 2 with YesNo gives Yes.
    const int index =
        request.defaultButton >= 0 && request.defaultButton < set->size() ? request.defaultButton : 0;
    return set->at(index);
}

void Prompter::inform(const QString &text, const QString &caption)
{
    // The answer is dropped, but a ScriptedPrompter still takes one from its queue for this
    // message, so queued answers must count messages as well as questions.
    ask({text, caption, PromptIcon::Information, PromptButtons::Ok, 0, {}});
}

void Prompter::warn(const QString &text, const QString &caption)
{
    ask({text, caption, PromptIcon::Warning, PromptButtons::Ok, 0, {}});
}

void Prompter::error(const QString &text, const QString &caption)
{
    ask({text, caption, PromptIcon::Error, PromptButtons::Ok, 0, {}});
}

PromptAnswer Prompter::question(const QString &text, PromptButtons buttons, PromptIcon icon,
                                const QString &caption, int defaultButton)
{
    return ask({text, caption, icon, buttons, defaultButton, {}});
}

PromptAnswer ScriptedPrompter::ask(const PromptRequest &request)
{
    m_requests.append(request);
    if (m_answers.isEmpty())
        return defaultAnswer(request);
    return m_answers.takeFirst();
}

QStringList ScriptedPrompter::texts() const
{
    QStringList out;
    for (const PromptRequest &r : m_requests)
        out.append(r.text);
    return out;
}

} // namespace vorteka
