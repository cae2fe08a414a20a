// The export and import commands: questions, the write lock, the save, and what is reported.
#include "ical/icalendar.h"
#include "memo/backup.h"
#include "memo/exchange.h"
#include "memo/store_interfaces.h"

#include "TestEnv.h"
#include "ical_test_support.h"

#include "fake_clock.h"
#include "util/prompt.h"

#include <gtest/gtest.h>

#include <QFileInfo>

using namespace vorteka;
using vorteka::test::freshDir;
using vorteka::test::readFile;
using vorteka::test::writeFile;

namespace {

// A fake write lock: `free` decides the answer, and the two counters let a test check that
// whatever was taken was given back.
class CountingLock : public WriteLock
{
public:
    bool acquire() override
    {
        // Counted before the answer is given, so a refused attempt raises `acquired` too. The
        // tests therefore compare the two counters only while `free` is true.
        ++acquired;
        return free;
    }
    void release() override { ++released; }
    bool free = true;
    int acquired = 0;
    int released = 0;
};

// Members are initialised in declaration order. `env` is built from `prompter`, `clock`, `formats`
// and `state`, and `backup` from `env`, `list`, `backupPath` and `dir`, so each of these has to
// stay above its user.
struct Commands
{
    Commands()
    {
        state.dataFilePath = dir + QStringLiteral("/Memo.dat");
        // Points at this object's own `lock`: a copied Commands would still refer to the lock of
        // the one it was copied from.
        env.lock = &lock;
    }
    QString dir = freshDir();
    FakeClock clock{makeMoment(QDate(2027, 1, 10), QTime(9, 0, 0, 250))};
    LocaleFormats formats = vorteka::test::italian();
    ScriptedPrompter prompter;
    DataFileState state;
    CountingLock lock;
    DataFileEnv env{prompter, clock, formats, state};
    MemoList list;
    QString backupPath;
    BackupEnv backup{env, list, backupPath, dir};
};

// `Uno` happens once and becomes one Memo. `Due` repeats on the second Monday of the month, which
// has no Memo equivalent, so it is only reported. That makes the 2, 1, 1 given to askImport below.
const QByteArray kTwoEvents =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Prova//IT\r\n"
    "BEGIN:VEVENT\r\nUID:1\r\nDTSTART:20270113T100000\r\nSUMMARY:Uno\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:2\r\nDTSTART:20270113T100000\r\nRRULE:FREQ=MONTHLY;BYDAY=2MO\r\n"
    "SUMMARY:Due\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

} // namespace

TEST(ICalCommands, ImportAsksAppendsReportsAndSavesUnderTheLock)
{
    Commands c;
    const QString ics = writeFile(c.dir + QStringLiteral("/peer.ics"), kTwoEvents);

    // No: nothing added, the lock given back.
    c.prompter.queue(PromptAnswer::No);
    EXPECT_FALSE(importaICalendar(c.backup, ics, QChar(176)));
    EXPECT_EQ(c.list.size(), 0);
    EXPECT_EQ(c.prompter.texts(), QStringList{ical_text::askImport(2, 1, 1)});
    EXPECT_EQ(c.lock.acquired, c.lock.released);
    EXPECT_FALSE(QFileInfo::exists(c.state.dataFilePath));

    // Yes: the one Memo added, the rule left out listed, the data file saved on the second Yes.
    c.prompter.clear();
    // The path has no ending and still finds peer.ics, as the save question's text shows. No
    // answer is queued, so the prompter's fallback has to count as consent; only a refusal needs
    // queuing.
    ASSERT_TRUE(importaICalendar(c.backup, c.dir + QStringLiteral("/peer"), QChar(176)));
    ASSERT_EQ(c.list.size(), 1);
    EXPECT_EQ(c.list.at(0)->field(MemoField::Messaggio), QStringLiteral("Uno"));
    const QStringList texts = c.prompter.texts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts.at(1).contains(QStringLiteral("«Due» del 13/01/2027 10:00")))
        << texts.at(1).toStdString();
    EXPECT_EQ(texts.at(2), exchange_text::askSaveImported(ics));
    EXPECT_TRUE(QFileInfo::exists(c.state.dataFilePath));
    EXPECT_FALSE(c.state.SalvataggioInCorso);

    // Another station holds the lock: nothing read, nothing asked.
    c.lock.free = false;
    c.prompter.clear();
    EXPECT_FALSE(importaICalendar(c.backup, ics, QChar(176)));
    EXPECT_TRUE(c.prompter.texts().isEmpty());
    // Still the Memo of the accepted import above.
    EXPECT_EQ(c.list.size(), 1);
}

