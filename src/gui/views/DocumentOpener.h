#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

namespace vorteka {
class Prompter;
}

namespace vorteka::gui {

class HelpWindow;

// Opens the program's pages (help, reports) in the desktop's default handler. When the desktop
// has none (no browser installed, no opener program), the user is told so and offered the page
// in the program's own help window, instead of a click that does nothing.
class DocumentOpener : public QObject
{
    Q_OBJECT
public:
    DocumentOpener(Prompter &prompter, QWidget *window, QObject *parent = nullptr);
    ~DocumentOpener() override;

    // The desktop's opener ("xdg-open"), given the path as its last argument.
    void setOpenerProgram(const QString &program, const QStringList &arguments = {});
    // A failure reported later than this counts as the end of a viewer the user closed.
    void setFailureWindowMs(int ms) { m_failureWindowMs = ms; }

    void open(const QString &path);
    // Shows the page in the program's own window (created on first use).
    void showInHelpWindow(const QString &path);
    HelpWindow *helpWindow() const;

signals:
    // The desktop could not open `path` (before the user was asked).
    void openFailed(const QString &path);

private:
    void offer(const QString &path);

    Prompter &m_prompter;
    QPointer<QWidget> m_window;
    QString m_program = QStringLiteral("xdg-open");
    QStringList m_arguments;
    int m_failureWindowMs = 15000;
    QPointer<HelpWindow> m_help;
};

} // namespace vorteka::gui
