// The command-line tool, run as a process with the sandbox's HOME and a fixed Italian locale.
#include "memo/data_file.h"
#include "memo/exchange.h"
#include "shared/lock_file.h"
#include "util/date_format.h"
#include "util/date_number.h"
#include "util/file_lock.h"

#include "TestEnv.h"
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

using namespace vorteka;
using vorteka::test::freshDir;
using vorteka::test::readFile;
using vorteka::test::writeFile;

namespace {

// The macro has to be a string literal, since it is joined to the rest of the path at compile
// time.
const QString kBinary = QStringLiteral(VORTEKA_BINARY_DIR "/src/app/vorteka-cli");
// Owner of a Memo that the tool must hide. It has to differ from kThisStation.
const QString kOtherStation = QStringLiteral("10.99.99.99");
// Written as StationMark by baseFolder and as owner by sampleDataFile; the two must match for the
// private Memo to be listed.
const QString kThisStation = QStringLiteral("192.0.2.1");

// What one run of the tool left behind, with standard output and standard error kept apart so that
// tests can check which of them a text went to.
struct CliRun
{
    // Stays at -1 when the tool did not start, did not finish or crashed, so it matches none of
    // the statuses the tests expect.
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// `fakeNow` (optional) sets the tool's wall clock through faketime ("2026-03-02 10:30:30").
CliRun runCli(const QStringList &args, const QString &fakeNow = QString())
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!fakeNow.isEmpty()) {
        // The monotonic clock stays real, so the faked time changes the date and hour the tool
        // reads but not the intervals it measures.
        env.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
        // The clock library is preloaded ahead of a sanitizer build's runtime: let it.
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
        process.setProcessEnvironment(env);
        // With the @ prefix the clock starts at the given time and then runs on, so a start at
        // second 30 leaves half a minute before the minute changes.
        process.start(QStringLiteral("/usr/bin/faketime"),
                      QStringList{QStringLiteral("-f"), QLatin1Char('@') + fakeNow, kBinary} + args);
    }
    // LC_ALL takes precedence over the other LC_ variables, so a direct run does not depend on the
    // regional formats of the desktop that runs the tests.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("it_IT.UTF-8"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("it_IT.UTF-8"));
    if (fakeNow.isEmpty()) {
        process.setProcessEnvironment(env);
        process.start(kBinary, args);
    }
    CliRun run;
    // Also false when the program could not be started. On a timeout, destroying the QProcess on
    // return kills the child that is still running.
    if (!process.waitForFinished(30000)) {
        ADD_FAILURE() << "vorteka-cli did not finish: " << process.errorString().toStdString();
        return run;
    }
    // The exit code has a meaning only after a normal exit; a crash is reported as -1.
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Parses the tool's standard output. Invalid JSON fails the test and prints the raw output, but
// does not stop the caller: the document returned is then null and reads as an empty array or
// object.
QJsonDocument json(const CliRun &run)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(run.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    return doc;
}

Moment realNow()
{
    // The tool is another process and reads the system clock, so the fixture's settable clock
    // would have no effect on it.
    return wallClockOf(QDateTime::currentDateTime());
}

// The base folder the tool finds under the sandbox's Documents folder, with this station's mark.
QString baseFolder()
{
    const QString base = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                             .filePath(QStringLiteral("Vorteka"));
    // The settings are written whole, which also drops a FileNotify line that an earlier test may
    // have put there.
    writeFile(base + QStringLiteral("/VortekaNET.ini"),
              "[Options]\r\nStationMark=" + kThisStation.toLatin1() + "\r\n");
    return base;
}

// Every file below a folder with its bytes: what a read command must leave as it found it.
QMap<QString, QByteArray> snapshot(const QString &dir)
{
    // Covers the files directly in the folder, hidden ones included, without entering subfolders.
    // As the names are the keys, comparing two snapshots finds a changed, an added and a removed
    // file alike.
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, readFile(dir + QLatin1Char('/') + name));
    return files;
}

