// The editor dialog's controls: folding of the custom group, PostIT presets, the time popup and
// the confirm button.
#include "gui/editor/TFormModifica.h"

#include "fake_clock.h"
#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "util/clock.h"
#include "util/locale_formats.h"
#include "util/prompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimeEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorteka;
using namespace vorteka::gui;

namespace {

// Supplies the context every dialog here is built from: a fixed clock, Italian formats, a scripted
// prompter and an empty memo list. The context holds plain pointers to these members, which
// outlive the dialogs because each dialog is a local of its test.
class EditorDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed locale keeps the results independent of the machine's own; it is set before the
        // address of the current formats is taken below.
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
    // Measured after show(), once the layout has given the dialog its real height.
    const int foldedHeight = d.height();

    d.ImpostaRicorrenza(MemoKind::Personalizzato);
    EXPECT_FALSE(group->isHidden());
    EXPECT_FALSE(d.folded());
    EXPECT_GT(d.height(), foldedHeight);
    const int openHeight = d.height();
    // Asking for the same kind again must not add the group's height a second time.
    d.ImpostaRicorrenza(MemoKind::Personalizzato);
    EXPECT_EQ(d.height(), openHeight);

    // Two kinds without the custom group follow each other: the first folds the dialog, and the
    // second must not shrink it below the folded height.
    d.ImpostaRicorrenza(MemoKind::Mensile);
    d.ImpostaRicorrenza(MemoKind::Settimanale);
    EXPECT_TRUE(group->isHidden());
    EXPECT_EQ(d.height(), foldedHeight);
}

TEST_F(EditorDialog, NewMemoPresetsAndPostIt)
{
    // Set before the dialog is built, since the context is passed to its constructor.
    ctx.postItColours[0] = 0x4AFFFF;
    TFormModifica d(ctx);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Vorteka - Inserimento Nuovo Memo"));
    EXPECT_EQ(d.values().category, QStringLiteral("Lavoro"));
    // The proposed time is the clock's 9:15:20 without its seconds.
    EXPECT_EQ(d.values().time, QTime(9, 15));
    EXPECT_FALSE(child<QCheckBox>(d, "cbOnTop")->isEnabled());

    d.setNewMemo(MemoKind::PostIT, QDate(2026, 3, 10), QTime(9, 0));
    const MemoValues v = d.values();
    EXPECT_EQ(v.kind, MemoKind::PostIT);
    EXPECT_EQ(v.priority, 1);
    EXPECT_EQ(v.colour, 0x4AFFFF);
    EXPECT_TRUE(v.onTop);

    // Leaving the PostIT kind clears and disables the on-top box.
    d.ImpostaRicorrenza(MemoKind::Singolo);
    EXPECT_FALSE(child<QCheckBox>(d, "cbOnTop")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(d, "cbOnTop")->isEnabled());
}

TEST_F(EditorDialog, ExistingExpiredMemoShowsAsSingleAndOnlyARealNumberInTheCaption)
{
    MemoValues v;
    v.kind = MemoKind::Singolo;
    // Nine days before the fixture's clock, so this single memo has already expired.
    v.date = QDate(2026, 3, 1);
    v.time = QTime(8, 0);
    v.message = QStringLiteral("a\nb");
    v.program = QStringLiteral("/bin/true");
    v.exeOnly = true;
    TFormModifica d(ctx);
    d.setExistingMemo(0, 12, v);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Vorteka - Modifica Memo (12)"));
    // A negative number stands for no number, and the caption then drops the brackets as well.
    d.setExistingMemo(0, -1, v);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Vorteka - Modifica Memo"));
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
    // One entry for each half hour, the first being 0:30: entry i stands for (i + 1) * 30 minutes.
    ASSERT_EQ(popup->actions().size(), 48);
    // Entry 47 is 48 * 30 = 1440 minutes, a full day, which has to wrap round to 0:00.
    popup->actions().last()->trigger();
    EXPECT_EQ(child<QTimeEdit>(d, "AdvSEOrario")->time(), QTime(0, 0));
    // Entry 19 is 20 * 30 = 600 minutes, that is 10:00.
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
    // Rejected is also the result a QDialog starts with, so it is the visibility check that shows
    // the dialog stayed open.
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(prompter.requests().size(), 1);
    EXPECT_EQ(prompter.requests()[0].icon, PromptIcon::Warning);

    // Only the message changes between the two clicks, so its absence was what held the first one
    // back.
    child<QPlainTextEdit>(d, "MemoMessaggio")->setPlainText(QStringLiteral("Telefonare"));
    confirm->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
}