TEST(ICalCommands, ExportReplacesAFileOnlyOnYesAndUnreadableFilesAreSaidSo)
{
    Commands c;
    c.list.append(vorteka::test::memoAt(MemoKind::Settimanale, makeMoment(QDate(2027, 1, 13), QTime(10, 0))));
    const QString ics = c.dir + QStringLiteral("/uscita.ics");
    // The .txt ending becomes .ics. That file does not exist yet, so the only text is the final
    // notice, with no question about replacing.
    ASSERT_TRUE(esportaICalendar(c.backup, c.dir + QStringLiteral("/uscita.txt"), QChar(176)));
    EXPECT_EQ(c.prompter.texts(), QStringList{exchange_text::exported(ics)});
    const QByteArray first = readFile(ics);
    EXPECT_TRUE(first.contains("RRULE:FREQ=WEEKLY\r\n"));

    c.prompter.clear();
    c.prompter.queue(PromptAnswer::No);
    EXPECT_FALSE(esportaICalendar(c.backup, ics, QChar(176)));
    // A refusal has to leave the old bytes whole, not an emptied or half-written file.
    EXPECT_EQ(readFile(ics), first);

    // A calendar saved under another ending is read as it is named.
    c.prompter.clear();
    EXPECT_TRUE(
        importaICalendar(c.backup, writeFile(c.dir + QStringLiteral("/agenda.txt"), kTwoEvents), QChar(176)));
    // The weekly Memo appended at the start plus `Uno`; the import adds to the list and replaces
    // nothing.
    EXPECT_EQ(c.list.size(), 2);

    const QString text = writeFile(c.dir + QStringLiteral("/nota.ics"), "[INFO]\r\nTotalData=1\r\n");
    c.prompter.clear();
    EXPECT_FALSE(importaICalendar(c.backup, text, QChar(176)));
    // The .ics ending is not enough, the content decides: one message, and no import question
    // before it.
    EXPECT_EQ(c.prompter.texts(), QStringList{ical_text::unreadable(text)});
    EXPECT_EQ(c.lock.acquired, c.lock.released);
}

TEST(ICalCommands, TheQuestionSaysWhatTheCapLeftOutAndARefusalSaysWhy)
{
    Commands c;
    QByteArray body;
    // Each event asks for 100 Memo, so with a cap of 10000 the first 100 events fill it and the
    // last 3 go over: 10000 / 100 + 3 = 103.
    const int events = ical_limits::kMaxMemos / 100 + 3;
    for (int i = 0; i < events; ++i)
        body += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i) +
                "\r\nDTSTART:20270113T100000\r\nRRULE:FREQ=DAILY;COUNT=100\r\nEND:VEVENT\r\n";
    const QString many = writeFile(c.dir + QStringLiteral("/molti.ics"),
                                   "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + body + "END:VCALENDAR\r\n");
    c.prompter.queue(PromptAnswer::No);
    EXPECT_FALSE(importaICalendar(c.backup, many, QChar(176)));
    EXPECT_EQ(c.prompter.texts(), QStringList{ical_text::askImport(events, ical_limits::kMaxMemos, 0, 3)});
    EXPECT_TRUE(c.prompter.texts().value(0).contains(QStringLiteral("al massimo 10000 memo : 3")))
        << c.prompter.texts().value(0).toStdString();

    const QString deep =
        writeFile(c.dir + QStringLiteral("/profondo.ics"), QByteArray("BEGIN:VCALENDAR\r\n").repeated(50));
    c.prompter.clear();
    EXPECT_FALSE(importaICalendar(c.backup, deep, QChar(176)));
    EXPECT_EQ(c.prompter.texts(), QStringList{ical_text::unreadable(
                                      deep, QStringLiteral("Riga 9: componenti annidati oltre 8 livelli."))});
    EXPECT_EQ(c.list.size(), 0);
}

TEST(ICalCommands, ACancelledDecodingAsksNothingAndAddsNothing)
{
    Commands c;
    const QString ics = writeFile(c.dir + QStringLiteral("/peer.ics"), kTwoEvents);
    int decoded = 0;
    // Runs the real decoder on a copy of the options, which arrive const, with a callback that
    // answers false at its first call, as a user who cancels at once would.
    const ICalendarDecoder cancelling = [&](const QByteArray &bytes, const ICalendarImportOptions &options,
                                            const LocaleFormats &formats) {
        ++decoded;
        ICalendarImportOptions stopping = options;
        stopping.progress = [](int, int) { return false; };
        return decodeICalendar(bytes, stopping, formats);
    };
    EXPECT_FALSE(importaICalendar(c.backup, ics, QChar(176), QTime(9, 0), cancelling));
    // Shows that the command did reach the decoder; otherwise the silence checked below could come
    // from an earlier failure.
    EXPECT_EQ(decoded, 1);
    EXPECT_TRUE(c.prompter.texts().isEmpty());
    EXPECT_EQ(c.list.size(), 0);
    EXPECT_EQ(c.lock.acquired, c.lock.released);
    EXPECT_FALSE(c.state.SalvataggioInCorso);
}
