// Entry of the starter: wiring only.
#include "controller/startup_options.h"
#include "gui/DesktopLocale.h"
#include "gui/GuiPrompter.h"
#include "gui/starter/StarterLoginWindow.h"
#include "gui/starter/SystemStarterServices.h"
#include "launcher/starter.h"
#include "launcher/usage.h"
#include "platform/system_info.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <exception>

// Checks the arguments for a help request, then lets avviaStarter decide whether a login window is
// needed. A normal end returns 0, also when no login is shown; a std::exception caught below
// returns 1.
int main(int argc, char *argv[])
{
    // The usage goes to the terminal that asked for it, without a display.
    QStringList rawArguments;
    for (int i = 1; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    if (vorteka::asksForHelp(rawArguments)) {
        // Lives only in this block, because Qt allows one application object at a time and the
        // normal path creates a QApplication.
        QCoreApplication core(argc, argv); // no display: only the language for the text
        vorteka::applyUiLanguage(vorteka::UiLanguage::Automatic);
        std::fputs(vorteka::starterUsage().toUtf8().constData(), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    vorteka::gui::prepareDesktopApplication();
    QCoreApplication::setApplicationName(QStringLiteral("VortekaStart"));
    try {
        using namespace vorteka;
        // Taken from Qt and not from rawArguments, since QApplication removes the options it
        // handles itself, such as -platform; mid(1) drops the program name.
        const QStringList arguments = app.arguments().mid(1);
        gui::GuiPrompter prompter;
        gui::SystemStarterServices services;
        platform::LinuxSystemInfo info;
        const StarterPaths paths =
            starterPaths(cartellaBase(info.CartellaDocumenti()), gui::mainProgramPath());

        QList<UserAccount> users;
        // The login below works from the users list passed here; any outcome but ShowLogin ends
        // the process without a window.
        if (avviaStarter(services, prompter, paths, arguments, &users) != StarterOutcome::ShowLogin)
            return 0;
        StarterLogin login(users, services, prompter, paths, arguments);
        gui::StarterLoginWindow window(login);
        prompter.setParent(&window);
        window.exec();
        return 0;
    } catch (const std::exception &) {
        // app is declared outside the try block, so it still exists here and can show the box.
        QMessageBox::critical(
            nullptr, QStringLiteral("Vorteka"),
            QCoreApplication::translate("VortekaStart", "Inizializzazione di Vorteka fallita!"));
        return 1;
    }
}