// A data file with: a weekly Memo three weeks overdue, a single Memo of yesterday, a single Memo of
// tomorrow at 10:00, a Memo private to another station and one private to this one.
QString sampleDataFile(const QString &dir)
{
    // The moments are counted from the real date, so the file means the same on whatever day the
    // tests run. The fixture is used just to build and encode the list; the tool sees only the
    // file.
    vorteka::test::StoreFixture f;
    const Moment now = realNow();
    auto add = [&](const QString &message, int kind, const Moment &at, const QString &owner) {
        MemoRecord &m = f.add(message, kind);
        m.setMoment(at, f.formats);
        m.field(MemoField::Proprietario) = owner;
    };
    // 21 days back is today's weekday, so steps of 7 days bring this Memo to today at 08:00 or,
    // once that time has passed, to the same hour a week from now.
    add(QStringLiteral("settimanale"), MemoKind::Settimanale,
        makeMoment(now.date().addDays(-21), QTime(8, 0)), QStringLiteral("0"));
    add(QStringLiteral("ieri"), MemoKind::Singolo, makeMoment(now.date().addDays(-1), QTime(8, 0)),
        QStringLiteral("0"));
    add(QStringLiteral("domani"), MemoKind::Singolo, makeMoment(now.date().addDays(1), QTime(10, 0)),
        QStringLiteral("0"));
    // One hour before "domani", so "next" would name this one first if it failed to skip another
    // station's Memo.
    add(QStringLiteral("segreto altrui"), MemoKind::Singolo, makeMoment(now.date().addDays(1), QTime(9, 0)),
        kOtherStation);
    add(QStringLiteral("mio privato"), MemoKind::Singolo, makeMoment(now.date().addDays(2), QTime(9, 0)),
        kThisStation);
    return writeFile(dir + QStringLiteral("/Memo.dat"), encodeDataFile(f.list));
}

// Takes the message of each Memo from its "fields" array, whose positions are the MemoField
// values. The order of the input is kept, so an index found here is valid in the JSON array too.
QStringList messages(const QJsonArray &memos)
{
    QStringList out;
    for (const QJsonValue &memo : memos)
        out.append(
            memo.toObject().value(QStringLiteral("fields")).toArray().at(MemoField::Messaggio).toString());
    return out;
}

} // namespace

TEST(Cli, ExitStatusAndOneLineErrors)
{
    const QString dir = freshDir();
    const QString data = sampleDataFile(dir);
    struct Case
    {
        QStringList args;
        int code;
    };
    // Status 1 is for a command line that makes no sense: no command, an unknown one, too many or
    // too few arguments, or an option that does not fit. Status 2 is for a well-formed command
    // whose file cannot be read or written.
    const Case cases[] = {
        {{}, 1},
        {{QStringLiteral("elenca")}, 1},
        {{QStringLiteral("list"), QStringLiteral("troppo")}, 1},
        {{QStringLiteral("export")}, 1},
        {{QStringLiteral("--days"), QStringLiteral("-1"), QStringLiteral("agenda")}, 1},
        {{QStringLiteral("--days"), QStringLiteral("3"), QStringLiteral("list")}, 1},
        {{QStringLiteral("--json"), QStringLiteral("backup")}, 1},
        {{QStringLiteral("--frobnicate"), QStringLiteral("list")}, 1},
        {{QStringLiteral("--data"), data, QStringLiteral("--dir"), QStringLiteral("x"),
          QStringLiteral("list")},
         1},
        {{QStringLiteral("--data"), dir + QStringLiteral("/manca.dat"), QStringLiteral("list")}, 2},
        {{QStringLiteral("show"), dir}, 2},
        {{QStringLiteral("import"), dir + QStringLiteral("/manca.mex")}, 2},
        {{QStringLiteral("--data"), data, QStringLiteral("export"),
          dir + QStringLiteral("/no/such/dir/x.mex")},
         2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.code, c.code);
        // Errors go to standard error, so a script that reads the output does not take a message
        // for data.
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        // Trimmed first, otherwise the final line end would leave an empty last entry.
        const QList<QByteArray> lines = run.err.trimmed().split('\n');
        // The last line is the one checked because a failure with status 2 may print something
        // before it; a usage error must be a single line.
        EXPECT_TRUE(lines.last().startsWith("vorteka-cli: ")) << run.err.toStdString();
        if (c.code == 1) {
            EXPECT_EQ(lines.size(), 1) << run.err.toStdString();
        }
    }
    const CliRun help = runCli({QStringLiteral("--help")});
    // Help that was asked for is a success and goes to standard output, unlike the usage errors
    // above.
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.contains("agenda [--days N] [--json]"));
}

// People read the desktop's language; scripts keep their command names whatever it is.
TEST(Cli, HelpSpeaksTheDesktopsLanguage)
{
    // LANGUAGE, where given, wins over LANG: en_US with "it" prints Uso, it_IT with "en" prints
    // Usage. German has no text of its own here and gets the English one.
    const struct
    {
        const char *lang;
        const char *language;
        const char *usage;
    } cases[] = {
        {"en_US.UTF-8", "", "Usage: vorteka-cli"},   {"it_IT.UTF-8", "", "Uso: vorteka-cli"},
        {"de_DE.UTF-8", "", "Usage: vorteka-cli"},   {"en_US.UTF-8", "it", "Uso: vorteka-cli"},
        {"it_IT.UTF-8", "en", "Usage: vorteka-cli"},
    };
    for (const auto &c : cases) {
        // The process is set up by hand because runCli sets LC_ALL, which would hide the LANG
        // under test.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // This and the next variable outrank LANG, so a value inherited from the environment would
        // decide the result in place of the case.
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.insert(QStringLiteral("LANG"), QLatin1String(c.lang));
        env.remove(QStringLiteral("VORTEKA_LANGUAGE"));
        env.insert(QStringLiteral("LANGUAGE"), QLatin1String(c.language));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(kBinary, {QStringLiteral("--help")});
        ASSERT_TRUE(process.waitForFinished(30000));
        const QByteArray out = process.readAllStandardOutput();
        EXPECT_TRUE(out.startsWith(c.usage))
            << c.lang << " / " << c.language << ": " << out.left(80).constData();
        EXPECT_TRUE(out.contains("agenda [--days N] [--json]")) << c.lang;
    }
}

