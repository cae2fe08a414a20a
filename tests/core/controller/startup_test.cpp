#include "controller_fixture.h"
#include "util/text_file.h"

#include "memo/recovery_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

using namespace vorteka;
using namespace vorteka::test;

namespace {

class controller_startup : public ControllerTest
{
protected:
    QByteArray dataFileWith(const QList<MemoRecord> &memos)
    {
        MemoList list;
        for (const MemoRecord &m : memos)
            list.append(m);
        return encodeDataFile(list);
    }
    MemoRecord record(int kind, const Moment &moment, const QString &message)
    {
        MemoRecord memo = newMemoRecord(moment, italian());
        memo.kind = kind;
        memo.enabled = true;
        memo.field(MemoField::Messaggio) = message;
        return memo;
    }
    int closeRequests = 0;
    void countCloses()
    {
        QObject::connect(ctrl.get(), &AppController::closeMainWindowRequested, [this] { ++closeRequests; });
    }
};

struct NameCase
{
    const char *name;
    QStringList args;
    const char *expected;
};

class controller_instance
    : public ::testing::Test
    , public ::testing::WithParamInterface<NameCase>
{
};

} // namespace

TEST_P(controller_instance, NomeIstanza)
{
    EXPECT_EQ(nomeIstanza(GetParam().args), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, controller_instance,
    ::testing::Values(NameCase{"none", {}, "Vorteka"},
                      NameCase{"quotedBlank", {QStringLiteral("/NMario Rossi")}, "Mario_Rossi"},
                      NameCase{"underscore", {QStringLiteral("/NMario_Rossi")}, "Mario_Rossi"},
                      NameCase{"dashAndTrim", {QStringLiteral("-n  Anna ")}, "Anna"},
                      NameCase{"tooShort", {QStringLiteral("/N")}, "Vorteka"},
                      NameCase{
                          "otherSwitches", {QStringLiteral("/DUtente"), QStringLiteral("/P")}, "Vorteka"}),
    [](const auto &p) { return std::string(p.param.name); });

// Switches: /P alone is protected mode, /D of a missing folder stays in the base folder, /A and /S.
TEST_F(controller_startup, SwitchesAndFilePaths)
{
    QDir().mkpath(base() + QStringLiteral("Anna"));
    start({QStringLiteral("/DAnna"), QStringLiteral("/Uanna"), QStringLiteral("/P"),
           QStringLiteral("/A/tmp/x.dat"), QStringLiteral("-s")});
    EXPECT_EQ(ctrl->cartellaUtente(), base() + QStringLiteral("Anna/"));
    EXPECT_TRUE(ctrl->multiUser());
    EXPECT_TRUE(ctrl->modalitaProtetta());
    EXPECT_EQ(ctrl->session().userLabel, QStringLiteral("anna - Modalità Protetta"));
    EXPECT_EQ(ctrl->paths().extraMemo, QStringLiteral("/tmp/x.dat"));
    EXPECT_EQ(ctrl->paths().settings, base() + QStringLiteral("Anna/VortEKA.ini"));
    EXPECT_EQ(ctrl->paths().sounds, base() + QStringLiteral("VortEKA.snd"));
    EXPECT_EQ(ctrl->paths().holidays, base() + QStringLiteral("Festivi.fst"));
    EXPECT_EQ(ctrl->paths().categories, base() + QStringLiteral("Anna/Categorie.lst"));
    EXPECT_EQ(ctrl->paths().lockFile, base() + QStringLiteral("Anna/Memo.xpx"));
    EXPECT_FALSE(ctrl->view().isCheckable());

    const StartupOptions missing = parseStartupOptions({QStringLiteral("/DNessuno")}, base());
    EXPECT_EQ(missing.session.userFolder, base());
    EXPECT_FALSE(missing.session.multiUser());
}

// First run: three Memo, the PostIT a minute ahead, the yearly one at Christmas, the monthly one
// already moved to next month; the note is on screen and the Memo reach the data file.
TEST_F(controller_startup, FirstRunAddsThreeMemo)
{
    writeFile(programFolder + QStringLiteral("vorteka.snd"), "/usr/share/sounds/a.wav\r\n");
    start({}, false);
    EXPECT_TRUE(ctrl->primoAvvio());
    ASSERT_EQ(ctrl->list().size(), 3);
    MemoRecord *postIt = nullptr, *yearly = nullptr, *monthly = nullptr;
    for (MemoRecord &m : ctrl->list()) {
        if (m.kind == MemoKind::PostIT)
            postIt = &m;
        else if (m.kind == MemoKind::Annuale)
            yearly = &m;
        else if (m.kind == MemoKind::Mensile)
            monthly = &m;
    }
    ASSERT_TRUE(postIt && yearly && monthly);
    EXPECT_EQ(momentOf(*postIt), at(2026, 3, 2, 10, 1));
    EXPECT_EQ(postIt->field(MemoField::Opzioni), QStringLiteral("68"));
    EXPECT_TRUE(postIt->field(MemoField::Messaggio)
                    .startsWith(QStringLiteral("Benvenuto!") + QString(2, QChar(176))));
    EXPECT_EQ(momentOf(*yearly), at(2026, 12, 25, 10, 0));
    EXPECT_EQ(momentOf(*monthly), at(2026, 4, 1, 10, 0));
    EXPECT_TRUE(monthly->field(MemoField::Messaggio).contains(QStringLiteral("https://www.vorteka.it")));
    EXPECT_TRUE(postIt->enabled && yearly->enabled && monthly->enabled);
    EXPECT_EQ(presenter.postIts, QList<MemoRecord *>{postIt});
    EXPECT_FALSE(ctrl->settings().valueForControl(QStringLiteral("cbCloseMemo")).toBool());
    EXPECT_EQ(ctrl->favourites().sounds, QStringList{QStringLiteral("/usr/share/sounds/a.wav")});
    EXPECT_TRUE(QFileInfo::exists(base() + QStringLiteral("VortEKA.snd")));

    clock.advanceSecs(3);
    ctrl->tick();
    auto saved =
        readDataFile(base() + QStringLiteral("Memo.dat"), DataFileReadOptions{italian(), clock.now()});
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->memos.size(), 3);
}

