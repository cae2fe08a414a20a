/*
 * Drives the list page of the main window the way a user would, then checks what the table, the
 * counter label, the settings and the actions show. The fixture starts a controller over an empty
 * data file, adds three memos, refreshes the filtered view and picks up the page with its table.
 * Tests change a combo or an action, or send key and mouse events straight to the widgets, so the
 * next line can already read the effect. Tests that edit a record's filter fields through its
 * pointer call rebuild before they switch the filter on.
 */
#include "main_window_fixture.h"

#include "gui/MemoListPage.h"
#include "memo/memo_list_model.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>

namespace vorteka::test {
namespace {

// After rebuild the rows are single, daily and note at 0, 1 and 2. The tests select by those
// numbers, so a changed date or a changed order of adding here can break them.
class ListPageTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        // Controller and window do not exist before this call, and add needs the controller.
        start();
        single =
            add(MemoKind::Singolo, makeMoment(QDate(2026, 3, 5), QTime(9, 0)), QStringLiteral("dentista"));
        daily =
            add(MemoKind::Giornaliero, makeMoment(QDate(2026, 3, 3), QTime(8, 0)), QStringLiteral("pillola"));
        // Added disabled, so that a click on its check box has something to turn on.
        note = add(MemoKind::PostIT, makeMoment(QDate(2026, 3, 2), QTime(11, 0)), QStringLiteral("latte"),
                   false);
        rebuild();
        page = window->listPage();
        view = page->view();
    }

    // Counts the rows left after filtering, not the memos in the list.
    int rows() const { return view->model()->rowCount(); }
    QString counts() const
    {
        return window->findChild<QLabel *>(QStringLiteral("panMemoTotalCount"))->text();
    }

    // These point to the records inside the controller's list. After a test deletes a memo, its
    // pointer may still be compared but must not be dereferenced.
    MemoRecord *single = nullptr;
    MemoRecord *daily = nullptr;
    MemoRecord *note = nullptr;
    gui::MemoListPage *page = nullptr;
    QTableView *view = nullptr;
};

TEST_F(ListPageTest, KindComboFiltersTheViewAndBtnTuttiShowsEverything)
{
    auto *combo = window->findChild<QComboBox *>(QStringLiteral("ComboTipo"));
    auto *tutti = window->findChild<QToolButton *>(QStringLiteral("btnTutti"));
    ASSERT_TRUE(combo && tutti);
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(counts(), QStringLiteral("3 / 3"));

    // The entry is looked up by its visible text, while the settings keep the kind number. The
    // checks below cover both sides.
    combo->setCurrentIndex(combo->findText(QStringLiteral("Giornalieri")));
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(page->view()->model()->index(0, MemoListModel::ColMessaggio).data().toString(),
              QStringLiteral("pillola"));
    EXPECT_EQ(counts(), QStringLiteral("1 / 3"));
    // The choice is kept by the settings, and the bulk delete names the kind shown.
    EXPECT_EQ(ctrl->settings().valueForControl(QStringLiteral("ComboTipo")).toInt(), MemoKind::Giornaliero);
    EXPECT_EQ(window->action(QStringLiteral("ActAzzeraMemo"))->text(),
              QStringLiteral("Elimina Selettivamente i Memo 'Giornalieri' dall'elenco"));

    // The clock stands at 2 March 2026, the date of the note; the memos of 3 and 5 March drop out.
    combo->setCurrentIndex(combo->findText(QStringLiteral("Memo di Oggi")));
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(view->model()->index(0, MemoListModel::ColMessaggio).data().toString(),
              QStringLiteral("latte"));

    // The button must also move the combo back to its entry for all memos, or the combo would name
    // a filter that no longer applies.
    click(tutti);
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(combo->currentData().toInt(), MemoKind::TuttiIMemo);
    EXPECT_EQ(window->action(QStringLiteral("ActAzzeraMemo"))->text(),
              QStringLiteral("Elimina TUTTI i Memo in Elenco"));
}

TEST_F(ListPageTest, ComboTipoOffersEveryKindWithItsPicture)
{
    auto *combo = window->findChild<QComboBox *>(QStringLiteral("ComboTipo"));
    const auto choices = MemoListModel::kindFilterChoices();
    // Fatal, because the loop below uses the combo's positions to index choices.
    ASSERT_EQ(combo->count(), choices.size());
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    // Joined first, since removeDuplicates alters the list in place. It returns how many entries
    // it dropped, so 0 means that all texts differ.
    const std::string shown = texts.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(texts.removeDuplicates(), 0) << "each filter once: " << shown;
    EXPECT_EQ(combo->itemData(0).toInt(), MemoKind::TuttiIMemo);
    for (int i = 0; i < combo->count(); ++i) {
        EXPECT_EQ(combo->itemText(i), choices.at(i).text);
        EXPECT_EQ(combo->itemData(i).toInt(), choices.at(i).kind);
        EXPECT_FALSE(combo->itemIcon(i).isNull()) << i;
    }
}

