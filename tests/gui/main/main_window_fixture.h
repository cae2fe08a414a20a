/*
 * Sets up a small working program for the window tests: a controller over a fresh folder, a fixed
 * clock, scripted answers to questions and a main window on top. A test calls start first, then
 * add, then rebuild so that the filtered view takes the new memos in. The free functions send
 * input directly to a widget and return once it has been handled. TearDown drops the window before
 * the controller it refers to.
 */
#pragma once

#include "FakePlatformServices.h"
#include "TestEnv.h"
#include "controller/app_controller.h"
#include "controller/services.h"
#include "fake_clock.h"
#include "gui/main/MainWindow.h"
#include "memo/data_file.h"
#include "memo/memo_record.h"
#include "util/clock.h"
#include "util/locale_formats.h"
#include "util/prompt.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QWidget>

#include <memory>

namespace vorteka::test {

// Input as the user gives it (the widget test library is not part of the build).
inline void pressKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString &text = QString())
{
    // sendEvent delivers at once and does not take ownership, so an event on the stack is enough.
    // The key reaches target with or without focus, and action shortcuts are not looked up on this
    // path.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

// The position is in target's own coordinates; for an item view the target has to be its viewport.
inline void clickAt(QWidget *target, const QPoint &pos)
{
    const QPointF global = target->mapToGlobal(QPointF(pos));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    // The buttons argument gives the state after the event: left held for the press, none for the
    // release.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos), global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

inline void click(QWidget *target)
{
    clickAt(target, target->rect().center());
}

// Windows of Memo are not drawn here: the presenter only keeps the links core expects.
struct QuietPresenter : AlertPresenter
{
    // Its address serves as a link that is not null. All notes share it, so it tells whether a
    // note is shown, not which one.
    int postItMarker = 0;
    void openAlert(AlertSession &) override {}
    void closeAlert(AlertSession &, bool) override {}
    void raiseAlert(AlertSession &) override {}
    void showMessageBox(const QString &, const QString &) override {}
    void showUnshownMemos(UnshownMemos) override {}
    void showPostIt(MemoRecord *memo, const QString &) override
    {
        if (memo)
            memo->window = &postItMarker;
    }
    void raisePostIt(MemoRecord &) override {}
    void closePostIt(MemoRecord &memo, bool) override { memo.window = nullptr; }
    void runShutdownCountdown(ShutdownCountdown &) override {}
};

// A controller over a private Documents folder, loaded through its start-up, and the main window
// over it (not shown, no timers started).
class MainWindowTest
    : public ::testing::Test
    , protected vorteka::test::FakePlatformServices
{
protected:
    // Set ahead of any SetUp, because add reads the current formats when it creates a record.
    MainWindowTest()
    {
        setCurrentFormats(LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy)));
    }

    QString documents = freshDir(QStringLiteral("documents"));
    // Ends in a slash, so a file name can be appended directly.
    QString base() const { return documents + QStringLiteral("/Vorteka/"); }

    // The present moment of the tests: 3 March counts as tomorrow.
    FakeClock clock{makeMoment(QDate(2026, 3, 2), QTime(10, 0))};
    ScriptedPrompter prompter;
    QuietPresenter presenter;
    // Null until start. It is declared after the fakes it uses and before the window, so
    // destruction runs in the reverse, safe order.
    std::unique_ptr<AppController> ctrl;
    std::unique_ptr<gui::MainWindow> window;
    // To be filled in before start, which hands it to the controller.
    ControllerOptions controllerOptions;

    void start(const QStringList &args = {})
    {
        // An encoded empty list, so that start-up finds a data file and the test begins without
        // memos.
        writeFile(base() + QStringLiteral("Memo.dat"), encodeDataFile(MemoList()));
        ControllerSetup setup;
        setup.arguments = args;
        setup.documentsFolder = documents;
        setup.programFolder = freshDir(QStringLiteral("program"));
        setup.programPath = setup.programFolder + QStringLiteral("/vorteka");
        setup.computerName = QStringLiteral("STATION1");
        setup.stationAddress = QStringLiteral("192.168.1.10");
        ctrl =
            std::make_unique<AppController>(services(clock, prompter, presenter), setup, controllerOptions);
        ctrl->FormCreate();
        if (controllerOptions.backgroundLoad) {
            // As the program does: the window first, then the start-up that reads the list.
            window = std::make_unique<gui::MainWindow>(*ctrl, prompter, clock);
            ctrl->TimerStarterTimer();
            return;
        }
        ctrl->TimerStarterTimer();
        window = std::make_unique<gui::MainWindow>(*ctrl, prompter, clock);
    }

    void TearDown() override
    {
        window.reset();
        ctrl.reset();
    }

    // Returns the record held by the list, not the local one, which has been moved from. The
    // filtered view shows it after rebuild.
    MemoRecord *add(int kind, const Moment &moment, const QString &message, bool enabled = true)
    {
        MemoRecord memo = newMemoRecord(moment, currentFormats());
        memo.kind = kind;
        memo.enabled = enabled;
        memo.field(MemoField::Messaggio) = message;
        return ctrl->list().append(std::move(memo));
    }

    void rebuild() { ctrl->commands().AggiornaElencoFiltrato(); }

    static void settle() { QCoreApplication::processEvents(); }
};

} // namespace vorteka::test
