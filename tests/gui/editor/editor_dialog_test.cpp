// The editor dialog's controls: folding of the custom group, PostIT presets, the time popup and
// the confirm button.
#include "gui/editor/TFormModifica.h"

#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "util/clock.h"
#include "util/locale_formats.h"
#include "util/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorteka;
using namespace vorteka::gui;

namespace {

class EditorDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setCurrentFormats(LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy)));
        ctx.clock = &clock;
        ctx.formats = &currentFormats();
        ctx.prompter = &prompter;
        ctx.list = &list;
        ctx.categories = {QStringLiteral("Memo"), QStringLiteral("Lavoro")};
        ctx.defaultCategory = QStringLiteral("Lavoro");
    }

    template<class T>
    T *child(TFormModifica &d, const char *name)
    {
        T *w = d.findChild<T *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    FakeClock clock{makeMoment(QDate(2026, 3, 10), QTime(9, 15, 20))};
    ScriptedPrompter prompter;
    MemoList list;
    EditorContext ctx;
};

TEST_F(EditorDialog, CustomGroupFoldsOnceAndUnfoldsOnce)
{
    TFormModifica d(ctx);
    d.show();
    auto *group = child<QGroupBox>(d, "gbRicorrenza");
    EXPECT_TRUE(group->isHidden());
    EXPECT_TRUE(d.folded());
    const int foldedHeight = d.height();

    d.ImpostaRicorrenza(MemoKind::Personalizzato);
    EXPECT_FALSE(group->isHidden());
    EXPECT_FALSE(d.folded());
    EXPECT_GT(d.height(), foldedHeight);
    const int openHeight = d.height();
    d.ImpostaRicorrenza(MemoKind::Personalizzato);
    EXPECT_EQ(d.height(), openHeight);

    d.ImpostaRicorrenza(MemoKind::Mensile);
    d.ImpostaRicorrenza(MemoKind::Settimanale);
    EXPECT_TRUE(group->isHidden());
    EXPECT_EQ(d.height(), foldedHeight);
}

TEST_F(EditorDialog, NewMemoPresetsAndPostIt)
{
    ctx.postItColours[0] = 0x4AFFFF;
    TFormModifica d(ctx);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Vorteka - Inserimento Nuovo Memo"));
    EXPECT_EQ(d.values().category, QStringLiteral("Lavoro"));
    EXPECT_EQ(d.values().time, QTime(9, 15));
    EXPECT_FALSE(child<QCheckBox>(d, "cbOnTop")->isEnabled());

    d.setNewMemo(MemoKind::PostIT, QDate(2026, 3, 10), QTime(9, 0));
    const EditorValues v = d.values();
    EXPECT_EQ(v.kind, MemoKind::PostIT);
    EXPECT_EQ(v.priority, 1);
    EXPECT_EQ(v.colour, 0x4AFFFF);
    EXPECT_TRUE(v.onTop);

    // Leaving the PostIT kind clears and disables the on-top box.
    d.ImpostaRicorrenza(MemoKind::Singolo);
    EXPECT_FALSE(child<QCheckBox>(d, "cbOnTop")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(d, "cbOnTop")->isEnabled());
}

TEST_F(EditorDialog, ExistingExpiredMemoShowsAsSingleAndKeepsItsNumberInTheCaption)
{
    EditorValues v;
    v.kind = MemoKind::Singolo;
    v.date = QDate(2026, 3, 1);
    v.time = QTime(8, 0);
    v.message = QStringLiteral("a\nb");
    v.program = QStringLiteral("/bin/true");
    v.exeOnly = true;
    TFormModifica d(ctx);
    d.setExistingMemo(0, -1, v);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Vorteka - Modifica Memo (-1)"));
    EXPECT_EQ(child<QComboBox>(d, "ComboRicorrenza")->currentText(), QStringLiteral("Singolo"));
    EXPECT_EQ(child<QPlainTextEdit>(d, "MemoMessaggio")->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_TRUE(child<QCheckBox>(d, "cbExeOnly")->isChecked());

    // The pictures beside the boxes toggle them.
    child<QToolButton>(d, "ImageRun")->click();
    EXPECT_FALSE(child<QCheckBox>(d, "cbExeOnly")->isChecked());
    child<QToolButton>(d, "ImageShutdown")->click();
    EXPECT_TRUE(child<QCheckBox>(d, "cbShutDown")->isChecked());

    // Emptying the program clears and disables run-only and its picture.
    child<QComboBox>(d, "cbProgramma")->setCurrentText(QString());
    EXPECT_FALSE(child<QCheckBox>(d, "cbExeOnly")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(d, "cbExeOnly")->isChecked());
    EXPECT_FALSE(child<QToolButton>(d, "ImageRun")->isEnabled());
}

TEST_F(EditorDialog, TimePopupLastEntrySetsMidnight)
{
    TFormModifica d(ctx);
    auto *popup = child<QMenu>(d, "PopupOrari");
    ASSERT_EQ(popup->actions().size(), 48);
    popup->actions().last()->trigger();
    EXPECT_EQ(child<QTimeEdit>(d, "AdvSEOrario")->time(), QTime(0, 0));
    popup->actions().at(19)->trigger();
    EXPECT_EQ(child<QTimeEdit>(d, "AdvSEOrario")->time(), QTime(10, 0));
}

TEST_F(EditorDialog, ConfirmKeepsTheDialogOpenUntilTheChecksPass)
{
    TFormModifica d(ctx);
    d.show();
    auto *confirm = child<QPushButton>(d, "btnAggiungi");
    child<QTimeEdit>(d, "AdvSEOrario")->setTime(QTime(10, 0));
    confirm->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(prompter.requests().size(), 1);
    EXPECT_EQ(prompter.requests()[0].icon, PromptIcon::Warning);

    child<QPlainTextEdit>(d, "MemoMessaggio")->setPlainText(QStringLiteral("Telefonare"));
    confirm->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
}

} // namespace