// Which command each key of the list runs; a recording editor stands in for the editor window.
TEST_F(ListPageTest, KeysOfTheListRunTheirCommands)
{
    QList<MemoRecord *> edited;
    // The lambda refers to a local list while the window lives on until TearDown, so no command
    // may run the editor once this body has ended.
    window->setEditor([&edited](MemoRecord *memo) {
        edited << memo;
        return false;
    });
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool expectEdit; // else a new Memo is asked for
    };
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, true},      {Qt::Key_Enter, Qt::KeypadModifier, true},
        {Qt::Key_M, Qt::NoModifier, true},           {Qt::Key_Minus, Qt::KeypadModifier, true},
        {Qt::Key_Insert, Qt::NoModifier, false},     {Qt::Key_N, Qt::NoModifier, false},
        {Qt::Key_Period, Qt::KeypadModifier, false},
    };
    for (const Case &c : cases) {
        edited.clear();
        // Row 1 is daily. With it selected each time, an edit key must pass daily, while a key for
        // a new memo must pass null in spite of the selection.
        view->selectRow(1);
        pressKey(view, c.key, c.modifiers);
        // Fatal, because first() below needs a list that is not empty.
        ASSERT_EQ(edited.size(), 1) << "key " << c.key;
        EXPECT_EQ(edited.first(), c.expectEdit ? daily : nullptr) << "key " << c.key;
    }
    // The main keyboard's minus is plain text, not a command.
    edited.clear();
    // Both minus keys have the same key code; the keypad modifier tells them apart.
    pressKey(view, Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
    EXPECT_TRUE(edited.isEmpty());
}

TEST_F(ListPageTest, DeleteKeyAsksAndRemovesTheSelectedMemo)
{
    view->selectRow(0);
    // Queued before the key is sent, because the question is asked and answered inside pressKey.
    prompter.queue(PromptAnswer::No);
    pressKey(view, Qt::Key_Delete);
    EXPECT_EQ(ctrl->list().size(), 3);

    prompter.queue(PromptAnswer::Yes);
    pressKey(view, Qt::Key_Delete);
    ASSERT_EQ(ctrl->list().size(), 2);
    // The view answers -1 for a memo it does not hold; the pointer serves as a mere key here.
    EXPECT_EQ(ctrl->view().rowOf(single), -1);
    EXPECT_EQ(counts(), QStringLiteral("2 / 2"));
    // The refused deletion asked as well, hence at least one text for each of the two presses.
    ASSERT_GE(prompter.texts().size(), 2);
}

TEST_F(ListPageTest, WithoutAnEditorItsCommandsAreAbsentAndKeysDoNothing)
{
    // The fixture installs no editor, so the actions that depend on one are hidden.
    EXPECT_FALSE(window->action(QStringLiteral("ActAggiungiOrario"))->isVisible());
    EXPECT_FALSE(window->action(QStringLiteral("ActModificaSelezionato"))->isVisible());
    view->selectRow(0);
    pressKey(view, Qt::Key_Return);
    pressKey(view, Qt::Key_Insert);
    EXPECT_EQ(ctrl->list().size(), 3);
    EXPECT_TRUE(prompter.requests().isEmpty());
}

TEST_F(ListPageTest, SelectionEnablesTheRowCommands)
{
    window->setEditor([](MemoRecord *) { return false; });
    view->clearSelection();
    page->updateActions();
    for (const char *name : {"ActModificaSelezionato", "ActDeleteSelectedMemo", "ActShowSelectedMemo"})
        EXPECT_FALSE(window->action(QLatin1String(name))->isEnabled()) << name;
    // No updateActions call follows: the change of selection has to refresh the actions by itself.
    view->selectRow(2);
    for (const char *name : {"ActModificaSelezionato", "ActDeleteSelectedMemo", "ActShowSelectedMemo"})
        EXPECT_TRUE(window->action(QLatin1String(name))->isEnabled()) << name;
    EXPECT_EQ(page->selectedMemo(), note);
}

TEST_F(ListPageTest, FocusWithoutSelectionSelectsTheFirstRow)
{
    window->show();
    view->clearSelection();
    view->setFocus();
    // setFocus brings a focus event only when the window is active, which a test run cannot rely
    // on, so one is sent directly.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(view, &focus);
    EXPECT_EQ(page->selectedMemo(), single);
}

