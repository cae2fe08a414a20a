// The alert window, the shutdown countdown and the exit question, offscreen.
#include "gui/alert/AlertWindowPresenter.h"
#include "gui/alert/TFormMemo.h"
#include "gui/alert/TFormShutdown.h"
#include "gui/desktop/DesktopWindows.h"
#include "gui/postit/PostItNotes.h"

#include "controller/alert_session.h"
#include "controller/shutdown_countdown.h"
#include "memo/memo_record.h"
#include "util/locale_formats.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vorteka;
using namespace vorteka::gui;

namespace {

// The controller's side of a session: records what the window asked and closes it like the
// controller does.
class FakeHost : public AlertHost
{
public:
    // Borrowed pointer, set by SetUp before the first alert opens; alertClosed uses it without a
    // null check.
    AlertWindowPresenter *presenter = nullptr;
    // The log of host calls in order. A test can compare the whole list, which also proves that
    // nothing else was asked, or look for a single entry.
    QStringList calls;
    bool allowDelete = true;

    void playAlertSound(const QString &file) override { calls << QStringLiteral("sound ") + file; }
    bool deleteMemoFromAlert(MemoRecord &) override
    {
        calls << QStringLiteral("delete");
        return allowDelete;
    }
    void memoChangedFromAlert() override { calls << QStringLiteral("changed"); }
    void editMemoFromAlert(MemoRecord &) override { calls << QStringLiteral("edit"); }
    // The session reports its end here and the host passes it on to the presenter, which takes the
    // window down. Without this step the session would be closed but its window would stay.
    void alertClosed(AlertSession &session, bool animated) override
    {
        calls << QStringLiteral("closed");
        presenter->closeAlert(session, animated);
    }
};

// Each test gets a host, a presenter, options and one weekly Memo. The session is declared last
// and so destroyed first, while the host, options and Memo it was built with still exist.
class AlertWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come before newMemoRecord, which is handed currentFormats() to write the record's
        // fields with.
        setCurrentFormats(LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy)));
        host.presenter = &presenter;
        memo = newMemoRecord(makeMoment(QDate(2026, 3, 10), QTime(9, 0)), currentFormats());
        memo.kind = MemoKind::Settimanale;
        memo.field(MemoField::Messaggio) = QStringLiteral("Riunione");
        // The sound file is what makes opening the window log "sound /tmp/x.wav" in the host.
        memo.field(MemoField::Suono) = QStringLiteral("/tmp/x.wav");
        // A place other than "0", "0" counts as chosen by the user, so the window opens exactly
        // there; with zeros the program would look for free room itself.
        memo.field(MemoField::Sinistra) = QStringLiteral("40");
        memo.field(MemoField::Alto) = QStringLiteral("30");
        // With no closing animation, a test can expect the window to be gone as soon as the
        // deferred deletes are delivered.
        options.closeAnimate = false;
    }

    // Replaces the fixture's session, so an earlier one has to be closed before the next call. The
    // record must outlive the session's use of it; a null record with live false gives a sample
    // window. The result comes from the presenter's lookup and is null if it has no window for the
    // session.
    TFormMemo *open(MemoRecord *m, bool live = true)
    {
        session = std::make_unique<AlertSession>(
            host, options, m, QStringLiteral("10/03/2026  09:00\n\nRiunione\n"), QString(), live, false, 0);
        presenter.openAlert(*session);
        return presenter.windowOf(*session);
    }

    // Finds the command by object name among the popup menu's children. An unknown name gives
    // null, which the callers dereference, so renaming an action means changing the names here
    // too.
    static QAction *action(TFormMemo *w, const char *name)
    {
        return w->popupMenu()->findChild<QAction *>(QLatin1String(name));
    }

    FakeHost host;
    AlertWindowPresenter presenter;
    AlertOptions options;
    MemoRecord memo;
    std::unique_ptr<AlertSession> session;
};

