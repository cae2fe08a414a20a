// The program's desktop windows under a real window manager and taskbar (scripts/desktop-session.sh):
// notes, alerts, the clock and the desktop date stay out of the taskbar, and the program's dialogs
// open above the notes that stay on top.
#include "controller/alert_session.h"
#include "fake_clock.h"
#include "gui/alert/AlertWindowPresenter.h"
#include "gui/desktop/DesktopAccessories.h"
#include "gui/desktop/DesktopWindows.h"
#include "gui/desktop/TFormClock.h"
#include "gui/desktop/TFormDesktop.h"
#include "gui/postit/PostItNotes.h"
#include "gui/views/TFormLegenda.h"
#include "memo/memo_record.h"
#include "settings/settings_model.h"
#include "util/clock.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QThread>

#include <functional>
#include <memory>

using namespace vorteka;
using namespace vorteka::gui;

namespace {

bool desktopAvailable()
{
    return qEnvironmentVariable("VORTEKA_TEST_DESKTOP") == QLatin1String("1");
}

// Processes events in short slices until the condition holds or the time is up. The condition is
// tested once more at the end, so one that came true during the last slice still counts.
bool waitUntil(const std::function<bool()> &done, int ms = 5000)
{
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return done();
}

// The managed windows from the bottom of the stack to its top, as the window manager keeps them.
QList<WId> stacking()
{
    // Asks the X server through xprop, because Qt has no call for the stacking order. Output
    // ending in "# 0x1400007, 0x1600003" gives two ids, the second window being the upper one.
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    xprop.waitForFinished(5000);
    const QString out = QString::fromUtf8(xprop.readAllStandardOutput());
    QList<WId> ids;
    const qsizetype hash = out.indexOf(QLatin1Char('#'));
    // Without a list in the output the result is empty, so a caller that polls for a window simply
    // tries again.
    if (hash < 0)
        return ids;
    for (const QString &id : out.mid(hash + 1).split(QLatin1Char(','))) {
        bool ok = false;
        // Base 16 accepts the 0x prefix, and trimming removes the blanks and the final line break.
        const WId value = id.trimmed().toULongLong(&ok, 16);
        if (ok)
            ids.append(value);
    }
    return ids;
}

// The alert session needs a host to report to; this one ignores every call and refuses deletion.
struct NoHost : AlertHost
{
    void playAlertSound(const QString &) override {}
    bool deleteMemoFromAlert(MemoRecord &) override { return false; }
    void memoChangedFromAlert() override {}
    void editMemoFromAlert(MemoRecord &) override {}
    void alertClosed(AlertSession &, bool) override {}
};

class DesktopWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so the bodies may rely on the
        // note being there.
        if (!desktopAvailable())
            GTEST_SKIP() << "needs the desktop session (VORTEKA_TEST_DESKTOP=1)";
        note.kind = MemoKind::PostIT;
        note.field(MemoField::Messaggio) = QStringLiteral("Sempre in vista");
        // The option flags are combined into one number and stored in the field as decimal text.
        note.field(MemoField::Opzioni) = QString::number(MemoOption::PriorityNormale | MemoOption::OnTop);
        notes = std::make_unique<PostItNotes>([] { return PostItLook(); }, PostItHost(), nullptr);
        notes->show(&note, QString());
        ASSERT_NE(notes->noteOf(note), nullptr);
    }

    // Declared before the notes, which are handed its address, so that it is destroyed after them.
    MemoRecord note;
    std::unique_ptr<PostItNotes> notes;
};

} // namespace

