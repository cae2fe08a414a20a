/*
 * Drives the main window together with its controller and checks that each follows the other:
 * settings, actions and controller calls change the window, and window events reach the
 * controller. Tests on the fixture call start() first, after setting any option that must apply
 * from the beginning, and then look up actions and widgets by object name. Answers to questions
 * come from the fixture's prompter, which also records what was asked, and times come from its
 * clock.
 */
#include "main_window_fixture.h"

#include "gui/MemoListPage.h"
#include "gui/TrayPictures.h"
#include "memo/memo_list_model.h"
#include "settings/settings_file.h"
#include "shared/user_session.h"
#include "util/product.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>

namespace vorteka::test {
namespace {

// With a background load, start() returns while the list is still being read, so the disabled
// window and its status message can be checked before any event runs.
TEST_F(MainWindowTest, TakesNoCommandWhileStartUpReadsTheList)
{
    // Has to be set before start(), since the loading begins there.
    controllerOptions.backgroundLoad = true;
    start();
    ASSERT_TRUE(ctrl->listLoading());
    EXPECT_FALSE(window->isEnabled());
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Caricamento dei Memo in corso ..."));

    bool finished = false;
    QObject::connect(ctrl.get(), &AppController::startupFinished, [&finished] { finished = true; });
    // The load ends through the event loop, so events are pumped until startupFinished arrives.
    // The 20 second limit turns a load that never ends into a failed test instead of a hang.
    const QDeadlineTimer deadline(20000);
    while (!finished && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(finished);
    EXPECT_FALSE(ctrl->listLoading());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
}

// Starts with "/P" and checks the three signs of protected mode: disabled actions, the padlock
// with its label, and rows without check boxes.
TEST_F(MainWindowTest, ProtectedModeDisablesChangesShowsThePadlockAndDropsCheckBoxes)
{
    start({QStringLiteral("/P")});
    // Accepts at once without showing anything, so that no edit can stop the test in a dialog.
    window->setEditor([](MemoRecord *) { return true; });
    add(MemoKind::Singolo, clock.now().addDays(1), QStringLiteral("uno"));
    rebuild();
    window->listPage()->view()->selectRow(0);

    for (const QString &name : protectedModeDisabledActions()) {
        // A listed name may have no action in this window; such names are skipped.
        if (QAction *a = window->action(name)) {
            EXPECT_FALSE(a->isEnabled()) << name.toStdString();
        }
    }
    // A selected row does not bring back the commands that change it.
    for (const char *name : {"ActModificaSelezionato", "ActDeleteSelectedMemo", "ActCopiaMemo"})
        EXPECT_FALSE(window->action(QLatin1String(name))->isEnabled()) << name;
    EXPECT_TRUE(window->action(QStringLiteral("ActShowSelectedMemo"))->isEnabled());
    EXPECT_TRUE(window->action(QStringLiteral("ActRestore"))->isEnabled());
    EXPECT_TRUE(window->findChild<QLabel *>(QStringLiteral("ImageBloccato")));
    EXPECT_FALSE(window->findChild<QLabel *>(QStringLiteral("ImageUtente")));
    EXPECT_TRUE(window->findChild<QLabel *>(QStringLiteral("labUtente"))
                    ->text()
                    .endsWith(QStringLiteral(" - Modalità Protetta")));
    // Both checks are needed: a Qt view draws no check box when the CheckStateRole value is
    // invalid, while the ItemIsUserCheckable flag decides whether the user may toggle one.
    const QModelIndex first = ctrl->view().index(0, MemoListModel::ColData);
    EXPECT_FALSE(first.data(Qt::CheckStateRole).isValid());
    EXPECT_FALSE(ctrl->view().flags(first).testFlag(Qt::ItemIsUserCheckable));
}

// The counterpart of protected mode: a start without "/P" shows the other picture, a label without
// the suffix, and enabled commands.
TEST_F(MainWindowTest, StandardUserHasEveryCommand)
{
    start();
    EXPECT_TRUE(window->findChild<QLabel *>(QStringLiteral("ImageUtente")));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("labUtente"))->text(),
              QStringLiteral("Utente Standard"));
    for (const char *name :
         {"ActUscita", "ActCaricaLista", "ActBackup", "ActSalvaImpostazioni", "ActMonitoraggio"})
        EXPECT_TRUE(window->action(QLatin1String(name))->isEnabled()) << name;
}

TEST_F(MainWindowTest, MenusHoldTheirCommandsInOrder)
{
    start();
    QStringList titles;
    for (QAction *menu : window->menuBar()->actions())
        titles << menu->text();
    // Whole lists are compared, so a menu that is added, removed, renamed or moved fails the test.
    // The "&" is part of the text and marks the keyboard mnemonic.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("&File"), QStringLiteral("&Controllo"),
                                   QStringLiteral("&Accessori"), QStringLiteral("&?")}));
    QStringList file;
    // Separators are left out, so the list below fixes the order of the commands but not how they
    // are grouped.
    for (QAction *a : window->menuBar()->actions().first()->menu()->actions())
        if (!a->isSeparator())
            file << a->text();
    EXPECT_EQ(file,
              (QStringList{QStringLiteral("&Salva Impostazioni"), QStringLiteral("Salva i Memo su File ..."),
                           QStringLiteral("Carica un File Memo da &Disco ..."),
                           QStringLiteral("Carica un File Memo da un &Backup ..."),
                           QStringLiteral("&Aggiungi Memo da un File ..."),
                           QStringLiteral("Esporta i &Memo in un File"),
                           QStringLiteral("Importa i Memo da un &File"),
                           QStringLiteral("Esporta i Memo in un File iCalendar ..."),
                           QStringLiteral("Importa Eventi da un File iCalendar ..."),
                           QStringLiteral("&Uscita dal Programma")}));
    // Every command offered has a hint for the status bar.
    for (QAction *menu : window->menuBar()->actions()) {
        for (QAction *a : menu->menu()->actions()) {
            if (!a->isSeparator()) {
                EXPECT_FALSE(a->statusTip().isEmpty()) << a->objectName().toStdString();
            }
        }
    }
}

