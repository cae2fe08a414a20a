#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "memo_test_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace vorteka;
using vorteka::test::at;
using vorteka::test::italian;
using vorteka::test::memoAt;

TEST(MemoRecord, NewRowHasTheDocumentedDefaultsAndDateTexts)
{
    MemoList list;
    MemoRecord *memo = list.NuovaRigaMemo(at(2008, 3, 1, 12, 0), italian());
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->enabled);
    EXPECT_EQ(memo->kind, MemoKind::Scaduto);
    EXPECT_EQ(memo->caption, "01/03/2008");
    EXPECT_EQ(memo->field(MemoField::Ora), "12:00");
    EXPECT_EQ(memo->field(MemoField::Giorno).toLower(), QStringLiteral("sabato"));
    EXPECT_EQ(memo->field(MemoField::Data), "39508,5");
    EXPECT_EQ(memo->field(MemoField::Messaggio), "-");
    EXPECT_EQ(memo->field(MemoField::Opzioni), "0");
    EXPECT_EQ(memo->field(MemoField::Sinistra), "0");
    EXPECT_EQ(memo->field(MemoField::Alto), "0");
    EXPECT_EQ(memo->field(MemoField::Proprietario), "0");
    EXPECT_EQ(memo->field(MemoField::Categoria), "Memo");
    for (int f : {3, 4, 9, 10, 11, 14})
        EXPECT_TRUE(memo->field(f).isEmpty()) << f;
    EXPECT_EQ(memo->number(), -1);
    EXPECT_FALSE(memo->hasWindow());
}

// An unreadable text is never the current moment (which would fire its Memo at once): it reads
// after every moment a Memo may hold, and its date text says it cannot be read.
TEST(MemoRecord, LeggiDataMemoReadsEitherSeparatorAndFallsBackAsDocumented)
{
    const Moment now = at(2026, 5, 4, 10, 30, 0, 217);
    const double never = kUnreadableMomentNumber;
    const struct
    {
        const char *text;
        double expected;
    } cases[] =
        {
            {"39508,5", 39508.5},
            {"39508.5", 39508.5},
            {"  39508,5 ", 39508.5},
            {"39508", 39508.0},
            {"", 0.0},
            {"   ", 0.0},
            {"abc", never},
            {"39508,5,1", never},
            {"1e300", never},   // beyond the calendar: read as unreadable, not as a far moment
            {"3000000", never}, // the year 10113
            {"2958466", never}, // 01/01/10000 itself is no moment a Memo may hold
        };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_DOUBLE_EQ(LeggiDataMemo(text, now), c.expected) << c.text;
        EXPECT_EQ(momentUnreadable(text), c.expected == never) << c.text;
        MemoRecord memo = newMemoRecord(now, italian());
        memo.field(MemoField::Data) = text;
        EXPECT_DOUBLE_EQ(sortKeyOf(memo), c.expected) << c.text;
        memo.refreshDateTexts(now, italian());
        EXPECT_EQ(memo.caption == unreadableMomentText(), c.expected == never) << c.text;
        EXPECT_EQ(memo.field(MemoField::Data), text) << c.text;
    }
}

TEST(MemoRecord, TypedReadersUseTheirDefaults)
{
    MemoRecord memo;
    const struct
    {
        const char *text;
        int options, quantity, unit, colour, number;
    } cases[] = {
        {"", 0, 1, 0, 0xABCDEF, -1},   {"x", 0, 1, 0, 0xABCDEF, -1}, {"0", 0, 1, 0, 0, 0},
        {"-3", -3, 1, 0xFFFD, -3, -3}, {"5", 5, 5, 5, 5, 5},         {"65537", 65537, 65537, 1, 65537, 65537},
    };
    for (const auto &c : cases) {
        for (int f : {MemoField::Opzioni, MemoField::Quantita, MemoField::Unita, MemoField::Colore,
                      MemoField::Numero})
            memo.field(f) = QString::fromUtf8(c.text);
        EXPECT_EQ(memo.options(), c.options) << c.text;
        EXPECT_EQ(memo.quantity(), c.quantity) << c.text;
        EXPECT_EQ(memo.unit(), c.unit) << c.text;
        EXPECT_EQ(memo.colour(0xABCDEF), c.colour) << c.text;
        EXPECT_EQ(memo.number(), c.number) << c.text;
    }
}

TEST(MemoRecord, KindNamesAndPriorities)
{
    EXPECT_EQ(NomiTipo(MemoKind::Personalizzato), "Personalizzato");
    EXPECT_EQ(NomiTipoPlurale(MemoKind::Personalizzato), "Personali");
    EXPECT_EQ(NomiTipo(MemoKind::Festivo), "Festivo");
    EXPECT_EQ(NomiTipoPlurale(MemoKind::TuttiIMemo), "Tutti i Memo");
    for (int unused : {14, 15, 16, 20, 21, 22, -1, 24})
        EXPECT_TRUE(NomiTipo(unused).isEmpty()) << unused;
    for (int k = 0; k <= 18; ++k)
        EXPECT_EQ(kindFromFile(k), k);
    for (int k : {-1, 19, 20, 25, 1000})
        EXPECT_EQ(kindFromFile(k), MemoKind::Sconosciuto) << k;
    const struct
    {
        int options, priority;
    } priorities[] = {{64, 1}, {128 | 4, 2}, {256 | 1, 3}, {64 | 128, 0}, {0, 0}, {448, 0}};
    for (const auto &p : priorities)
        EXPECT_EQ(postItPriority(p.options), p.priority) << p.options;
}

