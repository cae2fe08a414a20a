/*
 * Runs a controller with real note windows and checks what refreshing, closing and deleting a note
 * do to the Memo, the list and the data file. The fixture writes a data file holding one post-it
 * Memo, builds the controller on it and starts it, so each test begins with that note open. The
 * controller's requests for notes go through NotesPresenter to PostItNotes, which was itself
 * created from the controller.
 */
#include "FakePlatformServices.h"
#include "controller/app_controller.h"
#include "controller/services.h"
#include "fake_clock.h"
#include "gui/postit/PostItNotes.h"
#include "memo/data_file.h"
#include "memo/list_commands.h"
#include "settings/settings_model.h"
#include "util/clock.h"
#include "util/locale_formats.h"
#include "util/prompt.h"

#include "TestEnv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>

#include <gtest/gtest.h>

#include <memory>

using namespace vorteka;

namespace {

// The controller's notes are the real note windows; alerts are not drawn.
struct NotesPresenter : AlertPresenter
{
    // Not owned. It is null at first because the notes need the controller, and the controller
    // needs this presenter. The post-it methods use it unchecked, so it must be set before the
    // controller starts.
    gui::PostItNotes *notes = nullptr;
    void openAlert(AlertSession &) override {}
    void closeAlert(AlertSession &, bool) override {}
    void raiseAlert(AlertSession &) override {}
    void showMessageBox(const QString &, const QString &) override {}
    void showUnshownMemos(UnshownMemos) override {}
    void showPostIt(MemoRecord *memo, const QString &text) override { notes->show(memo, text); }
    void raisePostIt(MemoRecord &memo) override { notes->raise(memo); }
    void closePostIt(MemoRecord &memo, bool animated) override { notes->close(memo, animated); }
    void runShutdownCountdown(ShutdownCountdown &) override {}
};

class ControllerNotes
    : public ::testing::Test
    , protected vorteka::test::FakePlatformServices
{
protected:
    ControllerNotes()
    {
        // Must come before newMemoRecord(), which receives the current formats. A fixed Italian
        // locale keeps the record independent of the machine's settings.
        setCurrentFormats(LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy)));
        const QString documents = test::freshDir(QStringLiteral("documents"));
        dataFile = documents + QStringLiteral("/Vorteka/Memo.dat");
        MemoList list;
        MemoRecord memo = newMemoRecord(clock.now(), currentFormats());
        memo.kind = MemoKind::PostIT;
        memo.field(MemoField::Messaggio) = QStringLiteral("Nota da spostare");
        memo.field(MemoField::Opzioni) = QStringLiteral("64");
        list.append(std::move(memo));
        // Written before the controller starts, so that start-up finds the Memo under the
        // documents folder given in the setup.
        test::writeFile(dataFile, encodeDataFile(list));
        ControllerSetup setup;
        setup.documentsFolder = documents;
        setup.programFolder = test::freshDir(QStringLiteral("program"));
        setup.programPath = setup.programFolder + QStringLiteral("/vorteka");
        setup.computerName = QStringLiteral("STATION1");
        setup.stationAddress = QStringLiteral("192.168.1.10");
        ctrl = std::make_unique<AppController>(services(clock, prompter, presenter), setup);
        notes.reset(gui::createControllerNotes(*ctrl, prompter, clock, nullptr));
        presenter.notes = notes.get();
        // The starter timer's handler is called by hand, after FormCreate(), instead of waiting
        // for the timer. Events then run before the test looks for the note.
        ctrl->FormCreate();
        ctrl->TimerStarterTimer();
        QApplication::processEvents();
    }

    ~ControllerNotes() override
    {
        // The notes were created from *ctrl, so they are released while it still exists.
        notes.reset();
        ctrl.reset();
    }

    // The Memo loaded from the data file, or null if the list is empty. The list owns it, so the
    // pointer is no longer valid once the Memo is deleted.
    MemoRecord *postIt() const { return ctrl->list().size() > 0 ? ctrl->list().at(0) : nullptr; }

    FakeClock clock{makeMoment(QDate(2026, 3, 2), QTime(10, 0))};
    ScriptedPrompter prompter;
    NotesPresenter presenter;
    QString dataFile;
    std::unique_ptr<AppController> ctrl;
    std::unique_ptr<gui::PostItNotes> notes;
};

} // namespace