TEST(Cli, ReadCommandsWriteNothing)
{
    baseFolder();
    const QString dir = freshDir();
    const QString data = sampleDataFile(dir);
    // An old layout and a damaged file: the main program would copy both before saving over them.
    writeFile(dir + QStringLiteral("/Vecchio.dat"),
              readFile(QStringLiteral(VORTEKA_TEST_DATA "/memo/v14.dat")));
    // Keeping the first 200 bytes makes a file that breaks off. The tool must still show what it
    // can, end with 0 and mention the damage on standard error.
    writeFile(dir + QStringLiteral("/Rotto.dat"), readFile(data).left(200));
    // Taken once the three input files are in place, so that any later difference comes from the
    // commands.
    const QMap<QString, QByteArray> before = snapshot(dir);

    const QList<QStringList> commands = {
        {QStringLiteral("--data"), data, QStringLiteral("list")},
        {QStringLiteral("--data"), data, QStringLiteral("next"), QStringLiteral("--json")},
        {QStringLiteral("--data"), data, QStringLiteral("agenda"), QStringLiteral("--days"),
         QStringLiteral("7")},
        {QStringLiteral("--data"), dir + QStringLiteral("/Vecchio.dat"), QStringLiteral("list"),
         QStringLiteral("--json")},
        {QStringLiteral("show"), dir + QStringLiteral("/Vecchio.dat")},
        {QStringLiteral("show"), dir + QStringLiteral("/Rotto.dat")},
    };
    for (const QStringList &args : commands) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const CliRun run = runCli(args);
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_FALSE(run.out.isEmpty());
    }
    // The sample has an overdue weekly Memo which "list" moves forward, so equal bytes also mean
    // that the catch-up stays in memory. A copy or a lock left in the folder would show as an
    // extra name.
    EXPECT_EQ(snapshot(dir), before);
    EXPECT_TRUE(
        runCli({QStringLiteral("show"), dir + QStringLiteral("/Rotto.dat")}).err.contains("danneggiato"));
}

