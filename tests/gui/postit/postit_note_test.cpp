/*
 * Tests the note windows without a controller: PostItNotes reads its look through a callback and
 * reports to a PostItHost whose handlers change the Memo or count calls. A test sets up the
 * fixture's Memo, look and flags, opens the note, acts on it, and then reads the Memo's fields and
 * the counters. The Memo's `window` points to its open note and goes back to null when the note
 * has closed, so it serves as the sign that a close is complete.
 */
#include "gui/postit/PostItNotes.h"
#include "views/postit_note.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

using namespace vorteka;
using namespace vorteka::gui;

namespace {

// Notes on their own, with a host that records what they ask of the program.
class PostItFixture : public ::testing::Test
{
protected:
    PostItFixture()
    {
        PostItHost host;
        host.disableMemo = [](MemoRecord &m) { m.enabled = false; };
        host.pendingChange = [this] { ++pendingChanges; };
        host.closeCountsAsChange = [this](const MemoRecord &m) {
            return !sharedMode || m.field(MemoField::Proprietario) == QLatin1String("10.0.0.1");
        };
        // Counts only notes that belong to a Memo; a null Memo adds nothing.
        host.closed = [this](MemoRecord *m) {
            if (m)
                ++closedNotes;
        };
        // The callback returns a copy of the member as it is when called, so a test may change
        // `look` after this and before opening a note.
        notes = std::make_unique<PostItNotes>([this] { return look; }, host, nullptr);
        memo.kind = MemoKind::PostIT;
        memo.field(MemoField::Messaggio) = QStringLiteral("Comprare il pane");
        memo.field(MemoField::Opzioni) = QStringLiteral("64");
        memo.field(MemoField::Sinistra) = QStringLiteral("0");
        memo.field(MemoField::Alto) = QStringLiteral("0");
        memo.field(MemoField::Proprietario) = QStringLiteral("0");
    }

    // Shows the fixture's Memo, lets events run and looks its window up. The result is null if no
    // note opened, so callers assert on it first.
    TFormPostIT *open()
    {
        notes->show(&memo, QString());
        QApplication::processEvents();
        return notes->noteOf(memo);
    }

    static QRect screen() { return QGuiApplication::primaryScreen()->geometry(); }

    // The Memo and the look are declared before `notes` and so outlive it: members are destroyed
    // in reverse order, and a note still open at the end refers to this Memo.
    MemoRecord memo;
    PostItLook look;
    std::unique_ptr<PostItNotes> notes;
    int pendingChanges = 0;
    int closedNotes = 0;
    bool sharedMode = false;
};

} // namespace

TEST_F(PostItFixture, PositionSurvivesCloseAndReopen)
{
    TFormPostIT *note = open();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(memo.window, note);
    EXPECT_EQ(note->pos(), screen().topLeft()); // a new note opens at the corner
    note->move(120, 90);
    // Without animation the close is complete when the call returns, so the fields can be read at
    // once.
    notes->close(memo, false);
    EXPECT_EQ(memo.field(MemoField::Sinistra), QStringLiteral("120"));
    EXPECT_EQ(memo.field(MemoField::Alto), QStringLiteral("90"));
    EXPECT_EQ(memo.window, nullptr);
    EXPECT_EQ(closedNotes, 1);
    EXPECT_TRUE(memo.enabled); // closed by the program: the Memo stays on

    // Reopened at once (as "Aggiorna PostIT" does), before the old window is deleted.
    TFormPostIT *again = open();
    ASSERT_NE(again, nullptr);
    // Comparing addresses is meaningful here because the second window is created while the first
    // still occupies its memory.
    EXPECT_NE(again, note);
    EXPECT_EQ(again->pos(), QPoint(120, 90));
}

// New notes (fields 7 and 8 "0") and the sample open where they cover no note already there;
// a note with a place of its own keeps it, even over another.
TEST_F(PostItFixture, NewNotesOpenWhereTheyCoverNoOtherNote)
{
    // Each record has its own allocation, so its address stays the same while the vector grows.
    // The open notes keep pointers to the records.
    std::vector<std::unique_ptr<MemoRecord>> memos;
    QList<QRect> frames;
    for (int i = 0; i < 6; ++i) {
        auto m = std::make_unique<MemoRecord>(memo);
        m->field(MemoField::Messaggio) = QStringLiteral("Nota %1").arg(i);
        notes->show(m.get(), QString());
        TFormPostIT *note = notes->noteOf(*m);
        ASSERT_NE(note, nullptr);
        if (i == 0) {
            EXPECT_EQ(note->pos(), screen().topLeft());
        }
        // Each new frame is compared with all earlier ones, so after six rounds every pair has
        // been checked.
        for (const QRect &other : std::as_const(frames))
            EXPECT_FALSE(note->frameGeometry().intersects(other)) << i;
        EXPECT_TRUE(screen().contains(note->frameGeometry())) << i;
        frames.append(note->frameGeometry());
        memos.push_back(std::move(m));
    }
    notes->show(nullptr, QStringLiteral("esempio"));
    const QList<TFormPostIT *> all = notes->notes();
    // Six notes with a Memo plus the sample, which was opened last and is therefore the last of
    // the list.
    ASSERT_EQ(all.size(), 7);
    for (const QRect &other : std::as_const(frames))
        EXPECT_FALSE(all.last()->frameGeometry().intersects(other));

    memo.field(MemoField::Sinistra) = QStringLiteral("10");
    memo.field(MemoField::Alto) = QStringLiteral("10");
    TFormPostIT *placed = open();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->pos(), QPoint(10, 10));
    EXPECT_EQ(placed->windowType(), Qt::Tool);
}