// The PostIT of the first run stays on today's date when the minute wraps past midnight; after
// Christmas the yearly Memo is next year's.
TEST_F(controller_startup, FirstRunLateInTheYear)
{
    clock.set(at(2026, 12, 31, 23, 59, 30));
    start({}, false);
    ASSERT_EQ(ctrl->list().size(), 3);
    for (MemoRecord &m : ctrl->list()) {
        if (m.kind == MemoKind::PostIT) {
            EXPECT_EQ(momentOf(m), at(2026, 12, 31, 0, 0, 30));
        }
        if (m.kind == MemoKind::Annuale) {
            EXPECT_EQ(momentOf(m), at(2027, 12, 25, 10, 0));
        }
    }
}

// Start-up loads the data file, then the extra file (added, or replacing with /S), shows past
// Memo, switches monitoring on and starts the tick.
struct ExtraCase
{
    const char *name;
    bool replace;
    int expected;
};

class controller_extra
    : public controller_startup
    , public ::testing::WithParamInterface<ExtraCase>
{
};

TEST_P(controller_extra, ExtraFileAddsOrReplaces)
{
    writeFile(base() + QStringLiteral("Memo.dat"),
              dataFileWith({record(MemoKind::Singolo, at(2026, 3, 1, 9, 0), QStringLiteral("passato")),
                            record(MemoKind::Singolo, at(2026, 3, 5, 9, 0), QStringLiteral("futuro"))}));
    const QString extra =
        writeFile(freshDir() + QStringLiteral("/extra.dat"),
                  dataFileWith({record(MemoKind::Singolo, at(2026, 3, 6, 9, 0), QStringLiteral("x"))}));
    QStringList args{QStringLiteral("/A") + extra};
    if (GetParam().replace)
        args << QStringLiteral("/S");
    start(args, false);
    EXPECT_FALSE(ctrl->primoAvvio());
    EXPECT_EQ(ctrl->list().size(), GetParam().expected);
    EXPECT_TRUE(ctrl->monitoring());
    EXPECT_TRUE(ctrl->ticking());
    EXPECT_EQ(ctrl->refreshIntervalMs(), 3000);
    EXPECT_FALSE(ctrl->avvioInCorso());
    EXPECT_TRUE(ctrl->tray().responsive);
    // The past Memo of the data file is shown once at start, not live.
    EXPECT_EQ(presenter.history.size(), GetParam().replace ? 0 : 1);
    ASSERT_FALSE(autostart.calls.isEmpty());
    EXPECT_EQ(autostart.calls.last().path, programFolder + QStringLiteral("vorteka-start"));
    EXPECT_TRUE(autostart.calls.last().on);
}

