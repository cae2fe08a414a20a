// vorteka-cli export and import of ".ics" files, run as processes in the sandbox.
#include "ical/icalendar.h"
#include "memo/data_file.h"
#include "shared/approved_commands.h"

#include "TestEnv.h"
#include "ical_test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

using namespace vorteka;
using vorteka::test::freshDir;
using vorteka::test::readFile;
using vorteka::test::writeFile;

namespace {

const QString kBinary = QStringLiteral(VORTEKA_BINARY_DIR "/src/app/vorteka-cli");

struct CliRun
{
    int code = -1;
    QByteArray out;
    QByteArray err;
};

CliRun runCli(const QStringList &args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("it_IT.UTF-8"));
    env.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Rome"));
    process.setProcessEnvironment(env);
    process.start(kBinary, args);
    CliRun run;
    if (!process.waitForFinished(60000)) {
        ADD_FAILURE() << "vorteka-cli did not finish";
        return run;
    }
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Empty when the two files hold the same lines; else the first line that differs.
std::string firstDifference(const QByteArray &a, const QByteArray &b)
{
    const QList<QByteArray> x = a.split('\n');
    const QList<QByteArray> y = b.split('\n');
    for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i)
        if (x.at(i) != y.at(i))
            return "line " + std::to_string(i) + ": " + x.at(i).toStdString() + " | " + y.at(i).toStdString();
    return x.size() == y.size() ? std::string() : "line counts differ";
}

QString approvedList()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Vorteka/") + QLatin1String(kApprovedCommandsFile));
}

} // namespace

// Export, then import into a fresh data file: the same Memo, byte for byte in the data file. The
// programs arrive as data only: nothing is added to the commands this user trusts.
TEST(ICalCli, ExportThenImportOnAFreshDataFileReproducesEveryMemo)
{
    const QString dir = freshDir();
    const QString source = dir + QStringLiteral("/Memo.dat");
    const QString target = dir + QStringLiteral("/nuovo/Memo.dat");
    const QString ics = dir + QStringLiteral("/scambio.ics");
    writeFile(source, encodeDataFile(vorteka::test::everyKindAndField()));
    // The list as the data file gives it back (the loader fills an empty category, for one).
    DataFileReadOptions read{vorteka::test::italian(), makeMoment(QDate(2027, 1, 1))};
    const MemoList list = std::move(readDataFile(source, read)->memos);

    const CliRun exported = runCli({QStringLiteral("--data"), source, QStringLiteral("export"), ics});
    ASSERT_EQ(exported.code, 0) << exported.err.toStdString();
    EXPECT_EQ(exported.out, QDir::toNativeSeparators(ics).toUtf8() + '\n');
    EXPECT_TRUE(readFile(ics).startsWith("BEGIN:VCALENDAR"));
    EXPECT_FALSE(QFileInfo::exists(dir + QStringLiteral("/scambio.mex")));

    const CliRun imported = runCli({QStringLiteral("--data"), target, QStringLiteral("import"), ics});
    ASSERT_EQ(imported.code, 0) << imported.err.toStdString();
    EXPECT_EQ(firstDifference(readFile(target), encodeDataFile(list)), "");
    EXPECT_FALSE(QFileInfo::exists(approvedList()));

    // Imported again: appended, nothing replaced.
    ASSERT_EQ(runCli({QStringLiteral("--data"), target, QStringLiteral("import"), ics}).code, 0);
    MemoList twice;
    for (int round = 0; round < 2; ++round)
        for (const MemoRecord &m : list)
            twice.append(m);
    EXPECT_EQ(firstDifference(readFile(target), encodeDataFile(twice)), "");
}

TEST(ICalCli, UnreadableAndMissingFilesFailWithoutWriting)
{
    const QString dir = freshDir();
    const QString data = dir + QStringLiteral("/Memo.dat");
    const QString notCalendar = writeFile(dir + QStringLiteral("/testo.ics"), "solo testo\r\n");
    struct Case
    {
        QString file;
        QByteArray message;
    } cases[] = {
        {notCalendar, "non è un file iCalendar leggibile"},
        {dir + QStringLiteral("/manca.ics"), "file non trovato"},
    };
    for (const Case &c : cases) {
        const CliRun run = runCli({QStringLiteral("--data"), data, QStringLiteral("import"), c.file});
        EXPECT_EQ(run.code, 2) << c.file.toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(data));
    }
}