TEST_F(PostItFixture, NoteBeyondTheScreenIsPulledBack)
{
    memo.field(MemoField::Sinistra) = QString::number(screen().right() + 500);
    memo.field(MemoField::Alto) = QString::number(screen().bottom() + 500);
    TFormPostIT *note = open();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(screen().contains(note->frameGeometry())) << note->frameGeometry().x();
    // QRect::right() is left + width - 1. On a screen 800 pixels wide starting at 0 it is 799, so
    // a note flush with the edge has x + width = 800, which is right() + 1.
    EXPECT_EQ(note->x() + note->width(), screen().right() + 1);
}

TEST_F(PostItFixture, CloseRequestsFromOutsideAreRefused)
{
    TFormPostIT *note = open();
    ASSERT_NE(note, nullptr);
    // Alt+F4 and the window manager reach the note as a plain close request.
    EXPECT_FALSE(note->close());
    QApplication::processEvents();
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(memo.window, note);
    EXPECT_EQ(closedNotes, 0);
}

TEST_F(PostItFixture, PriorityChangeKeepsOnTopAcrossAReopen)
{
    // Priority and OnTop are bits of one field, so a change of priority must replace its own bit
    // and leave OnTop as it was.
    memo.field(MemoField::Opzioni) = QString::number(MemoOption::PriorityNormale | MemoOption::OnTop);
    TFormPostIT *note = open();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    note->NormaleClick(MemoOption::PrioritySpeciale);
    EXPECT_EQ(memo.options(), MemoOption::PrioritySpeciale | MemoOption::OnTop);
    EXPECT_EQ(pendingChanges, 1);
    notes->close(memo, false);

    TFormPostIT *again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->inPrimoPiano());
    // Checked again on the second window, whose flags can come only from the Memo's stored
    // options.
    EXPECT_TRUE(again->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(again->priorita(), 3);
    EXPECT_EQ(again->colour(), PostItLook().speciale);

    // Leaving the top band is remembered the same way.
    again->SempreinPrimoPiano1Click();
    EXPECT_EQ(memo.options(), MemoOption::PrioritySpeciale);
    EXPECT_FALSE(again->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(PostItFixture, CloseButtonDisablesTheMemoAndFollowsTheSharedSaveRule)
{
    struct Case
    {
        bool shared;
        const char *owner;
        int expectedChanges;
    } cases[] = {{false, "0", 1}, {true, "0", 0}, {true, "10.0.0.1", 1}, {true, "10.0.0.2", 0}};
    for (const Case &c : cases) {
        sharedMode = c.shared;
        // The counter and `enabled` are reset in each round, as the previous close has altered
        // them.
        pendingChanges = 0;
        memo.enabled = true;
        memo.field(MemoField::Proprietario) = QString::fromLatin1(c.owner);
        TFormPostIT *note = open();
        ASSERT_NE(note, nullptr);
        note->sbCloseClick();
        EXPECT_FALSE(memo.enabled);
        EXPECT_EQ(memo.window, nullptr);
        EXPECT_EQ(pendingChanges, c.expectedChanges) << c.shared << " " << c.owner;
    }
}

TEST_F(PostItFixture, SampleNoteHasNoMemoAndNoOptions)
{
    notes->show(nullptr, QStringLiteral("\nVortEKA!\n"));
    QApplication::processEvents();
    ASSERT_EQ(notes->notes().size(), 1);
    TFormPostIT *sample = notes->notes().first();
    EXPECT_EQ(sample->memo(), nullptr);
    // Without a Memo there is nothing for the options to act on, so their picture is hidden.
    EXPECT_TRUE(sample->findChild<QWidget *>(QStringLiteral("ImageOpzioni"))->isHidden());
    EXPECT_FALSE(sample->close());
    // Unlike the plain close request above, this is the note's own button. With no Memo behind the
    // note, neither counter may move.
    sample->sbCloseClick();
    EXPECT_EQ(closedNotes, 0);
    EXPECT_EQ(pendingChanges, 0);
}

TEST_F(PostItFixture, AnimatedCloseFadesOutOnceEvenWhenTheProgramClosesMeanwhile)
{
    look.closeAnimated = true;
    // The first round lets the fade end by itself; in the second the program closes the same note
    // halfway through. Both must report exactly one close.
    for (bool programCloses : {false, true}) {
        closedNotes = 0;
        memo.enabled = true;
        TFormPostIT *note = open();
        ASSERT_NE(note, nullptr);
        note->sbCloseClick();
        // The Memo is disabled at the click, without waiting for the fade to finish.
        EXPECT_FALSE(memo.enabled);
        EXPECT_EQ(memo.window, note); // still fading
        if (programCloses)
            notes->close(memo, false);
        QElapsedTimer timer;
        timer.start();
        while (closedNotes == 0 && timer.elapsed() < 3000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        // Events go on running after the first report, so that a second one, left over from the
        // fade, would still be counted.
        QApplication::processEvents(QEventLoop::AllEvents, 400);
        EXPECT_EQ(memo.window, nullptr);
        EXPECT_EQ(closedNotes, 1) << programCloses;
    }
}

TEST_F(PostItFixture, DropShadowOptionDecidesTheWindowHint)
{
    for (const bool shadow : {true, false}) {
        look.dropShadow = shadow;
        TFormPostIT *note = open();
        ASSERT_NE(note, nullptr);
        // The Qt hint is a negative one: it is set when the shadow is off, hence the "!".
        EXPECT_EQ(note->windowFlags().testFlag(Qt::NoDropShadowWindowHint), !shadow) << shadow;
        // The note is closed in each round so that the next one opens a new window, created with
        // the changed look.
        notes->close(memo, false);
        QApplication::processEvents();
    }
}
