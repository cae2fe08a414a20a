/*
 * Checks that the agenda, the list of Memo occurrences up to a number of days ahead, comes out the
 * same by every route tested here. computeAgenda makes it at once, AgendaBuilder a few lines at a
 * time, and AgendaWalk yields bare occurrences that the writers stream as text or JSON. A small
 * fixture is compared with output written by hand; a larger, varied list is compared with a simple
 * routine that gathers and sorts. The last tests change, sort or free the Memo list during or
 * after the work, because agenda lines and walks point at its records.
 */
#include "marking_translator.h"
#include "memo/agenda.h"
#include "memo/recurrence.h"
#include "memo_test_helpers.h"
#include "util/date_format.h"
#include "util/date_number.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace vorteka;
using vorteka::test::at;
using vorteka::test::customMemo;
using vorteka::test::italian;
using vorteka::test::memoAt;

namespace {

// The station the agenda is computed for: a Memo owned by another station is left out, one owned
// by this station is listed.
const QString kHere = QStringLiteral("10.0.0.1");
// Stands for a line break inside a message. In the agenda it becomes one space and the ends are
// trimmed, so two markers in a row leave two spaces, as in "Chiama  Mario".
const QChar kMarker(DefaultReturnChar);

class AgendaTest : public ::testing::Test
{
protected:
    // With seven days from 18 March this gives six lines: the old single Memo, the weekly one on
    // the 18th and the 25th, the meeting, the fortnightly one on the 19th (its next date, 2 April,
    // is too late) and the one without a period.
    AgendaTest()
    {
        add(memoAt(MemoKind::Singolo, at(2026, 3, 10, 9, 0), "Vecchio"));
        add(memoAt(MemoKind::Settimanale, at(2026, 3, 4, 8, 30), "Spesa"));
        MemoRecord *meeting =
            add(memoAt(MemoKind::Singolo, at(2026, 3, 18, 9, 0),
                       "Riunione di reparto con tutti i responsabili di progetto e clienti"));
        meeting->field(MemoField::Categoria) = "Appuntamento";
        add(memoAt(MemoKind::Quindicinale, at(2026, 3, 19, 9, 0),
                   QString(" Chiama") + kMarker + kMarker + "Mario" + kMarker + " "));
        add(memoAt(14, at(2026, 3, 20, 12, 0), "Strano")); // no period: listed once

        // Left out: disabled, expired, PostIT, unknown kind, another station's private Memo.
        add(memoAt(MemoKind::Giornaliero, at(2026, 3, 18, 11, 0), "spento"))->enabled = false;
        add(memoAt(MemoKind::Scaduto, at(2026, 3, 18, 11, 0), "scaduto"));
        add(memoAt(MemoKind::PostIT, at(2026, 3, 18, 11, 0), "nota"));
        add(memoAt(MemoKind::Sconosciuto, at(2026, 3, 18, 11, 0), "ignoto"));
        add(memoAt(MemoKind::Giornaliero, at(2026, 3, 18, 11, 0), "altrui"))->field(MemoField::Proprietario) =
            "10.0.0.2";
        // Beyond the period.
        add(memoAt(MemoKind::Mensile, at(2026, 2, 27, 9, 0), "mensile"));
    }

    // Returns the record held by the list, so a test can still set fields on it after adding it.
    MemoRecord *add(const MemoRecord &memo) { return list.append(memo); }

    const Moment now = at(2026, 3, 18, 10, 0);
    MemoList list;
};

} // namespace

