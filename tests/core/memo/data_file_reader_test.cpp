/*
 * Checks the data file reader by reaching the same answer along two routes and comparing the
 * results. Small files are built in memory as lists of lines, parsed from bytes, then set against
 * records made through the setters, against the same file parsed as decoded lines, or against a
 * save and a second read. The last test sets the scan for the next due Memo against loading,
 * catching up, sorting and searching the list. Each comparison gives both routes the same options
 * and moments, so a difference comes from the reading itself.
 */
#include "memo/data_file_reader.h"

#include "fake_clock.h"
#include "memo/recurrence.h"
#include "memo_test_helpers.h"
#include "util/text_file.h"

#include <gtest/gtest.h>

using namespace vorteka;
using vorteka::test::at;
using vorteka::test::customMemo;
using vorteka::test::italian;
using vorteka::test::memoAt;

namespace {

// Serves both as a bare owner mark and as the address that stationMarkOf joins to a tag, so the
// tests can set the two forms of ownership against each other.
const QString kHere = QStringLiteral("10.0.0.1");

// Ends each line with eol, the last one included; a file broken off in the middle of a line has to
// be cut from the result afterwards.
QByteArray fileWith(const QList<QByteArray> &lines, const char *eol = "\r\n")
{
    QByteArray out;
    for (const QByteArray &line : lines)
        out += line + eol;
    return out;
}

// One complete record as fifteen lines. Tests overwrite lines by index: 3 is the message, 11 the
// colour and 12 the owner, so adding or moving a line here means correcting those indexes too.
QList<QByteArray> memoLines(const QByteArray &kind, const QByteArray &moment, const QByteArray &owner = "0")
{
    return {"1", kind, moment, "Messaggio", "", "", "0", "0", "0", "", "", "255", owner, "Memo", "###"};
}

// Uses EXPECT throughout, so one run shows each field that differs instead of stopping at the
// first.
void expectSameRecord(const MemoRecord &a, const MemoRecord &b)
{
    EXPECT_EQ(a.enabled, b.enabled);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.caption, b.caption);
    for (int f = 0; f < MemoField::Count; ++f)
        EXPECT_EQ(a.field(f), b.field(f)) << "field " << f;
}

void expectSameContents(const DataFileContents &a, const DataFileContents &b)
{
    EXPECT_EQ(a.layout, b.layout);
    EXPECT_EQ(a.declaredCount, b.declaredCount);
    EXPECT_EQ(a.complete, b.complete);
    // The loop below indexes both lists by the size of the first, so unequal sizes must stop here.
    // ASSERT leaves only this helper; the calling test carries on with its next case.
    ASSERT_EQ(a.memos.size(), b.memos.size());
    for (int i = 0; i < a.memos.size(); ++i) {
        SCOPED_TRACE(i);
        expectSameRecord(a.memos[i], b.memos[i]);
    }
}

} // namespace

// The moment is read from the bytes, and its line reused as field 6 when it reads back the same:
// every record must hold what formatting the number would give.
TEST(DataFileReader, MomentTextsAreWhatTheNumberWouldWrite)
{
    // The same moment goes to the reader, to newMemoRecord and to LeggiDataMemo, so a result that
    // depends on the current time cannot differ between the two sides.
    const Moment now = at(2026, 5, 10, 9, 17, 23, 481);
    const DataFileReadOptions options{italian(), now, 0xFFFFFF};
    // Several texts hold the same number written differently: 46070,50 and 046070,5 equal 46070,5,
    // so their lines must not be reused as they stand. The others try long fractions, a missing
    // whole part or fraction, signs, exponents and plain words.
    const QByteArray texts[] = {
        "46070,5",
        "46070.5",
        "46070",
        "46070,50",
        "046070,5",
        "46070,1234567891",
        "46070,12345678912",
        "46070,00069444",
        "2958465,99999999",
        "1",
        "0",
        "0,25",
        " 46070,5",
        "4,607E4",
        "-1,25",
        "abc",
        "99999999",
        "46070,",
        ",5",
        "46070,5,5",
    };
    for (const QByteArray &text : texts) {
        SCOPED_TRACE(text.toStdString());
        QList<QByteArray> lines = {"VORTEKA_LV_19", "1", "###"};
        lines += memoLines("1", text);
        const DataFileContents contents = parseDataFile(fileWith(lines), options);
        ASSERT_EQ(contents.memos.size(), 1);
        // The expected record never passes through the file parser. Its message and colour differ
        // from the file's, which is why only the caption and the three fields derived from the
        // moment are compared.
        MemoRecord expected = newMemoRecord(now, italian());
        // The text itself decides which setter applies, so this test checks that the reader agrees
        // with momentUnreadable; it does not list which texts are unreadable.
        if (momentUnreadable(QString::fromLatin1(text)))
            expected.setUnreadableMoment(QString::fromLatin1(text));
        else
            expected.setMoment(LeggiDataMemo(QString::fromLatin1(text), now), italian());
        const MemoRecord &memo = contents.memos[0];
        EXPECT_EQ(memo.field(MemoField::Data), expected.field(MemoField::Data));
        EXPECT_EQ(memo.caption, expected.caption);
        EXPECT_EQ(memo.field(MemoField::Ora), expected.field(MemoField::Ora));
        EXPECT_EQ(memo.field(MemoField::Giorno), expected.field(MemoField::Giorno));
    }
}

