// The editor as the main program runs it, over a real controller.
#include "../main/main_window_fixture.h"

#include "gui/editor/MemoEditor.h"
#include "memo/memo_list.h"
#include "util/date_number.h"
#include "views/list_editor.h"

#include <QComboBox>
#include <QDialog>

using namespace vorteka;
using namespace vorteka::gui;

namespace {

class MemoEditorRun : public vorteka::test::MainWindowTest
{
protected:
    MemoEditorHost host()
    {
        MemoEditorHost h;
        h.controller = ctrl.get();
        h.prompter = &prompter;
        h.clock = &clock;
        h.preset = &preset;
        h.defaultCategory = [] { return QStringLiteral("Memo"); };
        return h;
    }

    Moment momentOf(const MemoRecord *memo) const
    {
        return momentFromDateNumber(LeggiDataMemo(memo->field(MemoField::Data), clock.now()));
    }

    NewMemoPreset preset;
};

int confirm(QDialog &)
{
    return QDialog::Accepted;
}

} // namespace

TEST_F(MemoEditorRun, FreshInstallOffersTheBuiltInCategoriesAndAnUnlistedOneIsKept)
{
    start(); // no categories file yet
    MemoEditorHost h = host();
    QStringList offered;
    h.runDialog = [&offered](QDialog &dialog) {
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("ComboCategoria"));
        for (int i = 0; combo && i < combo->count(); ++i)
            offered << combo->itemText(i);
        return int(QDialog::Accepted);
    };
    ASSERT_TRUE(runMemoEditor(h, nullptr));
    EXPECT_EQ(offered, builtinCategories());
    ASSERT_EQ(ctrl->list().size(), 1);
    EXPECT_EQ(ctrl->list().at(0)->field(MemoField::Categoria), QStringLiteral("Memo"));

    // A Memo whose category is not in the list (imported, or since removed) keeps it.
    MemoRecord *imported = add(MemoKind::Singolo, makeMoment(QDate(2026, 3, 5), QTime(9, 0)), "Da fuori");
    imported->field(MemoField::Categoria) = QStringLiteral("Importato");
    h.runDialog = confirm;
    ASSERT_TRUE(runMemoEditor(h, imported));
    EXPECT_EQ(imported->field(MemoField::Categoria), QStringLiteral("Importato"));
}

TEST_F(MemoEditorRun, ConfirmingAPastRecurringMemoMovesItToItsNextOccurrence)
{
    start();
    // Monday 23 February at 09:00, confirmed on Monday 2 March at 10:00.
    MemoRecord *weekly = add(MemoKind::Settimanale, makeMoment(QDate(2026, 2, 23), QTime(9, 0)), "Riunione");
    MemoEditorHost h = host();
    h.runDialog = confirm;
    ASSERT_TRUE(runMemoEditor(h, weekly));
    EXPECT_EQ(momentOf(weekly), makeMoment(QDate(2026, 3, 9), QTime(9, 0)));
    EXPECT_EQ(ctrl->prossimoMemo(), ctrl->list().indexOf(weekly));
}
