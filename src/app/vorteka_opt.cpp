// Entry of the control utility: wiring only.
#include "gui/DesktopLocale.h"
#include "gui/GuiPrompter.h"
#include "gui/control/ControlWindow.h"
#include "gui/control/SystemUtilServices.h"
#include "launcher/console_prompter.h"
#include "launcher/control_utility.h"
#include "launcher/usage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdio>

namespace {

// Counts the messages, so that a script learns from the exit code that a command failed.
class CountingConsolePrompter : public vorteka::ConsolePrompter
{
public:
    int count = 0;
    vorteka::PromptAnswer ask(const vorteka::PromptRequest &request) override
    {
        ++count;
        return ConsolePrompter::ask(request);
    }
};

QStringList argumentList(int argc, char *argv[])
{
    QStringList out;
    for (int i = 1; i < argc; ++i)
        out << QString::fromLocal8Bit(argv[i]);
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace vorteka;
    // The usage goes to the terminal that asked for it, without a display.
    if (asksForHelp(argumentList(argc, argv))) {
        QCoreApplication core(argc, argv); // no display: only the language for the text
        applyUiLanguage(UiLanguage::Automatic);
        std::fputs(controlUtilityUsage().toUtf8().constData(), stdout);
        return 0;
    }
    // Switches run their commands and end: no window, so they work without a display.
    const QList<UtilCommand> commands = parseUtilSwitches(argumentList(argc, argv));
    if (!commands.isEmpty()) {
        QCoreApplication app(argc, argv);
        applyUiLanguage(UiLanguage::Automatic);
        gui::SystemUtilServices services;
        CountingConsolePrompter prompter;
        ControlUtility(services, prompter).run(commands);
        return prompter.count == 0 ? 0 : 1;
    }

    QApplication app(argc, argv);
    gui::prepareDesktopApplication();
    QCoreApplication::setApplicationName(QStringLiteral("vorteka-opt"));
    gui::SystemUtilServices services;
    gui::GuiPrompter prompter;
    gui::ControlWindow window(
        services, prompter,
        utilPositionFile(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation)));
    prompter.setParent(&window);
    window.show();
    return QApplication::exec();
}