// A station's mark is its kept mark with a tag of the machine and the user; a Memo made private
// under the kept mark alone (before the tag) stays this station's, while another computer with the
// same kept mark (one home folder shared by two machines) is another station.
TEST(MemoRecord, PrivatoAltruiTellsOnlyOtherStations)
{
    MemoRecord memo;
    const QString plain = QStringLiteral("192.168.1.10");
    const QString tagged = stationMarkOf(plain, QStringLiteral("a1b2c3d4"));
    const struct
    {
        const QString &here;
        const char *owner;
        bool other;
    } cases[] = {
        {plain, "0", false},
        {plain, "192.168.1.10", false},
        {plain, "192.168.1.11", true},
        {plain, "", true},
        {plain, "192.168.1.10~a1b2c3d4", true},
        {tagged, "0", false},
        {tagged, "192.168.1.10~a1b2c3d4", false},
        {tagged, "192.168.1.10", false},
        {tagged, "192.168.1.10~e5f60718", true},
        {tagged, "192.168.1.1", true},
        {tagged, "192.168.1.100", true},
        {tagged, "a1b2c3d4", true},
        {tagged, "", true},
    };
    for (const auto &c : cases) {
        memo.field(MemoField::Proprietario) = QString::fromUtf8(c.owner);
        EXPECT_EQ(PrivatoAltrui(memo, c.here), c.other) << c.owner << " at " << c.here.toStdString();
        EXPECT_EQ(isOwnMark(memo.field(MemoField::Proprietario), c.here),
                  !c.other && memo.field(MemoField::Proprietario) != QLatin1String("0"))
            << c.owner << " at " << c.here.toStdString();
    }
    EXPECT_EQ(keptMarkOf(tagged), plain);
    EXPECT_EQ(keptMarkOf(plain), plain);
}

TEST(MemoMessage, LineBreaksAreStoredAsMarkerPairsAndShownBack)
{
    const QChar m(DefaultReturnChar);
    const QString pair = QString(m) + m;
    const struct
    {
        QString text, stored, shown;
    } cases[] = {
        {"riga1\r\nriga2", "riga1" + pair + "riga2", "riga1\nriga2"},
        {"riga1\nriga2", "riga1" + pair + "riga2", "riga1\nriga2"}, // a Linux break is a pair too
        {"a\rb", "a" + pair + "b", "a\nb"},
        {"  \tciao\r\n\r\n  ", "ciao", "ciao"}, // breaks and blanks at the ends are dropped
        {"a\n\nb", "a" + pair + pair + "b", "a\n\nb"},
        {"25°C", "25°C", "25°C"}, // a lone marker is a visible character
    };
    for (const auto &c : cases) {
        EXPECT_EQ(storedMessage(c.text), c.stored) << c.text.toStdString();
        EXPECT_EQ(displayMessage(c.stored), c.shown) << c.text.toStdString();
    }
    // Another marker from the settings.
    EXPECT_EQ(storedMessage("a\nb", QChar('|')), "a||b");
    EXPECT_EQ(singleLineMessage(" a" + pair + "b" + m + " "), "a  b");
}

TEST(MemoRecord, SetMomentRewritesTheDisplayCopiesAndField6)
{
    MemoRecord memo = memoAt(MemoKind::Singolo, at(2026, 1, 1, 9, 0));
    memo.field(MemoField::Messaggio) = "testo";
    memo.setMoment(at(2026, 12, 25, 23, 59), italian());
    EXPECT_EQ(memo.caption, "25/12/2026");
    EXPECT_EQ(memo.field(MemoField::Ora), "23:59");
    EXPECT_EQ(memo.field(MemoField::Giorno).toLower(), QStringLiteral("venerdì"));
    EXPECT_EQ(test::momentOf(memo), at(2026, 12, 25, 23, 59));
    EXPECT_EQ(memo.field(MemoField::Messaggio), "testo");
}

