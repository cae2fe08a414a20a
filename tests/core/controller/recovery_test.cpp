// A data file that cannot be opened, the recovery files kept beside it, and an old shared file:
// whatever the sharing mode, no Memo is lost and none is doubled.
#include "controller_fixture.h"

#include "memo/recovery_files.h"
#include "shared/shared_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace vorteka;
using namespace vorteka::test;

namespace {

struct SharingCase
{
    const char *name;
    bool sharing;
};
void PrintTo(const SharingCase &c, std::ostream *os)
{
    *os << c.name;
}

class ControllerRecovery : public ControllerTest
{
protected:
    QString dataFile() const { return base() + QStringLiteral("Memo.dat"); }
    QString lockFile() const { return base() + QStringLiteral("Memo.xpx"); }

    static MemoRecord record(const Moment &moment, const QString &message)
    {
        MemoRecord memo = newMemoRecord(moment, italian());
        memo.kind = MemoKind::Singolo;
        memo.enabled = true;
        memo.field(MemoField::Messaggio) = message;
        return memo;
    }
    static QByteArray fileWith(const QList<MemoRecord> &memos)
    {
        MemoList list;
        for (const MemoRecord &memo : memos)
            list.append(memo);
        return encodeDataFile(list);
    }
    static QStringList sorted(const MemoList &list)
    {
        QStringList out;
        for (const MemoRecord &memo : list)
            out << memo.field(MemoField::Messaggio);
        out.sort();
        return out;
    }
    static QStringList savedIn(const QString &path)
    {
        std::optional<DataFileContents> contents = readDataFile(path, {});
        return contents ? sorted(contents->memos) : QStringList{QStringLiteral("<unreadable>")};
    }

    void startWithSharing(bool sharing, bool emptyDataFile = false)
    {
        start({}, emptyDataFile, [sharing](AppController &c) {
            c.settings().setValueForControl(QStringLiteral("cbNotifica"), sharing);
        });
    }
};

class controller_recovery
    : public ControllerRecovery
    , public ::testing::WithParamInterface<SharingCase>
{
};

} // namespace