TEST_F(AgendaTest, TextFileListsEveryOccurrenceInTheFixedLayout)
{
    const Agenda agenda = computeAgenda(list, 7, now, kHere, italian());
    EXPECT_EQ(agenda.caption, "Vorteka : Scadenze dal Giorno 18/03/2026 al giorno 25/03/2026");
    EXPECT_EQ(agenda.status, "6 Impegni visualizzati");
    const QString rule = QString(94, '-');
    // The GG column counts whole days from now, 18 March 10:00, in either direction: 10 March
    // 09:00 is 8 days and an hour away and gives 8; 25 March 08:30 is six days and 22.5 hours away
    // and gives 6; 19 March 09:00 gives 0. Texts too long for their column are cut, so
    // "Appuntamento" loses two letters.
    const QStringList expected = {
        rule,
        "Vorteka - Elenco impegni dal giorno 18/03/2026 al giorno 25/03/2026",
        rule,
        "Data       Ora   Giorno     Periodicità  GG   Categoria  Impegno",
        "---------- ----- ---------- ------------ ---- ---------- --------------------------------------",
        "10/03/2026 09:00 martedì    Singolo      8    Memo       Vecchio                                    "
        "            ",
        "      Oggi 08:30 mercoledì  Settimanale  0    Memo       Spesa                                      "
        "            ",
        "      Oggi 09:00 mercoledì  Singolo      0    Appuntamen Riunione di reparto con tutti i "
        "responsabili di progett",
        "19/03/2026 09:00 giovedì    Quindicinale 0    Memo       Chiama  Mario                              "
        "            ",
        "20/03/2026 12:00 venerdì                 2    Memo       Strano                                     "
        "            ",
        "25/03/2026 08:30 mercoledì  Settimanale  6    Memo       Spesa                                      "
        "            ",
        rule,
    };
    EXPECT_EQ(agendaText(agenda, italian()), expected.join("\r\n") + "\r\n");
}

TEST_F(AgendaTest, WindowLinesCarryTheirMemoAndSortValue)
{
    const Agenda agenda = computeAgenda(list, 7, now, kHere, italian());
    ASSERT_EQ(agenda.lines.size(), 6);
    const AgendaLine &weekly = agenda.lines.at(1);
    EXPECT_EQ(weekly.data, "Oggi");
    EXPECT_EQ(weekly.kind, MemoKind::Settimanale);
    // The moment of this occurrence, 18 March, not the Memo's own start date of 4 March. Lines are
    // sorted by it.
    EXPECT_EQ(weekly.occurrence, test::number(at(2026, 3, 18, 8, 30)));
    // Compares addresses: the line must point at the list's own record, not at a copy.
    EXPECT_EQ(weekly.memo, list.at(1));
    EXPECT_EQ(agenda.lines.at(3).messaggio, "Chiama  Mario");
    // The window has six columns; the period column belongs to the text file only.
    EXPECT_EQ(agendaColumnTitles(),
              QStringList({"Data", "Orario", "Giorno", "GG", "Categoria", "Messaggio da Ricordare"}));
}

TEST_F(AgendaTest, ZeroDaysListsTodayAndEveryEarlierSingleMemo)
{
    const Agenda agenda = computeAgenda(list, 0, now, kHere, italian());
    QStringList messages;
    for (const AgendaLine &line : agenda.lines)
        messages << line.messaggio.left(8);
    // A single Memo from the past stays listed however short the period is, while recurring ones
    // start from today.
    EXPECT_EQ(messages, QStringList({"Vecchio", "Spesa", "Riunione"}));
    EXPECT_EQ(agenda.caption, "Vorteka : Scadenze del Giorno 18/03/2026");
    EXPECT_TRUE(agendaText(agenda, italian())
                    .contains("\r\nVorteka - Elenco impegni del giorno mercoledì 18 marzo 2026\r\n"));
}

