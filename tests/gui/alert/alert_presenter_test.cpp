// The presenter of the main program over a real controller: the alert window closes through its
// session, and Memo that could not have a window gather in one summary window.
#include "gui/alert/AlertWindowPresenter.h"
#include "gui/alert/TFormMemo.h"

#include "FakePlatformServices.h"
#include "TestEnv.h"
#include "controller/app_controller.h"
#include "fake_clock.h"
#include "memo/data_file.h"
#include "util/locale_formats.h"
#include "util/prompt.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QTest>
#include <QToolButton>

#include <memory>

#include <gtest/gtest.h>

namespace vorteka::test {
namespace {

QList<gui::TFormMemo *> visibleAlertWindows()
{
    QList<gui::TFormMemo *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *alert = qobject_cast<gui::TFormMemo *>(w); alert && alert->isVisible())
            windows << alert;
    }
    return windows;
}

// A controller over the real presenter, on an empty list, started.
struct PresenterRig
{
    PresenterRig()
    {
        setCurrentFormats(LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy)));
        const QString documents = freshDir(QStringLiteral("documents"));
        writeFile(documents + QStringLiteral("/Vorteka/Memo.dat"), encodeDataFile(MemoList()));
        setup.documentsFolder = documents;
        setup.programFolder = freshDir(QStringLiteral("program"));
        ctrl = std::make_unique<AppController>(fakes.services(clock, prompter, presenter), setup);
        ctrl->FormCreate();
        ctrl->TimerStarterTimer();
    }

    FakeClock clock{makeMoment(QDate(2026, 3, 2), QTime(10, 0, 0, 317))};
    ScriptedPrompter prompter;
    gui::AlertWindowPresenter presenter;
    FakePlatformServices fakes;
    ControllerSetup setup;
    std::unique_ptr<AppController> ctrl;
};

// The sample alert window closes through its session, and the program's counters follow.
TEST(AlertWindowPresenter, SampleWindowOpensAndClosesThroughItsSession)
{
    PresenterRig rig;
    AppController &ctrl = *rig.ctrl;
    gui::AlertWindowPresenter &presenter = rig.presenter;

    ctrl.ActTestExecute();
    const QList<gui::TFormMemo *> windows = visibleAlertWindows();
    ASSERT_EQ(windows.size(), 1);
    ASSERT_NE(windows.first()->session(), nullptr);
    EXPECT_EQ(presenter.windowOf(*windows.first()->session()), windows.first());
    EXPECT_EQ(ctrl.finestreAperte(), 1);
    EXPECT_TRUE(ctrl.tray().blinking);

    auto *close = windows.first()->findChild<QToolButton *>(QStringLiteral("sbClose"));
    ASSERT_TRUE(close);
    close->click();
    EXPECT_EQ(ctrl.finestreAperte(), 0);
    EXPECT_FALSE(ctrl.tray().blinking);
    EXPECT_TRUE(QTest::qWaitFor([] { return visibleAlertWindows().isEmpty(); }, 5000));
}

// Windows asked for in one turn open one a turn, and the program counts them all at once. One
// closed before its turn never appears; one asked for by the program opens at once; none opens
// once the controller has gone.
TEST(AlertWindowPresenter, WindowsOfOneTurnOpenOneATurn)
{
    PresenterRig rig;
    for (int i = 0; i < 4; ++i)
        rig.ctrl->ActTestExecute();
    EXPECT_EQ(visibleAlertWindows().size(), 1);
    EXPECT_EQ(rig.ctrl->finestreAperte(), 4);
    const std::vector<AlertSession *> sessions = rig.ctrl->alertSessions();
    ASSERT_EQ(sessions.size(), 4u);

    sessions[1]->closeByProgram(false);
    EXPECT_EQ(rig.ctrl->finestreAperte(), 3);
    ASSERT_NE(rig.presenter.windowOf(*sessions[3]), nullptr);
    EXPECT_EQ(visibleAlertWindows().size(), 2);
    EXPECT_TRUE(QTest::qWaitFor([] { return visibleAlertWindows().size() == 3; }, 5000));
    QTest::qWait(30);
    EXPECT_EQ(visibleAlertWindows().size(), 3);

    rig.ctrl->ActCloseAllMemosExecute();
    for (int i = 0; i < 3; ++i)
        rig.ctrl->ActTestExecute();
    rig.ctrl->alertSessions().front()->closeByProgram(false);
    rig.ctrl.reset();
    QTest::qWait(50);
    EXPECT_TRUE(QTest::qWaitFor([] { return visibleAlertWindows().isEmpty(); }, 5000));
}

// Memo that could not have a window gather in one summary window while it is open; a count says
// how many there are.
TEST(AlertWindowPresenter, UnshownMemoGatherInOneWindow)
{
    gui::AlertWindowPresenter presenter;
    auto memos = [](std::initializer_list<const char *> texts) {
        UnshownMemos result;
        for (const char *text : texts)
            result.addText(QString::fromUtf8(text));
        return result;
    };
    presenter.showUnshownMemos(memos({"01/03/2026 08:00  uno", "01/03/2026 08:01  due"}));
    presenter.showUnshownMemos(memos({"01/03/2026 08:02  tre"}));
    QList<QDialog *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("FormMemoNonVisualizzati") && w->isVisible())
            windows << qobject_cast<QDialog *>(w);
    }
    ASSERT_EQ(windows.size(), 1);
    auto *list = windows.first()->findChild<QListView *>(QStringLiteral("lvMemoNonVisualizzati"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->model()->rowCount(), 3);
    EXPECT_EQ(list->model()->index(2, 0).data().toString(), QStringLiteral("01/03/2026 08:02  tre"));
    EXPECT_TRUE(windows.first()
                    ->findChild<QLabel *>(QStringLiteral("labConteggio"))
                    ->text()
                    .startsWith(QStringLiteral("3 Memo")));
    windows.first()->close();
}

} // namespace
} // namespace vorteka::test