// Empty field 6 is 30/12/1899 and sorts first; an unreadable one sorts after every readable Memo,
// in list order, where no search for the next due Memo stops at it.
TEST(MemoList, SortIsStableByField6WithUnreadableLast)
{
    MemoList list;
    auto add = [&](const QString &date, const QString &message) {
        MemoRecord memo;
        memo.field(MemoField::Data) = date;
        memo.field(MemoField::Messaggio) = message;
        list.append(memo);
    };
    add("46000,5", "late-a");
    add("45000", "early");
    add("garbage", "bad");
    add("46000.5", "late-b"); // same moment, other separator
    add("", "empty");
    add("3000000", "absurd"); // the year 10113
    add("46000,5", "late-c");
    MemoRecord *early = list.at(1);
    list.RiordinaMemo();
    QStringList order;
    for (const MemoRecord &memo : list)
        order << memo.field(MemoField::Messaggio);
    EXPECT_EQ(order, QStringList({"empty", "early", "late-a", "late-b", "late-c", "bad", "absurd"}));
    EXPECT_EQ(list.indexOf(early), 1); // records keep their address through a sort
}

// The sort merges the runs a list already holds in order: whatever their number and length, the
// result is the stable sort's, records and all.
TEST(MemoList, SortOfListsHoldingRunsInOrderIsTheStableSort)
{
    struct Case
    {
        const char *name;
        std::vector<double> keys;
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"one", {5}},
        {"sorted", {1, 2, 2, 3, 4}},
        {"added at the end", {1, 2, 3, 4, 0.5}},
        {"one moved on", {1, 9, 3, 4, 5, 6}},
        {"two runs of equal keys", {2, 2, 3, 1, 2, 2, 3}},
        {"three runs", {4, 5, 6, 1, 2, 3, 0, 7}},
        {"reversed", {6, 5, 4, 3, 2, 1}},
    };
    // Long lists with a few Memo moved on (a firing), and with many runs (a list read in no order).
    std::vector<double> moved, scattered;
    for (int i = 0; i < 1000; ++i) {
        moved.push_back(i % 97 == 0 ? 5000.0 + i % 7 : i / 3);
        scattered.push_back((i * 7919) % 113);
    }
    cases.push_back({"long with a few moved", moved});
    cases.push_back({"long in no order", scattered});
    for (const Case &c : cases) {
        MemoList list;
        std::vector<std::pair<double, const MemoRecord *>> expected;
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            MemoRecord memo;
            memo.field(MemoField::Data) = QString::number(c.keys[i]);
            expected.emplace_back(c.keys[i], list.append(memo));
        }
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        std::vector<const MemoRecord *> order, sorted;
        for (const auto &e : expected)
            order.push_back(e.second);
        list.RiordinaMemo(c.keys);
        for (const MemoRecord &memo : list)
            sorted.push_back(&memo);
        EXPECT_EQ(sorted, order) << c.name;
        list.RiordinaMemo(); // the keys read from the records give the same
        sorted.clear();
        for (const MemoRecord &memo : list)
            sorted.push_back(&memo);
        EXPECT_EQ(sorted, order) << c.name << ", keys read";
    }
}

TEST(MemoList, TrovaMemoStessaOraSkipsWhatCannotCollide)
{
    const Moment moment = at(2026, 3, 10, 8, 15);
    const QString here = "10.0.0.1";
    MemoList list;
    list.append(memoAt(MemoKind::Scaduto, moment)); // 0 expired
    list.append(memoAt(MemoKind::PostIT, moment));  // 1 PostIT
    MemoRecord disabled = memoAt(MemoKind::Singolo, moment);
    disabled.enabled = false;
    list.append(disabled); // 2 disabled
    MemoRecord foreign = memoAt(MemoKind::Singolo, moment);
    foreign.field(MemoField::Proprietario) = "10.0.0.2";
    list.append(foreign);                                           // 3 private to another station
    list.append(memoAt(MemoKind::Singolo, at(2026, 3, 10, 8, 16))); // 4 another minute
    EXPECT_EQ(list.TrovaMemoStessaOra(-1, moment, here, italian()), -1);
    list.append(memoAt(MemoKind::Settimanale, moment)); // 5
    MemoRecord mine = memoAt(MemoKind::Giornaliero, moment);
    mine.field(MemoField::Proprietario) = here;
    list.append(mine); // 6
    EXPECT_EQ(list.TrovaMemoStessaOra(-1, moment, here, italian()), 5);
    EXPECT_EQ(list.TrovaMemoStessaOra(5, moment, here, italian()), 6);
    EXPECT_EQ(list.TrovaMemoStessaOra(-1, at(2026, 3, 10, 8, 15, 42), here, italian()), 5);
}

TEST(MemoList, TextsSurviveUntouched)
{
    // Fields are kept as written: a load/save round trip must give back the same text.
    MemoRecord memo;
    memo.field(MemoField::Data) = " 39508.50000 ";
    memo.field(MemoField::Opzioni) = "007";
    memo.field(MemoField::Colore) = "not a colour";
    MemoList list;
    list.append(memo);
    list.RiordinaMemo();
    EXPECT_EQ(list.at(0)->field(MemoField::Data), " 39508.50000 ");
    EXPECT_EQ(list.at(0)->field(MemoField::Opzioni), "007");
    EXPECT_EQ(list.at(0)->field(MemoField::Colore), "not a colour");
}
