// The calendar page wired to a real controller: what the user does on the page reaches the
// list's search and pending changes, and every change of the list reaches the page.
#include "../../platform/platform_test_util.h"
#include "../main/main_window_fixture.h"

#include "gui/calendar/CalendarPage.h"
#include "gui/calendar/CalendarPageHost.h"
#include "gui/calendar/TQVCalendar.h"
#include "gui/editor/MemoEditor.h"
#include "memo/memo_list.h"
#include "util/date_number.h"

#include <QAction>
#include <QTreeWidget>

using namespace vorteka;
using namespace vorteka::gui;

namespace {

class CalendarPageHostTest : public vorteka::test::MainWindowTest
{
protected:
    void open()
    {
        start();
        page = std::make_unique<CalendarPage>(ctrl->list(), ctrl->settings(), prompter);
        page->setClock(&clock);
        connectCalendarPage(*page, *ctrl, preset);
        page->resize(1100, 700);
        page->calendar()->SetTQVCalendarDate(clock.now().date()); // Monday 2 March 2026
    }

    void TearDown() override
    {
        page.reset();
        MainWindowTest::TearDown();
    }

    Moment momentOf(const MemoRecord *memo) const
    {
        return momentFromDateNumber(LeggiDataMemo(memo->field(MemoField::Data), clock.now()));
    }

    NewMemoPreset preset;
    std::unique_ptr<CalendarPage> page;
};

} // namespace

TEST_F(CalendarPageHostTest, EveryChangeOfTheListMarksTheBoldDaysAgain)
{
    open();
    TQVCalendar *cal = page->calendar();
    MemoRecord *memo = add(MemoKind::Singolo, makeMoment(QDate(2026, 3, 20), QTime(9, 0)), "Dentista");
    EXPECT_FALSE(cal->GetBoldDays(20));
    ctrl->CercaProssimoMemo(true); // as every command that changes the list ends
    EXPECT_TRUE(vorteka::test::waitUntil([cal] { return cal->GetBoldDays(20); }));

    ctrl->list().remove(memo);
    ctrl->CercaProssimoMemo(true);
    EXPECT_TRUE(vorteka::test::waitUntil([cal] { return !cal->GetBoldDays(20); }));
}

TEST_F(CalendarPageHostTest, SpaceBarOnTheDayListSearchesWithCatchUpAndCountsAChange)
{
    open();
    // Disabled and already past today: enabling it must move it on, not leave it behind the
    // chosen next Memo where it would never fire.
    MemoRecord *weekly =
        add(MemoKind::Settimanale, makeMoment(QDate(2026, 3, 2), QTime(9, 0)), "Riunione", false);
    MemoRecord *later = add(MemoKind::Singolo, makeMoment(QDate(2026, 3, 2), QTime(11, 0)), "Telefonata");
    page->show();
    if (page->actVisualizzaElenco()->isChecked())
        page->actVisualizzaElenco()->trigger(); // to the day list
    QTreeWidget *lv = page->dayList();
    ASSERT_EQ(lv->topLevelItemCount(), 2);
    const int pendingBefore = ctrl->dataState().ModificheDB;

    lv->setFocus();
    lv->setCurrentItem(lv->topLevelItem(0));
    vorteka::test::pressKey(lv, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // The page follows on later turns: the weekly Memo leaves today's list and its new day is bold.
    vorteka::test::waitUntil(
        [&] { return lv->topLevelItemCount() == 1 && page->calendar()->GetBoldDays(9); });

    EXPECT_TRUE(weekly->enabled);
    EXPECT_EQ(momentOf(weekly), makeMoment(QDate(2026, 3, 9), QTime(9, 0)));
    EXPECT_EQ(ctrl->dataState().ModificheDB, pendingBefore + 1);
    EXPECT_EQ(ctrl->prossimoMemo(), ctrl->list().indexOf(later));
    EXPECT_EQ(lv->topLevelItemCount(), 1);
    EXPECT_TRUE(page->calendar()->GetBoldDays(9));
}

TEST_F(CalendarPageHostTest, ProtectedModeRefusesTheDayListCheckBoxes)
{
    start({QStringLiteral("/P")});
    page = std::make_unique<CalendarPage>(ctrl->list(), ctrl->settings(), prompter);
    page->setClock(&clock);
    connectCalendarPage(*page, *ctrl, preset);
    page->resize(1100, 700);
    page->calendar()->SetTQVCalendarDate(clock.now().date());
    MemoRecord *memo = add(MemoKind::Singolo, makeMoment(QDate(2026, 3, 2), QTime(11, 0)), "Telefonata");
    page->show();
    if (page->actVisualizzaElenco()->isChecked())
        page->actVisualizzaElenco()->trigger();
    QTreeWidget *lv = page->dayList();
    ASSERT_EQ(lv->topLevelItemCount(), 1);
    const int pendingBefore = ctrl->dataState().ModificheDB;
    prompter.clear();

    lv->setFocus();
    lv->setCurrentItem(lv->topLevelItem(0));
    vorteka::test::pressKey(lv, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    settle();

    EXPECT_TRUE(memo->enabled);
    EXPECT_EQ(lv->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(ctrl->dataState().ModificheDB, pendingBefore);
    ASSERT_EQ(prompter.requests().size(), 1);
    EXPECT_TRUE(prompter.requests()[0].text.contains(QStringLiteral("modalità protetta")));
}
