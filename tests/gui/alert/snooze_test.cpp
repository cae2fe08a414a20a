// "Posponi" on the alert window: a visible button and a menu entry with the usual delays, both
// handing the chosen time to the program and closing the window; refused in protected mode.
#include "gui/alert/AlertWindowPresenter.h"
#include "gui/alert/TFormMemo.h"

#include "controller/alert_session.h"
#include "memo/memo_record.h"
#include "util/locale_formats.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace vorteka;
using namespace vorteka::gui;

namespace {

// Stands in for the program behind the alert window. It records the delays it is handed and sends
// the closing request back to the presenter, so a test can read both effects.
class SnoozeHost : public AlertHost
{
public:
    AlertWindowPresenter *presenter = nullptr;
    QList<int> snoozed;
    void playAlertSound(const QString &) override {}
    bool deleteMemoFromAlert(MemoRecord &) override { return false; }
    void memoChangedFromAlert() override {}
    void editMemoFromAlert(MemoRecord &) override {}
    // Returns true to report the delay as accepted. The protected case expects an empty list, so
    // there this method must not be reached at all.
    bool snoozeFromAlert(MemoRecord &, int minutes) override
    {
        snoozed << minutes;
        return true;
    }
    void alertClosed(AlertSession &session, bool animated) override
    {
        presenter->closeAlert(session, animated);
    }
};

} // namespace

TEST(AlertSnooze, ButtonAndMenuPostponeAndClose)
{
    setCurrentFormats(LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy)));
    // In the protected row the 0 is no delay: it makes the checks below expect an empty list and
    // an open session.
    const struct
    {
        const char *name;
        bool protectedMode;
        const char *action;
        int minutes;
    } cases[] = {
        {"ten minutes", false, "Posponi10", 10},
        {"one hour", false, "Posponi60", 60},
        {"protected", true, "Posponi5", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SnoozeHost host;
        AlertWindowPresenter presenter;
        // Must be set before the window opens, since alertClosed() goes through this pointer
        // without testing it.
        host.presenter = &presenter;
        AlertOptions options;
        options.closeAnimate = false;
        options.protectedMode = c.protectedMode;
        MemoRecord memo = newMemoRecord(makeMoment(QDate(2026, 3, 10), QTime(9, 0)), currentFormats());
        memo.kind = MemoKind::Settimanale;
        // Declared after the host, the presenter and the Memo, so the session is destroyed before
        // the objects it was built on.
        auto session = std::make_unique<AlertSession>(host, options, &memo, QStringLiteral("Riunione"),
                                                      QString(), true, false, 0);
        presenter.openAlert(*session);
        TFormMemo *window = presenter.windowOf(*session);
        ASSERT_NE(window, nullptr);
        auto *button = window->findChild<QToolButton *>(QStringLiteral("sbPosponi"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isVisible(), !c.protectedMode);
        // Protected mode hides the button but the menu entry must still be found; triggering it
        // then has to leave the host untouched.
        QAction *entry = window->popupMenu()->findChild<QAction *>(QLatin1String(c.action));
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        EXPECT_EQ(host.snoozed, c.minutes ? QList<int>{c.minutes} : QList<int>{});
        EXPECT_EQ(session->closed(), c.minutes != 0);
    }
}
