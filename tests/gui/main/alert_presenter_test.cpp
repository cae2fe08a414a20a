/*
 * Runs the real alert presenter and inspects the windows it puts on screen. The first test
 * connects it to a whole controller over fake platform services and follows the open count and the
 * tray icon from opening to closing; the second calls the presenter alone. Windows are searched by
 * object name among the application's top-level widgets, and only visible ones count.
 */
#include "FakePlatformServices.h"
#include "main_window_fixture.h"

#include "gui/services/BasicAlertPresenter.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace vorteka::test {
namespace {

// The plain alert window closes through its session, and the program's counters follow.
TEST(BasicAlertPresenter, SampleWindowOpensAndClosesThroughItsSession)
{
    setCurrentFormats(LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy)));
    const QString documents = freshDir(QStringLiteral("documents"));
    // The encoded empty list is in place before FormCreate, so no stored Memo can open an alert
    // and the counts below belong to the sample alone.
    writeFile(documents + QStringLiteral("/Vorteka/Memo.dat"), encodeDataFile(MemoList()));
    FakeClock clock(makeMoment(QDate(2026, 3, 2), QTime(10, 0)));
    ScriptedPrompter prompter;
    gui::BasicAlertPresenter presenter;
    test::FakePlatformServices fakes;
    ControllerSetup setup;
    setup.documentsFolder = documents;
    setup.programFolder = freshDir(QStringLiteral("program"));
    // What the controller is given is declared above it, so the controller is destroyed first.
    AppController ctrl(fakes.services(clock, prompter, presenter), setup);
    ctrl.FormCreate();
    ctrl.TimerStarterTimer();

    ctrl.ActTestExecute();
    ASSERT_EQ(presenter.openAlertCount(), 1);
    EXPECT_EQ(ctrl.finestreAperte(), 1);
    EXPECT_TRUE(ctrl.tray().blinking);

    QPushButton *close = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("FormMemo") && w->isVisible())
            close = w->findChild<QPushButton *>();
    }
    ASSERT_TRUE(close);
    close->click();
    // No event loop is running here, so deferred deletions have to be delivered by hand before the
    // counts are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(presenter.openAlertCount(), 0);
    EXPECT_EQ(ctrl.finestreAperte(), 0);
    EXPECT_FALSE(ctrl.tray().blinking);
}

// Memo that could not have a window gather in one summary window while it is open; a count says
// how many there are.
TEST(BasicAlertPresenter, UnshownMemoGatherInOneWindow)
{
    gui::BasicAlertPresenter presenter;
    presenter.showUnshownMemos(
        {QStringLiteral("01/03/2026 08:00  uno"), QStringLiteral("01/03/2026 08:01  due")});
    // The second call adds to the open window: 2 + 1 gives the 3 rows expected below, with the new
    // one last at index 2.
    presenter.showUnshownMemos({QStringLiteral("01/03/2026 08:02  tre")});
    QList<QDialog *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("FormMemoNonVisualizzati") && w->isVisible())
            windows << qobject_cast<QDialog *>(w);
    }
    ASSERT_EQ(windows.size(), 1);
    auto *list = windows.first()->findChild<QListWidget *>(QStringLiteral("lvMemoNonVisualizzati"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("01/03/2026 08:02  tre"));
    EXPECT_TRUE(windows.first()
                    ->findChild<QLabel *>(QStringLiteral("labConteggio"))
                    ->text()
                    .startsWith(QStringLiteral("3 Memo")));
    // Closed so that it does not stay on screen for a later test that searches the top-level
    // widgets.
    windows.first()->close();
}

} // namespace
} // namespace vorteka::test