// While the data file cannot be opened (here a folder of that name) the list is this station's
// own, shared or not: every save goes to the recovery file, the tick goes on, no alert window is
// closed and the change detection reloads nothing. As soon as the data file can be read, with
// nothing pending, its Memo, the list and every other recovery file beside it are saved together,
// and the recovery files are set aside.
TEST_P(controller_recovery, TheListWaitsInTheRecoveryFileUntilTheDataFileCanBeRead)
{
    ASSERT_TRUE(QDir().mkpath(dataFile()));
    const QString earlier = recoveryPathFor(dataFile(), at(2026, 3, 1, 18, 30, 12, 345));
    const QByteArray earlierBytes = fileWith({record(at(2026, 3, 8, 9, 0), QStringLiteral("di ieri"))});
    writeFile(earlier, earlierBytes);
    clock.advanceMs(1377);
    const QString own = recoveryPathFor(dataFile(), clock.now());
    startWithSharing(GetParam().sharing);

    MemoRecord *shown = add(MemoKind::Singolo, at(2026, 3, 2, 12, 0), QStringLiteral("aperto"));
    ctrl->ShowMemo(QString(), QString(), QString(), false, shown->kind, shown, false);
    ASSERT_EQ(presenter.open.size(), 1);
    add(MemoKind::Singolo, at(2026, 3, 6, 9, 0), QStringLiteral("primo"));
    ctrl->addPendingChange();
    prompter.clear();
    timers.advance(10'000 + 1'211); // ticks, and the change detection when sharing is on

    EXPECT_EQ(savedIn(own), (QStringList{QStringLiteral("aperto"), QStringLiteral("primo")}));
    EXPECT_EQ(ctrl->dataState().ModificheDB, 0);
    EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(presenter.closed, 0);
    EXPECT_EQ(presenter.open.size(), 1);
    EXPECT_TRUE(ctrl->ticking());
    EXPECT_FALSE(ctrl->sharedDatabase().syncRunning());
    EXPECT_FALSE(QFileInfo::exists(lockFile()));
    EXPECT_EQ(readFile(earlier), earlierBytes) << "not merged while the data file cannot be read";

    // The folder gives way to a readable data file; nothing is pending.
    ASSERT_TRUE(QDir(dataFile()).removeRecursively());
    writeFile(dataFile(), fileWith({record(at(2026, 3, 5, 9, 0), QStringLiteral("nel file"))}));
    const QByteArray ownBytes = readFile(own);
    timers.advance(3'000 + 419);

    const QStringList all{QStringLiteral("aperto"), QStringLiteral("di ieri"), QStringLiteral("nel file"),
                          QStringLiteral("primo")};
    EXPECT_EQ(savedIn(dataFile()), all);
    QCoreApplication::processEvents();
    EXPECT_EQ(sorted(ctrl->list()), all);
    EXPECT_TRUE(ctrl->dataState().recoveryPath.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(own));
    EXPECT_FALSE(QFileInfo::exists(earlier));
    EXPECT_EQ(readFile(own + QStringLiteral(".unito")), ownBytes);
    EXPECT_EQ(readFile(earlier + QStringLiteral(".unito")), earlierBytes);
    EXPECT_EQ(prompter.texts(),
              QStringList{recovery_text::recoveryEnded(
                  dataFile(), {own + QStringLiteral(".unito"), earlier + QStringLiteral(".unito")})});

    // Our own save is no news to the change detection: nothing is reloaded, no window closed.
    timers.advance(10'000 + 2'903);
    EXPECT_EQ(presenter.closed, 0);
    EXPECT_EQ(sorted(ctrl->list()), all);
    EXPECT_TRUE(ctrl->ticking());
    EXPECT_FALSE(QFileInfo::exists(lockFile()));
}

// Recovery files left beside the data file by earlier runs join the list at start-up, a Memo equal
// to one already there only once, and are then set aside under a name no start-up looks for.
TEST_P(controller_recovery, StartUpMergesTheRecoveryFilesLeftBesideTheDataFile)
{
    const MemoRecord twice = record(at(2026, 3, 4, 9, 0), QStringLiteral("doppio"));
    writeFile(dataFile(), fileWith({record(at(2026, 3, 5, 9, 0), QStringLiteral("nel file")), twice}));
    const QString first = recoveryPathFor(dataFile(), at(2026, 2, 27, 8, 1, 2, 503));
    const QString second = recoveryPathFor(dataFile(), at(2026, 3, 1, 21, 44, 9, 71));
    const QByteArray firstBytes =
        fileWith({twice, record(at(2026, 3, 6, 9, 0), QStringLiteral("recuperato"))});
    writeFile(first, firstBytes);
    writeFile(second, fileWith({record(at(2026, 3, 7, 9, 0), QStringLiteral("altro"))}));
    // Merged by an earlier start: not again.
    writeFile(recoveryPathFor(dataFile(), at(2026, 2, 1, 7, 0, 0, 9)) + QStringLiteral(".unito"),
              fileWith({record(at(2026, 3, 9, 9, 0), QStringLiteral("già unito"))}));

    startWithSharing(GetParam().sharing);

    const QStringList all{QStringLiteral("altro"), QStringLiteral("doppio"), QStringLiteral("nel file"),
                          QStringLiteral("recuperato")};
    EXPECT_EQ(sorted(ctrl->list()), all);
    EXPECT_EQ(savedIn(dataFile()), all);
    EXPECT_EQ(ctrl->dataState().ModificheDB, 0);
    EXPECT_TRUE(recoveryFilesOf(dataFile()).isEmpty());
    EXPECT_EQ(readFile(first + QStringLiteral(".unito")), firstBytes);
    EXPECT_TRUE(QFileInfo::exists(second + QStringLiteral(".unito")));
    EXPECT_EQ(prompter.texts().count(recovery_text::recoveryMerged(
                  dataFile(), {first + QStringLiteral(".unito"), second + QStringLiteral(".unito")})),
              1);
    EXPECT_FALSE(QFileInfo::exists(lockFile()));
}

INSTANTIATE_TEST_SUITE_P(Sharing, controller_recovery,
                         ::testing::Values(SharingCase{"alone", false}, SharingCase{"shared", true}),
                         [](const auto &p) { return std::string(p.param.name); });

namespace {

// What keeps a readable data file from being written yet.
struct BlockedCase
{
    const char *name;
    bool sharing;
    bool readOnly; // else another station holds the shared lock
};
void PrintTo(const BlockedCase &c, std::ostream *os)
{
    *os << c.name;
}

class controller_recovery_blocked
    : public ControllerRecovery
    , public ::testing::WithParamInterface<BlockedCase>
{
};

} // namespace

// A data file that can be read again but not yet written (write-protected, or locked by another
// station) keeps the list in the recovery file: tick after tick nothing of the data file joins the
// list twice, the user is told at most once, and the merge happens once it can be written.
TEST_P(controller_recovery_blocked, TheMergeWaitsUntilTheDataFileCanBeWritten)
{
    ASSERT_TRUE(QDir().mkpath(dataFile()));
    clock.advanceMs(2209);
    const QString own = recoveryPathFor(dataFile(), clock.now());
    startWithSharing(GetParam().sharing);
    add(MemoKind::Singolo, at(2026, 3, 6, 9, 0), QStringLiteral("primo"));
    ctrl->addPendingChange();

    ASSERT_TRUE(QDir(dataFile()).removeRecursively());
    const QByteArray onDisk = fileWith({record(at(2026, 3, 5, 9, 0), QStringLiteral("nel file"))});
    writeFile(dataFile(), onDisk);
    if (GetParam().readOnly)
        ASSERT_TRUE(QFile::setPermissions(dataFile(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    else
        writeFile(lockFile(), "altra\n02/03/2026 09:58\nALTRA\nScrittura");
    prompter.clear();
    timers.advance(4 * 3'000 + 733);

    EXPECT_EQ(readFile(dataFile()), onDisk);
    EXPECT_EQ(sorted(ctrl->list()), QStringList{QStringLiteral("primo")});
    EXPECT_EQ(savedIn(own), QStringList{QStringLiteral("primo")});
    EXPECT_EQ(ctrl->dataState().ModificheDB, 0);
    EXPECT_EQ(ctrl->dataState().recoveryPath, own);
    const QStringList told =
        GetParam().readOnly ? QStringList{datafile_text::readOnlyFile(dataFile())} : QStringList{};
    EXPECT_EQ(prompter.texts(), told);

    if (GetParam().readOnly)
        ASSERT_TRUE(QFile::setPermissions(dataFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    else
        ASSERT_TRUE(QFile::remove(lockFile()));
    prompter.clear();
    timers.advance(3'000 + 151);

    const QStringList all{QStringLiteral("nel file"), QStringLiteral("primo")};
    EXPECT_EQ(savedIn(dataFile()), all);
    QCoreApplication::processEvents();
    EXPECT_EQ(sorted(ctrl->list()), all);
    EXPECT_TRUE(QFileInfo::exists(own + QStringLiteral(".unito")));
    EXPECT_EQ(prompter.texts(),
              QStringList{recovery_text::recoveryEnded(dataFile(), {own + QStringLiteral(".unito")})});
}

INSTANTIATE_TEST_SUITE_P(Blocked, controller_recovery_blocked,
                         ::testing::Values(BlockedCase{"readOnlyAlone", false, true},
                                           BlockedCase{"readOnlyShared", true, true},
                                           BlockedCase{"lockedByAnotherStation", true, false}),
                         [](const auto &p) { return std::string(p.param.name); });

namespace {

class controller_recovery_end : public ControllerRecovery
{
};

} // namespace

// A data file that is read again damaged is loaded as far as it goes, and a copy of it is kept
// before the list is saved over it.
TEST_F(controller_recovery_end, ADamagedDataFileIsKeptBeforeTheListIsSavedOverIt)
{
    ASSERT_TRUE(QDir().mkpath(dataFile()));
    start({}, false);
    add(MemoKind::Singolo, at(2026, 3, 6, 9, 0), QStringLiteral("primo"));

    ASSERT_TRUE(QDir(dataFile()).removeRecursively());
    const QByteArray damaged =
        fileWith({record(at(2026, 3, 5, 9, 0), QStringLiteral("nel file"))}) + "1\r\n3\r\n";
    writeFile(dataFile(), damaged);
    prompter.clear();
    timers.advance(3'000 + 263);

    const QString copy = base() + QStringLiteral("Memo_danneggiato_2026_03_02.dat");
    EXPECT_EQ(readFile(copy), damaged);
    EXPECT_TRUE(prompter.texts().contains(datafile_text::damagedKept(dataFile(), copy)));
    EXPECT_TRUE(savedIn(dataFile()).contains(QStringLiteral("nel file")));
    EXPECT_TRUE(savedIn(dataFile()).contains(QStringLiteral("primo")));
}

namespace {

struct OldLayoutCase
{
    const char *name;
    const char *fixture;
    int memos;
};
void PrintTo(const OldLayoutCase &c, std::ostream *os)
{
    *os << c.fixture;
}

class controller_old_shared_file
    : public ControllerRecovery
    , public ::testing::WithParamInterface<OldLayoutCase>
{
};

} // namespace

// A shared data file in a layout that is rewritten (version 12, no header) is converted under the
// shared lock: its Memo are loaded once, the notice shown once, and the file saved without doubles.
TEST_P(controller_old_shared_file, IsLoadedOnce)
{
    writeFile(dataFile(), readFile(dataPath(QString::fromLatin1(GetParam().fixture))));
    startWithSharing(true);

    EXPECT_EQ(ctrl->list().size(), GetParam().memos);
    EXPECT_EQ(prompter.texts().count(datafile_text::conversion19(base() + QStringLiteral("Memo_14.bck"))), 1);
    std::optional<DataFileContents> saved = readDataFile(dataFile(), {});
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->layout, DataFileLayout::V19);
    EXPECT_EQ(saved->memos.size(), GetParam().memos);
    EXPECT_FALSE(QFileInfo::exists(lockFile()));

    ctrl->addPendingChange();
    timers.advance(3'000 + 587);
    saved = readDataFile(dataFile(), {});
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->memos.size(), GetParam().memos);
    EXPECT_EQ(ctrl->dataState().ModificheDB, 0);
}

INSTANTIATE_TEST_SUITE_P(Layouts, controller_old_shared_file,
                         ::testing::Values(OldLayoutCase{"version12", "memo/v12.dat", 1},
                                           OldLayoutCase{"noHeader", "memo/noheader.dat", 2}),
                         [](const auto &p) { return std::string(p.param.name); });
