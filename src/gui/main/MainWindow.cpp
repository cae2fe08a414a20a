// The main window itself: how it is put together and started, shown, minimised and closed, what
// the status bar and the tray show, and saving the layout and the data.
#include "gui/main/MainWindow.h"

#include "controller/app_controller.h"
#include "gui/FavouritesPage.h"
#include "gui/KindPictures.h"
#include "gui/MemoListPage.h"
#include "gui/OptionBinder.h"
#include "gui/TaskbarHint.h"
#include "gui/TrayPictures.h"
#include "gui/main/CommandSet.h"
#include "gui/main/FileCommands.h"
#include "gui/main/OptionEffects.h"
#include "gui/main/TrayIcon.h"
#include "settings/settings_file.h"
#include "util/ini_file.h"
#include "util/product.h"
#include "util/prompt.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDBusConnection>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QSessionManager>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace vorteka::gui {

namespace {

// Looks the option up by the object name of its control, so `name` must be the control's name and
// not the settings key.
bool optionOn(AppController &c, const char *name)
{
    return c.settings().valueForControl(QLatin1String(name)).toBool();
}

} // namespace

// Builds the window without reading the saved layout back, which start() does later. The order
// counts: the menus and toolbars must exist before layoutCommands() hands them out, and the tray
// icon too, because the same call fills its menu.
MainWindow::MainWindow(AppController &controller, Prompter &prompter, const Clock &clock, QWidget *parent)
    : QMainWindow(parent)
    , m_c(controller)
    , m_prompter(prompter)
    , m_clock(clock)
    , m_commands(std::make_unique<CommandSet>(*this))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(product::windowCaption());
    setMinimumSize(SettingsModel::MinimumMainWidth, SettingsModel::MinimumMainHeight);
    resize(900, 600);
    setWindowIcon(TrayPictures::idleIcon(0));

    createBlinkTimer();
    m_binder = new OptionBinder(m_c.settings(), this);
    m_files = new FileCommands(m_c, m_prompter, *this);
    connect(m_files, &FileCommands::listReloaded, this, &MainWindow::rebuildAfterLoad);
    connect(m_files, &FileCommands::fileChosen, this, &MainWindow::syncTick);
    m_commands->create(commandTable());
    createMenus();
    createToolbars();
    createPages();
    createOptionEffects();
    createStatusBar();
    m_trayIcon = new TrayIcon(m_c, *this);
    connect(m_trayIcon, &TrayIcon::openRequested, this, &MainWindow::restoreApplication);
    connect(m_trayIcon, &TrayIcon::messageClicked, this, &MainWindow::balloonEnded);
    addPostItOptionButtons();
    connectController();
    createAccessories();
    layoutCommands();
    connectSession();
    // Taken once the bars are created and filled, and before start() restores the user's own
    // layout. resetToolbars() falls back on this state, and afterStartup() offers it for keeping
    // in the settings file.
    m_designedState = saveState();

    // Settings changed by core (reset, start-up, commands) show at once in the controls.
    m_c.settings().setChangedCallback([this](const SettingDef &def) {
        // A setting with a null or empty control name has nothing on screen to refresh.
        if (def.control && *def.control)
            m_binder->loadControl(QLatin1String(def.control));
    });
    m_effects->applyListLook();
    m_effects->applyPreviews();
    m_effects->applyGraphicCaptions();
    refreshActionStates();
    updateStatus();
    updateTray();
}

MainWindow::~MainWindow()
{
    // The callback captures `this`, while the settings belong to the controller, which the window
    // only refers to. Left in place, the next changed setting would call into a destroyed window.
    m_c.settings().setChangedCallback({});
}

QAction *MainWindow::action(const QString &objectName) const
{
    return m_commands->action(objectName);
}

QAction *MainWindow::sharedAction(const QString &objectName) const
{
    return m_commands->sharedAction(objectName);
}

QSystemTrayIcon *MainWindow::trayIcon() const
{
    return m_trayIcon->icon();
}

QMenu *MainWindow::trayMenu() const
{
    return m_trayIcon->menu();
}

int MainWindow::trayPicture() const
{
    return m_trayIcon->picture();
}

// Runs twice: in the constructor, and again in start() when further commands have joined. The tray
// menu comes last because it takes its commands from CommandSet.
void MainWindow::layoutCommands()
{
    CommandBars bars;
    std::copy(std::begin(m_menus), std::end(m_menus), std::begin(bars.menus));
    bars.main = m_mainToolbar;
    bars.memo = m_memoToolbar;
    bars.clock = m_pOraAction;
    m_commands->layout(bars);
    m_trayIcon->fillMenu(m_commands->trayCommands());
}

