// The editor as the main program runs it, over a real controller.
#include "../main/main_window_fixture.h"

#include "gui/editor/MemoEditor.h"
#include "memo/memo_list.h"
#include "shared/approved_commands.h"
#include "util/date_number.h"
#include "views/list_editor.h"

#include <QCheckBox>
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

// Confirming the editor trusts only what the user typed or chose there: another station's program
// or shutdown, confirmed unchanged, still asks at its minute; a program typed here, the shutdown
// turned on here, or what was trusted before the edit, is trusted.
TEST_F(MemoEditorRun, ConfirmTrustsOnlyWhatTheUserSetHere)
{
    const struct
    {
        const char *name;
        bool trustedBefore;  // the user had set the Memo's program and shutdown here
        bool shutDownBefore; // the Memo shut the computer down before the edit
        const char *typed;   // program typed in the editor; nullptr: left as it was
        bool programTrusted;
        bool shutdownTrusted;
    } cases[] = {
        {"another station's, unchanged", false, true, nullptr, false, false},
        {"another station's, new program typed", false, true, "/usr/bin/mio|--ora", true, false},
        {"another station's, shutdown turned on here", false, false, nullptr, false, true},
        {"this user's, unchanged", true, true, nullptr, true, true},
    };
    start();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MemoRecord *memo =
            add(MemoKind::Settimanale, makeMoment(QDate(2026, 3, 9), QTime(9, 0)), QStringLiteral("Altrui"));
        memo->field(MemoField::Programma) = QStringLiteral("/usr/bin/altrui|-x");
        memo->field(MemoField::Opzioni) = QString::number(c.shutDownBefore ? MemoOption::ShutDown : 0);
        if (c.trustedBefore)
            ctrl->approveMemoActions(*memo);
        MemoEditorHost h = host();
        h.runDialog = [&c](QDialog &dialog) {
            if (c.typed)
                dialog.findChild<QComboBox *>(QStringLiteral("cbProgramma"))
                    ->setCurrentText(QString::fromUtf8(c.typed));
            if (!c.shutDownBefore)
                dialog.findChild<QCheckBox *>(QStringLiteral("cbShutDown"))->setChecked(true);
            return int(QDialog::Accepted);
        };
        ASSERT_TRUE(runMemoEditor(h, memo));
        ASSERT_TRUE((memo->options() & MemoOption::ShutDown) != 0);
        EXPECT_EQ(ctrl->approvedCommands().approves(*memo, ApprovedAction::Program), c.programTrusted);
        EXPECT_EQ(ctrl->approvedCommands().approves(*memo, ApprovedAction::Shutdown), c.shutdownTrusted);
    }
}
