// "vorteka-cli add" reaching the running program: the Memo joins the list, is trusted and saved;
// a refused request changes nothing.
#include "controller/memo_channel.h"
#include "controller_fixture.h"
#include "memo/memo_add_request.h"
#include "shared/approved_commands.h"
#include "shared/lock_file.h"

#include <QFile>
#include <QFileInfo>

using namespace vorteka;
using namespace vorteka::test;

namespace {

class controller_memo_channel : public ControllerTest
{
protected:
    MemoAddRequest request(const QString &message)
    {
        MemoAddRequest r;
        r.date = QDate(2026, 3, 2);
        r.time = QTime(11, 20);
        r.message = message;
        r.program = QStringLiteral("/usr/bin/mio|--ora");
        return r;
    }

    MemoList saved()
    {
        DataFileReadOptions options;
        std::optional<DataFileContents> contents = readDataFile(ctrl->paths().dataFile, options, nullptr);
        return contents ? std::move(contents->memos) : MemoList();
    }
};

TEST_F(controller_memo_channel, AddsTrustsSortsAndSaves)
{
    clock.set(at(2026, 3, 2, 10, 4, 17, 613));
    start();
    add(MemoKind::Singolo, at(2026, 3, 2, 12, 0), QStringLiteral("dopo"));
    clock.advanceMs(7389);
    MemoChannel channel(*ctrl, clock);
    EXPECT_EQ(channel(encodeMemoAdd(request(QStringLiteral("dal terminale")))), 1);

    // Sorted in before the later Memo, and the next Memo searched again.
    ASSERT_EQ(ctrl->list().size(), 2);
    EXPECT_EQ(ctrl->list()[0].field(MemoField::Messaggio), QStringLiteral("dal terminale"));
    EXPECT_EQ(ctrl->list()[0].field(MemoField::Opzioni), QStringLiteral("64"));
    EXPECT_EQ(ctrl->list()[0].field(MemoField::Colore),
              QString::number(ctrl->settings().valueForControl(QStringLiteral("PanBackColor")).toInt()));
    EXPECT_EQ(ctrl->prossimoMemo(), 0);
    EXPECT_TRUE(ctrl->approvedCommands().approves(ctrl->list()[0], ApprovedAction::Program));
    const MemoList onDisk = saved();
    ASSERT_EQ(onDisk.size(), 2);
    EXPECT_EQ(onDisk[0].field(MemoField::Messaggio), QStringLiteral("dal terminale"));
    EXPECT_EQ(ctrl->dataState().ModificheDB, 0);
}

TEST_F(controller_memo_channel, RefusalsChangeNothing)
{
    struct Case
    {
        const char *name;
        QStringList args;
        bool foreignLock; // another station holds the shared data file
        QByteArray payload;
    };
    const QByteArray good = encodeMemoAdd(request(QStringLiteral("x")));
    MemoAddRequest blank = request(QStringLiteral(" "));
    const Case cases[] = {
        {"unreadable", {}, false, "{"},
        {"what the editor would refuse", {}, false, encodeMemoAdd(blank)},
        {"protected mode", {QStringLiteral("/P")}, false, good},
        {"shared file busy", {}, true, good},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clock.set(at(2026, 3, 2, 10, 1, 9, 271));
        prompter.clear();
        start(c.args, true, [&c](AppController &a) {
            a.settings().setValueForControl(QStringLiteral("cbNotifica"), c.foreignLock);
        });
        const QString lock = lockPathFor(ctrl->paths().dataFile);
        if (c.foreignLock) {
            ASSERT_TRUE(ScriviFileBlocco(lock, QStringLiteral("ALTRA"), at(2026, 3, 2, 9, 58, 3, 90),
                                         QStringLiteral("ALTRA-PC"), QStringLiteral("Salvataggio")));
        }
        const QByteArray before = readFile(ctrl->paths().dataFile);
        clock.advanceMs(1733);
        EXPECT_EQ(MemoChannel(*ctrl, clock)(c.payload), 2);
        EXPECT_TRUE(ctrl->list().isEmpty());
        EXPECT_EQ(readFile(ctrl->paths().dataFile), before);
        EXPECT_FALSE(readFile(ctrl->approvedCommands().path()).contains("/usr/bin/mio|--ora"));
        EXPECT_EQ(QFileInfo::exists(lock), c.foreignLock) << "another station's lock is never removed";
        QFile::remove(lock);
        ctrl.reset();
    }
}

// A Memo whose save is refused stays in the list and is answered "added, not yet saved". The
// same request handed over again (vorteka-cli add run again) is that Memo, never a second one:
// while it waits it gets the same answer, once the file can be written it is saved and answered
// "added". A Memo that left the list meanwhile is added again, not taken as there.
TEST_F(controller_memo_channel, RetryOfAMemoNotYetSavedNeverAddsItTwice)
{
    clock.set(at(2026, 3, 2, 10, 5, 23, 131));
    start();
    const QString data = ctrl->paths().dataFile;
    QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    MemoChannel channel(*ctrl, clock);
    const QByteArray payload = encodeMemoAdd(request(QStringLiteral("dal terminale")));
    auto count = [this](const QString &message) {
        int n = 0;
        for (const MemoRecord &memo : ctrl->list())
            n += memo.field(MemoField::Messaggio) == message;
        return n;
    };

    clock.advanceMs(1733);
    EXPECT_EQ(channel(payload), kMemoAddedNotSaved);
    clock.advanceMs(2281);
    EXPECT_EQ(channel(payload), kMemoAddedNotSaved);
    EXPECT_EQ(ctrl->list().size(), 1);

    // Deleted here, and another Memo made in its place: the retry adds it again.
    ctrl->list().remove(&ctrl->list()[0]);
    add(MemoKind::Singolo, at(2026, 3, 4, 8, 0), QStringLiteral("altro"));
    clock.advanceMs(977);
    EXPECT_EQ(channel(payload), kMemoAddedNotSaved);
    EXPECT_EQ(count(QStringLiteral("dal terminale")), 1);
    EXPECT_EQ(ctrl->list().size(), 2);

    QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    clock.advanceMs(3119);
    EXPECT_EQ(channel(payload), 1);
    clock.advanceMs(1409);
    EXPECT_EQ(channel(payload), 1);
    EXPECT_EQ(count(QStringLiteral("dal terminale")), 1);
    EXPECT_EQ(ctrl->dataState().ModificheDB, 0);
    const MemoList onDisk = saved();
    ASSERT_EQ(onDisk.size(), 2);
    EXPECT_EQ(onDisk[0].field(MemoField::Messaggio), QStringLiteral("dal terminale"));

    // Another request is another Memo.
    EXPECT_EQ(channel(encodeMemoAdd(request(QStringLiteral("un altro")))), 1);
    EXPECT_EQ(ctrl->list().size(), 3);
}

// A request naming a data file is answered before its Memo is looked at.
TEST_F(controller_memo_channel, RequestsNamingADataFile)
{
    clock.set(at(2026, 3, 2, 10, 2, 51, 487));
    start();
    const QString other = freshDir(QStringLiteral("other")) + QStringLiteral("/Altro.dat");
    writeFile(other, encodeDataFile(MemoList()));
    MemoAddRequest r = request(QStringLiteral("x"));
    r.dataFile = other;
    MemoChannel channel(*ctrl, clock);
    EXPECT_EQ(channel(encodeMemoAdd(r)), kMemoOtherFile);
    EXPECT_EQ(channel(encodeDataFileProbe(other)), kMemoOtherFile);
    EXPECT_EQ(channel(encodeDataFileProbe(ctrl->paths().dataFile)), kMemoOwnFile);
    EXPECT_TRUE(ctrl->list().isEmpty());

    clock.advanceMs(2219);
    r.dataFile = ctrl->paths().dataFile;
    EXPECT_EQ(channel(encodeMemoAdd(r)), 1);
    EXPECT_EQ(ctrl->list().size(), 1);
}

} // namespace