// A time typed on the keyboard replaces both fields, wherever the user put the caret first.
TEST_F(EditorDialog, TypedTimeSetsHoursAndMinutes)
{
    enum Start { TabIn, ClickHours, ClickMinutes, SelectAll };
    // Typed text may have a colon, a dot or no separator at all: "0930" gives 9:30 from either
    // field. Two digits typed in the minutes change only those, so "45" turns 10:17 into 10:45.
    const struct
    {
        Start start;
        const char *typed;
        QTime expected;
    } cases[] = {
        {TabIn, "11:00", QTime(11, 0)},         {ClickHours, "11:00", QTime(11, 0)},
        {ClickHours, "15:30", QTime(15, 30)},   {ClickMinutes, "15:30", QTime(15, 30)},
        {SelectAll, "15:30", QTime(15, 30)},    {ClickMinutes, "9.05", QTime(9, 5)},
        {ClickHours, "0930", QTime(9, 30)},     {ClickMinutes, "0930", QTime(9, 30)},
        {ClickMinutes, "45", QTime(10, 45)},    {SelectAll, "7:5", QTime(7, 5)},
        {ClickMinutes, "23:59", QTime(23, 59)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " from start " + std::to_string(c.start));
        // A new dialog for each case, so that no caret, selection or half-typed text carries over
        // from the one before.
        TFormModifica d(ctx);
        d.show();
        d.activateWindow();
        // Keyboard focus needs an active window; without it the focus check below would fail.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        auto *time = child<QTimeEdit>(d, "AdvSEOrario");
        // None of the cases expects 17 minutes, so a minute field that was not replaced shows up
        // at once.
        time->setTime(QTime(10, 17));
        // The clicks go to the line edit inside the time field, because that is where the caret is
        // placed.
        QLineEdit *line = time->findChild<QLineEdit *>();
        const int y = line->height() / 2;
        switch (c.start) {
        case TabIn:
            child<QComboBox>(d, "ComboRicorrenza")->setFocus();
            // Tabs from whichever widget has the focus until the time field is reached. The limit
            // of 20 ends the loop if it never is, and the focus check after the switch then
            // reports it.
            for (int i = 0; i < 20 && !time->hasFocus() && QApplication::focusWidget(); ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            break;
        case ClickHours:
            // Two pixels from the left edge falls on the first hour digit.
            QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(2, y));
            break;
        case ClickMinutes:
            // The width of "10:1" plus a few pixels for the margin lands by the last digit of
            // "10:17", inside the minutes.
            QTest::mouseClick(line, Qt::LeftButton, {},
                              QPoint(line->fontMetrics().horizontalAdvance(QStringLiteral("10:1")) + 4, y));
            break;
        case SelectAll:
            time->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(time, Qt::Key_A, Qt::ControlModifier);
            break;
        }
        ASSERT_TRUE(time->hasFocus());
        QTest::keyClicks(time, QString::fromLatin1(c.typed));
        QTest::keyClick(time, Qt::Key_Tab); // leaving the field commits it
        EXPECT_EQ(time->time(), c.expected);
        // The dialog's collected values must agree with what the field shows.
        EXPECT_EQ(d.values().time, c.expected);
    }
}

// Tab leaves the message for the next control; Ctrl+Tab writes a tab; long lines wrap at words.
TEST_F(EditorDialog, MessageBoxTabMovesOnAndLinesWrap)
{
    TFormModifica d(ctx);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    auto *message = child<QPlainTextEdit>(d, "MemoMessaggio");
    message->setFocus();
    QTest::keyClicks(message, QStringLiteral("Telefonare"));
    QTest::keyClick(message, Qt::Key_Tab, Qt::ControlModifier);
    // The tab is written at the caret, behind the typed word, and the box keeps the focus for the
    // next key.
    EXPECT_EQ(message->toPlainText(), QStringLiteral("Telefonare\t"));
    QTest::keyClick(message, Qt::Key_Tab);
    EXPECT_FALSE(message->hasFocus());
    EXPECT_EQ(message->toPlainText(), QStringLiteral("Telefonare\t"));

    EXPECT_NE(message->lineWrapMode(), QPlainTextEdit::NoWrap);
    // 60 times 7 characters without a line break make a single block, so more than one layout line
    // can only come from wrapping.
    message->setPlainText(QStringLiteral("parola ").repeated(60));
    // Lets pending layout work finish before the lines are counted.
    QApplication::processEvents();
    EXPECT_GT(message->document()->firstBlock().layout()->lineCount(), 1);
}

} // namespace
