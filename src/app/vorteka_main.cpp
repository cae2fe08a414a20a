// Entry of the main program: wiring only.
#include "calendar/calendar_memos.h"
#include "controller/app_controller.h"
#include "controller/controller_texts.h"
#include "controller/memo_channel.h"
#include "controller/startup_options.h"
#include "gui/DesktopLocale.h"
#include "gui/GuiPrompter.h"
#include "gui/alert/AlertNotices.h"
#include "gui/alert/AlertWindowPresenter.h"
#include "gui/alert/TFormShutdown.h"
#include "gui/calendar/CalendarPage.h"
#include "gui/calendar/CalendarPageHost.h"
#include "gui/editor/MemoEditor.h"
#include "gui/main/MainWindow.h"
#include "gui/postit/PostItNotes.h"
#include "gui/reports/ReportCommands.h"
#include "gui/views/DocumentOpener.h"
#include "platform/autostart.h"
#include "platform/command_channel.h"
#include "platform/desktop_notifications.h"
#include "platform/instance_lock.h"
#include "platform/power.h"
#include "platform/program_runner.h"
#include "platform/screensaver.h"
#include "platform/sound.h"
#include "platform/system_clock.h"
#include "platform/system_info.h"
#include "platform/termination_signals.h"
#include "util/product.h"
#include "views/list_editor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace {

void printVersion()
{
    const QByteArray text = (vorteka::product::titoloProgramma() + QLatin1Char('\n') +
                             vorteka::product::legalText() + QLatin1Char('\n'))
                                .toUtf8();
    std::fputs(text.constData(), stdout);
}

void printHelp()
{
    const QByteArray text =
        (vorteka::product::titoloProgramma() + QStringLiteral(" - ") + vorteka::product::shownDescription() +
         QStringLiteral("\n\n") +
         QCoreApplication::translate("VortekaMain",
                                     "Uso: vorteka [opzioni]\n\n"
                                     "  /N<nome>     nome dell'istanza (predefinito: Vorteka)\n"
                                     "  /D<cartella> cartella dell'utente sotto la cartella base\n"
                                     "  /U<nome>     nome dell'utente mostrato\n"
                                     "  /P           modalità protetta (sola lettura)\n"
                                     "  /A<file>     file di Memo da aggiungere dopo il caricamento\n"
                                     "  /S           il file /A sostituisce l'elenco\n"
                                     "  --version    mostra la versione ed esce\n"
                                     "  --help       mostra questo aiuto ed esce\n\n"
                                     "Le opzioni possono iniziare anche con '-' al posto di '/'.\n"))
            .toUtf8();
    std::fputs(text.constData(), stdout);
}

// The user's "Lingua" choice, read before any window or text is made, from the settings file the
// controller is about to open for these arguments.
vorteka::UiLanguage languageChoiceFor(const QStringList &arguments)
{
    const QString documents = vorteka::platform::LinuxSystemInfo().CartellaDocumenti();
    const QString base = vorteka::cartellaBase(documents);
    const vorteka::StartupOptions startup = vorteka::parseStartupOptions(arguments, base);
    return vorteka::languageChoiceIn(
        vorteka::filePathsFor(base, startup.session.userFolder, startup.extraMemoFile).settings);
}

