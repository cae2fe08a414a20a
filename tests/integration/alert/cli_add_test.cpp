// "vorteka-cli add": the Memo written to the data file, refused on a busy shared file, or handed
// to a running program over the command channel.
#include "cli/memo_add.h"
#include "memo/data_file.h"
#include "memo/memo_add_request.h"
#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "platform/command_channel.h"
#include "platform/instance_lock.h"
#include "shared/lock_file.h"
#include "util/date_number.h"
#include "util/file_lock.h"
#include "util/locale_formats.h"
#include "util/product.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <memory>
#include <vector>

using namespace vorteka;
using vorteka::test::freshDir;
using vorteka::test::readFile;
using vorteka::test::writeFile;

namespace {

// The path comes from a macro set at build time, so the tests run the tool of their own build tree
// and not one found through PATH.
const QString kCli = QStringLiteral(VORTEKA_BINARY_DIR "/src/app/vorteka-cli");

// What one run of the tool left behind. A code of -1 marks a run that did not start or that
// crashed, and cannot be mistaken for the statuses 0 to 4 that the tests expect.
struct CliRun
{
    int code = -1;
    QString out;
    QString err;
};

// Runs the tool while this process keeps serving its own sockets.
CliRun runCli(const QStringList &args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The tests compare Italian texts, such as "non ancora salvato", so the child's locale is
    // fixed whatever the machine uses.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("it_IT.UTF-8"));
    process.setProcessEnvironment(env);
    process.start(kCli, args);
    CliRun run;
    if (!process.waitForStarted(10000)) {
        // ADD_FAILURE records the failure and goes on. The ASSERT macros cannot be used here
        // because they return without a value. The caller gets code -1.
        ADD_FAILURE() << "vorteka-cli did not start";
        return run;
    }
    QElapsedTimer timer;
    timer.start();
    // One long waitForFinished would stop this thread's event loop, and a CommandServer or QTimer
    // created by a test would then not react while the tool waits for it. Events are therefore
    // processed in slices of at most about 20 ms, with a wait of up to 10 ms for the child between
    // them, for 30 seconds at most.
    while (process.state() != QProcess::NotRunning && timer.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        process.waitForFinished(10);
    }
    // exitCode means nothing after a crash, so a crash is turned into -1.
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Where the tests put VortekaNET.ini and where they look for the Memo.dat of a run without --data.
QString baseFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Vorteka"));
}

// Reads the file back through the program's own reader. A file that cannot be read fails the test
// but still gives an empty list, so a caller that needs records must check the size before it
// indexes.
MemoList load(const QString &path)
{
    DataFileReadOptions options;
    QString error;
    std::optional<DataFileContents> contents = readDataFile(path, options, &error);
    EXPECT_TRUE(contents.has_value()) << error.toStdString();
    return contents ? std::move(contents->memos) : MemoList();
}

// Gives each test a path for its own data file and, on request, a writer that holds that file.
class CliAdd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Settings and a default Memo.dat left by an earlier test would change what the tool does,
        // so the whole folder goes.
        QDir(baseFolder()).removeRecursively();
        // Only the folder is made here, not the file. Tests can therefore use the file's existence
        // as proof that the tool wrote something.
        dataFile = freshDir(QStringLiteral("cli-add")) + QStringLiteral("/Memo.dat");
    }
    // An empty data file that another writer holds; its bytes.
    QByteArray emptyFileHeldByAWriter()
    {
        // The file must be there with valid contents before it is locked, because the tests later
        // compare its bytes and then let the tool add to it.
        writeFile(dataFile, encodeDataFile(MemoList()));
        writer = std::make_unique<FileWriteLock>(dataFile);
        // A wait of 0 is enough, since nobody else can hold a file just made. The lock stays with
        // the fixture after this method returns, until a test calls unlock.
        EXPECT_EQ(writer->lock(0), FileWriteLock::Result::Locked);
        return readFile(dataFile);
    }
    QString dataFile;
    // Null unless the test calls emptyFileHeldByAWriter.
    std::unique_ptr<FileWriteLock> writer;
};