TEST(Cli, ListAppliesTheCatchUpAndHidesOtherStationsMemo)
{
    baseFolder();
    const QString data = sampleDataFile(freshDir());
    const CliRun run =
        runCli({QStringLiteral("--data"), data, QStringLiteral("list"), QStringLiteral("--json")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QJsonArray memos = json(run).array();
    // Chronological after the catch-up: yesterday's first (now expired), the weekly Memo moved into
    // the coming week, tomorrow's, and this station's private one.
    ASSERT_EQ(memos.size(), 4);
    EXPECT_FALSE(messages(memos).contains(QStringLiteral("segreto altrui")));
    EXPECT_EQ(messages(memos).first(), QStringLiteral("ieri"));
    for (const QJsonValue &value : memos) {
        const QJsonObject memo = value.toObject();
        // QJsonObject returns its keys sorted, so the expected names have to be in alphabetical
        // order.
        EXPECT_EQ(memo.keys(), (QStringList{QStringLiteral("caption"), QStringLiteral("enabled"),
                                            QStringLiteral("fields"), QStringLiteral("kind")}));
        EXPECT_TRUE(memo.value(QStringLiteral("enabled")).isBool());
        EXPECT_TRUE(memo.value(QStringLiteral("kind")).isDouble());
        EXPECT_EQ(memo.value(QStringLiteral("fields")).toArray().size(), 15);
    }
    // The file stores this Memo as Singolo; the change to Scaduto is made by the catch-up while
    // listing.
    EXPECT_EQ(memos.at(0).toObject().value(QStringLiteral("kind")).toInt(), MemoKind::Scaduto);
    const QJsonObject weekly = memos.at(messages(memos).indexOf(QStringLiteral("settimanale"))).toObject();
    const double moment = weekly.value(QStringLiteral("fields"))
                              .toArray()
                              .at(MemoField::Data)
                              .toString()
                              .replace(QLatin1Char(','), QLatin1Char('.'))
                              .toDouble();
    // The number counts days, so 1/1440 is one minute. The margin is needed when the test runs
    // within the minute of 08:00: the Memo is still due then and stays slightly behind the current
    // time.
    EXPECT_GE(moment, dateNumberFromMoment(realNow()) - 1.0 / 1440);
    // The catch-up stops at the first occurrence that is not past, which is less than one full
    // step of 7 days away.
    EXPECT_LT(moment, dateNumberFromMoment(realNow()) + 7);

    // The text form: the list view's labels, one aligned line per Memo.
    const CliRun text = runCli({QStringLiteral("--data"), data, QStringLiteral("list")});
    const QList<QByteArray> lines = text.out.trimmed().split('\n');
    // The heading and the four visible Memo.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines.first().contains("Data") && lines.first().contains("Messaggio da Ricordare"));
    // Positions are taken after decoding the UTF-8, because an accented letter is two bytes but
    // one column.
    const qsizetype column =
        QString::fromUtf8(lines.first()).indexOf(QStringLiteral("Messaggio da Ricordare"));
    EXPECT_EQ(QString::fromUtf8(lines.at(1)).indexOf(QStringLiteral("ieri")), column);
}

TEST(Cli, AgendaAndNext)
{
    baseFolder();
    const QString data = sampleDataFile(freshDir());
    const QDate tomorrow = realNow().date().addDays(1);
    const QString tomorrowText = formatShortDate(tomorrow, vorteka::test::StoreFixture::italianFormats());

    const CliRun agenda = runCli({QStringLiteral("--data"), data, QStringLiteral("agenda"),
                                  QStringLiteral("--days"), QStringLiteral("1"), QStringLiteral("--json")});
    ASSERT_EQ(agenda.code, 0) << agenda.err.toStdString();
    const QJsonArray lines = json(agenda).array();
    // Stays empty unless the loop meets the Memo, and the assertion after the loop then stops the
    // test.
    QJsonObject domani;
    for (const QJsonValue &line : lines) {
        if (line.toObject().value(QStringLiteral("message")).toString() == QLatin1String("domani"))
            domani = line.toObject();
        EXPECT_NE(line.toObject().value(QStringLiteral("message")).toString(),
                  QStringLiteral("segreto altrui"));
    }
    ASSERT_FALSE(domani.isEmpty()) << agenda.out.toStdString();
    EXPECT_EQ(domani.value(QStringLiteral("date")).toString(), tomorrowText);
    EXPECT_EQ(domani.value(QStringLiteral("time")).toString(), QStringLiteral("10:00"));
    EXPECT_EQ(domani.value(QStringLiteral("kind")).toInt(), MemoKind::Singolo);
    // The stored date-time number (15 significant digits), well within a millisecond.
    EXPECT_NEAR(domani.value(QStringLiteral("moment")).toDouble(),
                dateNumberFromMoment(makeMoment(tomorrow, QTime(10, 0))), 1e-9);
    // These values are strings in the JSON, "days" included, whereas "kind" and "moment" are
    // numbers.
    for (const char *key : {"weekday", "days", "category"})
        EXPECT_TRUE(domani.value(QLatin1String(key)).isString()) << key;

    const CliRun text = runCli({QStringLiteral("--data"), data, QStringLiteral("agenda"),
                                QStringLiteral("--days"), QStringLiteral("1")});
    // The text form opens with a rule of 94 dashes and ends its lines with CR LF.
    EXPECT_TRUE(text.out.startsWith(QByteArray(94, '-') + "\r\nVorteka - Elenco impegni dal giorno "));
    EXPECT_TRUE(text.out.contains(tomorrowText.toUtf8() + " 10:00"));

    const CliRun next =
        runCli({QStringLiteral("--data"), data, QStringLiteral("next"), QStringLiteral("--json")});
    ASSERT_EQ(next.code, 0);
    const QJsonObject nextObject = json(next).object();
    // The weekly Memo lands today at 08:00 or a week later; whichever is next, the text names it.
    const QJsonObject memo = nextObject.value(QStringLiteral("memo")).toObject();
    const QJsonArray fields = memo.value(QStringLiteral("fields")).toArray();
    // The expected sentence is built from the Memo returned beside it, with Oggi in place of the
    // caption when that is today's date. Before 08:00 it is the weekly Memo with Oggi; later in
    // the day it is "domani" with tomorrow's date.
    EXPECT_EQ(nextObject.value(QStringLiteral("text")).toString(),
              QStringLiteral("Prossimo Memo : ") +
                  (memo.value(QStringLiteral("caption")).toString() ==
                           formatShortDate(realNow().date(), vorteka::test::StoreFixture::italianFormats())
                       ? QStringLiteral("Oggi")
                       : memo.value(QStringLiteral("caption")).toString()) +
                  QStringLiteral(" alle ") + fields.at(MemoField::Ora).toString());
    EXPECT_TRUE(QStringList({QStringLiteral("settimanale"), QStringLiteral("domani")})
                    .contains(fields.at(MemoField::Messaggio).toString()));

    // Nothing due: the memo is null.
    const QString empty = writeFile(freshDir() + QStringLiteral("/Memo.dat"), encodeDataFile(MemoList()));
    const CliRun none =
        runCli({QStringLiteral("--data"), empty, QStringLiteral("next"), QStringLiteral("--json")});
    // The key must be there with a null value: a missing key would read as undefined, for which
    // isNull is false.
    EXPECT_TRUE(json(none).object().value(QStringLiteral("memo")).isNull());
    EXPECT_EQ(json(none).object().value(QStringLiteral("text")).toString(),
              QStringLiteral("Nessun MEMO DISPONIBILE"));
}

TEST(Cli, FindsTheDataFileThroughTheUsersSettings)
{
    const QString base = baseFolder();
    const QString elsewhere = freshDir();
    const QString local = sampleDataFile(elsewhere);
    // The user's folder lies below the base folder, and --dir names it by its last part alone.
    writeFile(base + QStringLiteral("/anna/VortEKA.ini"), "[Options]\r\nDataFile=" + local.toUtf8() + "\r\n");

    const CliRun byDir = runCli({QStringLiteral("--dir"), QStringLiteral("anna"), QStringLiteral("list")});
    EXPECT_EQ(byDir.code, 0) << byDir.err.toStdString();
    EXPECT_TRUE(byDir.out.contains("domani"));

    // The network data file wins when it can be reached.
    vorteka::test::StoreFixture f;
    f.add(QStringLiteral("dalla rete"));
    const QString network = writeFile(freshDir() + QStringLiteral("/Memo.dat"), encodeDataFile(f.list));
    // The local DataFile setting stays in place and its file can still be read, so the output
    // shows which of the two was chosen.
    writeFile(base + QStringLiteral("/anna/VortekaNET.ini"),
              "[Options]\r\nDataFileNET=" + network.toUtf8() + "\r\n");
    const CliRun shared = runCli({QStringLiteral("--dir"), QStringLiteral("anna"), QStringLiteral("list")});
    EXPECT_TRUE(shared.out.contains("dalla rete")) << shared.out.toStdString();
}

TEST(Cli, ExportImportConvertAndBackup)
{
    baseFolder();
    const QString dir = freshDir();
    const QString data = sampleDataFile(dir);
    const QByteArray original = readFile(data);

    const CliRun exported = runCli(
        {QStringLiteral("--data"), data, QStringLiteral("export"), dir + QStringLiteral("/uscita.txt")});
    ASSERT_EQ(exported.code, 0) << exported.err.toStdString();
    // The name was given with .txt, but the export replaces that ending with .mex.
    const QString mex = dir + QStringLiteral("/uscita.mex");
    EXPECT_TRUE(QFileInfo::exists(mex));
    EXPECT_EQ(readFile(data), original); // export reads only

    // Import into another data file: appended, then saved at once (the questions' default is Yes).
    const QString target = dir + QStringLiteral("/Altro.dat");
    writeFile(target, original);
    // Nothing is typed in reply to the question, so the import goes on with its default answer.
    const CliRun imported = runCli({QStringLiteral("--data"), target, QStringLiteral("import"), mex});
    ASSERT_EQ(imported.code, 0) << imported.err.toStdString();
    // The question is written to standard error, which keeps standard output free for results.
    EXPECT_TRUE(imported.err.contains("Si desidera importare questi dati ?"));
    const std::optional<DataFileContents> doubled =
        readDataFile(target, DataFileReadOptions{vorteka::test::StoreFixture::italianFormats(), realNow()});
    ASSERT_TRUE(doubled);
    // The target began with the same five Memo, so 5 + 5 = 10: equal Memo are not merged into one,
    // and the export had also included the one private to another station.
    EXPECT_EQ(doubled->memos.size(), 10);

    // Convert any layout to the current one, leaving the input alone.
    const QString old = writeFile(dir + QStringLiteral("/v12.dat"),
                                  readFile(QStringLiteral(VORTEKA_TEST_DATA "/memo/v12.dat")));
    const QString converted = dir + QStringLiteral("/nuovo.dat");
    ASSERT_EQ(runCli({QStringLiteral("convert"), old, converted}).code, 0);
    EXPECT_EQ(readFile(old), readFile(QStringLiteral(VORTEKA_TEST_DATA "/memo/v12.dat")));
    // The result carries the current layout's tag on its first line, although the input was in an
    // older layout.
    EXPECT_TRUE(readFile(converted).startsWith("VORTEKA_LV_19\r\n1\r\n###\r\n1\r\n1\r\n"));

    const CliRun backup = runCli({QStringLiteral("--data"), data, QStringLiteral("backup")});
    ASSERT_EQ(backup.code, 0) << backup.err.toStdString();
    // No backup path was given, so the file is Memo.bck beside the data file, with the same bytes.
    EXPECT_EQ(readFile(dir + QStringLiteral("/Memo.bck")), original);
    // Standard output carries just the path that was written, so a script can use it directly.
    EXPECT_EQ(backup.out.trimmed(), (dir + QStringLiteral("/Memo.bck")).toUtf8());
}

// "import" and "convert" rewrite a data file: as "add", they wait for another station's lock
// (the ".xpx" beside the file) and give up with status 3 and its holder, writing nothing and
// leaving that lock alone. Once it is gone they take it for their write and give it back. The
// data file's lock counts when sharing is on; a lock beside any other file counts whenever it is
// there.
TEST(Cli, ImportAndConvertWaitForAnotherStationsLock)
{
    const QString base = baseFolder();
    const QString dir = freshDir();
    const QString data = sampleDataFile(dir);
    const QString mex = dir + QStringLiteral("/scambio.mex");
    // Made before any lock file exists, as the first case needs this file to import.
    ASSERT_EQ(runCli({QStringLiteral("--data"), data, QStringLiteral("export"), mex}).code, 0);
    const QString old = writeFile(dir + QStringLiteral("/v12.dat"),
                                  readFile(QStringLiteral(VORTEKA_TEST_DATA "/memo/v12.dat")));
    const QString other = dir + QStringLiteral("/Altra.dat");
    const struct
    {
        const char *what;
        // Whether FileNotify is written in the settings. It is off in the last case, whose lock
        // must hold the tool back all the same.
        bool sharing;
        // The file the command rewrites, beside which the other station's lock is placed.
        QString target;
        QStringList args;
    } cases[] = {
        {"import into the shared data file",
         true,
         data,
         {QStringLiteral("--data"), data, QStringLiteral("import"), mex}},
        {"convert onto the shared data file",
         true,
         data,
         {QStringLiteral("--data"), data, QStringLiteral("convert"), old, data}},
        {"convert onto a file another station holds",
         false,
         other,
         {QStringLiteral("--data"), data, QStringLiteral("convert"), old, other}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Written again for each case, since the sharing option differs between them.
        writeFile(base + QStringLiteral("/VortekaNET.ini"),
                  "[Options]\r\nStationMark=" + kThisStation.toLatin1() +
                      (c.sharing ? "\r\nFileNotify=1\r\n" : "\r\n"));
        // Each case starts from an old layout, so the new tag at the end proves that the tool
        // really rewrote the file.
        writeFile(c.target, readFile(QStringLiteral(VORTEKA_TEST_DATA "/memo/v14.dat")));
        const QByteArray before = readFile(c.target);
        const QString lock = lockPathFor(c.target);
        // Plays the other station. The fixed names and date give a known holder text, which the
        // message has to repeat as "ALTRA - ALTRA-PC - 01/01/2026 09:00".
        ASSERT_TRUE(ScriviFileBlocco(lock, QStringLiteral("ALTRA"),
                                     makeMoment(QDate(2026, 1, 1), QTime(9, 0)), QStringLiteral("ALTRA-PC"),
                                     QStringLiteral("Salvataggio")));
        const QByteArray lockBytes = readFile(lock);

        // Set before runCli, which copies this process's environment for the child, and cleared
        // right after so that later runs do not inherit it.
        qputenv("VORTEKA_CLI_LOCK_WAIT_MS", "263");
        const CliRun busy = runCli(c.args);
        qunsetenv("VORTEKA_CLI_LOCK_WAIT_MS");
        EXPECT_EQ(busy.code, 3) << busy.err.toStdString();
        EXPECT_TRUE(busy.err.contains("ALTRA - ALTRA-PC - 01/01/2026 09:00")) << busy.err.toStdString();
        EXPECT_EQ(readFile(c.target), before);
        EXPECT_EQ(readFile(lock), lockBytes) << "another station's lock is never touched";

        // Stands for the other station finishing its work; the same command must now succeed.
        QFile::remove(lock);
        const CliRun free = runCli(c.args);
        EXPECT_EQ(free.code, 0) << free.err.toStdString();
        EXPECT_TRUE(readFile(c.target).startsWith("VORTEKA_LV_19\r\n"));
        EXPECT_FALSE(QFileInfo::exists(lock)) << "its own lock is given back";
    }
}

// "backup" whose file another program is writing gives up as the other writes do: status 3 and
// the text that says nothing was written, not a promise to save later.
TEST(Cli, BackupOfAFileInUseEndsWithStatusThree)
{
    baseFolder();
    const QString dir = freshDir();
    const QString data = sampleDataFile(dir);
    // The old content lets the test see whether the refused backup touched the file.
    const QString backup = writeFile(dir + QStringLiteral("/Memo.bck"), "vecchio");
    // The lock is held by the test process, which for the tool is another program.
    FileWriteLock writer(backup);
    // Without this lock the backup below would simply succeed, so there is no point in going on if
    // it was not obtained.
    ASSERT_EQ(writer.lock(0), FileWriteLock::Result::Locked);

    qputenv("VORTEKA_CLI_LOCK_WAIT_MS", "241");
    const CliRun busy = runCli({QStringLiteral("--data"), data, QStringLiteral("backup")});
    qunsetenv("VORTEKA_CLI_LOCK_WAIT_MS");
    EXPECT_EQ(busy.code, 3);
    EXPECT_TRUE(busy.err.contains("è in uso da un altro programma")) << busy.err.toStdString();
    EXPECT_FALSE(busy.err.contains("appena possibile")) << busy.err.toStdString();
    // The path is printed only when the backup was made.
    EXPECT_TRUE(busy.out.isEmpty());
    EXPECT_EQ(readFile(backup), "vecchio");

    // Has to come before the second run, which would otherwise end with status 3 like the first.
    writer.unlock();
    const CliRun done = runCli({QStringLiteral("--data"), data, QStringLiteral("backup")});
    EXPECT_EQ(done.code, 0) << done.err.toStdString();
    EXPECT_EQ(readFile(backup), readFile(data));
}

// At second 30 of a Memo's minute the Memo is still due in it: "list" does not expire or move it,
// "next" names it, the agenda shows it today at its time.
TEST(Cli, MemoOfTheCurrentMinuteIsStillDue)
{
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/faketime")))
        GTEST_SKIP() << "faketime is not installed";
    baseFolder();
    vorteka::test::StoreFixture f;
    const Moment minute = makeMoment(QDate(2026, 3, 2), QTime(10, 30));
    // The two kinds cover both ways of going wrong: a single Memo treated as past would expire, a
    // daily one would move to the next day.
    for (const auto &[message, kind] :
         {std::pair{"adesso", MemoKind::Singolo}, std::pair{"ogni giorno", MemoKind::Giornaliero}}) {
        MemoRecord &m = f.add(QLatin1String(message), kind);
        m.setMoment(minute, f.formats);
    }
    const QString data = writeFile(freshDir() + QStringLiteral("/Memo.dat"), encodeDataFile(f.list));
    // Thirty seconds after the Memo's moment: comparing down to the second would call both of them
    // past, comparing by minute does not.
    const QString atSecond30 = QStringLiteral("2026-03-02 10:30:30");

    const CliRun list = runCli(
        {QStringLiteral("--data"), data, QStringLiteral("list"), QStringLiteral("--json")}, atSecond30);
    ASSERT_EQ(list.code, 0) << list.err.toStdString();
    const QJsonArray memos = json(list).array();
    ASSERT_EQ(memos.size(), 2);
    for (const QJsonValue &value : memos) {
        const QJsonObject memo = value.toObject();
        EXPECT_NE(memo.value(QStringLiteral("kind")).toInt(), MemoKind::Scaduto);
        // 1e-9 of a day is 0.0864 ms, so the Memo has kept its own moment and was not moved to
        // another day.
        EXPECT_NEAR(memo.value(QStringLiteral("fields"))
                        .toArray()
                        .at(MemoField::Data)
                        .toString()
                        .replace(QLatin1Char(','), QLatin1Char('.'))
                        .toDouble(),
                    dateNumberFromMoment(minute), 1e-9);
    }

    const CliRun next = runCli(
        {QStringLiteral("--data"), data, QStringLiteral("next"), QStringLiteral("--json")}, atSecond30);
    ASSERT_EQ(next.code, 0) << next.err.toStdString();
    // The time as the locale writes it, with or without seconds.
    const QString nextText = json(next).object().value(QStringLiteral("text")).toString();
    EXPECT_TRUE(nextText.startsWith(QStringLiteral("Prossimo Memo : Oggi alle 10:30")))
        << nextText.toStdString();

    const CliRun agenda = runCli(
        {QStringLiteral("--data"), data, QStringLiteral("agenda"), QStringLiteral("--json")}, atSecond30);
    ASSERT_EQ(agenda.code, 0) << agenda.err.toStdString();
    QStringList seen;
    for (const QJsonValue &line : json(agenda).array()) {
        // Other lines of the agenda may lack a matching time, so those at 10:30 are picked out
        // first. Comparing by the beginning also accepts a time written with seconds.
        if (line.toObject().value(QStringLiteral("time")).toString().startsWith(QLatin1String("10:30")))
            seen << line.toObject().value(QStringLiteral("message")).toString();
    }
    // Both Memo have the same time, so sorting keeps the check independent of which one the agenda
    // puts first.
    seen.sort();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("adesso"), QStringLiteral("ogni giorno")}))
        << agenda.out.toStdString();
}