TEST_F(DesktopWindowsTest, NotesAlertsClockAndDateStayOutOfTheTaskbar)
{
    SettingsModel settings;
    FakeClock clock{makeMoment(QDate(2026, 3, 4), QTime(10, 10, 17, 250))};
    DesktopAccessories accessories(settings, clock);
    // The click handlers take no argument, so each setting is written before its handler runs.
    settings.setValueForControl(QStringLiteral("cbFormDesktop"), true);
    accessories.cbFormDesktopClick();
    settings.setValueForControl(QStringLiteral("cbFormClock"), true);
    accessories.cbFormClockClick();
    NoHost host;
    AlertWindowPresenter presenter;
    AlertSession session(host, AlertOptions(), nullptr, QStringLiteral("Prova"), QString(), false, false, 0);
    presenter.openAlert(session);

    const std::pair<const char *, QWidget *> windows[] = {{"note", notes->noteOf(note)},
                                                          {"alert", presenter.windowOf(session)},
                                                          {"clock", accessories.clockWindow()},
                                                          {"date", accessories.dateWindow()}};
    for (const auto &[name, w] : windows) {
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->windowType(), Qt::Tool) << name;
        // The window manager works asynchronously, hence the polling. The copy in the capture is
        // there because C++17 lambdas cannot capture a structured binding directly.
        EXPECT_TRUE(waitUntil([w = w] { return w->isVisible() && desktop::skipsTaskbar(w); })) << name;
    }
    // The window manager forgets the request when a window is hidden: shown again, it still holds.
    QWidget *alert = presenter.windowOf(session);
    alert->hide();
    // Wait for the window to leave the list; otherwise its old entry could satisfy the check after
    // show().
    waitUntil([alert] { return !stacking().contains(alert->winId()); });
    alert->show();
    EXPECT_TRUE(
        waitUntil([alert] { return stacking().contains(alert->winId()) && desktop::skipsTaskbar(alert); }));
    // A main window, which does belong in the taskbar, is left alone.
    QWidget plain;
    plain.show();
    ASSERT_TRUE(waitUntil([&plain] { return stacking().contains(plain.winId()); }));
    // The counter-check: skipsTaskbar must not simply answer true for whatever window it is given.
    EXPECT_FALSE(desktop::skipsTaskbar(&plain));
    accessories.closeAll();
}

TEST_F(DesktopWindowsTest, DialogsOpenAboveTheNotesThatStayOnTop)
{
    QWidget *noteWindow = notes->noteOf(note);
    // The note has to be listed before the comparisons below: indexOf gives -1 for a missing
    // window, and any listed dialog would then count as above it.
    ASSERT_TRUE(waitUntil([noteWindow] { return stacking().contains(noteWindow->winId()); }));
    struct Case
    {
        const char *name;
        std::function<QDialog *()> make;
    };
    const Case cases[] = {
        {"message box",
         [] {
             return new QMessageBox(QMessageBox::Question, QStringLiteral("Vorteka"),
                                    QStringLiteral("Continuare?"));
         }},
        {"file dialog",
         [] {
             auto *d = new QFileDialog(nullptr, QStringLiteral("Apri"));
             // Qt's own dialog is a widget window whose id can be looked up in the stacking list.
             d->setOption(QFileDialog::DontUseNativeDialog);
             return d;
         }},
        {"legend", [] { return new TFormLegenda(); }},
    };
    for (const Case &c : cases) {
        std::unique_ptr<QDialog> dialog(c.make());
        // The dialog is placed over the whole note, so that their order matters: a 200 x 150 note
        // at (100, 100) asks for a 420 x 370 dialog at (80, 80).
        dialog->setGeometry(noteWindow->geometry().adjusted(-20, -20, 200, 200));
        dialog->show();
        const WId id = dialog->winId();
        EXPECT_TRUE(waitUntil([id, noteWindow] {
            // One snapshot serves both positions, since the order could change between two calls.
            // The list runs from bottom to top, so the higher index is the window above.
            const QList<WId> order = stacking();
            return order.contains(id) && order.indexOf(id) > order.indexOf(noteWindow->winId());
        })) << c.name;
        EXPECT_TRUE(desktop::staysAbove(dialog.get())) << c.name;
        dialog->hide();
    }
}
