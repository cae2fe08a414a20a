/*
 * Checks the decisions behind the windows without opening any: where a note goes and what it
 * shows, how an editable list changes, and which row a search lands on. Note functions take a memo
 * record or plain geometry and return a value, so each case stands alone. The list tests drive one
 * object through a sequence, where each call depends on the selection the previous one left. Only
 * the category test touches the disk, in a fresh directory.
 */
#include "views/list_editor.h"
#include "views/postit_note.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

using namespace vorteka;

namespace {

// The position is stored as text in the memo's fields, which lets the cases pass values that are
// no numbers.
MemoRecord noteAt(const QString &left, const QString &top)
{
    MemoRecord memo;
    memo.kind = MemoKind::PostIT;
    memo.field(MemoField::Sinistra) = left;
    memo.field(MemoField::Alto) = top;
    return memo;
}

} // namespace

TEST(PostItNote, PositionIsKeptOnScreen)
{
    const QRect screen(0, 0, 1024, 768);
    const QSize size(200, 100);
    // A note is pulled back by its own size: 1024 - 200 = 824 and 768 - 100 = 668. Each axis is
    // handled apart, so a note too far right keeps its height on the screen.
    struct Case
    {
        const char *left;
        const char *top;
        QPoint expected;
    } cases[] = {
        {"0", "0", {0, 0}},           // a new note opens at the corner
        {"300", "200", {300, 200}},   // a stored position is kept
        {"-50", "-7", {0, 0}},        // negative values become 0
        {"5000", "4000", {824, 668}}, // beyond the screen: pulled back whole
        {"900", "10", {824, 10}},     // sticking out on the right only
        {"abc", "", {0, 0}},          // not a number: as a new note
    };
    for (const Case &c : cases) {
        const MemoRecord memo = noteAt(QString::fromLatin1(c.left), QString::fromLatin1(c.top));
        EXPECT_EQ(notePosition(memo, size, screen), c.expected) << c.left << "," << c.top;
    }
}

TEST(PostItNote, MagneticBordersSnapWithinTwentyPixels)
{
    const QRect desktop(0, 0, 1000, 800);
    // The distance must be below 20: at 19 the note jumps to the edge, at 20 it stays.
    EXPECT_EQ(snapToEdges({19, 19}, {100, 50}, desktop), QPoint(0, 0));
    EXPECT_EQ(snapToEdges({20, 20}, {100, 50}, desktop), QPoint(20, 20));
    // The right and bottom edges count from the far side of the note. 885 + 100 leaves a gap of 15
    // to 1000, so x becomes 900, and 735 + 50 leaves 15 to 800, so y becomes 750.
    EXPECT_EQ(snapToEdges({885, 735}, {100, 50}, desktop), QPoint(900, 750));
}

TEST(PostItNote, PriorityAndOnTopRoundTripThroughTheOptionsWord)
{
    for (int priority = 1; priority <= 3; ++priority) {
        for (bool onTop : {false, true}) {
            // Priority and the on-top flag share one integer, so all six pairs are tried to show
            // that neither disturbs the other.
            const int options = noteOptions(priority, onTop);
            EXPECT_EQ(notePriority(options), priority);
            EXPECT_EQ((options & MemoOption::OnTop) != 0, onTop);
        }
    }
    EXPECT_EQ(notePriority(64 | 128), 1); // two bits: the default priority
    EXPECT_EQ(notePriority(0), 1);
}

TEST(PostItNote, TextFollowsCompactAndDateOptions)
{
    MemoRecord memo;
    memo.caption = QStringLiteral("01/02/2027");
    memo.field(MemoField::Ora) = QStringLiteral("09:30");
    memo.field(MemoField::Messaggio) = QStringLiteral("riga uno") + QChar(DefaultReturnChar) +
                                       QChar(DefaultReturnChar) + QStringLiteral("riga due");
    // The expected texts are built from this result, so the check below makes sure that the return
    // characters really became line breaks.
    const QString message = displayMessage(memo.field(MemoField::Messaggio));
    EXPECT_TRUE(message.contains(QLatin1Char('\n')));
    EXPECT_EQ(postItText(memo, true, true), message);
    // Without the compact option the message gets an empty line above and below. The last argument
    // leaves out the date line when true, and the next check turns it off to see date and time,
    // two spaces apart.
    EXPECT_EQ(postItText(memo, false, true), QStringLiteral("\n") + message + QStringLiteral("\n"));
    EXPECT_EQ(postItText(memo, true, false), QStringLiteral("01/02/2027  09:30\n") + message);
}