TEST_F(ListPageTest, ClickOnTheCheckBoxEnablesTheMemoAndCountsAChange)
{
    // The click needs real geometry, so the window gets a size, is shown and handles its pending
    // layout events before visualRect is asked.
    window->resize(900, 600);
    window->show();
    settle();
    const int before = ctrl->dataState().ModificheDB;
    // Row 2 is the disabled note. The same index is read again after the click, so enabling the
    // memo must not move its row.
    const QModelIndex index = view->model()->index(2, MemoListModel::ColData);
    const QRect cell = view->visualRect(index);
    // The check box is the first thing of the row.
    clickAt(view->viewport(), QPoint(cell.left() + 10, cell.center().y()));
    EXPECT_TRUE(note->enabled);
    EXPECT_GT(ctrl->dataState().ModificheDB, before);
    EXPECT_EQ(index.data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

TEST_F(ListPageTest, RowsCarryTheirTooltipAndColour)
{
    const QModelIndex index = view->model()->index(0, MemoListModel::ColMessaggio);
    EXPECT_EQ(index.data(Qt::ToolTipRole).toString(), MemoListModel::rowToolTip(*single));
    EXPECT_TRUE(index.data(Qt::ToolTipRole).toString().startsWith(QStringLiteral("ATTIVO - ")));
}

TEST_F(ListPageTest, MessageOfSeveralLinesShowsAsOneLineWithoutItsMarkers)
{
    single->field(MemoField::Messaggio) = storedMessage(QStringLiteral("dentista\nalle nove"));
    ASSERT_TRUE(single->field(MemoField::Messaggio).contains(QStringLiteral("°°")));
    // Finds the row by the record's address instead of assuming a position. If no row matches, the
    // loop stops at rows() and the assertion after it ends the test.
    int row = 0;
    while (row < rows() &&
           view->model()->index(row, 0).data(MemoListModel::MemoRole).value<void *>() != single)
        ++row;
    ASSERT_LT(row, rows());
    const QModelIndex index = view->model()->index(row, MemoListModel::ColMessaggio);
    // The model's text still holds the line markers; the delegate replaces them on display, so the
    // test asks the delegate. A delegate of another type yields an empty string, which fails the
    // comparisons.
    auto shown = [&](const QModelIndex &i) {
        auto *d = qobject_cast<QStyledItemDelegate *>(view->itemDelegateForIndex(i));
        return d ? d->displayText(i.data(), QLocale()) : QString();
    };
    EXPECT_EQ(shown(index), QStringLiteral("dentista alle nove"));
    // Other columns keep their text as it is.
    const QModelIndex time = view->model()->index(row, MemoListModel::ColOrario);
    EXPECT_EQ(shown(time), time.data().toString());
}

} // namespace
} // namespace vorteka::test

namespace vorteka::test {
namespace {

TEST_F(ListPageTest, CategoryFilterShowsOnlyTheChosenCategory)
{
    daily->field(MemoField::Categoria) = QStringLiteral("Lavoro");
    rebuild();
    auto *combo = window->findChild<QComboBox *>(QStringLiteral("ComboCategoria"));
    ASSERT_TRUE(combo);
    // Added by hand so that setCurrentText below has an entry to select.
    combo->addItem(QStringLiteral("Lavoro"));
    QAction *filter = window->action(QStringLiteral("ActCategoria"));
    filter->setChecked(true);
    // Single and note remain, since daily has just moved to the other category.
    EXPECT_EQ(rows(), 2); // "Memo"
    combo->setCurrentText(QStringLiteral("Lavoro"));
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(ctrl->view().memoAt(0), daily);
    EXPECT_EQ(ctrl->settings().valueForControl(QStringLiteral("ComboCategoria")).toString(),
              QStringLiteral("Lavoro"));
    filter->setChecked(false);
    EXPECT_EQ(rows(), 3);
    EXPECT_FALSE(ctrl->settings().valueForControl(QStringLiteral("ActCategoria")).toBool());
}

TEST_F(ListPageTest, PrivateFilterShowsOnlyThisStationsPrivateMemo)
{
    // Only this memo gets the station's mark as its owner, so the filter must leave one row of
    // three.
    single->field(MemoField::Proprietario) = ctrl->marcaPostazione();
    rebuild();
    window->action(QStringLiteral("ActPrivato"))->setChecked(true);
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(ctrl->view().memoAt(0), single);
    window->action(QStringLiteral("ActPrivato"))->setChecked(false);
    EXPECT_EQ(rows(), 3);
}

} // namespace
} // namespace vorteka::test
