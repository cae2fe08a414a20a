// "vorteka-cli add": the Memo written to the data file, refused on a busy shared file, or handed
// to a running program over the command channel.
#include "cli/memo_add.h"
#include "memo/data_file.h"
#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "platform/command_channel.h"
#include "shared/lock_file.h"
#include "util/date_number.h"
#include "util/locale_formats.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

using namespace vorteka;
using vorteka::test::freshDir;
using vorteka::test::readFile;
using vorteka::test::writeFile;

namespace {

const QString kCli = QStringLiteral(VORTEKA_BINARY_DIR "/src/app/vorteka-cli");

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
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("it_IT.UTF-8"));
    process.setProcessEnvironment(env);
    process.start(kCli, args);
    CliRun run;
    if (!process.waitForStarted(10000)) {
        ADD_FAILURE() << "vorteka-cli did not start";
        return run;
    }
    QElapsedTimer timer;
    timer.start();
    while (process.state() != QProcess::NotRunning && timer.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        process.waitForFinished(10);
    }
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString baseFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Vorteka"));
}

MemoList load(const QString &path)
{
    DataFileReadOptions options;
    QString error;
    std::optional<DataFileContents> contents = readDataFile(path, options, &error);
    EXPECT_TRUE(contents.has_value()) << error.toStdString();
    return contents ? std::move(contents->memos) : MemoList();
}

class CliAdd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(baseFolder()).removeRecursively();
        dataFile = freshDir(QStringLiteral("cli-add")) + QStringLiteral("/Memo.dat");
    }
    QString dataFile;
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
    ASSERT_EQ(list.size(), 1);
    const MemoRecord &m = list[0];
    EXPECT_EQ(m.kind, MemoKind::Personalizzato);
    EXPECT_EQ(momentFromDateNumber(sortKeyOf(m)), makeMoment(QDate(2030, 5, 6), QTime(7, 45)));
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
    EXPECT_EQ(list[0].field(MemoField::Messaggio), QStringLiteral("Prima"));
    EXPECT_EQ(list[0].kind, MemoKind::Mensile);
}

TEST_F(CliAdd, BadCommandLinesChangeNothing)
{
    const QStringList base = {QStringLiteral("--data"),     dataFile,
                              QStringLiteral("add"),        QStringLiteral("--date"),
                              QStringLiteral("2030-05-06"), QStringLiteral("--time"),
                              QStringLiteral("07:45")};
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
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const CliRun run = runCli(base + c.extra);
        EXPECT_EQ(run.code, 1) << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dataFile));
    }
    for (const QStringList &args :
         {QStringList{"--data", dataFile, "add", "--date", "2030-13-01", "--time", "07:45", "--message", "x"},
          QStringList{"--data", dataFile, "list", "--message", "x"}}) {
        EXPECT_EQ(runCli(args).code, 1);
    }
}

TEST_F(CliAdd, BusySharedFileIsRefusedWithStatusThree)
{
    writeFile(baseFolder() + QStringLiteral("/VortekaNET.ini"), "[Options]\r\nFileNotify=1\r\n");
    writeFile(dataFile, QByteArray());
    QFile::remove(dataFile);
    const QString lock = lockPathFor(dataFile);
    ASSERT_TRUE(ScriviFileBlocco(lock, QStringLiteral("ALTRA"), makeMoment(QDate(2026, 1, 1), QTime(9, 0)),
                                 QStringLiteral("ALTRA-PC"), QStringLiteral("Salvataggio")));
    const QByteArray lockBytes = readFile(lock);
    const QStringList args = {QStringLiteral("--data"),     dataFile,
                              QStringLiteral("add"),        QStringLiteral("--date"),
                              QStringLiteral("2030-05-06"), QStringLiteral("--time"),
                              QStringLiteral("07:45"),      QStringLiteral("--message"),
                              QStringLiteral("x")};
    const CliRun run = runCli(args);
    EXPECT_EQ(run.code, 3);
    EXPECT_TRUE(run.err.contains(QStringLiteral("ALTRA - ALTRA-PC - 01/01/2026 09:00")))
        << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dataFile));
    EXPECT_EQ(readFile(lock), lockBytes) << "another station's lock is never touched";

    // Once free, the lock is taken for the write and given back.
    QFile::remove(lock);
    const CliRun free = runCli(args);
    EXPECT_EQ(free.code, 0) << free.err.toStdString();
    EXPECT_EQ(load(dataFile).size(), 1);
    EXPECT_FALSE(QFileInfo::exists(lock));
}

TEST_F(CliAdd, RunningProgramReceivesTheMemoAndNoFileIsWritten)
{
    QList<cli::MemoAddRequest> received;
    platform::CommandServer server([](quint32) { return 1; });
    server.setMemoHandler([&received](const QByteArray &payload) {
        const std::optional<cli::MemoAddRequest> r = cli::decodeMemoAdd(payload);
        if (!r)
            return 2;
        received.append(*r);
        return 1;
    });
    ASSERT_TRUE(server.listen()) << server.errorString().toStdString();
    const CliRun run =
        runCli({QStringLiteral("add"), QStringLiteral("--date"), QStringLiteral("2030-05-06"),
                QStringLiteral("--time"), QStringLiteral("07:45"), QStringLiteral("--message"),
                QStringLiteral("Caffè"), QStringLiteral("--shutdown"), QStringLiteral("--colour"),
                QStringLiteral("0x80FF80"), QStringLiteral("--private")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].message, QStringLiteral("Caffè"));
    EXPECT_EQ(received[0].date, QDate(2030, 5, 6));
    EXPECT_TRUE(received[0].shutDown);
    EXPECT_TRUE(received[0].privato);
    EXPECT_EQ(received[0].colour, 0x80FF80);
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

TEST(MemoAddPayload, DecodingRefusesWhatTheEditorWouldNot)
{
    cli::MemoAddRequest r;
    r.date = QDate(2030, 1, 2);
    r.time = QTime(3, 4);
    r.message = QStringLiteral("ok");
    ASSERT_TRUE(cli::decodeMemoAdd(cli::encodeMemoAdd(r)).has_value());
    const QByteArray bad[] = {
        "not json",
        "[]",
        R"({"date":"2030-01-02","time":"03:04","kind":2,"message":"x"})",
        R"({"date":"2030-01-02","time":"25:00","kind":0,"message":"x"})",
        R"({"date":"2030-01-02","time":"03:04","kind":0,"message":""})",
        R"({"date":"2030-01-02","time":"03:04","kind":0,"message":"x","category":"a\nb"})",
        R"({"date":"2030-01-02","time":"03:04","kind":17,"quantity":99999,"message":"x"})",
    };
    for (const QByteArray &payload : bad)
        EXPECT_FALSE(cli::decodeMemoAdd(payload).has_value()) << payload.toStdString();
}

} // namespace