TEST_F(MainWindowTest, PagesComeInTheirOrder)
{
    start();
    QStringList pages;
    for (int i = 0; i < window->pager()->count(); ++i)
        pages << window->pager()->tabText(i);
    EXPECT_EQ(pages,
              (QStringList{QStringLiteral("Elenco Memo"), QStringLiteral("Suoni e Files"),
                           QStringLiteral("Opzioni Principali"), QStringLiteral("Altre Opzioni"),
                           QStringLiteral("Interfaccia"), QStringLiteral("Opzioni Memo e PostIT"),
                           QStringLiteral("Opzioni Rete e Files"), QStringLiteral("Datario e Orologio")}));
    // The calendar page arrives after the others but must take the second place, right behind
    // "Elenco Memo". It is not deleted here, because a tab widget owns the pages inserted into it.
    auto *calendarPage = new QWidget;
    window->setCalendarPage(calendarPage);
    EXPECT_EQ(window->pager()->tabText(1), QStringLiteral("Calendario"));
}

TEST_F(MainWindowTest, AlwaysShowingTheCalendarFindsItsPageWhateverTheTitle)
{
    start();
    auto *calendarPage = new QWidget;
    window->setCalendarPage(calendarPage);
    // The page's title follows the interface's language, so it must not be how the page is found.
    window->pager()->setTabText(window->pager()->indexOf(calendarPage), QStringLiteral("Calendar"));
    // Leaves the calendar page first, so that ending on it can only be the work of
    // restoreApplication().
    window->pager()->setCurrentIndex(0);
    ctrl->settings().setValueForControl(QStringLiteral("cbMostraSempreCalendario"), true);
    window->restoreApplication();
    EXPECT_EQ(window->pager()->currentWidget(), calendarPage);

    // With the option off, a restore must leave the current page alone. The first half ended on
    // the calendar, so index 0 has to be chosen again.
    ctrl->settings().setValueForControl(QStringLiteral("cbMostraSempreCalendario"), false);
    window->pager()->setCurrentIndex(0);
    window->restoreApplication();
    EXPECT_EQ(window->pager()->currentIndex(), 0);
}

// Commands arrive as numeric codes. handleCommand() returns 1 for the three codes acted on here
// and 0 for 0x1234, which it does not know.
TEST_F(MainWindowTest, CommandsOfOtherProgramsShowHideAndClose)
{
    start();
    // start() leaves the window unshown, so its visibility further down is due to the show
    // command.
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ctrl->handleCommand(0x8195), 1); // show
    EXPECT_EQ(ctrl->handleCommand(0x8195), 1); // twice: still one restored window
    settle();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());

    EXPECT_EQ(ctrl->handleCommand(0x8197), 1); // hide
    settle();
    // Hiding may leave the window minimised or not visible at all, and either counts as hidden.
    EXPECT_TRUE(window->isMinimized() || !window->isVisible());

    EXPECT_EQ(ctrl->handleCommand(0x1234), 0);

    // Comes last because it ends the run. The exit command in the menu asks first; this code must
    // not, hence the empty list of requests below.
    EXPECT_EQ(ctrl->handleCommand(0x8193), 1); // close, without a question
    settle();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ctrl->exitCode(), 1);
    EXPECT_TRUE(prompter.requests().isEmpty());
}