void MainWindow::connectController()
{
    connect(&m_c, &AppController::trayChanged, this, &MainWindow::updateTray);
    connect(&m_c, &AppController::statusChanged, this, &MainWindow::updateStatus);
    // Closing is started after the command that asked for it has been answered.
    connect(
        &m_c, &AppController::closeMainWindowRequested, this, [this] { close(); }, Qt::QueuedConnection);
    // Queued, like the closing above: the window changes only after the code that emitted the
    // signal has returned to the event loop.
    connect(&m_c, &AppController::restoreRequested, this, &MainWindow::restoreApplication,
            Qt::QueuedConnection);
    connect(&m_c, &AppController::minimiseRequested, this, &MainWindow::minimiseApplication,
            Qt::QueuedConnection);
    connect(&m_c, &AppController::scrollToMemoRequested, this, [this](MemoRecord *memo) {
        m_pager->setCurrentWidget(m_listPage);
        m_listPage->selectMemo(memo);
    });
    connectTray();
    QAbstractItemModel *model = &m_c.view();
    // A reset can change the whole list, so the status bar is renewed as well. For rows added or
    // removed, updateAzzeraMemo() is enough, as it also rewrites the total count.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        updateAzzeraMemo();
        updateStatus();
    });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { updateAzzeraMemo(); });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] { updateAzzeraMemo(); });
}

void MainWindow::connectSession()
{
    // End of the desktop session: refused while the shared database's lock file exists;
    // otherwise the program leaves without questions, saving as on a normal exit.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        if (!m_c.queryEndSession()) {
            // The logout can be cancelled only if the session manager grants interaction. Either
            // way the handler returns here, so nothing is saved or closed by it.
            if (manager.allowsInteraction())
                manager.cancel();
            return;
        }
        // The window closes now, so the data is saved before the session ends.
        m_c.endSession();
        close();
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        // Catches a quit that did not pass through closeEvent(). `m_closing` keeps FormClose()
        // from running twice, and `m_started` keeps it from running for a window that start()
        // never completed.
        if (!m_closing && m_started) {
            m_closing = true;
            m_c.FormClose();
        }
    });
    // Sleep and resume through logind.
    if (QDBusConnection::systemBus().connect(
            QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
            SLOT(onPrepareForSleep(bool))))
        m_sleepDelay.take();
}

// logind sends true before the sleep and false after waking. The layout goes into the settings
// before suspend(), and the delay is released last, since the system may sleep from that moment.
void MainWindow::onPrepareForSleep(bool start)
{
    if (start) {
        storeLayout();
        m_c.suspend();
        m_sleepDelay.release(); // saved: the system may sleep now
    } else {
        // A released delay is spent, so a new one is taken on waking; without it the next sleep
        // would not wait for the save.
        m_sleepDelay.take();
        m_c.resume();
    }
}

// Puts the saved state back into the window: controls, column widths, bounds, toolbars, page and
// private filter. FormCreate() comes before all of these reads, and `m_started` is set only when
// they are done.
void MainWindow::start()
{
    // The report and help commands have joined the window by now.
    layoutCommands();
    m_c.FormCreate();
    m_binder->load();
    if (auto *address = findChild<QToolButton *>(QStringLiteral("stIPLocale")))
        address->setText(keptMarkOf(m_c.marcaPostazione()));
    m_c.view().setDefaultColour(m_c.settings().valueForControl(ctl::PanBackColor).toInt());
    const QList<int> &widths = m_c.settings().columnWidths();
    // Stops at the shorter of the stored list and the model's columns, so a list of another length
    // does no harm. A width of 0 or less keeps the present one: stored widths 120, 0, 80 set
    // columns 0 and 2 only.
    for (int i = 0; i < widths.size() && i < MemoListModel::ColumnCount; ++i) {
        if (widths.at(i) > 0)
            m_listPage->view()->setColumnWidth(i, widths.at(i));
    }
    // Stored bounds apply only to a window that was left in its normal state.
    {
        const SettingsModel &st = m_c.settings();
        const QString form = QLatin1String(section::MainForm);
        // The codes are those storeLayout() writes: 0 normal, 1 minimised, 2 maximised. An entry
        // that is not a number also reads as 0.
        if (st.value(form, QStringLiteral("Status")).toInt() == 0) {
            // Sizes below the minimum are raised to it, so a stored width of 0 gives the minimum
            // width.
            resize(qMax(minimumWidth(), st.value(form, QStringLiteral("MainWidth")).toInt()),
                   qMax(minimumHeight(), st.value(form, QStringLiteral("MainHeight")).toInt()));
            move(st.value(form, QStringLiteral("MainLeft")).toInt(),
                 st.value(form, QStringLiteral("MainTop")).toInt());
        }
    }
    // The date column holds the check box and two pictures before the date: never too narrow for it.
    if (m_listPage->view()->columnWidth(MemoListModel::ColData) < 170)
        m_listPage->view()->setColumnWidth(MemoListModel::ColData, 170);
    // An empty state means that no layout is stored; the bars then stay as the constructor laid
    // them out.
    if (!m_c.settings().toolbarState().isEmpty())
        restoreState(m_c.settings().toolbarState());
    m_pager->setCurrentIndex(m_c.settings().valueForControl(ctl::AdvOfficePager1).toInt());
    {
        QAction *privato = action(QStringLiteral("ActPrivato"));
        // Ticking the action here is not a user's choice, so its signals are held back and the
        // filter is set directly below.
        const QSignalBlocker blocker(privato);
        privato->setChecked(m_c.settings().valueForControl(ctl::ActPrivato).toBool());
        m_c.view().setPrivateFilter(privato->isChecked());
    }
    // The constructor applied these looks already, but before FormCreate() and the loading of the
    // controls; they are repeated for the values now in force.
    m_effects->applyListLook();
    m_effects->applyPreviews();
    m_effects->applyGraphicCaptions();
    refreshActionStates();
    m_files->updateControls();
    // From here on showEvent() reports to the controller and aboutToQuit may run FormClose().
    m_started = true;
    m_trayIcon->setVisible(true);
}

