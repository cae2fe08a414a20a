/*
 * Opens a document with an external program and falls back to the built-in help window if that
 * fails. open() starts the process and watches how it ends; an early failure goes to offer(),
 * which emits openFailed, asks the user and, on a yes, calls showInHelpWindow().
 */
#include "gui/views/DocumentOpener.h"

#include "gui/views/HelpWindow.h"
#include "util/prompt.h"

#include <QFileInfo>
#include <QProcess>
#include <QWidget>

#include <memory>

namespace vorteka::gui {

DocumentOpener::DocumentOpener(Prompter &prompter, QWidget *window, QObject *parent)
    : QObject(parent)
    , m_prompter(prompter)
    , m_window(window)
{}

DocumentOpener::~DocumentOpener()
{
    // The help window is created without a parent, so it has to be deleted here.
    delete m_help;
}

HelpWindow *DocumentOpener::helpWindow() const
{
    return m_help;
}

void DocumentOpener::setOpenerProgram(const QString &program, const QStringList &arguments)
{
    m_program = program;
    m_arguments = arguments;
}

void DocumentOpener::open(const QString &path)
{
    // Without a desktop environment the opener runs the browser in the foreground: the process
    // is never owned by a parent, so that leaving the program does not kill the user's browser.
    auto *process = new QProcess;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    auto failed = [this, process, started, path] {
        process->deleteLater();
        // The timer tells a failed start from a browser that ran for a while and then ended with
        // an error code, which must not bring up the question.
        if (started->elapsed() <= m_failureWindowMs)
            offer(path);
    };
    connect(process, &QProcess::errorOccurred, this, [process, failed](QProcess::ProcessError error) {
        // A process that fails to start emits no `finished`. A crash does emit it, so handling
        // other errors here would report them twice.
        if (error == QProcess::FailedToStart)
            failed();
    });
    connect(process, &QProcess::finished, this, [process, failed](int code, QProcess::ExitStatus status) {
        if (code != 0 || status != QProcess::NormalExit)
            failed();
        else
            process->deleteLater();
    });
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // Started after the connections are made, so that no early failure is missed.
    process->start(m_program, QStringList(m_arguments) << path);
}

void DocumentOpener::offer(const QString &path)
{
    emit openFailed(path);
    const QString text =
        tr("Non è stato trovato un browser per aprire il file\n\n%1\n\nVisualizzarlo nella finestra della "
           "Guida di Vorteka?")
            .arg(QFileInfo(path).fileName());
    if (m_prompter.question(text, PromptButtons::YesNo) == PromptAnswer::Yes)
        showInHelpWindow(path);
}

void DocumentOpener::showInHelpWindow(const QString &path)
{
    // One window is kept and reused for later pages.
    if (!m_help)
        m_help = new HelpWindow(nullptr);
    m_help->showPage(path);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

} // namespace vorteka::gui