TEST_F(CliAdd, WritesTheMemoWhenNoProgramRuns)
{
    const CliRun run = runCli({QStringLiteral("--data"),
                               dataFile,
                               QStringLiteral("add"),
                               QStringLiteral("--date"),
                               QStringLiteral("2030-05-06"),
                               QStringLiteral("--time"),
                               QStringLiteral("07:45"),
                               QStringLiteral("--kind"),
                               QStringLiteral("personalizzato"),
                               QStringLiteral("--quantity"),
                               QStringLiteral("90"),
                               QStringLiteral("--unit"),
                               QStringLiteral("0"),
                               QStringLiteral("--message"),
                               QStringLiteral("Prima riga\nSeconda"),
                               QStringLiteral("--program"),
                               QStringLiteral("/bin/true|-x"),
                               QStringLiteral("--run-only"),
                               QStringLiteral("--category"),
                               QStringLiteral("Lavoro")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    MemoList list = load(dataFile);
    // An ASSERT, because list[0] on an empty list would bring down the whole test program.
    ASSERT_EQ(list.size(), 1);
    const MemoRecord &m = list[0];
    EXPECT_EQ(m.kind, MemoKind::Personalizzato);
    // The sort key is turned back into a moment, which checks that date and time were stored
    // together: 2030-05-06 and 07:45 give one value.
    EXPECT_EQ(momentFromDateNumber(sortKeyOf(m)), makeMoment(QDate(2030, 5, 6), QTime(7, 45)));
    // A line break is not stored as such: the "\n" typed between the two lines becomes two
    // characters of code 176 in the message field.
    EXPECT_EQ(m.field(MemoField::Messaggio),
              QStringLiteral("Prima riga") + QString(2, QChar(176)) + QStringLiteral("Seconda"));
    EXPECT_EQ(m.field(MemoField::Opzioni), QStringLiteral("65"));
    EXPECT_EQ(m.field(MemoField::Quantita), QStringLiteral("90"));
    EXPECT_EQ(m.field(MemoField::Categoria), QStringLiteral("Lavoro"));

    // A second Memo joins the first, sorted in.
    const CliRun second = runCli({QStringLiteral("--data"), dataFile, QStringLiteral("add"),
                                  QStringLiteral("--date"), QStringLiteral("2030-01-01"),
                                  QStringLiteral("--time"), QStringLiteral("10:00"), QStringLiteral("--kind"),
                                  QStringLiteral("5"), QStringLiteral("--message"), QStringLiteral("Prima")});
    ASSERT_EQ(second.code, 0) << second.err.toStdString();
    list = load(dataFile);
    ASSERT_EQ(list.size(), 2);
    // 2030-01-01 comes before 2030-05-06, so the Memo added last must stand at index 0. Appending
    // it at the end would fail here.
    EXPECT_EQ(list[0].field(MemoField::Messaggio), QStringLiteral("Prima"));
    // This kind was given as the number 5 and the first one by name, so both ways of naming a kind
    // are covered.
    EXPECT_EQ(list[0].kind, MemoKind::Mensile);
}

TEST_F(CliAdd, BadCommandLinesChangeNothing)
{
    // Complete except for the message, so that each case below is refused for what its own extra
    // arguments do and not for a missing date or time.
    const QStringList base = {QStringLiteral("--data"),     dataFile,
                              QStringLiteral("add"),        QStringLiteral("--date"),
                              QStringLiteral("2030-05-06"), QStringLiteral("--time"),
                              QStringLiteral("07:45")};
    // Apart from the first two, the cases carry a valid message, which leaves one fault in each.
    // The interval case names no kind, so it also shows that the default kind takes no quantity.
    const struct
    {
        const char *what;
        QStringList extra;
    } cases[] = {
        {"no message", {}},
        {"empty message", {"--message", ""}},
        {"unknown kind", {"--message", "x", "--kind", "Scaduto"}},
        {"kind number not offered", {"--message", "x", "--kind", "2"}},
        {"interval on another kind", {"--message", "x", "--quantity", "5"}},
        {"unit out of range", {"--message", "x", "--kind", "17", "--unit", "3"}},
        {"quantity out of range", {"--message", "x", "--kind", "17", "--quantity", "0"}},
        {"run-only without program", {"--message", "x", "--run-only"}},
        {"line break in the sound", {"--message", "x", "--sound", "a\nb"}},
        {"short web colour", {"--message", "x", "--colour", "#80FF8"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const CliRun run = runCli(base + c.extra);
        EXPECT_EQ(run.code, 1) << run.err.toStdString();
        // The file did not exist before the run, so even an empty one would show that the tool
        // opened it for writing before it had checked the arguments.
        EXPECT_FALSE(QFileInfo::exists(dataFile));
    }
    // These two cannot be built from the base list, which already fixes a good date and the word
    // add. One has month 13, the other puts add's message option after list.
    for (const QStringList &args :
         {QStringList{"--data", dataFile, "add", "--date", "2030-13-01", "--time", "07:45", "--message", "x"},
          QStringList{"--data", dataFile, "list", "--message", "x"}}) {
        EXPECT_EQ(runCli(args).code, 1);
    }
}

// Calls the conversion directly, without starting the tool. A web colour has red first, while the
// stored number has red in the low byte: "#FF8000" has red FF, green 80 and blue 00, which gives
// 0x0080FF. Text without "#" is taken as a plain number, so "255" stays 255. Spaces around the
// text are ignored, and a web colour needs exactly six hex digits.
TEST(CliColour, WebColoursAreStoredInTheProgramsOrderAndNumbersAsBefore)
{
    const struct
    {
        const char *text;
        std::optional<int> expected;
    } cases[] = {
        {"#FF8000", 0x0080FF}, // red in the low byte, as the data file keeps it
        {"#0000ff", 0xFF0000},     {" #102030 ", 0x302010},
        {"0x80FF80", 0x80FF80},    {"255", 255},
        {"#12345", std::nullopt},  {"#1234567", std::nullopt},
        {"#GG0000", std::nullopt}, {"rosso", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cli::colourFromText(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST_F(CliAdd, BusySharedFileIsRefusedWithStatusThree)
{
    // The other tests in this fixture run without this setting. It has to be on disk before the
    // tool starts.
    writeFile(baseFolder() + QStringLiteral("/VortekaNET.ini"), "[Options]\r\nFileNotify=1\r\n");
    writeFile(dataFile, QByteArray());
    // Leaves the test without a data file, so that the check after the refused run can tell
    // whether the tool made one.
    QFile::remove(dataFile);
    const QString lock = lockPathFor(dataFile);
    // User, station and moment written here are the ones the refusal must show, as "ALTRA -
    // ALTRA-PC - 01/01/2026 09:00".
    ASSERT_TRUE(ScriviFileBlocco(lock, QStringLiteral("ALTRA"), makeMoment(QDate(2026, 1, 1), QTime(9, 0)),
                                 QStringLiteral("ALTRA-PC"), QStringLiteral("Salvataggio")));
    // Kept so that the comparison below notices a lock that was rewritten as well as one that was
    // deleted.
    const QByteArray lockBytes = readFile(lock);
    const QStringList args = {QStringLiteral("--data"),     dataFile,
                              QStringLiteral("add"),        QStringLiteral("--date"),
                              QStringLiteral("2030-05-06"), QStringLiteral("--time"),
                              QStringLiteral("07:45"),      QStringLiteral("--message"),
                              QStringLiteral("x")};
    // Set in this process, because runCli copies its environment for the child. It shortens the
    // wait to 300 ms so that the refusal comes quickly.
    qputenv("VORTEKA_CLI_LOCK_WAIT_MS", "300");
    const CliRun run = runCli(args);
    // Must be undone before the second run: the lock there goes away only after 400 ms, which a
    // limit of 300 ms would not outlast.
    qunsetenv("VORTEKA_CLI_LOCK_WAIT_MS");
    EXPECT_EQ(run.code, 3);
    EXPECT_TRUE(run.err.contains(QStringLiteral("ALTRA - ALTRA-PC - 01/01/2026 09:00")))
        << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dataFile));
    EXPECT_EQ(readFile(lock), lockBytes) << "another station's lock is never touched";

    // A lock given back while the tool waits (another station's save) is no refusal: the lock
    // is then taken for the write and given back.
    QTimer::singleShot(400, [&lock] { QFile::remove(lock); });
    // The timer fires inside runCli, while its loop processes events. That is also why the lambda
    // may hold a reference to the local path.
    const CliRun free = runCli(args);
    EXPECT_EQ(free.code, 0) << free.err.toStdString();
    EXPECT_EQ(load(dataFile).size(), 1);
    // The timer removed the other station's lock, so a lock found now would be one the tool had
    // taken and not given back.
    EXPECT_FALSE(QFileInfo::exists(lock));
}

TEST_F(CliAdd, RunningProgramReceivesTheMemoAndNoFileIsWritten)
{
    // Filled by the handler on this thread while runCli processes events, so it needs no locking
    // and is complete when runCli returns.
    QList<MemoAddRequest> received;
    platform::CommandServer server([](quint32) { return 1; });
    // The handler's answers are not the tool's exit codes: 1 means the Memo was taken and ends in
    // status 0, while 2 is a refusal and ends in status 2.
    server.setMemoHandler([&received](const QByteArray &payload) {
        const std::optional<MemoAddRequest> r = decodeMemoAdd(payload);
        if (!r)
            return 2;
        received.append(*r);
        return 1;
    });
    ASSERT_TRUE(server.listen()) << server.errorString().toStdString();
    // Without --data the tool addresses the running program's own data, so the request goes over
    // the channel.
    const CliRun run =
        runCli({QStringLiteral("add"), QStringLiteral("--date"), QStringLiteral("2030-05-06"),
                QStringLiteral("--time"), QStringLiteral("07:45"), QStringLiteral("--message"),
                QStringLiteral("Caffè"), QStringLiteral("--shutdown"), QStringLiteral("--colour"),
                QStringLiteral("0x80FF80"), QStringLiteral("--private")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    ASSERT_EQ(received.size(), 1);
    // The accented letter shows that the text survives the trip from command line to payload and
    // back.
    EXPECT_EQ(received[0].message, QStringLiteral("Caffè"));
    EXPECT_EQ(received[0].date, QDate(2030, 5, 6));
    EXPECT_TRUE(received[0].shutDown);
    EXPECT_TRUE(received[0].privato);
    EXPECT_EQ(received[0].colour, 0x80FF80);
    // The handler stores nothing on disk, so a Memo.dat here could only come from the tool.
    EXPECT_FALSE(QFileInfo::exists(baseFolder() + QStringLiteral("/Memo.dat")));

    // The running program's refusal is reported, and the tool does not write the file behind it.
    server.setMemoHandler([](const QByteArray &) { return 2; });
    const CliRun refused =
        runCli({QStringLiteral("add"), QStringLiteral("--date"), QStringLiteral("2030-05-06"),
                QStringLiteral("--time"), QStringLiteral("07:45"), QStringLiteral("--message"),
                QStringLiteral("x")});
    EXPECT_EQ(refused.code, 2);
    EXPECT_FALSE(QFileInfo::exists(baseFolder() + QStringLiteral("/Memo.dat")));
}

// The running program added the Memo but could not save it yet (its data file is write-protected,
// or another program writes it): a status of its own, so that a script knows the Memo is there and
// a retry will not add it twice; no file is written behind the program.
TEST_F(CliAdd, AMemoAddedButNotYetSavedHasAStatusOfItsOwn)
{
    // Counts what reaches the program: a tool that sent the request again after this answer would
    // add the Memo twice.
    int requests = 0;
    platform::CommandServer server([](quint32) { return 1; });
    server.setMemoHandler([&requests](const QByteArray &) {
        ++requests;
        return kMemoAddedNotSaved;
    });
    ASSERT_TRUE(server.listen()) << server.errorString().toStdString();
    const CliRun run = runCli({QStringLiteral("add"), QStringLiteral("--date"), QStringLiteral("2030-05-06"),
                               QStringLiteral("--time"), QStringLiteral("07:45"), QStringLiteral("--message"),
                               QStringLiteral("x")});
    // Neither 0 nor the refusal's 2, so a script can tell "added but not saved" from both.
    EXPECT_EQ(run.code, 4) << run.err.toStdString();
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("vorteka-cli: "))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("non ancora salvato"))) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(baseFolder() + QStringLiteral("/Memo.dat")));
}

// A valid add command in which only the file and the message vary. Every Memo made with it has the
// same date and time.
QStringList addArgs(const QString &dataFile, const QString &message)
{
    return {QStringLiteral("--data"),
            dataFile,
            QStringLiteral("add"),
            QStringLiteral("--date"),
            QStringLiteral("2031-02-03"),
            QStringLiteral("--time"),
            QStringLiteral("08:30"),
            QStringLiteral("--message"),
            message};
}

// Sorted by text, because Memos with equal date and time have no order in the file that a test
// could rely on.
QStringList messagesIn(const QString &dataFile)
{
    QStringList out;
    for (const MemoRecord &memo : load(dataFile))
        out << memo.field(MemoField::Messaggio);
    out.sort();
    return out;
}

// Writers started together take turns on the file: every one succeeds and no Memo is lost.
TEST_F(CliAdd, ConcurrentAddsAllReachTheFile)
{
    constexpr int kWriters = 24;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("it_IT.UTF-8"));
    // The processes are started directly, since runCli would wait for each one before starting the
    // next. They are held by pointer because a QProcess can be neither copied nor moved.
    std::vector<std::unique_ptr<QProcess>> writers;
    QStringList expected;
    for (int i = 0; i < kWriters; ++i) {
        // Padded to two digits so that the order of creation is also the sorted order messagesIn
        // returns. Without it "scrittore 10" would sort before "scrittore 2" and the final
        // comparison would fail.
        expected << QStringLiteral("scrittore %1").arg(i, 2, 10, QLatin1Char('0'));
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->start(kCli, addArgs(dataFile, expected.last()));
        writers.push_back(std::move(p));
    }
    for (auto &p : writers) {
        // The time limit is generous because the last writer may have to wait for the other 23.
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    // Comparing whole lists finds a lost Memo as well as one written twice.
    EXPECT_EQ(messagesIn(dataFile), expected);
}

// While another program writes the file, the tool waits a little, then gives up with status 3
// and a clear text, writing nothing.
TEST_F(CliAdd, AnotherWriterMakesTheToolGiveUpWithStatusThree)
{
    const QByteArray before = emptyFileHeldByAWriter();
    // The holder does not let go during this run, so the wait is cut to 250 ms.
    qputenv("VORTEKA_CLI_LOCK_WAIT_MS", "250");
    const CliRun busy = runCli(addArgs(dataFile, QStringLiteral("x")));
    qunsetenv("VORTEKA_CLI_LOCK_WAIT_MS");
    EXPECT_EQ(busy.code, 3);
    EXPECT_TRUE(busy.err.contains(QStringLiteral("è in uso da un altro programma")))
        << busy.err.toStdString();
    EXPECT_EQ(readFile(dataFile), before);

    // The same command succeeds once the lock is gone, so the lock alone caused the refusal.
    // Exactly one "x" in the file also shows that the refused run left nothing behind.
    writer->unlock();
    EXPECT_EQ(runCli(addArgs(dataFile, QStringLiteral("x"))).code, 0);
    EXPECT_EQ(messagesIn(dataFile), QStringList{QStringLiteral("x")});
}

// The program starts while the tool waits for the file: the tool must not write a file that the
// program may have read already. It asks the program again, and with nobody answering yet it says
// so and writes nothing.
TEST_F(CliAdd, AProgramStartedWhileTheToolWaitedIsNotWrittenBehind)
{
    const QByteArray before = emptyFileHeldByAWriter();
    // Far longer than the 1500 ms spent below, so the tool is still waiting when the writer lets
    // go.
    qputenv("VORTEKA_CLI_LOCK_WAIT_MS", "60000");
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("it_IT.UTF-8"));
    cli.setProcessEnvironment(env);
    // Started directly and not through runCli, because the test has to act while the tool is still
    // running. The environment was copied above, so the variable can be removed right after this.
    cli.start(kCli, addArgs(dataFile, QStringLiteral("x")));
    qunsetenv("VORTEKA_CLI_LOCK_WAIT_MS");
    ASSERT_TRUE(cli.waitForStarted(10000));
    // Long enough for the tool to find nobody running and wait for the file.
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // A tool that has already ended never waited for the file, and the rest of the test would
    // prove nothing.
    ASSERT_EQ(cli.state(), QProcess::Running) << cli.readAllStandardError().toStdString();

    // Holds the program's instance lock but opens no command channel, which is how a program looks
    // that has started and cannot answer yet.
    platform::InstanceLock program(product::name());
    ASSERT_TRUE(program.tryAcquire());
    // Only after the instance lock is held: in the other order the tool could get the file while
    // no program seems to run, and would rightly write it.
    writer->unlock();
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(cli.readAllStandardError()).contains(QStringLiteral("non risponde")));
    EXPECT_EQ(readFile(dataFile), before);
}

// An older layout is converted as the program's load converts it: the same safety copies and
// messages, then the Memo is added to the Memo already there.
TEST_F(CliAdd, OlderLayoutsAreConvertedWithTheirSafetyCopies)
{
    const QByteArray old = readFile(QStringLiteral(VORTEKA_TEST_DATA "/memo/v12.dat"));
    writeFile(dataFile, old);
    const CliRun run = runCli(addArgs(dataFile, QStringLiteral("nuovo")));
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QString dir = QFileInfo(dataFile).absolutePath();
    const QString copy14 = dir + QStringLiteral("/Memo_14.bck");
    const QString copy = dir + QStringLiteral("/Memo.bck");
    // Both copies must hold the bytes from before any conversion, so neither may be made from a
    // half-converted file.
    EXPECT_EQ(readFile(copy14), old);
    EXPECT_EQ(readFile(copy), old);
    // The expected texts come from the same functions the program uses, with the copy's path
    // filled in, so a change of wording does not break this test.
    for (const QString &text : {datafile_text::conversion19(copy14), datafile_text::copyMade(copy14),
                                datafile_text::conversion13(copy), datafile_text::copyMade(copy)})
        EXPECT_TRUE(run.err.contains(text)) << text.toStdString();
    const QStringList messages = messagesIn(dataFile);
    // One Memo from the old file and the new one. Losing the old Memo or converting it twice would
    // change the count.
    EXPECT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages.contains(QStringLiteral("nuovo")));
}

// With --data the running program is asked whether the file is its own (compared on disk, so
// another spelling of its path counts): its own file gets the Memo through the program, another
// file is written here, and an import into its file is refused.
TEST_F(CliAdd, DataFileOfTheRunningProgramGoesThroughIt)
{
    const QString programFile = dataFile;
    writeFile(programFile, encodeDataFile(MemoList()));
    // A link to the folder makes alias/via/Memo.dat and the program's path the same file with
    // different spellings, so comparing the path texts would not be enough.
    const QString alias = freshDir(QStringLiteral("alias")) + QStringLiteral("/via");
    ASSERT_TRUE(QFile::link(QFileInfo(programFile).absolutePath(), alias));
    QStringList received;
    platform::CommandServer server([](quint32) { return 1; });
    server.setMemoHandler([&](const QByteArray &payload) {
        // Asked first, because the question about the file arrives through the same handler as the
        // Memos. It gives no value for other payloads, which then are decoded as a Memo to add.
        if (const std::optional<int> answer = answerForDataFile(payload, programFile))
            return *answer;
        const std::optional<MemoAddRequest> r = decodeMemoAdd(payload);
        // A payload that cannot be decoded is recorded as "?", so it makes the comparison below
        // fail instead of passing unnoticed.
        received << (r ? r->message : QStringLiteral("?"));
        return 1;
    });
    ASSERT_TRUE(server.listen()) << server.errorString().toStdString();

    const CliRun own = runCli(addArgs(alias + QStringLiteral("/Memo.dat"), QStringLiteral("al programma")));
    ASSERT_EQ(own.code, 0) << own.err.toStdString();
    EXPECT_EQ(received, QStringList{QStringLiteral("al programma")});
    EXPECT_TRUE(load(programFile).isEmpty()) << "written behind the running program";

    const QString other = freshDir(QStringLiteral("other")) + QStringLiteral("/Altro.dat");
    const CliRun direct = runCli(addArgs(other, QStringLiteral("diretto")));
    ASSERT_EQ(direct.code, 0) << direct.err.toStdString();
    EXPECT_EQ(messagesIn(other), QStringList{QStringLiteral("diretto")});
    // Still the one Memo from the first run, so the Memo for the other file did not pass through
    // the program as well.
    EXPECT_EQ(received.size(), 1);

    const QString mex = freshDir(QStringLiteral("mex")) + QStringLiteral("/Scambio.mex");
    writeFile(mex, "[Memo]\r\n");
    // An import does not go through the program as add does: while the program owns the file it
    // ends with status 3 and leaves the file as it was.
    const CliRun import = runCli({QStringLiteral("--data"), programFile, QStringLiteral("import"), mex});
    EXPECT_EQ(import.code, 3) << import.err.toStdString();
    EXPECT_TRUE(load(programFile).isEmpty());
}

} // namespace