// A moment that cannot be read is kept exactly as written in every layout, shown as unreadable,
// and written back unchanged by the next save; a readable one is rewritten as the number.
TEST(DataFileReader, UnreadableMomentsAreKeptAsWritten)
{
    const DataFileReadOptions options{italian(), at(2026, 5, 10, 9, 17, 23, 481), 0xFFFFFF};
    // These files stop soon after the moment, most of them right on it, and must still give one
    // Memo. Without a header the date and the time are two lines, joined by a blank in field6. A
    // blank before a hash is dropped, while the blanks around "domani" stay.
    const struct
    {
        const char *name;
        QList<QByteArray> lines;
        const char *field6;
        bool unreadable;
    } cases[] = {
        {"year 10113", {"VORTEKA_LV_19", "1", "###", "1", "10", "3000000"}, "3000000", true},
        {"a word with its blanks", {"VORTEKA_LV_19", "1", "###", "1", "5", "  domani "}, "  domani ", true},
        {"a hash after the writer's blank",
         {"VORTEKA_LV_19", "1", "###", "1", "1", " #46070"},
         "#46070",
         true},
        {"version 13", {"VORTEKA_LV_13", "1", "###", "1", "9", "1e300"}, "1e300", true},
        {"no header", {"1", "3", "31/02/2026", "8.30", "Vecchio"}, "31/02/2026 8.30", true},
        {"readable, rewritten", {"VORTEKA_LV_19", "1", "###", "1", "1", " 46070.5"}, "46070,5", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const DataFileContents read = parseDataFile(fileWith(c.lines), options);
        ASSERT_EQ(read.memos.size(), 1);
        const MemoRecord &memo = read.memos[0];
        EXPECT_EQ(memo.field(MemoField::Data), QString::fromLatin1(c.field6));
        // Compares two booleans, so a readable moment shown as unreadable fails just as the
        // reverse does.
        EXPECT_EQ(memo.caption == unreadableMomentText(), c.unreadable);
        EXPECT_EQ(momentUnreadable(memo), c.unreadable);
        if (c.unreadable) {
            EXPECT_TRUE(memo.field(MemoField::Ora).isEmpty());
            EXPECT_TRUE(memo.field(MemoField::Giorno).isEmpty());
        }
        // Saved and read again: the same text.
        const DataFileContents again = parseDataFile(encodeDataFile(read.memos), options);
        ASSERT_EQ(again.memos.size(), 1);
        EXPECT_EQ(again.memos[0].field(MemoField::Data), memo.field(MemoField::Data));
        EXPECT_EQ(again.memos[0].caption, memo.caption);
    }
}

// Line ends of every kind, a byte-order mark, a Windows-1252 line, a field written after a blank,
// an empty colour, a damaged tail: the bytes read as the decoded lines read.
TEST(DataFileReader, BytesReadAsTheirDecodedLines)
{
    // This colour appears in none of the files, so finding it in a record proves that it came from
    // the options.
    const DataFileReadOptions options{italian(), at(2026, 5, 10, 9, 17, 23, 481), 0xABCDEF};
    QList<QByteArray> memo = memoLines("5", "46070,5");
    memo[3] = "  #non una fine";
    memo[11] = "";
    QList<QByteArray> windows = memoLines("3", "46071,25", kHere.toLatin1());
    // E8 followed by a blank, and EC at the end of the line, are not valid UTF-8, so the line can
    // only be read as Windows-1252.
    windows[3] = "Perch\xE8 cos\xEC";
    QList<QByteArray> body = {"VORTEKA_LV_19", "3", "###"};
    body += memo + windows;
    const QByteArray crlf = fileWith(body);
    const QByteArray mixed =
        fileWith(body.mid(0, 9), "\n") + fileWith(body.mid(9, 9), "\r") + fileWith(body.mid(18), "\r\n");
    const QByteArray older = fileWith({"VORTEKA_LV_13", "2", "###", "1", "9", "46070,5", "Vecchio", "", "",
                                       "0", "0", "0", "", "", "0", "###", "0", "12"});
    const QByteArray headerless =
        fileWith({"1", "25/12/2025", "8.30", "3", "Senza intestazione", "", "", "0", "1", "03/01/26", "x"});
    // Cutting 40 bytes falls between the CR and LF of the second Memo's sixth line: the nine lines
    // after it take 39 bytes, and its own LF is the fortieth.
    const QByteArray cases[] = {
        crlf,
        mixed,
        "\xEF\xBB\xBF" + crlf,
        crlf + "\r\n  \t\r\nresto\r\n", // lines after the list
        crlf.left(crlf.size() - 40),    // broken off inside a Memo
        older,
        headerless,
        QByteArray("\r\n"),
        QByteArray(),
    };
    for (const QByteArray &bytes : cases) {
        SCOPED_TRACE(bytes.left(60).toStdString());
        // The byte route has its mark removed by the caller, while decodeText receives the bytes
        // with the mark still there; both must arrive at the same first line.
        const DataFileContents fromBytes = parseDataFile(withoutByteOrderMark(bytes), options);
        const DataFileContents fromLines = parseDataFile(splitLines(decodeText(bytes)), options);
        expectSameContents(fromBytes, fromLines);
    }
    // Agreement alone would also hold if both routes made the same mistake, so the mixed file is
    // checked against fixed values as well.
    const DataFileContents read = parseDataFile(withoutByteOrderMark(mixed), options);
    ASSERT_EQ(read.memos.size(), 2);
    EXPECT_EQ(read.memos[0].field(MemoField::Messaggio), " #non una fine");
    EXPECT_EQ(read.memos[0].field(MemoField::Colore), QString::number(0xABCDEF));
    EXPECT_EQ(read.memos[1].field(MemoField::Messaggio), QStringLiteral("Perchè così"));
    EXPECT_FALSE(read.complete); // three declared, two read
}

// "next" scans the file instead of loading it: it must name the Memo that loading, catching up,
// sorting and searching the list names, at any moment and whatever the file holds. The station's
// mark carries its machine's tag; a Memo made private under the kept mark alone is still its own.
TEST(DataFileReader, NextDueInFileIsTheLoadedListsNextMemo)
{
    const QString here = stationMarkOf(kHere, QStringLiteral("a1b2c3d4"));
    MemoList list;
    // Three Memos meet at 9:20 on 10 May: this one, the weekly one four weeks after 12 April, and
    // the custom one, 11 steps of 7 minutes after 8:03. Both routes must settle the tie alike.
    list.append(memoAt(MemoKind::Singolo, at(2026, 5, 10, 9, 20), "Singolo"));
    list.append(memoAt(MemoKind::Settimanale, at(2026, 4, 12, 9, 20), "Stesso minuto, dopo nell'elenco"));
    // Day 31 and 29 February are missing from some months and years, so catching up has to choose
    // another day, and both routes must choose the same one.
    list.append(memoAt(MemoKind::Mensile, at(2025, 1, 31, 9, 18), "Fine mese"));
    list.append(memoAt(MemoKind::Annuale, at(2024, 2, 29, 9, 19), "Bisestile"));
    list.append(memoAt(MemoKind::Giornaliero, at(2026, 5, 9, 9, 17), "Ogni giorno"))->enabled = false;
    list.append(memoAt(MemoKind::Giornaliero, at(2026, 5, 9, 9, 18), "Altrui"))
        ->field(MemoField::Proprietario) = "10.0.0.2";
    list.append(memoAt(MemoKind::Giornaliero, at(2026, 5, 9, 9, 19), "Mio"))->field(MemoField::Proprietario) =
        kHere;
    list.append(memoAt(MemoKind::Settimanale, at(2026, 5, 11, 9, 20), "Mio, con la sigla"))
        ->field(MemoField::Proprietario) = here;
    list.append(memoAt(MemoKind::Settimanale, at(2026, 5, 11, 9, 18), "Dell'altro computer"))
        ->field(MemoField::Proprietario) = stationMarkOf(kHere, QStringLiteral("e5f60718"));
    list.append(memoAt(MemoKind::PostIT, at(2026, 5, 10, 9, 17), "Nota"));
    list.append(memoAt(MemoKind::Scaduto, at(2026, 5, 10, 9, 17), "Scaduto"));
    list.append(memoAt(MemoKind::Sconosciuto, at(2026, 5, 10, 9, 21), "Ignoto"));
    list.append(customMemo(at(2026, 5, 10, 8, 3), "7", "0"))->field(MemoField::Messaggio) = "Ogni 7 minuti";
    list.append(customMemo(at(2026, 5, 10, 8, 0), "2", "9"))->field(MemoField::Messaggio) = "Unità ignota";
    list.append(memoAt(MemoKind::Singolo, at(2026, 5, 10, 9, 17), "Questo minuto"));
    // Encoded before the edits below; list stays unchanged from here on, so its fields still give
    // the exact text to look for in the bytes.
    QByteArray bytes = encodeDataFile(list);
    // Moments as other writers put them: another separator, a trailing zero, garbage.
    auto line = [&list](int index) {
        return "\r\n" + list[index].field(MemoField::Data).toLatin1() + "\r\n";
    };
    bytes.replace(line(0), QByteArray(line(0)).replace(',', '.'));
    bytes.replace(line(2), "\r\n" + list[2].field(MemoField::Data).toLatin1() + "0\r\n");
    const QByteArray damaged = bytes + "resto\r\n";
    const QByteArray garbage = QByteArray(bytes).replace(line(3), "\r\nboh\r\n");
    // Proves that the replacement found its line; otherwise the third file would just repeat the
    // first.
    ASSERT_NE(garbage, bytes);

    FakeClock clock(at(2026, 5, 10, 9, 16, 59, 917));
    // Steps add up and the clock is not reset between files. The first search is at 9:16:59.935;
    // 83 ms more puts the next read at 9:17:00.018, across the minute. The second file starts on
    // 13 May.
    const qint64 steps[] = {0, 83, 1999, 57011, 61013, 119003, 3600017, 86400000 * 3 + 7};
    for (const QByteArray &file : {bytes, damaged, garbage}) {
        for (const qint64 step : steps) {
            clock.advanceMs(step);
            // Reading, catching up and searching get three different moments, 7 and 11 ms apart,
            // so a scan that used one in place of another could give a different answer.
            const Moment readAt = clock.now();
            clock.advanceMs(7);
            const Moment catchUpAt = clock.now();
            clock.advanceMs(11);
            const Moment searchAt = clock.now();
            SCOPED_TRACE(searchAt.toString(Qt::ISODateWithMs).toStdString());
            const DataFileReadOptions options{italian(), readAt, 0xFFFFFF};

            DataFileContents contents = parseDataFile(file, options);
            // Catching up moves moments, so sorting must follow it, and the index is good only for
            // the list as sorted here.
            AllineaMemoScaduti(contents.memos, catchUpAt, italian());
            contents.memos.RiordinaMemo();
            const int index = nextDueIndex(contents.memos, searchAt, here);

            bool complete = false;
            const std::optional<MemoRecord> found =
                nextDueInFile(file, options, catchUpAt, searchAt, here, &complete);
            EXPECT_EQ(complete, contents.complete);
            // A negative index means that nothing is due. Stopping on a mismatch also keeps the
            // comparison below from indexing the list with it.
            ASSERT_EQ(found.has_value(), index >= 0);
            // The scan must return the record as it stands after catching up, with its moved
            // moment and caption, not as the file wrote it.
            if (found)
                expectSameRecord(*found, contents.memos[index]);
        }
    }
    // A list that declares zero Memos and holds none has nothing due, yet counts as complete.
    bool complete = true;
    EXPECT_FALSE(nextDueInFile(fileWith({"VORTEKA_LV_19", "0", "###"}),
                               DataFileReadOptions{italian(), clock.now()}, clock.now(), clock.now(), kHere,
                               &complete));
    EXPECT_TRUE(complete);
}
