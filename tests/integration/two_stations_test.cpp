// Two real processes share one data file: the lock serialises their changes, the change
// detection keeps each list current, and nothing is lost, duplicated or shown to the wrong station.
#include "memo/data_file.h"
#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "util/locale_formats.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QMultiMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>

using namespace vorteka;

namespace {

// The add count checked below needs an even number here. Changes 0, 2, 4 and so on are adds and
// the odd ones edits, so 40 gives 20 adds per station and 40 for the pair. With 41 each station
// would add 21 and the sum would no longer be kActions.
constexpr int kActions = 40;

// The stations join their lines with a newline and put none at the end. Skipping empty parts turns
// an empty report into an empty list, so callers may take the first word of every line.
QStringList reportOf(const QString &path)
{
    return QString::fromUtf8(test::readFile(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

TEST(TwoStations, ShareOneDataFileWithoutLosingAnything)
{
    const QString dir = test::freshDir(QStringLiteral("share"));
    const QString dataFile = dir + QStringLiteral("/Memo.dat");
    MemoList empty;
    // The file has to exist before either process starts, because a station loads it first and
    // reports a failure unless that load was done exactly once.
    test::writeFile(dataFile, encodeDataFile(empty));

    // Each peer must be the other entry's name: the marker files are built from these names, so
    // alfa waits for "beta.refused" and beta for "alfa.holding". The marks must differ too, since
    // they tell whose private memo is whose.
    const struct
    {
        QString name;
        QString mark;
        QString role;
        QString peer;
    } stations[] = {{QStringLiteral("alfa"), QStringLiteral("10.0.0.1"), QStringLiteral("holder"),
                     QStringLiteral("beta")},
                    {QStringLiteral("beta"), QStringLiteral("10.0.0.2"), QStringLiteral("waiter"),
                     QStringLiteral("alfa")}};
    QProcess processes[2];
    // Both processes start before either is waited for. Each needs markers the other writes, so
    // running them one after the other would only end in timeouts.
    for (int i = 0; i < 2; ++i) {
        processes[i].setProcessChannelMode(QProcess::ForwardedChannels);
        processes[i].start(QStringLiteral(VORTEKA_TEST_STATION),
                           {dir, stations[i].name, stations[i].mark, stations[i].role, stations[i].peer,
                            QString::number(kActions)});
        ASSERT_TRUE(processes[i].waitForStarted(5000));
    }
    for (QProcess &p : processes) {
        // The stations limit themselves: a marker wait gives up after 10 seconds, and no new
        // change is begun after 20 seconds of rounds. A station that hits such a limit still
        // writes its report.
        ASSERT_TRUE(p.waitForFinished(40000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    }

    QStringList adds;
    QStringList edits;
    // Maps name to mark; the check of private memos reads it backwards, from the owner's mark to
    // the station.
    QMap<QString, QString> markOf;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(stations[i].name.toStdString());
        const QStringList report =
            reportOf(dir + QLatin1Char('/') + stations[i].name + QStringLiteral(".report"));
        for (const QString &line : report) {
            // A station copies its own failures into the report as "fail" lines, so their text
            // shows up here and not just as exit code 1.
            EXPECT_FALSE(line.startsWith(QStringLiteral("fail "))) << line.toStdString();
            if (line.startsWith(QStringLiteral("add ")))
                adds << line.mid(4);
            else if (line.startsWith(QStringLiteral("edit ")))
                edits << line.mid(5);
        }
        EXPECT_EQ(processes[i].exitCode(), 0);
        markOf.insert(stations[i].name, stations[i].mark);
    }
    EXPECT_EQ(adds.size(), 1 + kActions); // the held memo and half of each station's changes

    // Read with the same Italian formats the stations use when they create their memos.
    DataFileReadOptions options{LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy)),
                                makeMoment(QDate(2026, 1, 1)), DefaultPanBackColor};
    const auto contents = readDataFile(dataFile, options);
    ASSERT_TRUE(contents.has_value());
    EXPECT_TRUE(contents->complete);
    // Together with the check that each token hits exactly one memo, equal counts also prove that
    // the file holds no memo that nobody reported.
    ASSERT_EQ(contents->memos.size(), adds.size());

    QStringList messages;
    for (const MemoRecord &m : contents->memos)
        messages << m.field(MemoField::Messaggio);
    // Every memo added once and only once.
    for (const QString &token : adds) {
        // The bar after the token keeps numbers apart: "alfa-2" matches "alfa-2" and
        // "alfa-2|beta.5", but not "alfa-20".
        const auto hits = std::count_if(messages.begin(), messages.end(), [&](const QString &msg) {
            return msg == token || msg.startsWith(token + QLatin1Char('|'));
        });
        EXPECT_EQ(hits, 1) << token.toStdString();
    }
    // Every edit that reached the disk is still there: no station saved over another's change.
    const QString all = messages.join(QLatin1Char('\n'));
    // An edit token brings its own leading bar, as in "|alfa.1". It counts only when a bar, a line
    // break or the end of the text follows, so "|alfa.13" is no hit for it. The last memo has no
    // line break after it, hence the separate test of the end.
    for (const QString &token : edits)
        EXPECT_EQ(all.count(token + QLatin1Char('|')) + all.count(token + QLatin1Char('\n')) +
                      (all.endsWith(token) ? 1 : 0),
                  1)
            << token.toStdString();
    // A private memo is changed by its own station only.
    for (const MemoRecord &m : contents->memos) {
        // The owner field holds "0" for a public memo, which both stations may edit, or else the
        // mark of the station that made it.
        const QString owner = m.field(MemoField::Proprietario);
        if (owner == QLatin1String("0"))
            continue;
        // A reverse lookup gives an empty name for an unknown mark, so a memo owned by neither
        // station stops the test here.
        const QString station = markOf.key(owner);
        ASSERT_FALSE(station.isEmpty()) << owner.toStdString();
        const QString other =
            station == QLatin1String("alfa") ? QStringLiteral("beta") : QStringLiteral("alfa");
        EXPECT_FALSE(m.field(MemoField::Messaggio).contains(QLatin1Char('|') + other + QLatin1Char('.')))
            << m.field(MemoField::Messaggio).toStdString();
    }
}

// Both stations add, edit and delete at random for a few seconds. The file then holds exactly the
// memos added and not deleted, each once, with every edit made to it; no station ever loaded a
// torn or mixed list.
TEST(TwoStations, SoakOfRandomChangesLosesAndDoublesNothing)
{
    constexpr int kSeconds = 6;
    const QString dir = test::freshDir(QStringLiteral("soak"));
    const QString dataFile = dir + QStringLiteral("/Memo.dat");
    MemoList empty;
    test::writeFile(dataFile, encodeDataFile(empty));

    const quint32 seed = QRandomGenerator::global()->generate();
    // The seeds differ on each run, so a failure must print them. They repeat the random draws of
    // each station, but not the way the processes interleave.
    SCOPED_TRACE(testing::Message() << "seeds " << seed << " and " << seed + 1);
    const QString names[] = {QStringLiteral("alfa"), QStringLiteral("beta")};
    const QString marks[] = {QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2")};
    // Alfa is also the running program of its machine: the tool there hands its Memo over to it.
    // The tool of a third machine (no program running) writes the file itself.
    const QString runtimeOf[] = {test::freshDir(QStringLiteral("run-alfa")),
                                 test::freshDir(QStringLiteral("run-none"))};
    QProcess processes[2];
    for (int i = 0; i < 2; ++i) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Beta gets the folder of the third machine but is started without "channel", so it never
        // listens there and the tool finds no program in it.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeOf[i]);
        processes[i].setProcessEnvironment(env);
        processes[i].setProcessChannelMode(QProcess::ForwardedChannels);
        QStringList args = {dir,
                            names[i],
                            marks[i],
                            QStringLiteral("soak"),
                            QString::number(kSeconds),
                            QString::number(seed + static_cast<quint32>(i))};
        if (i == 0)
            args << QStringLiteral("channel");
        processes[i].start(QStringLiteral(VORTEKA_TEST_STATION), args);
        ASSERT_TRUE(processes[i].waitForStarted(5000));
    }
    // Meanwhile the command-line tool adds Memo of its own, through the same lock file or through
    // alfa; a busy database refuses it (status 3 here, 2 from alfa), and then nothing of it may
    // appear. What alfa took is in alfa's report.
    QSet<QString> added;
    {
        QRandomGenerator pace(seed + 2);
        // The stations switch FileNotify on in their constructor; the tool is a separate program,
        // so the flag is put in a settings file for it.
        const QString base = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                 .filePath(QStringLiteral("Vorteka"));
        test::writeFile(base + QStringLiteral("/VortekaNET.ini"), "[Options]\r\nFileNotify=1\r\n");
        int serial = 0;
        int refusals = 0;
        int handedOver = 0;
        // No event loop runs here, so the zero wait is what lets a QProcess notice that its
        // program has ended. The wait also returns false for a process that ended earlier, which
        // is why the state is asked as well. Both processes are polled on every call, even when
        // the first still runs.
        const auto stationsRunning = [&processes] {
            bool running = false;
            for (QProcess &p : processes)
                running = !p.waitForFinished(0) && p.state() != QProcess::NotRunning ? true : running;
            return running;
        };
        while (stationsRunning()) {
            const QString token = QStringLiteral("cli-%1").arg(++serial);
            QProcess cli;
            // Odd serials write the file themselves and even ones try alfa first: "cli-1" goes to
            // the file, "cli-2" to alfa.
            const bool handOver = serial % 2 == 0;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeOf[handOver ? 0 : 1]);
            cli.setProcessEnvironment(env);
            cli.start(QStringLiteral(VORTEKA_BINARY_DIR "/src/app/vorteka-cli"),
                      {QStringLiteral("--data"), dataFile, QStringLiteral("add"), QStringLiteral("--date"),
                       QStringLiteral("2031-04-05"), QStringLiteral("--time"), QStringLiteral("10:20"),
                       QStringLiteral("--message"), token});
            ASSERT_TRUE(cli.waitForFinished(30000));
            // Exit code 0 covers both routes, and the printed text tells them apart. A Memo taken
            // by alfa must not go into the set here: alfa reports it as an add, and the check for
            // a second add would then fail.
            const QByteArray out = cli.readAllStandardOutput();
            const QByteArray err = cli.readAllStandardError();
            // Before alfa listens and after its soak, the tool there finds no program and writes
            // the file itself, as on the third machine.
            if (cli.exitCode() == 0 && out.contains("programma in esecuzione"))
                ++handedOver;
            else if (cli.exitCode() == 0)
                added.insert(token);
            else if (cli.exitCode() == 3 || (handOver && cli.exitCode() == 2))
                ++refusals;
            else
                ADD_FAILURE() << token.toStdString() << ": " << err.toStdString();
            QThread::msleep(pace.bounded(7, 61));
        }
        EXPECT_FALSE(added.isEmpty()) << "no add of the tool got through in " << serial << " tries";
        EXPECT_GT(handedOver, 0) << "alfa took no Memo of the tool in " << serial << " tries";
        std::printf("tool adds: %lld written, %d handed over, %d refused as busy\n",
                    static_cast<long long>(added.size()), handedOver, refusals);
    }
    // The state comes first because waiting for a process that has already stopped returns false.
    // After the loop above both normally have.
    for (QProcess &p : processes) {
        ASSERT_TRUE(p.state() == QProcess::NotRunning || p.waitForFinished(kSeconds * 1000 + 30000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    }

    QSet<QString> deleted;
    // Maps a memo's base to its edit marks: "edit alfa-3 beta.9" stores "beta.9" under "alfa-3".
    // Either station may edit the same memo, so the entries come from both reports.
    QMultiMap<QString, QString> editsOf;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(names[i].toStdString());
        EXPECT_EQ(processes[i].exitCode(), 0);
        int changes = 0;
        for (const QString &line : reportOf(dir + QLatin1Char('/') + names[i] + QStringLiteral(".report"))) {
            const QStringList words = line.split(QLatin1Char(' '));
            EXPECT_NE(words.first(), QStringLiteral("fail")) << line.toStdString();
            if (words.first() == QLatin1String("add")) {
                // The set already holds what the tool wrote itself, so this catches a token
                // claimed by two writers.
                EXPECT_FALSE(added.contains(words.at(1))) << line.toStdString();
                added.insert(words.at(1));
            } else if (words.first() == QLatin1String("delete")) {
                EXPECT_FALSE(deleted.contains(words.at(1))) << "deleted twice: " << line.toStdString();
                deleted.insert(words.at(1));
            } else if (words.first() == QLatin1String("edit")) {
                editsOf.insert(words.at(1), words.at(2));
            } else {
                // The "seed" line is no change and must not count towards the minimum below, which
                // keeps a soak that did almost nothing from passing.
                continue;
            }
            ++changes;
        }
        EXPECT_GT(changes, 10) << "the soak hardly ran";
    }

    DataFileReadOptions options{LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy)),
                                makeMoment(QDate(2026, 1, 1)), DefaultPanBackColor};
    const auto contents = readDataFile(dataFile, options);
    ASSERT_TRUE(contents.has_value());
    EXPECT_TRUE(contents->complete);

    const auto listed = [](const QSet<QString> &set) {
        return QStringList(set.begin(), set.end()).join(u' ');
    };
    // Worked out only after both reports are read, since one station may delete what the other
    // added.
    QSet<QString> expected = added;
    expected.subtract(deleted);
    // The subtraction silently ignores names that are not in the set, so a delete of an unknown
    // memo needs its own check.
    EXPECT_TRUE((deleted - added).isEmpty())
        << "deleted, never added: " << listed(deleted - added).toStdString();
    QMap<QString, QStringList> onDisk;
    // "alfa-3|beta.9|alfa.12" gives the base "alfa-3" and the edits "beta.9" and "alfa.12".
    for (const MemoRecord &m : contents->memos) {
        QStringList parts = m.field(MemoField::Messaggio).split(QLatin1Char('|'));
        const QString base = parts.takeFirst();
        // Checked before the insert, which would replace the earlier entry and hide the double.
        EXPECT_FALSE(onDisk.contains(base)) << "doubled: " << base.toStdString();
        onDisk.insert(base, parts);
    }
    const QStringList diskKeys = onDisk.keys();
    const QSet<QString> found(diskKeys.begin(), diskKeys.end());
    EXPECT_TRUE((expected - found).isEmpty()) << "lost: " << listed(expected - found).toStdString();
    // This direction catches a deleted memo that came back, or one from a tool run that was
    // refused.
    EXPECT_TRUE((found - expected).isEmpty()) << "not expected: " << listed(found - expected).toStdString();
    // Only memos still on disk are compared, as edits to a deleted memo went with it. The disk
    // keeps edits in the order they were made while the reports are grouped by station, so both
    // lists are sorted first. A lost edit and a doubled one both make the texts differ.
    for (auto it = onDisk.cbegin(); it != onDisk.cend(); ++it) {
        QStringList made = editsOf.values(it.key());
        QStringList kept = it.value();
        made.sort();
        kept.sort();
        EXPECT_EQ(kept.join(u' ').toStdString(), made.join(u' ').toStdString())
            << "edits of " << it.key().toStdString();
    }
}