TEST_F(MainWindowTest, ClosingTheWindowKeepsTheProgramRunning)
{
    start();
    window->show();
    settle();
    // QWidget::close() returns false when the close event is refused. The exit code of 0 and
    // richiestaUscita() being false show that the controller did not take it as a wish to quit
    // either.
    EXPECT_FALSE(window->close());
    settle();
    EXPECT_EQ(ctrl->exitCode(), 0);
    EXPECT_FALSE(ctrl->richiestaUscita());
    // The exit command still asks first; Cancel keeps the program.
    prompter.queue(PromptAnswer::Cancel);
    // The answer has to be queued before this, because the trigger is what asks the question.
    window->action(QStringLiteral("ActUscita"))->trigger();
    settle();
    ASSERT_EQ(prompter.requests().size(), 1);
    EXPECT_EQ(prompter.requests().first().text,
              QStringLiteral(
                  "Si desidera uscire dal programma e rischiare di dimenticare importanti appuntamenti?"));
}

TEST_F(MainWindowTest, StatusBarShowsTheNextMemo)
{
    start();
    add(MemoKind::Singolo, clock.now().addSecs(3600), QStringLiteral("riunione"));
    ctrl->CercaProssimoMemo(true);
    // Labels are collected by type instead of by name, so the test does not depend on which panel
    // shows the text.
    const QList<QLabel *> panels = window->statusBar()->findChildren<QLabel *>();
    QStringList texts;
    for (QLabel *p : panels)
        texts << p->text();
    EXPECT_TRUE(texts.contains(ctrl->status().nextMemoText)) << texts.join(QLatin1Char('|')).toStdString();
    // An empty nextMemoText would match any empty label above, and the test would pass without
    // proving anything.
    EXPECT_FALSE(ctrl->status().nextMemoText.isEmpty());
}

// Compares pictures pixel by pixel. 5 and 25 are days of the month; 32 lies beyond any day and is
// the picture used while monitoring is off. The two alert frames must differ as well, or the
// blinking could not be seen.
TEST(TrayPictures, DaysMonitoringOffAndAlertFramesAreDistinctAtAnySize)
{
    for (int size : {16, 22, 48}) {
        const QImage day5 = gui::TrayPictures::idle(5, size).toImage();
        EXPECT_EQ(day5.size(), QSize(size, size));
        EXPECT_NE(day5, gui::TrayPictures::idle(25, size).toImage()) << size;
        EXPECT_NE(day5, gui::TrayPictures::idle(32, size).toImage()) << size;
        EXPECT_NE(gui::TrayPictures::alertFrame(0, size).toImage(),
                  gui::TrayPictures::alertFrame(1, size).toImage());
    }
}

} // namespace
} // namespace vorteka::test

namespace vorteka::test {
namespace {

// trayPicture() gives the day of the month while monitoring is on, 32 while it is off and -1 while
// the alert frames are shown.
TEST_F(MainWindowTest, TrayPictureFollowsMonitoringAndTheDay)
{
    start();
    ctrl->settings().setValueForControl(QStringLiteral("cbIconCalendar"), true);
    // ActMonitoraggioExecute() is a toggle, so it is called only if monitoring is on. After this
    // line it is off, whatever state start-up left.
    if (ctrl->monitoring())
        ctrl->ActMonitoraggioExecute();
    // 0 refreshes the picture without touching the alert state; further down, 1 begins that state
    // and -1 ends it.
    ctrl->AggiornaIconaTray(0);
    EXPECT_EQ(window->trayPicture(), 32);
    ctrl->ActMonitoraggioExecute();
    ctrl->AggiornaIconaTray(0);
    // The expected day comes from the fixture's clock, so the result does not depend on the date
    // of the run.
    EXPECT_EQ(window->trayPicture(), clock.now().date().day());
    EXPECT_TRUE(window->action(QStringLiteral("ActMonitoraggio"))->isChecked());
    // While a Memo window waits, the alert frames blink.
    ctrl->AggiornaIconaTray(1);
    EXPECT_EQ(window->trayPicture(), -1);
    ctrl->AggiornaIconaTray(-1);
    EXPECT_EQ(window->trayPicture(), clock.now().date().day());
}

TEST_F(MainWindowTest, StoredBoundsApplyOnlyToANormalWindow)
{
    start();
    const QString form = QLatin1String(section::MainForm);
    // The same 800 x 500 is stored in both rounds. With Status 0 the new window takes that size;
    // with Status 2 it must not.
    for (int status : {0, 2}) {
        SettingsModel &st = ctrl->settings();
        st.setValue(form, QStringLiteral("Status"), status);
        st.setValue(form, QStringLiteral("MainWidth"), 800);
        st.setValue(form, QStringLiteral("MainHeight"), 500);
        ASSERT_TRUE(salvaImpostazioni(st, SettingsPaths{ctrl->cartellaBase(), ctrl->cartellaUtente()},
                                      prompter, product::version()));
        // The existing window was built before these values were stored, so a new one is needed to
        // read them. The controller stays the same. The new window is complete before the
        // assignment destroys the old one, so for a moment both exist.
        window = std::make_unique<gui::MainWindow>(*ctrl, prompter, clock);
        window->start();
        if (status == 0)
            EXPECT_EQ(window->size(), QSize(800, 500));
        else
            EXPECT_NE(window->size(), QSize(800, 500));
    }
}

} // namespace
} // namespace vorteka::test