// A Memo's texts come from a file that another station or an import may have written: on the
// terminal their control characters are shown, never obeyed, by list, agenda and next alike. The
// JSON keeps the texts exactly (its own escapes carry them).
TEST(Cli, TerminalOutputShowsControlCharactersAsEscapes)
{
    baseFolder();
    const struct
    {
        const char *what;
        // Some literals are split after \x07 because a hex escape takes in all the hex digits that
        // follow: with the d of dopo it would be read as 0x7d, a closing brace.
        QString text;
        // Kept as UTF-8 bytes, since it is searched for in the raw output of the process.
        QByteArray shown;
    } cases[] = {
        {"title change",
         QStringLiteral("prima\x1b]0;preso\x07"
                        "dopo"),
         "prima\\x1b]0;preso\\x07dopo"},
        {"clipboard write (OSC 52)",
         QStringLiteral("prima\x1b]52;c;cHJlc28=\x07"
                        "dopo"),
         "prima\\x1b]52;c;cHJlc28=\\x07dopo"},
        {"screen clear", QStringLiteral("prima\x1b[2J\x1b[3Jdopo"), "prima\\x1b[2J\\x1b[3Jdopo"},
        {"C1 CSI", QStringLiteral("prima\u009b2Jdopo"), "prima\\u009b2Jdopo"},
        {"DEL and BEL",
         QStringLiteral("prima\x7f\x07"
                        "dopo"),
         "prima\\x7f\\x07dopo"},
        {"tab and letters stay", QStringLiteral("caffè\tgià 日本"), "caffè\tgià 日本"},
    };
    const QDate tomorrow = realNow().date().addDays(1);
    // Searches the bytes for a control character that a terminal would obey. Tabs and line ends
    // pass, a CR only when an LF follows it.
    const auto rawControl = [](const QByteArray &out) {
        for (qsizetype i = 0; i < out.size(); ++i) {
            const auto b = static_cast<unsigned char>(out.at(i));
            const bool lineEnd = b == '\n' || (b == '\r' && i + 1 < out.size() && out.at(i + 1) == '\n');
            // In UTF-8 the characters from U+0080 to U+009F are C2 followed by 80 to 9F. The
            // second byte is what tells them from printable ones such as the degree sign, C2 B0.
            if ((b < 0x20 && b != '\t' && !lineEnd) || b == 0x7f ||
                (b == 0xc2 && i + 1 < out.size() && static_cast<unsigned char>(out.at(i + 1)) <= 0x9f))
                return true;
        }
        return false;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        vorteka::test::StoreFixture f;
        MemoRecord &memo = f.add(c.text, MemoKind::Singolo);
        memo.setMoment(makeMoment(tomorrow, QTime(10, 0)), f.formats);
        // A second field with its own escape sequence shows that the category is treated like the
        // message.
        memo.field(MemoField::Categoria) = QStringLiteral("\x1b[31mcat");
        const QString data = writeFile(freshDir() + QStringLiteral("/Memo.dat"), encodeDataFile(f.list));

        const QList<QStringList> commands = {
            {QStringLiteral("--data"), data, QStringLiteral("list")},
            {QStringLiteral("--data"), data, QStringLiteral("agenda"), QStringLiteral("--days"),
             QStringLiteral("2")},
            {QStringLiteral("--data"), data, QStringLiteral("next")},
        };
        for (const QStringList &args : commands) {
            // The first two arguments are --data and its path, so the third is the command's name.
            SCOPED_TRACE(args.at(2).toStdString());
            const CliRun run = runCli(args);
            ASSERT_EQ(run.code, 0) << run.err.toStdString();
            EXPECT_FALSE(rawControl(run.out)) << run.out.toStdString();
            EXPECT_TRUE(run.out.contains(c.shown)) << run.out.toStdString();
            EXPECT_TRUE(run.out.contains("\\x1b[31mcat")) << run.out.toStdString();
        }
        const CliRun json =
            runCli({QStringLiteral("--data"), data, QStringLiteral("list"), QStringLiteral("--json")});
        // The local variable hides the helper of the same name, hence the leading colons. The text
        // has to come back from the JSON character for character, control characters included.
        EXPECT_EQ(messages(::json(json).array()), QStringList{c.text});
    }
}