TEST_F(AgendaTest, TheWindowIsTranslatedWhileGiornalieroTxtAndJsonKeepTheirItalianWords)
{
    // Puts "EN " before translated texts of these two contexts, so a text that went through
    // translation can be told from a fixed one.
    const vorteka::test::MarkingTranslator translator{"Agenda", "MemoKinds"};
    const Agenda agenda = computeAgenda(list, 7, now, kHere, italian());
    ASSERT_EQ(agenda.lines.size(), 6);
    EXPECT_EQ(agenda.lines.at(1).data, "EN Oggi");
    EXPECT_EQ(agenda.caption, "EN Vorteka : Scadenze dal Giorno 18/03/2026 al giorno 25/03/2026");
    EXPECT_EQ(agenda.status, "EN 6 Impegni visualizzati");
    EXPECT_EQ(agendaColumnTitles().first(), "EN Data");
    EXPECT_EQ(NomiTipo(MemoKind::Settimanale), "EN Settimanale");

    const QString text = agendaText(agenda, italian());
    // The agenda passed in holds "EN Oggi" in its lines, so the text output must form the word
    // itself instead of copying what the window shows.
    EXPECT_FALSE(text.contains("EN ")) << text.toStdString();
    EXPECT_TRUE(text.contains("\r\n      Oggi 08:30 mercoledì  Settimanale  0    Memo       Spesa"));
    AgendaWalk walk(list, 7, now, kHere);
    QByteArray streamed;
    writeAgendaText(walk, now, italian(), kMarker, [&](const QByteArray &block) { streamed += block; });
    EXPECT_EQ(QString::fromUtf8(streamed), text);

    // Writing reads a walk through to its end, so the JSON output needs one of its own.
    AgendaWalk jsonWalk(list, 7, now, kHere);
    AgendaLineTexts texts(jsonWalk, now, italian(), kMarker);
    QByteArray json;
    writeAgendaJson(jsonWalk, texts, [&](const QByteArray &block) { json += block; });
    const QJsonArray lines = QJsonDocument::fromJson(json).array();
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.at(1).toObject().value("date").toString(), "Oggi");
    EXPECT_EQ(lines.at(0).toObject().value("date").toString(), "10/03/2026");
}

TEST(Agenda, EmptyAndFastRecurringMemo)
{
    MemoList list;
    const Moment now = at(2026, 3, 18, 10, 0);
    EXPECT_EQ(computeAgenda(list, 30, now, kHere, italian()).status, "Nessun Impegno visualizzato");

    // Every 6 hours from years ago: caught up without walking the years, then every occurrence
    // from today to the end (earlier hours of today included).
    list.append(customMemo(at(2016, 1, 1, 3, 0), "6", "1"));
    // A custom unit that is not minutes, hours or days has no period: one line, no endless loop.
    list.append(customMemo(at(2026, 3, 19, 7, 0), "1", "9"));
    // One day ahead covers today and tomorrow in full. Six-hour steps from 03:00 fall on 03, 09,
    // 15 and 21, four a day, and the Memo with the unknown unit adds one: nine lines. 03:00 and
    // 09:00 today are listed although it is already 10:00.
    const Agenda agenda = computeAgenda(list, 1, now, kHere, italian());
    QStringList times;
    for (const AgendaLine &line : agenda.lines)
        times << line.data + " " + line.orario;
    EXPECT_EQ(times,
              QStringList({"Oggi 03:00", "Oggi 09:00", "Oggi 15:00", "Oggi 21:00", "19/03/2026 03:00",
                           "19/03/2026 07:00", "19/03/2026 09:00", "19/03/2026 15:00", "19/03/2026 21:00"}));
}