INSTANTIATE_TEST_SUITE_P(Cases, controller_extra,
                         ::testing::Values(ExtraCase{"added", false, 3}, ExtraCase{"replaces", true, 1}),
                         [](const auto &p) { return std::string(p.param.name); });

// The data file named by the network settings is missing: Retry asks again, Ignore needs a
// confirmation and then uses the local file; Abort leaves without saving anything.
TEST_F(controller_startup, MissingNetworkDataFile)
{
    const QString net = freshDir() + QStringLiteral("/Shared/Memo.dat");
    prompter.queue(PromptAnswer::Retry);
    prompter.queue(PromptAnswer::Ignore);
    prompter.queue(PromptAnswer::No);
    prompter.queue(PromptAnswer::Ignore);
    prompter.queue(PromptAnswer::Yes);
    start({}, true, [&](AppController &c) {
        c.settings().setValue(QStringLiteral("Options"), QStringLiteral("DataFileNET"), net);
    });
    QStringList expected{ControllerTexts::fileDatiNonTrovato(net), ControllerTexts::fileDatiNonTrovato(net),
                         ControllerTexts::confermaFileLocale(), ControllerTexts::fileDatiNonTrovato(net),
                         ControllerTexts::confermaFileLocale()};
    EXPECT_EQ(prompter.texts().mid(0, 5), expected);
    EXPECT_EQ(prompter.requests().at(0).buttons, PromptButtons::AbortRetryIgnore);
    EXPECT_EQ(ctrl->dataState().dataFilePath, base() + QStringLiteral("Memo.dat"));
    EXPECT_FALSE(ctrl->primoAvvio());
}

TEST_F(controller_startup, AbortAtMissingDataFileSavesNothing)
{
    const QString net = freshDir() + QStringLiteral("/Shared/Memo.dat");
    prompter.queue(PromptAnswer::Abort);
    bool closeAsked = false;
    start({}, false, [&](AppController &c) {
        c.settings().setValue(QStringLiteral("Options"), QStringLiteral("DataFileNET"), net);
        QObject::connect(&c, &AppController::closeMainWindowRequested, [&] { closeAsked = true; });
    });
    EXPECT_TRUE(closeAsked);
    EXPECT_EQ(ctrl->exitCode(), 1);
    EXPECT_TRUE(ctrl->FormCloseQuery());
    ctrl->FormClose();
    EXPECT_FALSE(QFileInfo::exists(base() + QStringLiteral("Memo.dat")));
    EXPECT_FALSE(QFileInfo::exists(base() + QStringLiteral("VortEKA.ini")));
    EXPECT_FALSE(QFileInfo::exists(net));
}