TEST_F(ControllerNotes, RefreshReopensTheNoteWhereItWas)
{
    MemoRecord *memo = postIt();
    ASSERT_NE(memo, nullptr);
    gui::TFormPostIT *note = notes->noteOf(*memo);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(ctrl->memoInVideo(), 1);
    // Moves only the window. The position can come back later only if closing the note stored it.
    note->move(200, 150);

    // "Aggiorna PostIT": closed without disabling, reopened by the rebuild.
    ctrl->commands().ChiudiFinestreMemo(MemoKind::PostIT, false);
    ctrl->commands().AggiornaElencoFiltrato();
    QApplication::processEvents();
    // Closing may have deleted the first window, so the note is looked up again and `note` is not
    // used any more.
    gui::TFormPostIT *again = notes->noteOf(*memo);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->pos(), QPoint(200, 150));
    EXPECT_EQ(ctrl->memoInVideo(), 1);
}

TEST_F(ControllerNotes, ClosedNoteComesBackOnlyWhileDisabledNotesAreShown)
{
    MemoRecord *memo = postIt();
    ASSERT_NE(memo, nullptr);
    ctrl->settings().setValueForControl(QStringLiteral("cbNoPostITDisabilitati"), true);
    notes->noteOf(*memo)->sbCloseClick(); // with the closing fade of the default options
    QElapsedTimer timer;
    timer.start();
    // The fade runs in the event loop, so events are pumped until no note is left on the screen.
    // After 3 seconds the loop gives up and the checks below fail instead of hanging.
    while (ctrl->memoInVideo() > 0 && timer.elapsed() < 3000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(memo->enabled);
    EXPECT_EQ(ctrl->memoInVideo(), 0);
    ctrl->commands().AggiornaElencoFiltrato();
    EXPECT_EQ(notes->noteOf(*memo), nullptr);

    // The Memo is still disabled here, so whether its note returns depends on the option alone.
    ctrl->settings().setValueForControl(QStringLiteral("cbNoPostITDisabilitati"), false);
    ctrl->commands().AggiornaElencoFiltrato();
    EXPECT_NE(notes->noteOf(*memo), nullptr);
}

TEST_F(ControllerNotes, DeleteAsksThenRemovesTheMemoAndSaves)
{
    MemoRecord *memo = postIt();
    ASSERT_NE(memo, nullptr);
    prompter.queue(PromptAnswer::Cancel);
    notes->noteOf(*memo)->Cancella1Click();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Si desidera cancellare questo PostIT?")});
    // An assertion, because the second half goes on using `memo`, which would point to a deleted
    // record if Cancel had removed it.
    ASSERT_EQ(ctrl->list().size(), 1);
    EXPECT_NE(notes->noteOf(*memo), nullptr);

    prompter.queue(PromptAnswer::Ok);
    notes->noteOf(*memo)->Cancella1Click();
    QApplication::processEvents();
    EXPECT_EQ(ctrl->list().size(), 0);
    // The record behind `memo` is gone, so the open windows are counted instead of calling
    // noteOf(*memo).
    EXPECT_TRUE(notes->notes().isEmpty());
    EXPECT_EQ(ctrl->memoInVideo(), 0);
    // Reads the file back from disk, since a deletion made only in the list would bring the note
    // back at the next start.
    EXPECT_FALSE(QString::fromUtf8(test::readFile(dataFile)).contains(QStringLiteral("Nota da spostare")));
}