int runProgram(QApplication &app, vorteka::platform::InstanceGuard &guard)
{
    using namespace vorteka;
    const QStringList arguments = app.arguments().mid(1);

    platform::SystemClock clock;
    gui::GuiPrompter prompter;
    gui::AlertWindowPresenter presenter;
    platform::QtSoundService sound;
    platform::LinuxProgramService programs;
    platform::LinuxPowerService power;
    platform::DBusScreenSaverService screenSaver;
    platform::XdgAutostartService autostart;
    platform::LinuxSystemInfo info;

    ControllerSetup setup;
    setup.arguments = arguments;
    QString documentsError;
    setup.documentsFolder = info.CartellaDocumenti(&documentsError);
    if (setup.documentsFolder.isEmpty())
        prompter.error(documentsError, QCoreApplication::applicationFilePath());
    setup.programFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    setup.programPath = QCoreApplication::applicationFilePath();
    setup.computerName = info.computerName().toUpper();
    setup.stationAddress = info.localIPv4Address();

    ControllerOptions controllerOptions;
    controllerOptions.backgroundLoad = true;
    controllerOptions.tickSaveOnLaterTurn = true;
    AppController controller(
        ControllerServices{clock, prompter, presenter, sound, programs, power, screenSaver, autostart}, setup,
        controllerOptions);

    gui::MainWindow window(controller, prompter, clock);
    // Notes belong to the main window so they go before the controller they report to.
    presenter.setPostItNotes(gui::createControllerNotes(controller, prompter, clock, &window));
    gui::NewMemoPreset newMemoPreset;
    gui::MemoEditorHost editorHost;
    editorHost.preset = &newMemoPreset;
    editorHost.controller = &controller;
    editorHost.prompter = &prompter;
    editorHost.clock = &clock;
    editorHost.calendar = &controller.holidays();
    editorHost.parent = &window;
    editorHost.defaultCategory = [&controller] {
        return controller.settings().valueForControl(ctl::ComboCategoria).toString();
    };
    window.setEditor([editorHost](MemoRecord *memo) { return gui::runMemoEditor(editorHost, memo); });
    presenter.setLookSource([&controller] { return gui::AlertLook::fromSettings(controller.settings()); });
    platform::DBusDesktopNotifications notificationService;
    // Without a tray, or on a desktop that may refuse windows kept on top (Wayland), an alert window
    // can go unseen: the notification is then raised whatever the option says.
    // (An offscreen run has nobody to see anything.)
    const QString platformName = QGuiApplication::platformName();
    const bool alertsMayGoUnseen =
        platformName != QLatin1String("offscreen") &&
        (!QSystemTrayIcon::isSystemTrayAvailable() || platformName.startsWith(QLatin1String("wayland")));
    gui::AlertNotices notices(notificationService, [&controller, alertsMayGoUnseen] {
        return alertsMayGoUnseen || controller.settings().valueForControl(ctl::cbNotificaDesktop).toBool();
    });
    presenter.setNotices(&notices);
    // The controller, gone after these, still closes its alert windows as it ends.
    const auto detachNotices = qScopeGuard([&presenter] { presenter.setNotices(nullptr); });
    controller.setExitQuestion([&window](bool &reload) { return gui::TFormRequest::ask(reload, &window); });

    auto *calendarPage = new gui::CalendarPage(controller.list(), controller.settings(), prompter);
    calendarPage->setClock(&clock);
    gui::connectCalendarPage(*calendarPage, controller, newMemoPreset);
    window.setCalendarPage(calendarPage);
    gui::ReportCommandsHost reportHost;
    reportHost.window = &window;
    reportHost.settings = &controller.settings();
    reportHost.list = &controller.list();
    reportHost.prompter = &prompter;
    reportHost.clock = &clock;
    reportHost.calendar = calendarPage;
    reportHost.programFolder = setup.programFolder;
    reportHost.userFolder = [&controller] { return controller.cartellaUtente(); };
    reportHost.settingsFile = [&controller] { return controller.paths().settings; };
    reportHost.marcaPostazione = [&controller] { return controller.marcaPostazione(); };
    // The main window's category list, as the editor has it: the file, or the built-in list.
    reportHost.categories = [&controller] { return loadCategories(controller.paths().categories); };
    reportHost.currentCategory = editorHost.defaultCategory;
    reportHost.modalOpen = [&controller, wasResponsive = false](bool open) mutable {
        if (open)
            wasResponsive = controller.tray().responsive;
        controller.setTrayResponsive(open ? false : wasResponsive);
    };
    // Pages go to the desktop's browser; without one the program shows them itself.
    gui::DocumentOpener documents(prompter, &window);
    reportHost.openFile = [&documents](const QString &path) { documents.open(path); };
    gui::ReportCommands reports(reportHost);
    reports.install();
    platform::CommandServer server(
        [&controller](quint32 command) { return controller.handleCommand(command); });
    // "vorteka-cli add": the Memo is added as the editor adds a new one.
    server.setMemoHandler(MemoChannel(controller, clock));
    if (!server.listen())
        std::fprintf(stderr, "vorteka: %s\n", qPrintable(server.errorString()));
    window.start();
    window.setSupportAddress(controller.settings().text(QStringLiteral("SupportAddress")));
    // The settings are read by now: with notifications asked for, a missing service is told once.
    notices.checkService(prompter);
    // The settings are read by the start above: the calendar follows them.
    calendarPage->setHolidayBook(&controller.holidays());
    calendarPage->applySettings();
    QObject::connect(window.pager(), &QTabWidget::currentChanged, calendarPage, [&window, calendarPage] {
        if (window.pager()->currentWidget() == calendarPage)
            calendarPage->QVCalendarChange();
    });
    // A logout or shutdown without a session manager ends the program with SIGTERM or SIGHUP: it
    // leaves as at the end of a session, saving what is pending.
    platform::TerminationSignals termination;
    QObject::connect(&termination, &platform::TerminationSignals::received, &window, [&controller, &window] {
        controller.endSession();
        window.close();
    });
    QApplication::exec();
    server.close();
    guard.release();

    // Hand-over after the lock is free: the starter, the control centre, or this program again.
    const QString handOver = controller.fileDaAprireAllUscita();
    if (!handOver.isEmpty() && QFileInfo::exists(handOver))
        programs.run(handOver, QString());
    if (!window.restartProgram().isEmpty())
        QProcess::startDetached(window.restartProgram(), arguments);
    return controller.exitCode();
}