TEST_F(AlertWindow, ShowsWithoutFocusAtTheMemoPlaceAndPlaysOnce)
{
    TFormMemo *found = open(&memo);
    ASSERT_NE(found, nullptr);
    TFormMemo &window = *found;
    TFormMemo *w = &window;
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_EQ(w->pos(), QPoint(40, 30));
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("labRicorrenza"))->text(), QStringLiteral("Settimanale"));
    // Comparing the whole list shows that the sound was played once and that opening asked nothing
    // else of the host.
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("sound /tmp/x.wav")});
    // 180 of 255 is about 0.706; the tolerance leaves room for rounding in the stored opacity.
    EXPECT_NEAR(w->windowOpacity(), 180 / 255.0, 0.01);
}

// The category, the message and the program come from the data file, which another station or an
// import may have written: the window draws them as written, never as markup (a picture fetched,
// a link, a size that hides the rest).
TEST_F(AlertWindow, TextsOfTheDataFileAreDrawnAsWritten)
{
    // Gives the text a reader would see, following QLabel's own rule: AutoText becomes markup when
    // the text looks like it. Drawn as markup, "a &lt; b &amp; c" would come back as "a < b & c"
    // and the font tags would vanish, so the comparison with the written text would fail.
    const auto drawn = [](const QLabel *label) {
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (!rich)
            return label->text();
        QTextDocument document;
        document.setHtml(label->text());
        return document.toPlainText();
    };
    const QString cases[] = {
        QStringLiteral("<font size=6 color=blue><b>URGENTE - BANCA</b></font>"),
        QStringLiteral("<img src=\"http://192.0.2.1/x.png\">guarda"),
        QStringLiteral("a &lt; b &amp; c"),
    };
    options.titoloMemo = 1; // the title shows the category
    for (const QString &text : cases) {
        SCOPED_TRACE(text.toStdString());
        // A copy for each case, so the category and program set here do not reach the next one.
        // The session is closed at the end of the turn, while the copy is still alive.
        MemoRecord m = memo;
        m.field(MemoField::Categoria) = text;
        m.field(MemoField::Programma) = QStringLiteral("/usr/local/bin/<i>pulizia.sh");
        // The window's text as a sample or a holiday notice has it: the data from its first line.
        session = std::make_unique<AlertSession>(host, options, &m, text, QString(), false, false, 0);
        presenter.openAlert(*session);
        TFormMemo *w = presenter.windowOf(*session);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(drawn(w->findChild<QLabel *>(QStringLiteral("labRicorrenza"))), text);
        EXPECT_EQ(drawn(w->findChild<QLabel *>(QStringLiteral("Memo"))), session->testoMemo());
        // The comparison above takes its expected value from the session itself, so this one makes
        // sure that the session's text really holds the start of the data.
        EXPECT_TRUE(session->testoMemo().contains(text.left(10)));
        // Only the file name after the last slash is shown, and its "<i>" has to survive as plain
        // characters.
        EXPECT_EQ(drawn(w->findChild<QLabel *>(QStringLiteral("labProgram"))),
                  QStringLiteral("Eseguo :<i>pulizia.sh"));
        session->closeByProgram(false);
        // No event loop is running here, so deferred deletes are delivered by hand. Otherwise the
        // closed window would linger into the next case.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(AlertWindow, ForeignCloseRequestsAreRefused)
{
    TFormMemo *w = open(&memo);
    // Becomes null when the window is destroyed, which tells a window that is merely hidden from
    // one that is gone.
    QPointer<TFormMemo> guard(w);
    EXPECT_FALSE(w->close()); // Alt+F4, the window manager's close
    // A close event starts out accepted, so finding it not accepted afterwards proves that the
    // window's handler refused it.
    QCloseEvent event;
    QApplication::sendEvent(w, &event);
    EXPECT_FALSE(event.isAccepted());
    QApplication::processEvents();
    ASSERT_FALSE(guard.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(session->closed());
    EXPECT_FALSE(host.calls.contains(QStringLiteral("closed")));

    // The close icon is the user's own close: allowed, and the place is written back.
    w->move(100, 120);
    // The move to 100, 120 just before gives the record a place different from its starting 40,
    // 30, so the fields checked below can only have been written by this close.
    w->findChild<QToolButton *>(QStringLiteral("sbClose"))->click();
    EXPECT_TRUE(session->closed());
    EXPECT_EQ(memo.field(MemoField::Sinistra), QStringLiteral("100"));
    EXPECT_EQ(memo.field(MemoField::Alto), QStringLiteral("120"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

TEST_F(AlertWindow, PopupCommands)
{
    struct Case
    {
        const char *action;
        bool closes;
        const char *hostCall;
    };
    // For each command: whether it ends the session, and a call the host must have received. Other
    // calls, such as the sound at opening, may stand beside it in the log.
    const Case cases[] = {
        {"Disabilita1", true, "changed"}, {"ToPostIt", true, "changed"}, {"Cancella1", true, "delete"},
        {"Modifica", false, "edit"},      {"Chiudi1", true, "closed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.action);
        host.calls.clear();
        // Disabilita1 and ToPostIt change the record, so each command works on its own copy of the
        // fixture's Memo.
        MemoRecord m = memo;
        TFormMemo *w = open(&m);
        action(w, c.action)->trigger();
        EXPECT_EQ(session->closed(), c.closes);
        EXPECT_TRUE(host.calls.contains(QString::fromLatin1(c.hostCall)));
        if (QLatin1String(c.action) == QLatin1String("Disabilita1")) {
            EXPECT_FALSE(m.enabled);
        }
        if (QLatin1String(c.action) == QLatin1String("ToPostIt")) {
            EXPECT_EQ(m.kind, MemoKind::PostIT);
        }
        // Modifica leaves the alert open, so it is closed here before the next turn replaces the
        // session.
        if (!c.closes)
            session->closeByProgram(false);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(AlertWindow, ProtectedModeAndSamplesOfferOnlyClose)
{
    options.protectedMode = true;
    TFormMemo *w = open(&memo);
    // These four would change, edit or delete the Memo; closing the window must remain possible,
    // as checked next.
    for (const char *name : {"Cancella1", "Disabilita1", "Modifica", "ToPostIt"})
        EXPECT_FALSE(action(w, name)->isEnabled()) << name;
    EXPECT_TRUE(action(w, "Chiudi1")->isEnabled());
    session->closeByProgram(false);

    // A sample has no Memo: no options icon.
    TFormMemo *sample = open(nullptr, false);
    // isHidden asks about the icon itself, whether or not the window around it is on screen.
    EXPECT_TRUE(sample->findChild<QToolButton *>(QStringLiteral("sbOpzioni"))->isHidden());
    session->closeByProgram(false);
}

TEST_F(AlertWindow, ShutdownMarkBlinksAndAutoCloseAsksOnlyForALiveFiring)
{
    memo.field(MemoField::Opzioni) = QStringLiteral("2");
    // With these two values a single sound tick is enough to reach the auto-close, so one call of
    // TimerSoundTimer below closes the session.
    options.ripetiSound = 0;
    options.maxRepeat = 1;
    TFormMemo *w = open(&memo);
    EXPECT_FALSE(w->shutdownMarkVisible());
    // The timer slots are called by hand, so nothing waits for real time. Each tick flips the
    // mark: hidden, shown, hidden again; while it shows, the type image makes way for it.
    w->TimerChangeTimer();
    EXPECT_TRUE(w->shutdownMarkVisible());
    EXPECT_TRUE(w->findChild<QLabel *>(QStringLiteral("ImageTipo"))->isHidden());
    w->TimerChangeTimer();
    EXPECT_FALSE(w->shutdownMarkVisible());
    w->TimerSoundTimer();
    EXPECT_TRUE(session->closed());

    // Opening the popup menu stops the auto-close.
    MemoRecord again = memo;
    TFormMemo *w2 = open(&again);
    // The event goes straight to the window, as a right click would send it. The menu is still
    // open when sendEvent returns, hence the explicit close further down.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), w2->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w2, &menu);
    EXPECT_FALSE(session->soundTimerActive());
    w2->popupMenu()->close();
    session->closeByProgram(false);
}

TEST_F(AlertWindow, MagneticEdgesWhileDragging)
{
    TFormMemo *w = open(&memo);
    // The screen edge pulls a window at 15 to 0 but leaves one at 25 where it is, so the pull ends
    // somewhere between the two.
    EXPECT_EQ(w->placeFor(QPoint(15, 300)).x(), 0);
    EXPECT_EQ(w->placeFor(QPoint(25, 300)).x(), 25);
    session->closeByProgram(false);
}

// A Memo whose window was never moved (fields 7 and 8 "0") is placed by the program: on the
// desktop's free room, clear of the notes, the desktop date and the other alerts, however many.
TEST_F(AlertWindow, PlacedByTheProgramItCoversNoOtherWindowOfTheProgram)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The welcome note at the corner and the desktop date beside it.
    MemoRecord welcome;
    welcome.kind = MemoKind::PostIT;
    welcome.field(MemoField::Messaggio) = QStringLiteral("Benvenuto!");
    PostItNotes notes([] { return PostItLook(); }, PostItHost(), nullptr);
    notes.show(&welcome, QString());
    QWidget date(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    desktop::keepOffTaskbar(&date, desktop::DesktopWindowKind::Accessory);
    // Takes the strip from 300 to 700 pixels along the top of the free area, so alerts cannot
    // simply line up there.
    date.setGeometry(area.left() + 300, area.top(), 400, 40);
    date.show();
    // Every rectangle a new alert must keep clear of. Each placed alert is added, so the first is
    // checked against two and the eighth against nine.
    QList<QRect> others = {notes.noteOf(welcome)->frameGeometry(), date.frameGeometry()};

    // Records are held by pointer because the sessions keep their addresses, which must not move
    // when the vector grows. Declared before the sessions, they are also destroyed after them.
    std::vector<std::unique_ptr<MemoRecord>> memos;
    std::vector<std::unique_ptr<AlertSession>> sessions;
    for (int i = 0; i < 8; ++i) {
        auto m = std::make_unique<MemoRecord>(memo);
        m->field(MemoField::Sinistra) = QStringLiteral("0");
        m->field(MemoField::Alto) = QStringLiteral("0");
        sessions.push_back(std::make_unique<AlertSession>(
            host, options, m.get(), QStringLiteral("Riunione %1").arg(i), QString(), true, false, i));
        presenter.openAlert(*sessions.back());
        TFormMemo *w = presenter.windowOf(*sessions.back());
        ASSERT_NE(w, nullptr);
        const QRect frame = w->frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << i;
        for (const QRect &other : std::as_const(others))
            EXPECT_FALSE(frame.intersects(other)) << i << " meets " << other.x() << "," << other.y();
        // The session has to learn the place the program chose, not keep the zeros from the
        // record.
        EXPECT_EQ(sessions.back()->position(), frame.topLeft()) << i;
        others.append(frame);
        memos.push_back(std::move(m));
    }
    // The sessions are local to this test, so their windows are taken down before the sessions go.
    for (auto &opened : sessions)
        presenter.closeAlert(*opened, false);
}

TEST_F(AlertWindow, IsAToolWindowOutOfTheTaskbar)
{
    TFormMemo *w = open(&memo);
    ASSERT_NE(w, nullptr);
    // windowType leaves out the hint flags, so the frameless and stay-on-top hints do not disturb
    // the comparison.
    EXPECT_EQ(w->windowType(), Qt::Tool);
}

TEST(ShutdownWindow, CountsDownAndShutsDownOnZero)
{
    ShutdownCountdown countdown(3, false);
    TFormShutdown dialog(countdown);
    dialog.show();
    auto *secs = dialog.findChild<QLabel *>(QStringLiteral("panSecs"));
    auto *bar = dialog.findChild<QProgressBar *>(QStringLiteral("ProgressBar"));
    // Starts with the text before any tick, so four ticks give five entries.
    QStringList shown{secs->text()};
    for (int i = 0; i < 4; ++i) {
        dialog.TimerCountTimer();
        shown << secs->text();
    }
    // The first tick still shows 3, so a countdown from 3 reaches 0 on the fourth tick.
    EXPECT_EQ(shown, (QStringList{"3", "3", "2", "1", "0"}));
    // The bar advances one step a tick, four here, but cannot pass its maximum.
    EXPECT_EQ(bar->value(), 4 > bar->maximum() ? bar->maximum() : 4);
    EXPECT_TRUE(countdown.shutDown());
    // On reaching zero the dialog accepts and hides itself, with no button pressed.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(ShutdownWindow, CancelAndProtectedMode)
{
    {
        ShutdownCountdown countdown(15, false);
        TFormShutdown dialog(countdown);
        dialog.show();
        dialog.findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->click();
        // Cancelling ends the countdown for good: finished, no longer running, and without a
        // shutdown.
        EXPECT_TRUE(countdown.finished());
        EXPECT_FALSE(countdown.shutDown());
        EXPECT_FALSE(countdown.running());
    }
    {
        // The second argument is the protected mode, which takes away the cancel button but leaves
        // btnSpegni working.
        ShutdownCountdown countdown(15, true);
        TFormShutdown dialog(countdown);
        dialog.show();
        auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("btnAnnulla"));
        EXPECT_FALSE(cancel->isEnabled());
        // Neither Escape nor the window manager stops it.
        EXPECT_FALSE(dialog.close());
        EXPECT_FALSE(countdown.finished());
        dialog.findChild<QPushButton *>(QStringLiteral("btnSpegni"))->click();
        EXPECT_TRUE(countdown.shutDown());
    }
    {
        // Closed any other way: no shutdown.
        ShutdownCountdown countdown(15, false);
        TFormShutdown dialog(countdown);
        dialog.show();
        dialog.close();
        EXPECT_FALSE(countdown.shutDown());
    }
}

TEST(ExitQuestion, CheckBoxStartsFromTheAutostartOptionAndIsReadOnOk)
{
    for (const bool initial : {false, true}) {
        TFormRequest dialog(initial);
        EXPECT_TRUE(dialog.windowTitle().endsWith(QStringLiteral(" - Richiesta di Uscita")));
        auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("cbReload"));
        EXPECT_EQ(box->isChecked(), initial);
        EXPECT_EQ(box->text(), QStringLiteral("Esegui Vorteka al Prossimo Accesso"));
        // The box is flipped from its starting state, so a reload() that merely returned the
        // initial value would fail.
        box->setChecked(!initial);
        EXPECT_EQ(dialog.reload(), !initial);
    }
    // Through ask(): OK hands back the box, Cancel leaves the value alone.
    for (const bool ok : {true, false}) {
        bool reload = true;
        // ask() blocks in its own modal loop, so the click is queued beforehand and runs once that
        // loop is turning and the dialog is the active modal window.
        QTimer::singleShot(0, [ok] {
            auto *d = qobject_cast<TFormRequest *>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            d->findChild<QCheckBox *>(QStringLiteral("cbReload"))->setChecked(false);
            d->findChild<QPushButton *>(ok ? QStringLiteral("btnOK") : QStringLiteral("btnAnnulla"))->click();
        });
        EXPECT_EQ(TFormRequest::ask(reload), ok);
        // The value starts true and the box is always unchecked: OK stores false, Cancel leaves
        // true, so the expected value is the opposite of ok both times.
        EXPECT_EQ(reload, !ok);
    }
}

} // namespace