TEST(ListEditor, DuplicatesAreCaseSensitiveAndLengthIsLimited)
{
    EditableList list(builtinCategories(), 20, false);
    list.select(0);
    EXPECT_EQ(list.add(QStringLiteral("Lavoro")), EditableList::Result::Duplicate);
    // A refused duplicate selects the element that is already there.
    EXPECT_EQ(list.items().at(list.selected()), QStringLiteral("Lavoro"));
    EXPECT_EQ(list.add(QStringLiteral("lavoro")), EditableList::Result::Done);
    EXPECT_EQ(list.items().last(), QStringLiteral("lavoro"));
    // Text over the limit is cut to 20 characters and still accepted, not refused.
    EXPECT_EQ(list.add(QString(21, QLatin1Char('x'))), EditableList::Result::Done);
    EXPECT_EQ(list.items().last().size(), 20);
    EXPECT_EQ(list.add(QString()), EditableList::Result::Empty);
    // Renaming onto an existing element is refused too.
    list.select(0);
    EXPECT_EQ(list.modify(QStringLiteral("Cena")), EditableList::Result::Duplicate);
}

TEST(ListEditor, SortedListKeepsNewElementsInPlaceAndRemoveSelectsThePrevious)
{
    // A limit of 0 stands for the default of 255 characters.
    EditableList list({QStringLiteral("delta"), QStringLiteral("Alfa"), QStringLiteral("charlie")}, 0, true);
    EXPECT_EQ(list.maxLength(), 255);
    list.sort();
    EXPECT_EQ(list.items(), QStringList({"Alfa", "charlie", "delta"}));
    ASSERT_EQ(list.add(QStringLiteral("bravo")), EditableList::Result::Done);
    // With the sorted flag set, a new element is stored in upper case while those already there
    // keep their spelling. It also becomes the selected one.
    EXPECT_EQ(list.items(), QStringList({"Alfa", "BRAVO", "charlie", "delta"}));
    EXPECT_EQ(list.selected(), 1);
    list.remove();
    EXPECT_EQ(list.selected(), 0);
    // Removing row 0 leaves nothing selected although two elements remain, so the next remove has
    // no target and reports it.
    list.remove();
    EXPECT_EQ(list.selected(), -1);
    EXPECT_EQ(list.remove(), EditableList::Result::NoSelection);
}

TEST(ListEditor, CategoriesFallBackToTheBuiltInList)
{
    const QString dir = vorteka::test::freshDir();
    EXPECT_EQ(loadCategories(dir + QStringLiteral("/Categorie.lst")).size(), 16);
    // Once the file exists its lines replace the built-in categories and are not added to them.
    vorteka::test::writeFile(dir + QStringLiteral("/Categorie.lst"), QByteArray("Casa\r\nUfficio\r\n"));
    EXPECT_EQ(loadCategories(dir + QStringLiteral("/Categorie.lst")), QStringList({"Casa", "Ufficio"}));
}

TEST(Search, DirectionsAndSelection)
{
    const QStringList values = {"Pagare la BOLLETTA", "cena", "bolletta gas", "altro", "Bolletta luce"};
    struct Case
    {
        // Rows 0, 2 and 4 match, whatever the case and wherever the word stands. First and Last
        // ignore the selection, Next and Previous start beside it and don't wrap round, giving -1
        // past the last match. With nothing selected both Next and Previous give row 0.
        FindDirection direction;
        int selected;
        int expected;
    } cases[] = {
        {FindDirection::First, 3, 0},    {FindDirection::Next, -1, 0},     {FindDirection::Next, 0, 2},
        {FindDirection::Next, 2, 4},     {FindDirection::Next, 4, -1},     {FindDirection::Last, 0, 4},
        {FindDirection::Previous, 4, 2}, {FindDirection::Previous, 0, -1}, {FindDirection::Previous, -1, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(findRow(values, QStringLiteral("bolletta"), c.direction, c.selected), c.expected)
            << static_cast<int>(c.direction) << " from " << c.selected;
    // Empty search text finds nothing, instead of matching every row.
    EXPECT_EQ(findRow(values, QString(), FindDirection::First, -1), -1);
    EXPECT_EQ(findRow({}, QStringLiteral("x"), FindDirection::Last, -1), -1);
}
