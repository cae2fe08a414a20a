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