namespace vorteka::test {
namespace {

// logind's PrepareForSleep: going to sleep saves as "&Salva Impostazioni" does; waking up looks
// for the next Memo again.
TEST_F(MainWindowTest, SleepSavesAndResumeSearchesTheNextMemo)
{
    start();
    const QString settingsFile = base() + QStringLiteral("VortEKA.ini");
    // If the file were already there, finding it after the call below would prove nothing.
    ASSERT_FALSE(QFileInfo::exists(settingsFile));
    // Called by name through the meta-object. invokeMethod() returns false when no method matches
    // the name and argument, so the assertion also catches a renamed slot.
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "onPrepareForSleep", Q_ARG(bool, true)));
    EXPECT_TRUE(QFileInfo::exists(settingsFile));

    add(MemoKind::Singolo, clock.now().addSecs(600), QStringLiteral("dopo il risveglio"));
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "onPrepareForSleep", Q_ARG(bool, false)));
    // 0 is the position of the Memo just added, the one this test puts in the list; the message
    // checked next confirms it.
    EXPECT_EQ(ctrl->prossimoMemo(), 0);
    EXPECT_EQ(ctrl->status().nextMessage, QStringLiteral("dopo il risveglio"));
}

} // namespace
} // namespace vorteka::test

namespace vorteka::test {
namespace {

// Without a tray there is nobody to show the balloon to: its cycle goes on at once.
TEST_F(MainWindowTest, BalloonCycleGoesOnWithoutATray)
{
    start();
    ASSERT_FALSE(window->hasTray());
    // The interval is set before the option is switched on, so the cycle begins with one minute.
    ctrl->settings().setValueForControl(QStringLiteral("csNotificaPopupMinuti"), 1);
    ctrl->cbNotificaPopupClick(true);
    int balloons = 0;
    QObject::connect(ctrl.get(), &AppController::balloonRequested, [&balloons] { ++balloons; });
    // TimerPopupTimer() stands for one second. One minute is 60 ticks, so 61 calls must give
    // exactly one balloon: none would mean that the cycle never came due, two that it ran too
    // fast.
    for (int second = 0; second < 61; ++second)
        ctrl->TimerPopupTimer();
    EXPECT_EQ(balloons, 1);
    EXPECT_TRUE(ctrl->popupTimerActive());
}

} // namespace
} // namespace vorteka::test

namespace vorteka::test {
namespace {

// The controller is told twice, first to show the panel and block saving, then the reverse, so
// that both directions are checked.
TEST_F(MainWindowTest, SynchronisationPanelAndSaveFollowTheSharedDatabase)
{
    start();
    auto *panel = window->findChild<QWidget *>(QStringLiteral("panSincronizzazione"));
    ASSERT_TRUE(panel);
    // isHidden() is used instead of isVisible() because start() leaves the window unshown, and a
    // child of an unshown window is never visible. isHidden() tells whether the panel itself was
    // hidden.
    EXPECT_TRUE(panel->isHidden());
    ctrl->showSyncPanel(true);
    ctrl->setSaveSettingsEnabled(false);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_FALSE(window->action(QStringLiteral("ActSalvaImpostazioni"))->isEnabled());
    ctrl->showSyncPanel(false);
    ctrl->setSaveSettingsEnabled(true);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_TRUE(window->action(QStringLiteral("ActSalvaImpostazioni"))->isEnabled());
}

} // namespace
} // namespace vorteka::test