// Closing the window only minimises; the exit command asks; Cancel goes on; OK takes the
// auto-start choice; without pending changes the data file is not rewritten.
TEST_F(controller_startup, ExitQuestionFlow)
{
    start();
    int minimised = 0;
    QObject::connect(ctrl.get(), &AppController::minimiseRequested, [&] { ++minimised; });
    countCloses();
    EXPECT_FALSE(ctrl->FormCloseQuery());
    EXPECT_EQ(minimised, 1);
    EXPECT_TRUE(prompter.requests().isEmpty());

    EXPECT_TRUE(ctrl->ActUscitaExecute());
    EXPECT_EQ(closeRequests, 1);
    prompter.queue(PromptAnswer::Cancel);
    EXPECT_FALSE(ctrl->FormCloseQuery());
    EXPECT_EQ(prompter.texts().last(), ControllerTexts::esciDalProgramma());
    EXPECT_TRUE(prompter.requests().last().caption.endsWith(QStringLiteral(" - Richiesta di Uscita")));
    EXPECT_TRUE(ctrl->tray().responsive);
    // The request is used up: the next plain close minimises again.
    EXPECT_FALSE(ctrl->FormCloseQuery());
    EXPECT_EQ(minimised, 2);

    ctrl->setExitQuestion([](bool &reload) {
        EXPECT_TRUE(reload);
        reload = false;
        return true;
    });
    const QString dataFile = base() + QStringLiteral("Memo.dat");
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    {
        QFile f(dataFile);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    ctrl->ActUscitaExecute();
    ASSERT_TRUE(ctrl->FormCloseQuery());
    ctrl->FormClose();
    EXPECT_FALSE(ctrl->settings().valueForControl(QStringLiteral("cbAvviaAuto")).toBool());
    EXPECT_FALSE(autostart.calls.last().on);
    EXPECT_EQ(QFileInfo(dataFile).lastModified(), old);
    EXPECT_TRUE(QFileInfo::exists(base() + QStringLiteral("VortEKA.ini")));
    EXPECT_EQ(ctrl->exitCode(), 0);
}

// "Uscita senza Confermare" quits at once; pending changes are saved on the way out.
TEST_F(controller_startup, ExitWithoutQuestionSavesPendingChanges)
{
    start();
    add(MemoKind::Singolo, at(2026, 3, 5, 9, 0));
    ctrl->addPendingChange();
    option("cbExitNoConfirm", true);
    ctrl->ActUscitaExecute();
    EXPECT_TRUE(ctrl->FormCloseQuery());
    ctrl->FormClose();
    EXPECT_TRUE(prompter.requests().isEmpty());
    ctrl->CercaProssimoMemo(true); // a late search does not wake the tick of a closed program
    EXPECT_FALSE(ctrl->ticking());
    auto saved =
        readDataFile(base() + QStringLiteral("Memo.dat"), DataFileReadOptions{italian(), clock.now()});
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->memos.size(), 1);
}

// The first showing applies the saved kind filter and reminds of the update check after more than
// 30 days; a date in the future, or none, counts from today.
TEST_F(controller_startup, UpdateReminder)
{
    start();
    int checks = 0;
    QObject::connect(ctrl.get(), &AppController::updateCheckRequested, [&] { ++checks; });
    auto setLast = [&](const QDate &d) {
        ctrl->settings().setValue(QStringLiteral("Options"), QStringLiteral("LastUpdateDate"),
                                  dateNumberFromMoment(makeMoment(d)));
    };
    setLast(QDate(2026, 1, 20));
    option("ComboTipo", MemoKind::Settimanale);
    prompter.queue(PromptAnswer::Yes);
    ctrl->FormShow(true);
    EXPECT_EQ(ctrl->view().kindFilter(), MemoKind::Settimanale);
    EXPECT_EQ(prompter.texts().last(), ControllerTexts::verificaAggiornamenti(41));
    EXPECT_EQ(checks, 1);
    ctrl->FormShow(false);
    EXPECT_EQ(prompter.requests().size(), 1);

    for (const QDate &d : {QDate(2027, 1, 1), QDate(1899, 12, 30)}) {
        setLast(d);
        ctrl->FormShow(true);
        EXPECT_EQ(prompter.requests().size(), 1);
    }
    EXPECT_EQ(momentFromDateNumber(ctrl->settings().real(QStringLiteral("LastUpdateDate"))).date(),
              QDate(2026, 3, 2));

    // The number of days comes from CheckUpdateEvery.
    ctrl->settings().setValue(QStringLiteral("Options"), QStringLiteral("CheckUpdateEvery"), 50);
    setLast(QDate(2026, 1, 20));
    ctrl->FormShow(true);
    EXPECT_EQ(prompter.requests().size(), 1);
}