int runMain(int argc, char *argv[])
{
    // Answered before any window system is touched, so they work on a bare terminal.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            printVersion();
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            // A core application only: the help speaks the desktop's language without a display.
            QCoreApplication core(argc, argv);
            vorteka::applyUiLanguage(vorteka::UiLanguage::Automatic);
            printHelp();
            return 0;
        }
    }

    // The program stays up all day and its desktop clock paints every second. Through X's shared
    // memory each of those paints waits for the server's completion event, which wakes two of
    // our threads; sent over the socket the few pixels cost one wake-up. Whoever sets the
    // variable keeps their choice.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    vorteka::gui::prepareDesktopApplication(languageChoiceFor(app.arguments().mid(1)));
    QCoreApplication::setApplicationName(vorteka::product::name());
    QCoreApplication::setApplicationVersion(vorteka::product::version());
    QApplication::setQuitOnLastWindowClosed(false);

    const QString instance = vorteka::nomeIstanza(app.arguments().mid(1));
    vorteka::platform::LockFileInstanceGuard guard;
    if (!guard.tryAcquire(instance)) {
        if (!guard.errorString().isEmpty()) {
            QMessageBox box(QMessageBox::Critical, instance,
                            QCoreApplication::translate("VortekaMain", "Impossibile avviare Vorteka:\n\n%1")
                                .arg(guard.errorString()),
                            QMessageBox::Ok);
            box.setTextFormat(Qt::PlainText); // the reason names paths of the system
            box.exec();
            return 1;
        }
        // Another copy runs: it is asked to show itself; when nobody answers, the user is told.
        if (vorteka::platform::broadcastCommand(vorteka::ControlCommand::Mostra) == 0) {
            QMessageBox box(QMessageBox::NoIcon, instance, vorteka::ControllerTexts::giaInEsecuzione(),
                            QMessageBox::Ok);
            box.exec();
        }
        return 0;
    }
    try {
        return runProgram(app, guard);
    } catch (const std::exception &) {
        QMessageBox::critical(
            nullptr, vorteka::product::titoloProgramma(),
            QCoreApplication::translate("VortekaMain", "Inizializzazione di Vorteka fallita."));
        return 1;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const int code = runMain(argc, argv);
    // Everything is saved, closed and handed over by now. What is left are the libraries' own
    // static objects, and among them the sound library's engine, whose teardown races with its
    // own thread: a program ended that way (a logout's SIGTERM, say) now and then crashed on its
    // way out. The process ends here instead.
    std::fflush(nullptr);
    std::_Exit(code);
}