void MainWindow::followListLoading()
{
    // The state is asked of the controller on each call, so one function serves both the start and
    // the end of the loading. Disabling the window disables its child widgets with it.
    const bool loading = m_c.listLoading();
    setEnabled(!loading);
    if (loading)
        statusBar()->showMessage(tr("Caricamento dei Memo in corso ..."));
    else
        statusBar()->clearMessage();
}

void MainWindow::afterStartup()
{
    // The designed toolbar layout is kept once, for "Reimposta le Barre S&trumenti".
    const QString settingsFile = m_c.cartellaUtente() + QStringLiteral("VortEKA.ini");
    IniFile ini;
    // Each condition guards the next: a missing or unreadable file is never written, and the file
    // is saved only when the function reports true.
    if (QFileInfo::exists(settingsFile) && ini.load(settingsFile) &&
        salvaBarreStrumentiPredefinite(ini, m_designedState, product::version()))
        ini.save(settingsFile, nullptr, FileAccess::Private);
    m_favourites->reload();
    loadCategories();
    m_files->updateControls();
    const int filter = m_c.settings().valueForControl(ctl::ComboTipo).toInt();
    m_c.commands().ImpostaFiltroTipo(filter);
    // Shows the filter the view has actually taken, not the number read from the settings.
    m_listPage->showKindFilter(m_c.view().kindFilter());
    action(QStringLiteral("ActMonitoraggio"))->setChecked(m_c.monitoring());
    syncTick();
    startAccessories();
    m_effects->applyMenuIcons();
    refreshActionStates();
    updateAzzeraMemo();
    updateStatus();
    updateTray();
    startViews();
    // Start-up may already have led to a close or a request to leave; the window must not appear
    // then.
    if (!m_closing && !m_c.richiestaUscita()) {
        // Without a tray nothing could bring the window back: it is shown instead.
        if (!trayIcon() || !QSystemTrayIcon::isSystemTrayAvailable())
            restoreApplication();
    }
}

void MainWindow::setEditor(std::function<bool(MemoRecord *)> editor)
{
    // Tested before the move, because a moved-from std::function has no dependable content.
    const bool installed = static_cast<bool>(editor);
    m_c.setEditor(std::move(editor));
    m_commands->setEditorInstalled(installed);
    refreshActionStates();
}

// Gives every command its general state first. updateAzzeraMemo() must follow, as it adds a
// condition of its own that the general pass does not know.
void MainWindow::refreshActionStates()
{
    m_commands->applyEnabled([this](const QString &name) { return m_c.actionEnabled(name); },
                             m_c.modalitaProtetta());
    m_listPage->updateActions();
    updateAzzeraMemo();
}

// The tray is asked for each time, since a desktop can gain or lose it while the program runs.
// Without one, a hidden window would have no icon to bring it back.
bool MainWindow::hidesInTray() const
{
    return optionOn(m_c, "cbNascondiApplicazione") && trayIcon() && QSystemTrayIcon::isSystemTrayAvailable();
}