namespace {

// The agenda as it was built before the lines were streamed: every line gathered, then sorted.
// Kept here as the measure the streamed output must match byte for byte.
QString referenceAgendaText(const MemoList &list, int days, const Moment &now, const QString &mark,
                            QList<AgendaLine> *linesOut = nullptr)
{
    constexpr qint64 kDay = 86400000;
    const LocaleFormats &formats = italian();
    // Cuts first and pads afterwards, so a column has exactly its width whatever the length of the
    // text.
    auto column = [](const QString &text, int width, bool left) {
        return left ? text.left(width).leftJustified(width, ' ')
                    : text.left(width).rightJustified(width, ' ');
    };
    const QDate todayDate = now.date();
    const QDate endDate = todayDate.addDays(days);
    // Limits are compared as day numbers, not moments, so an occurrence late on the last day still
    // counts.
    const qint64 today = dayNumberOf(todayDate);
    const qint64 endDay = dayNumberOf(endDate);
    QList<AgendaLine> lines;
    auto addLine = [&](const MemoRecord &memo, double occurrence, const QString &message) {
        const qint64 ms = msFromDateNumber(occurrence);
        const Moment moment = momentFromMs(ms);
        AgendaLine line;
        line.kind = memo.kind;
        line.occurrence = occurrence;
        line.data = dayOfMs(ms) == today ? QStringLiteral("Oggi") : formatShortDate(moment.date(), formats);
        line.orario = formatShortTime(moment.time(), formats);
        line.giorno = formats.dayName(moment.date(), true);
        // The absolute difference makes past and future count alike, and the integer division
        // drops the part of a day left over.
        line.gg = QString::number(std::llabs(ms - msFromMoment(now)) / kDay);
        line.categoria = memo.field(MemoField::Categoria);
        line.messaggio = message;
        line.memo = &memo;
        lines.append(line);
    };
    for (const MemoRecord &memo : list) {
        if (!memo.enabled || memo.kind == MemoKind::Scaduto || memo.kind == MemoKind::PostIT ||
            memo.kind == MemoKind::Sconosciuto || PrivatoAltrui(memo, mark))
            continue;
        // A date that cannot be read counts as date number 0 instead of dropping the Memo.
        double occurrence = parseDateNumber(memo.field(MemoField::Data)).value_or(0.0);
        const QString message = singleLineMessage(memo.field(MemoField::Messaggio), kMarker);
        // These give one line at most, and there is no lower limit: a single Memo of years ago is
        // still listed.
        if (memo.kind == MemoKind::Singolo || !periodOf(memo).hasPeriod()) {
            if (dayOfMs(msFromDateNumber(occurrence)) <= endDay)
                addLine(memo, occurrence, message);
            continue;
        }
        // Jumps to the first occurrence from midnight today, so a Memo that repeats every few
        // hours since 2020 need not be stepped through one by one.
        occurrence = firstOccurrenceFrom(memo, occurrence, today * kDay);
        while (dayOfMs(msFromDateNumber(occurrence)) <= endDay) {
            addLine(memo, occurrence, message);
            const double next = stepOccurrence(memo, occurrence, 1);
            // A step that does not move forward would keep the loop running for ever.
            if (next <= occurrence)
                break;
            occurrence = next;
        }
    }
    // Must be a stable sort: occurrences at the same moment keep the order of their Memo in the
    // list, and the streamed output is held to that order.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const AgendaLine &a, const AgendaLine &b) { return a.occurrence < b.occurrence; });
    if (linesOut)
        *linesOut = lines;

    const QString rule(94, '-');
    QString out = rule + "\r\n";
    // With zero days the heading names one day, written as a long date with its weekday; otherwise
    // it gives two short dates.
    out += days > 0 ? "Vorteka - Elenco impegni dal giorno " + formatShortDate(todayDate, formats) +
                          " al giorno " + formatShortDate(endDate, formats)
                    : "Vorteka - Elenco impegni del giorno " +
                          formatDateTime("dddddd", makeMoment(todayDate), formats);
    out += "\r\n" + rule + "\r\n";
    out += QStringLiteral("Data       Ora   Giorno     Periodicità  GG   Categoria  Impegno\r\n");
    out +=
        "---------- ----- ---------- ------------ ---- ---------- --------------------------------------\r\n";
    // Date and time are right-aligned, so "Oggi" gets six spaces before it; the other columns are
    // left-aligned.
    for (const AgendaLine &line : lines) {
        out += column(line.data, 10, false) + ' ' + column(line.orario, 5, false) + ' ' +
               column(line.giorno, 10, true) + ' ' + column(NomiTipo(line.kind), 12, true) + ' ' +
               column(line.gg, 4, true) + ' ' + column(line.categoria, 10, true) + ' ' +
               column(line.messaggio, 55, true) + "\r\n";
    }
    return out + rule + "\r\n";
}

// Every field of a line, to compare lines whole.
QString describe(const AgendaLine &l)
{
    // Seventeen significant digits tell any two different doubles apart. The Memo is written as an
    // address and not followed, so a line can be described even after its record has been freed.
    return QStringList{l.data,
                       l.orario,
                       l.giorno,
                       l.gg,
                       l.categoria,
                       l.messaggio,
                       QString::number(l.kind),
                       QString::number(l.occurrence, 'g', 17),
                       QString::number(reinterpret_cast<quintptr>(l.memo), 16)}
        .join(QLatin1Char('|'));
}

// Every kind, month ends that clamp, 29 February, Memo at the same moment, texts cut inside a
// character pair, accents, markers, and the Memo the agenda leaves out.
MemoList variedList()
{
    MemoList list;
    auto add = [&list](int kind, const Moment &moment, const QString &message) {
        return list.append(memoAt(kind, moment, message));
    };
    // Kind 17 comes below with its own steps: without them it would repeat every minute.
    for (int kind = 0; kind <= MemoKind::PostIT; ++kind)
        if (kind != MemoKind::Personalizzato)
            add(kind, at(2025, 11, 30, 7 + kind % 5, kind * 7 % 60), QStringLiteral("Tipo %1").arg(kind));
    add(MemoKind::Mensile, at(2025, 1, 31, 9, 0), "Fine mese");
    add(MemoKind::Bimestrale, at(2025, 12, 31, 18, 30), "Bimestre lungo");
    add(MemoKind::Trimestrale, at(2025, 5, 31, 8, 0), "Trimestre");
    add(MemoKind::Annuale, at(2024, 2, 29, 12, 0), "Bisestile");
    add(MemoKind::Quadriennale, at(2024, 2, 29, 12, 0), "Ogni quattro anni");
    add(MemoKind::Semestrale, at(2025, 8, 31, 23, 59), "Semestre");
    // Two Memo at one moment: list order decides.
    add(MemoKind::Settimanale, at(2026, 1, 2, 10, 0), "Primo");
    // Daily at 10:00 meets the weekly Memo above every Friday, for example on 30 January 2026, the
    // first day of several cases below.
    add(MemoKind::Giornaliero, at(2025, 6, 1, 10, 0), "Secondo");
    // Steps of 45 minutes from 23:50 cross midnight at once, and the seven-hour steps that follow
    // do not divide a day, so their times shift from one day to the next.
    list.append(customMemo(at(2026, 1, 29, 23, 50), "45", "0"))->field(MemoField::Messaggio) = "Minuti";
    list.append(customMemo(at(2020, 3, 1, 1, 0), "7", "1"))->field(MemoField::Messaggio) = "Ore";
    list.append(customMemo(at(2025, 12, 1, 6, 15), "3", "2"))->field(MemoField::Messaggio) = "Giorni";
    list.append(customMemo(at(2026, 2, 3, 6, 15), "3", "9"))->field(MemoField::Messaggio) = "Unità ignota";
    add(MemoKind::Singolo, at(2019, 5, 5, 5, 5), "Molto vecchio");
    // Lies past the end for the cases that start in January 2026, inside the period that starts in
    // February 2027, and in the past for the one that starts in 2028.
    add(MemoKind::Singolo, at(2027, 6, 1, 9, 0), "Oltre la fine dell'anno");
    MemoRecord *longText = add(MemoKind::Settimanale, at(2026, 1, 5, 11, 11),
                               QString(" Città") + kMarker + kMarker +
                                   "più di cinquantacinque lettere, "
                                   "davvero lunghissimo: " +
                                   QString::fromUtf8("\xF0\x9F\x93\x85") + " fine ");
    // Fifteen characters in a column of ten: the text file shows "Attività l" while JSON keeps the
    // whole word. The accent takes two bytes in UTF-8, so the width has to be counted in
    // characters.
    longText->field(MemoField::Categoria) = QStringLiteral("Attività lunghe");
    add(MemoKind::Giornaliero, at(2026, 1, 1, 8, 0), "spento")->enabled = false;
    add(MemoKind::Giornaliero, at(2026, 1, 1, 8, 0), "altrui")->field(MemoField::Proprietario) = "10.0.0.2";
    add(MemoKind::Giornaliero, at(2026, 1, 1, 8, 0), "mio")->field(MemoField::Proprietario) = kHere;
    add(MemoKind::Sconosciuto, at(2026, 1, 31, 8, 0), "ignoto");
    add(15, at(2026, 2, 1, 8, 0), "senza periodo");
    return list;
}

} // namespace