// A data file that cannot be opened is never written over with the empty list of this run.
TEST_F(controller_startup, UnreadableDataFileIsNeverOverwritten)
{
    const QString path = base() + QStringLiteral("Memo.dat");
    const QByteArray original =
        dataFileWith({record(MemoKind::Singolo, at(2026, 3, 5, 9, 0), QStringLiteral("x"))});
    writeFile(path, original);
    QFile::setPermissions(path, QFileDevice::Permissions());
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "permissions are not enforced for this user";
    start({}, false);
    EXPECT_FALSE(ctrl->primoAvvio());
    add(MemoKind::Singolo, at(2026, 3, 6, 9, 0));
    ctrl->addPendingChange();
    ctrl->tick();
    option("cbExitNoConfirm", true);
    ctrl->ActUscitaExecute();
    ASSERT_TRUE(ctrl->FormCloseQuery());
    ctrl->FormClose();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(readFile(path), original);
}

// A data file that cannot be opened (here a folder of that name) is reported at start with its
// path and reason; the Memo made meanwhile go to a recovery file beside it, at every save and at
// the exit, and join the data file's own Memo once it can be read again.
TEST_F(controller_startup, DataFileThatCannotBeOpenedKeepsTheListInARecoveryFile)
{
    const QString path = base() + QStringLiteral("Memo.dat");
    ASSERT_TRUE(QDir().mkpath(path));
    clock.advanceMs(1377);
    const QString recovery = recoveryPathFor(path, clock.now());
    EXPECT_TRUE(QFileInfo(recovery).fileName().startsWith(QStringLiteral("Memo_recupero_2026_03_02")));
    start({}, false);
    EXPECT_TRUE(prompter.texts().contains(datafile_text::openFailed(path, specialFileText(path), recovery)));

    add(MemoKind::Singolo, at(2026, 3, 6, 9, 0), QStringLiteral("primo"));
    ctrl->addPendingChange();
    clock.advanceMs(2911);
    EXPECT_TRUE(ctrl->saveDataFile());
    EXPECT_EQ(ctrl->dataState().ModificheDB, 0);
    std::optional<DataFileContents> kept = readDataFile(recovery, {});
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->memos.size(), 1);
    EXPECT_EQ(kept->memos.at(0)->field(MemoField::Messaggio), QStringLiteral("primo"));
    EXPECT_FALSE(ctrl->autoSaveTimerActive()) << "a partial list must not replace the backup";

    // The folder gives way to the real file: its Memo and ours are kept together, at the exit too.
    ASSERT_TRUE(QDir(path).removeRecursively());
    writeFile(path,
              dataFileWith({record(MemoKind::Singolo, at(2026, 3, 5, 9, 0), QStringLiteral("nel file"))}));
    add(MemoKind::Singolo, at(2026, 3, 7, 9, 0), QStringLiteral("secondo"));
    ctrl->addPendingChange();
    prompter.clear();
    option("cbExitNoConfirm", true);
    ctrl->ActUscitaExecute();
    ASSERT_TRUE(ctrl->FormCloseQuery());
    ctrl->FormClose();
    EXPECT_TRUE(
        prompter.texts().contains(recovery_text::recoveryEnded(path, {recovery + QStringLiteral(".unito")})));
    kept = readDataFile(path, {});
    ASSERT_TRUE(kept);
    QStringList messages;
    for (const MemoRecord &memo : kept->memos)
        messages << memo.field(MemoField::Messaggio);
    messages.sort();
    EXPECT_EQ(messages,
              (QStringList{QStringLiteral("nel file"), QStringLiteral("primo"), QStringLiteral("secondo")}));
}