void MainWindow::restoreApplication()
{
    if (optionOn(m_c, "cbMostraSempreCalendario")) {
        // Null until setCalendarPage() has been called, and again if the page is destroyed; the
        // current page then stays.
        if (m_calendarPage)
            m_pager->setCurrentWidget(m_calendarPage);
    }
    // A window that is visible and not minimised is only raised: showNormal() would take a
    // maximised one out of that state.
    if (optionOn(m_c, "cbVisualizzaTuttoSchermo"))
        showMaximized();
    else if (isMinimized() || !isVisible())
        showNormal();
    raise();
    activateWindow();
}

void MainWindow::minimiseApplication()
{
    if (hidesInTray()) {
        hide();
        checkServerOnMinimise(); // hiding is not a change of the window's state
    } else {
        // No server check here: the minimising arrives as a state change, and changeEvent() runs
        // the check then.
        showMinimized();
    }
}

void MainWindow::showEvent(QShowEvent *event)
{
    // "Nascondi dalla Barra Applicazioni": no task-bar button while the tray gives the window
    // back. Given before the window is mapped, as the window manager forgets it on every hide.
    setSkipTaskbar(this, hidesInTray());
    QMainWindow::showEvent(event);
    // The greeting stays on top of everything: it must never cover the window it announced,
    // which a slow start could otherwise open under it.
    if (m_splash)
        m_splash->close();
    // FormShow() learns whether this is the first showing; a return from the tray passes false.
    const bool first = !m_shownOnce;
    m_shownOnce = true;
    if (m_started)
        m_c.FormShow(first);
    if (m_pager->currentWidget() == m_listPage)
        m_listPage->view()->setFocus();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        checkServerOnMinimise();
    if (event->type() == QEvent::WindowStateChange && isMinimized() && hidesInTray()) {
        // Minimised to the tray: no task-bar button is left.
        QTimer::singleShot(0, this, [this] {
            // The hiding waits for the event loop, and the window may have been restored
            // meanwhile, so the state is tested again.
            if (isMinimized())
                hide();
        });
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The closing work is already done or under way, so a further close event is accepted without
    // asking or saving again.
    if (m_closing) {
        event->accept();
        return;
    }
    if (!m_c.FormCloseQuery()) {
        event->ignore();
        return;
    }
    // Set before FormClose(), so that the aboutToQuit handler, which exit() below leads to, does
    // not run it a second time.
    m_closing = true;
    storeLayout();
    m_blinkTimer->stop();
    stopAccessories();
    m_c.FormClose();
    m_trayIcon->setVisible(false);
    event->accept();
    // Ends the event loop with the controller's exit code, which accepting the event alone would
    // not pass on.
    QCoreApplication::exit(m_c.exitCode());
}

// ---- Tray and status ----

void MainWindow::updateTray()
{
    // Comes first because the icon is drawn differently while it blinks, and showState() needs the
    // answer.
    const bool blinking = followBlinking();
    m_trayIcon->showState(m_c.tray(), blinking);
    if (QAction *monitor = action(QStringLiteral("ActMonitoraggio")))
        monitor->setChecked(m_c.monitoring());
    if (QAction *close = action(QStringLiteral("ActCloseAllMemos")))
        close->setEnabled(m_c.closeAllMemosEnabled());
    m_trayIcon->syncEntries();
}

void MainWindow::updateStatus()
{
    const StatusState &s = m_c.status();
    m_status[0]->setPixmap(KindPictures::picture(s.kindPicture));
    m_status[1]->setText(s.nextMemoText);
    m_status[1]->setToolTip(s.nextMemoText);
    m_status[2]->setText(s.nextMessage);
    // An empty text leaves the button's last caption standing.
    if (!s.pOra.isEmpty())
        m_pOra->setText(s.pOra);
    m_labDataOraFesta->setText(s.labDataOraFesta);
    if (QAction *monitor = action(QStringLiteral("ActMonitoraggio")))
        monitor->setStatusTip(s.monitorHint.isEmpty() ? monitor->statusTip() : s.monitorHint);
    if (QAction *show = action(QStringLiteral("ActMostraMemo")))
        show->setEnabled(m_c.actionEnabled(QStringLiteral("ActMostraMemo")));
    m_panMemoTotalCount->setText(m_c.view().totalCountText(m_c.formats()));
}

void MainWindow::updateAzzeraMemo()
{
    QAction *a = action(QStringLiteral("ActAzzeraMemo"));
    if (!a)
        return;
    const QString text = MemoListModel::azzeraMemoCaption(m_c.view().kindFilter());
    a->setText(text);
    a->setStatusTip(text);
    // Both must agree: the command has something to work on, and the controller allows the action
    // at present.
    a->setEnabled(m_c.commands().canAzzeraMemo() && m_c.actionEnabled(QStringLiteral("ActAzzeraMemo")));
    m_panMemoTotalCount->setText(m_c.view().totalCountText(m_c.formats()));
}

// Puts back the earlier state instead of plain true, so calls can nest: an inner window finds
// false and restores false, and only the outermost makes the tray respond again.
int MainWindow::runModalWithTrayInert(QDialog &form)
{
    const bool wasResponsive = m_c.tray().responsive;
    m_c.setTrayResponsive(false);
    const int result = m_dialogRunner ? m_dialogRunner(form) : form.exec();
    m_c.setTrayResponsive(wasResponsive);
    return result;
}

void MainWindow::rebuildAfterLoad()
{
    // The controller has searched the new list already; the views follow it.
    m_c.commands().AggiornaElencoFiltrato();
    updateAzzeraMemo();
    updateStatus();
}

// ---- Saving and resets ----

void MainWindow::storeLayout()
{
    SettingsModel &s = m_c.settings();
    s.setToolbarState(saveState());
    QList<int> widths;
    for (int i = 0; i < MemoListModel::ColumnCount; ++i)
        widths << m_listPage->view()->columnWidth(i);
    s.setColumnWidths(widths);
    const QString form = QLatin1String(section::MainForm);
    // Maximised is tested first, as Qt can report a window as both: one minimised from the
    // maximised state is stored as 2.
    const int status = isMaximized() ? 2 : (isMinimized() ? 1 : 0);
    s.setValue(form, QStringLiteral("Status"), status);
    // Otherwise the bounds stored earlier stay, so a maximised window's size never replaces the
    // normal one.
    if (status == 0 && isVisible()) {
        // x() and y() include the window frame and width() and height() do not, which matches the
        // move() and resize() in start().
        s.setValue(form, QStringLiteral("MainLeft"), x());
        s.setValue(form, QStringLiteral("MainTop"), y());
        s.setValue(form, QStringLiteral("MainWidth"), width());
        s.setValue(form, QStringLiteral("MainHeight"), height());
    }
}

void MainWindow::saveAll()
{
    QAction *a = action(QStringLiteral("ActSalvaImpostazioni"));
    // Disabled until the end, so the command cannot be triggered again while it is saving.
    a->setEnabled(false);
    const bool wasRunning = m_c.ticking();
    // The ticking stops before the data is written and resumes only if it was running before.
    m_c.setTicking(false);
    m_c.dataState().SalvataggioInCorso = true;
    storeLayout();
    // An empty list with no changes and no file on disk writes nothing, so no empty data file
    // appears. If the file exists, an emptied list is still saved over it.
    if (m_c.list().size() > 0 || m_c.dataState().ModificheDB > 0 ||
        QFileInfo::exists(m_c.dataState().dataFilePath))
        m_c.saveDataFile();
    m_c.ActSalvaImpostazioniExecute();
    m_c.dataState().SalvataggioInCorso = false;
    if (wasRunning)
        m_c.setTicking(true);
    a->setEnabled(true);
}

void MainWindow::resetAll()
{
    // A false result ends the command with neither a restart nor a close.
    if (!reimpostaTutto(m_c.settings(), SettingsPaths{m_c.cartellaBase(), m_c.cartellaUtente()}, m_prompter))
        return;
    // The program starts again once this copy has ended and released its lock.
    m_restartProgram = QCoreApplication::applicationFilePath();
    m_c.handleCommand(ControlCommand::Chiudi);
}

void MainWindow::resetToolbars()
{
    QAction *a = action(QStringLiteral("ActReimpostaBarraStrumenti"));
    a->setEnabled(false);
    const QString settingsFile = m_c.cartellaUtente() + QStringLiteral("VortEKA.ini");
    if (!QFileInfo::exists(settingsFile)) {
        // Nothing saved yet: the designed layout is the one to go back to.
        if (m_prompter.question(tr("Si desidera reimpostare le barre strumenti al loro stato iniziale ?"),
                                PromptButtons::YesNo) == PromptAnswer::Yes)
            restoreState(m_designedState);
    } else if (reimpostaBarreStrumenti(m_c.settings(), settingsFile, m_prompter, product::version())) {
        // After the reset the settings may hold no toolbar state; the layout taken in the
        // constructor is used then.
        restoreState(m_c.settings().toolbarState().isEmpty() ? m_designedState
                                                             : m_c.settings().toolbarState());
    }
    // Runs whatever was answered above, and brings back bars that were hidden.
    for (QToolBar *bar : std::as_const(m_toolbars))
        bar->show();
    a->setEnabled(true);
}

} // namespace vorteka::gui
