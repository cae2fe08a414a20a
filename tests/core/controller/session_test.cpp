#include "controller_fixture.h"

#include "memo/exchange.h"

#include "memo/store_interfaces.h"

#include <QFileInfo>

using namespace vorteka;
using namespace vorteka::test;

namespace {

class controller_session : public ControllerTest
{
protected:
    int closes = 0, restores = 0, minimises = 0;
    void watch()
    {
        QObject::connect(ctrl.get(), &AppController::closeMainWindowRequested, [this] { ++closes; });
        QObject::connect(ctrl.get(), &AppController::restoreRequested, [this] { ++restores; });
        QObject::connect(ctrl.get(), &AppController::minimiseRequested, [this] { ++minimises; });
    }
};

struct CommandCase
{
    const char *name;
    quint32 code;
    int result;
    int closes;
    int restores;
    int minimises;
    bool autostartRemoved;
};

class controller_command
    : public controller_session
    , public ::testing::WithParamInterface<CommandCase>
{
};

} // namespace

// The four commands answer 1 and do their work; any other code answers 0 and does nothing. The
// quit commands leave without the exit question.
TEST_P(controller_command, HandlesCommand)
{
    const CommandCase &c = GetParam();
    start();
    option("cbAvviaAuto", false); // the removal happens also when the entry is already off
    watch();
    const int autostartCalls = static_cast<int>(autostart.calls.size());
    EXPECT_EQ(ctrl->handleCommand(c.code), c.result);
    EXPECT_EQ(closes, c.closes);
    EXPECT_EQ(restores, c.restores);
    EXPECT_EQ(minimises, c.minimises);
    EXPECT_EQ(autostart.calls.size() > autostartCalls, c.autostartRemoved);
    if (c.autostartRemoved) {
        EXPECT_FALSE(autostart.calls.last().on);
        EXPECT_EQ(autostart.calls.last().name, QStringLiteral("VortEKA"));
    }
    if (c.closes) {
        EXPECT_TRUE(ctrl->FormCloseQuery());
        EXPECT_TRUE(prompter.requests().isEmpty());
        EXPECT_EQ(ctrl->exitCode(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, controller_command,
    ::testing::Values(CommandCase{"chiudi", ControlCommand::Chiudi, 1, 1, 0, 0, false},
                      CommandCase{"chiudiNoRestart", ControlCommand::ChiudiNoRestart, 1, 1, 0, 0, true},
                      CommandCase{"mostra", ControlCommand::Mostra, 1, 0, 1, 0, false},
                      CommandCase{"nascondi", ControlCommand::Nascondi, 1, 0, 0, 1, false},
                      CommandCase{"unknown", 0x8196, 0, 0, 0, 0, false}),
    [](const auto &p) { return std::string(p.param.name); });

// The end of the session is refused while the shared database's lock file exists; the end itself
// leaves without a question.
TEST_F(controller_session, EndOfSession)
{
    start();
    watch();
    EXPECT_TRUE(ctrl->queryEndSession());
    writeFile(base() + QStringLiteral("Memo.xpx"), "station\n");
    EXPECT_FALSE(ctrl->queryEndSession());
    ctrl->endSession();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(ctrl->FormCloseQuery());
    EXPECT_EQ(ctrl->exitCode(), 1);
}

// Going to sleep saves settings, favourites and pending Memo.
TEST_F(controller_session, SuspendSaves)
{
    start();
    add(MemoKind::Singolo, at(2026, 3, 5, 9, 0));
    ctrl->addPendingChange();
    ctrl->suspend();
    EXPECT_EQ(ctrl->dataState().ModificheDB, 0);
    EXPECT_TRUE(QFileInfo::exists(base() + QStringLiteral("VortEKA.ini")));
    EXPECT_TRUE(QFileInfo::exists(base() + QStringLiteral("VortEKA.snd")));
    EXPECT_TRUE(QFileInfo::exists(base() + QStringLiteral("VortEKA.prg")));
}

// With one minute the first balloon comes 61 seconds after the timer starts; its text; its end
// starts the timer again.
TEST_F(controller_session, Balloon)
{
    start();
    add(MemoKind::Singolo, at(2026, 3, 2, 15, 5));
    option("csNotificaPopupMinuti", 1);
    QStringList balloons;
    QObject::connect(ctrl.get(), &AppController::balloonRequested,
                     [&](const QString &title, const QString &text) { balloons << title << text; });
    ctrl->cbNotificaPopupClick(true);
    for (int i = 0; i < 60; ++i)
        ctrl->TimerPopupTimer();
    EXPECT_TRUE(balloons.isEmpty());
    ctrl->TimerPopupTimer();
    ASSERT_EQ(balloons.size(), 2);
    EXPECT_EQ(balloons.at(0), QStringLiteral("Vorteka"));
    EXPECT_EQ(balloons.at(1),
              QStringLiteral("lunedì 02 marzo 2026\n\nSegno zodiacale : Pesci\nGiorno "
                             "dell'anno : 61\nSettimana : 10\n\nProssimo Memo : Oggi alle 15:05"));
    EXPECT_FALSE(ctrl->popupTimerActive());
    ctrl->balloonGone();
    EXPECT_TRUE(ctrl->popupTimerActive());
    ctrl->cbNotificaPopupClick(false);
    for (int i = 0; i < 100; ++i)
        ctrl->TimerPopupTimer();
    EXPECT_EQ(balloons.size(), 2);
}

// The user administration: missing, it tells where it was looked for and disables itself; present,
// it asks and then leaves, to be opened after the exit.
TEST_F(controller_session, ControlCenter)
{
    start();
    watch();
    EXPECT_FALSE(ctrl->actionEnabled(QStringLiteral("ActControlCenter")));
    ctrl->ActControlCenterExecute();
    EXPECT_EQ(prompter.texts().last(), ControllerTexts::controlCenterMancante(programFolder));
    EXPECT_EQ(closes, 0);

    const QString cc = writeFile(programFolder + QStringLiteral("vorteka-cc"), "#!/bin/sh\n");
    prompter.queue(PromptAnswer::Cancel);
    ctrl->ActControlCenterExecute();
    EXPECT_EQ(closes, 0);
    prompter.queue(PromptAnswer::Ok);
    ctrl->ActControlCenterExecute();
    EXPECT_EQ(prompter.texts().last(), ControllerTexts::controlCenterDomanda());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(ctrl->fileDaAprireAllUscita(), cc);
    EXPECT_EQ(ctrl->exitCode(), 1);
}

// Protected mode refuses what changes the list or stops reminders, and nothing else: monitoring
// cannot be switched off, the alert window offers only close, the countdown cannot be cancelled,
// the exit command is disabled while the quit command of another program still works.
TEST_F(controller_session, ProtectedModeRefusals)
{
    start({QStringLiteral("/P")});
    watch();
    const QString refusal =
        FixedProtectedMode::refusalText(QStringLiteral("Utente Standard - Modalità Protetta"));

    ctrl->ActMonitoraggioExecute();
    EXPECT_TRUE(ctrl->monitoring());
    EXPECT_EQ(prompter.texts().last(), refusal);

    MemoRecord *memo =
        add(MemoKind::Singolo, at(2026, 3, 2, 12, 0), QStringLiteral("m"), MemoOption::ShutDown);
    ctrl->ShowMemo(QString(), QString(), QString(), false, 0, memo, true);
    AlertSession *s = ctrl->sessionOf(*memo);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->commandsEnabled());
    prompter.clear();
    s->cmdCancella();
    s->cmdDisabilita();
    s->cmdToPostIt();
    EXPECT_TRUE(prompter.requests().isEmpty());
    s->cmdModifica();
    EXPECT_EQ(prompter.texts(), QStringList{refusal});
    EXPECT_EQ(ctrl->list().indexOf(memo), 0);
    EXPECT_TRUE(memo->enabled);
    EXPECT_EQ(memo->kind, MemoKind::Singolo);

    bool cancelOffered = true;
    presenter.countdown = [&](ShutdownCountdown &cd) {
        cancelOffered = cd.cancelEnabled();
        cd.annulla();
        EXPECT_FALSE(cd.finished());
        cd.spegniAdesso();
    };
    s->cmdChiudi(); // closing a fired shutdown Memo asks for the power-off
    EXPECT_EQ(presenter.countdowns, 1);
    EXPECT_FALSE(cancelOffered);
    EXPECT_EQ(power.requests, 1);
    EXPECT_EQ(closes, 1);

    EXPECT_FALSE(ctrl->actionEnabled(QStringLiteral("ActUscita")));
    EXPECT_FALSE(ctrl->actionEnabled(QStringLiteral("ActAggiungiOrario")));
    EXPECT_TRUE(ctrl->actionEnabled(QStringLiteral("ActRestore")));
    EXPECT_FALSE(ctrl->ActUscitaExecute());
    EXPECT_EQ(ctrl->handleCommand(ControlCommand::Chiudi), 1);
    EXPECT_EQ(closes, 2);
}

// "Disconnetti" is offered when the users file exists and hands over to the starter after the exit.
TEST_F(controller_session, DisconnectHandsOverToStarter)
{
    writeFile(base() + QStringLiteral("MemoUsers.ini"), "[Centrale]\r\nUsers=0\r\n");
    writeFile(programFolder + QStringLiteral("vorteka-start"), "#!/bin/sh\n");
    start();
    watch();
    EXPECT_TRUE(ctrl->actionEnabled(QStringLiteral("ActDisconnettiUtente")));
    prompter.queue(PromptAnswer::Yes);
    ctrl->ActDisconnettiUtenteExecute();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(ctrl->fileDaAprireAllUscita(), programFolder + QStringLiteral("vorteka-start"));
}

namespace {

struct RefusalCase
{
    const char *name;
    std::function<void(AppController &, MemoRecord *)> run;
};

class controller_protected
    : public controller_session
    , public ::testing::WithParamInterface<RefusalCase>
{
};

} // namespace

// Every operation that changes the list or stops the reminders, reached through the controller, is
// refused with the protected-mode message and changes nothing.
TEST_P(controller_protected, RefusesAndChangesNothing)
{
    start({QStringLiteral("/P")});
    MemoRecord *memo = add(MemoKind::Singolo, at(2026, 3, 1, 12, 0));
    add(MemoKind::Giornaliero, at(2026, 3, 3, 12, 0));
    prompter.clear();
    const QByteArray before = encodeDataFile(ctrl->list());
    GetParam().run(*ctrl, memo);
    EXPECT_EQ(prompter.texts(), QStringList{FixedProtectedMode::refusalText(
                                    QStringLiteral("Utente Standard - Modalità Protetta"))});
    EXPECT_EQ(encodeDataFile(ctrl->list()), before);
    EXPECT_TRUE(ctrl->monitoring());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, controller_protected,
    ::testing::Values(
        RefusalCase{"nuovoMemo",
                    [](AppController &c, MemoRecord *) { c.commands().ActAggiungiOrarioExecute(); }},
        RefusalCase{"modifica",
                    [](AppController &c, MemoRecord *m) { c.commands().ActModificaSelezionatoExecute(m); }},
        RefusalCase{"cancella",
                    [](AppController &c, MemoRecord *m) { c.commands().ActDeleteSelectedMemoExecute(m); }},
        RefusalCase{"copia", [](AppController &c, MemoRecord *m) { c.commands().ActCopiaMemoExecute(m); }},
        RefusalCase{"eliminaScaduti",
                    [](AppController &c, MemoRecord *) { c.commands().ActDeleteOldExecute(); }},
        RefusalCase{"azzera", [](AppController &c, MemoRecord *) { c.commands().ActAzzeraMemoExecute(); }},
        RefusalCase{"sincronizza",
                    [](AppController &c, MemoRecord *) {
                        c.sharedDatabase().ActCaricaListaExecute(true, &c.protection());
                    }},
        RefusalCase{"backup", [](AppController &c, MemoRecord *) { c.ActBackupExecute(); }},
        RefusalCase{"restore", [](AppController &c, MemoRecord *) { c.ActRestoreExecute(); }},
        RefusalCase{"openFile",
                    [](AppController &c, MemoRecord *) { c.ActOpenFileExecute(c.paths().dataFile + QStringLiteral(".x")); }},
        RefusalCase{"merge",
                    [](AppController &c, MemoRecord *) { c.ActMergeMemoExecute(c.paths().dataFile + QStringLiteral(".x")); }},
        RefusalCase{"monitoraggioOff", [](AppController &c, MemoRecord *) { c.ActMonitoraggioExecute(); }},
        RefusalCase{"modificaDaAllarme",
                    [](AppController &c, MemoRecord *m) {
                        c.ShowMemo(QString(), QString(), QString(), false, 0, m, false);
                        c.sessionOf(*m)->cmdModifica();
                    }}),
    [](const auto &p) { return std::string(p.param.name); });

// The automatic backup is written once its interval of minutes has passed, into the daily folder.
TEST_F(controller_session, AutomaticBackup)
{
    start();
    add(MemoKind::Singolo, at(2026, 3, 5, 9, 0));
    option("csSalvataggioAutomaticoMinuti", 15);
    ASSERT_TRUE(ctrl->autoSaveTimerActive());
    timers.advance(14 * 60'000 + 587); // the controller's own minute timer
    EXPECT_FALSE(QFileInfo::exists(base() + QStringLiteral("Backup")));
    timers.advance(59'603);
    const QString backup = ctrl->settings().text(QStringLiteral("BackupFile"));
    EXPECT_TRUE(backup.startsWith(base() + QStringLiteral("Backup/")));
    EXPECT_TRUE(QFileInfo::exists(backup));
    option("cbBackupAutomatico", false);
    ctrl->backupOptionsChanged(); // as the options page tells it
    EXPECT_FALSE(ctrl->autoSaveTimerActive());
}

// With sharing on, start-up starts the change detection and leaving stops it; another station's
// save is picked up by the detection and the list reloaded.
TEST_F(controller_session, SharingStartsChangeDetection)
{
    start({}, true,
          [](AppController &c) { c.settings().setValueForControl(QStringLiteral("cbNotifica"), true); });
    EXPECT_TRUE(ctrl->monitorTriggerActive());
    EXPECT_EQ(ctrl->monitorTriggerIntervalMs(), 10000);

    MemoList other;
    MemoRecord memo = newMemoRecord(at(2026, 3, 4, 9, 0), italian());
    memo.kind = MemoKind::Singolo;
    other.append(memo);
    const QString path = base() + QStringLiteral("Memo.dat");
    writeFile(path, encodeDataFile(other));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    f.close();
    ctrl->sharedDatabase().TimerMonitorTriggerTimer();
    EXPECT_EQ(ctrl->list().size(), 1);
    EXPECT_EQ(ctrl->prossimoMemo(), 0);

    option("cbExitNoConfirm", true);
    ctrl->ActUscitaExecute();
    ASSERT_TRUE(ctrl->FormCloseQuery());
    ctrl->FormClose();
    EXPECT_FALSE(ctrl->monitorTriggerActive());
}

// Every way a file replaces or joins the list ends with the controller's own search: the next
// Memo is the file's, and no window of the old list is left open.
TEST_F(controller_session, ListsFromAFileAreSearchedByTheController)
{
    start();
    MemoRecord *old = add(MemoKind::Singolo, at(2026, 3, 2, 10, 5), QStringLiteral("vecchio"));
    ctrl->ShowMemo(QString(), QString(), QString(), false, 0, old, false);
    ASSERT_EQ(presenter.open.size(), 1);

    MemoList other;
    MemoRecord memo = newMemoRecord(at(2026, 3, 4, 9, 0), italian());
    memo.kind = MemoKind::Singolo;
    memo.enabled = true;
    memo.field(MemoField::Messaggio) = QStringLiteral("dal file");
    other.append(memo);
    const QString chosen = writeFile(base() + QStringLiteral("Altro.dat"), encodeDataFile(other));
    ASSERT_TRUE(ctrl->loadListFrom(chosen));
    EXPECT_TRUE(presenter.open.isEmpty());
    ASSERT_GE(ctrl->prossimoMemo(), 0);
    EXPECT_EQ(ctrl->list().at(ctrl->prossimoMemo())->field(MemoField::Messaggio), QStringLiteral("dal file"));

    memo.field(MemoField::Data) = newMemoRecord(at(2026, 3, 3, 8, 0), italian()).field(MemoField::Data);
    memo.field(MemoField::Messaggio) = QStringLiteral("importato");
    MemoList exchange;
    exchange.append(memo);
    const QString mex = writeFile(base() + QStringLiteral("Scambio.mex"),
                                  encodeExchangeFile(exchange, QDate(2026, 3, 2), italian()));
    prompter.queue(PromptAnswer::Yes);
    ASSERT_TRUE(ctrl->ActImportaExecute(mex));
    ASSERT_GE(ctrl->prossimoMemo(), 0);
    EXPECT_EQ(ctrl->list().at(ctrl->prossimoMemo())->field(MemoField::Messaggio),
              QStringLiteral("importato"));
}
