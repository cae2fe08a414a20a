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

// The sample alert window closes through its session, and the program's counters follow.
TEST(AlertWindowPresenter, SampleWindowOpensAndClosesThroughItsSession)
{
    setCurrentFormats(LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy)));
    const QString documents = freshDir(QStringLiteral("documents"));
    writeFile(documents + QStringLiteral("/Vorteka/Memo.dat"), encodeDataFile(MemoList()));
    FakeClock clock(makeMoment(QDate(2026, 3, 2), QTime(10, 0)));
    ScriptedPrompter prompter;
    gui::AlertWindowPresenter presenter;
    FakePlatformServices fakes;
    ControllerSetup setup;
    setup.documentsFolder = documents;
    setup.programFolder = freshDir(QStringLiteral("program"));
    AppController ctrl(fakes.services(clock, prompter, presenter), setup);
    ctrl.FormCreate();
    ctrl.TimerStarterTimer();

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

// Memo that could not have a window gather in one summary window while it is open; a count says
// how many there are.
TEST(AlertWindowPresenter, UnshownMemoGatherInOneWindow)
{
    gui::AlertWindowPresenter presenter;
    presenter.showUnshownMemos(
        {QStringLiteral("01/03/2026 08:00  uno"), QStringLiteral("01/03/2026 08:01  due")});
    presenter.showUnshownMemos({QStringLiteral("01/03/2026 08:02  tre")});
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
