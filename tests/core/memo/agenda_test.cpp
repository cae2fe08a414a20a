#include "memo/agenda.h"
#include "memo_test_helpers.h"

#include <gtest/gtest.h>

using namespace vorteka;
using vorteka::test::at;
using vorteka::test::customMemo;
using vorteka::test::italian;
using vorteka::test::memoAt;

namespace {

const QString kHere = QStringLiteral("10.0.0.1");
const QChar kMarker(DefaultReturnChar);

class AgendaTest : public ::testing::Test
{
protected:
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
    EXPECT_EQ(weekly.occurrence, test::number(at(2026, 3, 18, 8, 30)));
    EXPECT_EQ(weekly.memo, list.at(1));
    EXPECT_EQ(agenda.lines.at(3).messaggio, "Chiama  Mario");
    EXPECT_EQ(agendaColumnTitles(),
              QStringList({"Data", "Orario", "Giorno", "GG", "Categoria", "Messaggio da Ricordare"}));
}

TEST_F(AgendaTest, ZeroDaysListsTodayAndEveryEarlierSingleMemo)
{
    const Agenda agenda = computeAgenda(list, 0, now, kHere, italian());
    QStringList messages;
    for (const AgendaLine &line : agenda.lines)
        messages << line.messaggio.left(8);
    EXPECT_EQ(messages, QStringList({"Vecchio", "Spesa", "Riunione"}));
    EXPECT_EQ(agenda.caption, "Vorteka : Scadenze del Giorno 18/03/2026");
    EXPECT_TRUE(agendaText(agenda, italian())
                    .contains("\r\nVorteka - Elenco impegni del giorno mercoledì 18 marzo 2026\r\n"));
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
    const Agenda agenda = computeAgenda(list, 1, now, kHere, italian());
    QStringList times;
    for (const AgendaLine &line : agenda.lines)
        times << line.data + " " + line.orario;
    EXPECT_EQ(times,
              QStringList({"Oggi 03:00", "Oggi 09:00", "Oggi 15:00", "Oggi 21:00", "19/03/2026 03:00",
                           "19/03/2026 07:00", "19/03/2026 09:00", "19/03/2026 15:00", "19/03/2026 21:00"}));
}