TEST(AgendaStream, MatchesTheRoutineThatGatheredAndSortedEveryLine)
{
    const MemoList list = variedList();
    // The starting points are chosen for their edges: the day before a month ends, the last
    // millisecond of a day, and 29 February. The periods run from today alone to more than a year.
    const struct
    {
        Moment now;
        int days;
    } cases[] = {
        {at(2026, 1, 30, 13, 47, 12, 345), 0},   {at(2026, 1, 30, 13, 47, 12, 345), 1},
        {at(2026, 1, 30, 13, 47, 12, 345), 31},  {at(2026, 1, 30, 13, 47, 12, 345), 366},
        {at(2027, 2, 28, 23, 59, 59, 999), 366}, {at(2028, 2, 29, 0, 0, 0, 7), 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.now.toString(Qt::ISODateWithMs).toStdString() + " +" + std::to_string(c.days));
        QList<AgendaLine> lines;
        const QString expected = referenceAgendaText(list, c.days, c.now, kHere, &lines);

        // Small blocks: lines cross block boundaries.
        AgendaWalk walk(list, c.days, c.now, kHere);
        QByteArray streamed;
        int blocks = 0;
        // The last argument, 333, limits the block size. Blocks are joined before comparing, since
        // a block need not end where a line does.
        writeAgendaText(
            walk, c.now, italian(), kMarker,
            [&](const QByteArray &block) {
                streamed += block;
                ++blocks;
            },
            333);
        EXPECT_EQ(streamed, expected.toUtf8());
        // Shows that the long outputs really arrived in several blocks; for short ones a single
        // block is enough.
        EXPECT_GT(blocks, c.days > 30 ? 2 : 0);

        const Agenda agenda = computeAgenda(list, c.days, c.now, kHere, italian());
        EXPECT_EQ(agendaText(agenda, italian()), expected);
        // The window's lines, their texts made as they are asked for, equal the lines made whole.
        ASSERT_EQ(agenda.lines.size(), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_EQ(describe(agenda.lines.at(i)), describe(lines.at(i))) << i;

        // QJsonObject keeps its keys sorted, so the order written here does not matter. The
        // streaming writer has to produce that sorted order itself, category first and weekday
        // last, for the bytes to match.
        QJsonArray array;
        for (const AgendaLine &line : lines)
            array.append(QJsonObject{{"date", line.data},
                                     {"time", line.orario},
                                     {"weekday", line.giorno},
                                     {"days", line.gg},
                                     {"category", line.categoria},
                                     {"message", line.messaggio},
                                     {"kind", line.kind},
                                     {"moment", line.occurrence}});
        AgendaWalk jsonWalk(list, c.days, c.now, kHere);
        // Makes the texts for the occurrences of this same walk, so the two belong together and
        // are passed to the writer as a pair.
        AgendaLineTexts texts(jsonWalk, c.now, italian(), kMarker);
        QByteArray json;
        writeAgendaJson(jsonWalk, texts, [&](const QByteArray &block) { json += block; });
        EXPECT_EQ(json, QJsonDocument(array).toJson(QJsonDocument::Indented));
    }
}

// The window's agenda is made a few lines at a time; however the calls cut it, it ends as the
// whole agenda does, and its caption and status wait for the last line.
TEST(AgendaStream, BuiltInSlicesEqualsTheWholeAgenda)
{
    const MemoList list = variedList();
    const Moment now = at(2026, 1, 30, 13, 47, 12, 345);
    for (const int days : {0, 31, 366}) {
        const Agenda whole = computeAgenda(list, days, now, kHere, italian());
        ASSERT_FALSE(whole.lines.isEmpty());
        // One line per call, a small odd number, and a slice large enough to finish a short agenda
        // in few calls.
        for (const qsizetype slice : {1, 7, 133}) {
            SCOPED_TRACE(std::to_string(days) + " days, slices of " + std::to_string(slice));
            AgendaBuilder builder(list, days, now, kHere, italian());
            int calls = 0;
            // addLines returns true once the agenda is complete. Until then the status stays
            // empty, because the number of lines is not known yet.
            while (!builder.addLines(slice)) {
                // Ends the test if the builder stops making progress, instead of looping for ever.
                ASSERT_LT(++calls, 100000);
                EXPECT_TRUE(builder.agenda().status.isEmpty());
                EXPECT_LE(builder.agenda().lines.size(), whole.lines.size());
            }
            EXPECT_FALSE(builder.stale());
            const Agenda &agenda = builder.agenda();
            EXPECT_EQ(agendaText(agenda, italian()), agendaText(whole, italian()));
            ASSERT_EQ(agenda.lines.size(), whole.lines.size());
            for (qsizetype i = 0; i < agenda.lines.size(); ++i) {
                // Both agendas were made from the same list, so equal lines must point at the same
                // record.
                EXPECT_EQ(agenda.lines.at(i).memo, whole.lines.at(i).memo) << i;
                EXPECT_EQ(agenda.lines.at(i).data, whole.lines.at(i).data) << i;
            }
            EXPECT_EQ(agenda.caption, whole.caption);
            EXPECT_EQ(agenda.status, whole.status);
        }
    }
}

// The agenda keeps its lines' texts: a Memo changed or deleted once its lines were made leaves them
// as they were (a text read from the record later would show the change, or read freed memory).
TEST(AgendaStream, LinesKeepTheirTextsOnceTheirMemoChangesOrGoes)
{
    // Held by pointer so that the whole list, records included, can be destroyed and replaced
    // while the agenda lives on.
    auto list = std::make_unique<MemoList>(variedList());
    const Moment now = at(2026, 1, 30, 13, 47, 12, 345);
    for (const int days : {0, 31}) {
        SCOPED_TRACE(days);
        AgendaBuilder builder(*list, days, now, kHere, italian());
        // Makes all the lines in one go; take then hands over the agenda, which is used below
        // without the builder.
        builder.finish();
        const Agenda agenda = builder.take();
        ASSERT_FALSE(agenda.lines.isEmpty());
        QStringList before;
        for (const AgendaLine &line : agenda.lines)
            before << describe(line);
        const QString text = agendaText(agenda, italian());

        // Changes the records in place, without adding or removing any, so the lines' pointers
        // stay valid and only their copied contents are tested.
        for (int i = 0; i < list->size(); ++i) {
            MemoRecord *memo = list->at(i);
            memo->kind = MemoKind::Annuale;
            memo->field(MemoField::Categoria) = QStringLiteral("Cambiata");
            memo->field(MemoField::Messaggio) = QStringLiteral("Cambiato");
        }
        QStringList after;
        for (const AgendaLine &line : agenda.lines)
            after << describe(line);
        EXPECT_EQ(after, before);
        list = std::make_unique<MemoList>(variedList()); // the records the lines came from are freed
        after.clear();
        for (const AgendaLine &line : agenda.lines)
            after << describe(line);
        EXPECT_EQ(after, before);
        // The text file also shows the period's name, so the line must have kept its kind too, not
        // just the texts of the window.
        EXPECT_EQ(agendaText(agenda, italian()), text);
    }
}

// A walk that takes its Memo in batches keeps the records it started with: sorting the list
// between batches neither repeats nor skips one.
TEST(AgendaStream, DeferredWalkKeepsItsMemoAcrossASort)
{
    MemoList list = variedList();
    const Moment now = at(2026, 1, 30, 13, 47, 12, 345);
    AgendaWalk whole(list, 60, now, kHere);
    // A deferred walk takes no Memo when it is constructed; prepare has to be called until it
    // returns true before occurrences are read.
    AgendaWalk deferred(list, 60, now, kHere, AgendaWalk::Deferred{});
    EXPECT_FALSE(deferred.prepare(3));
    // Sorts after the first batch of three. A walk that went on by position in the list would now
    // meet some Memo twice and miss others.
    list.RiordinaMemo();
    while (!deferred.prepare(5)) {
    }
    EXPECT_EQ(deferred.slotCount(), whole.slotCount());
    AgendaOccurrence a;
    AgendaOccurrence b;
    int count = 0;
    // Reads both walks in step, so the first difference is reported with its position.
    while (whole.next(a)) {
        ASSERT_TRUE(deferred.next(b)) << count;
        EXPECT_EQ(b.memo, a.memo) << count;
        EXPECT_EQ(b.occurrence, a.occurrence) << count;
        ++count;
    }
    // Without this check, extra occurrences at the end of the deferred walk would go unnoticed.
    EXPECT_FALSE(deferred.next(b));
    // Guards against a comparison of next to nothing: one daily Memo alone gives 61 occurrences,
    // from today up to and including the sixtieth day ahead.
    EXPECT_GT(count, 60);
    // The hint may be too high but must not be lower than the real number of occurrences.
    EXPECT_GE(deferred.sizeHint(), count);
}

// A Memo removed, added or the whole list reloaded while the agenda is being made: the builder
// stops before reading a record that may be gone, and says so.
TEST(AgendaStream, BuilderStopsOnceTheListChanges)
{
    const Moment now = at(2026, 1, 30, 13, 47, 12, 345);
    const struct
    {
        const char *name;
        // Applied between two calls of addLines. Adding a Memo counts as a change just as removing
        // one does, although it takes no record away.
        std::function<void(MemoList &)> change;
    } cases[] = {
        {"removed", [](MemoList &list) { list.removeAt(list.size() - 1); }},
        {"added",
         [](MemoList &list) { list.append(memoAt(MemoKind::Giornaliero, at(2026, 1, 1, 8, 0), "n")); }},
        {"reloaded", [](MemoList &list) { list = variedList(); }},
        {"cleared", [](MemoList &list) { list.clear(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MemoList list = variedList();
        AgendaBuilder builder(list, 366, now, kHere, italian());
        // Five lines are far from the end of a 366-day agenda, so the builder is surely in the
        // middle of its work when the list changes.
        EXPECT_FALSE(builder.addLines(5));
        const qsizetype made = builder.agenda().lines.size();
        EXPECT_EQ(made, 5);
        c.change(list);
        EXPECT_TRUE(builder.stale());
        // A stale builder keeps returning false, just like one with more to do. A caller that
        // loops until addLines returns true must therefore check stale() as well, or it would
        // never stop.
        EXPECT_FALSE(builder.addLines(1000));
        // finish has to return on a stale builder instead of waiting for completion, and must add
        // no lines.
        builder.finish();
        EXPECT_EQ(builder.agenda().lines.size(), made);
        EXPECT_FALSE(builder.isComplete());
        // An empty status marks the agenda as unfinished; the five lines already made remain, but
        // no total is given for them.
        EXPECT_TRUE(builder.agenda().status.isEmpty());
    }
}
