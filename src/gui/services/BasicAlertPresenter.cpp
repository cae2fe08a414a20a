/*
 * Shows alert sessions, notes, messages and the shutdown countdown in ordinary widgets. Hash maps
 * lead from a session or Memo to its window, so later raise and close calls can find it. The
 * user's actions in an alert window are passed to its session, and the window itself goes away
 * when closeAlert is called. Notes are handed to the PostItNotes object when one is set and are
 * plain labels otherwise. Message boxes and the countdown block their caller until they end.
 */
#include "gui/services/BasicAlertPresenter.h"

#include "gui/postit/PostItNotes.h"

#include "controller/alert_session.h"
#include "controller/shutdown_countdown.h"
#include "memo/memo_record.h"
#include "settings/settings_registry.h"
#include "util/product.h"

#include <QCloseEvent>
#include <QColor>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace vorteka::gui {

namespace {

QString readable(QString text)
{
    // The line-break marker of stored messages becomes a real line break.
    text.replace(QString(2, QChar(176)), QStringLiteral("\n"));
    // Pairs must be replaced before single signs: a pair then gives one line break, while the
    // other order would give two.
    text.replace(QChar(176), QLatin1Char('\n'));
    return text;
}

// An alert window whose close box asks the session first.
class AlertWindow : public QWidget
{
public:
    AlertWindow(AlertSession &session)
        : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint)
        , m_session(session)
    {
        setObjectName(QStringLiteral("FormMemo"));
        // The alert appears without taking the keyboard focus from the window the user is working
        // in.
        setAttribute(Qt::WA_ShowWithoutActivating);
        setWindowTitle(session.title());
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor::fromRgb(rgbFromColor(session.backgroundColour())));
        // The background comes from the session, so the text colour is fixed too instead of
        // following the desktop theme.
        pal.setColor(QPalette::WindowText, Qt::black);
        setPalette(pal);
        setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(this);
        auto *title = new QLabel(session.title(), this);
        QFont f = title->font();
        f.setBold(true);
        title->setFont(f);
        layout->addWidget(title);
        auto *text = new QLabel(readable(session.testoMemo()), this);
        text->setObjectName(QStringLiteral("Memo"));
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(text, 1);
        if (!session.programLabel().isEmpty())
            layout->addWidget(new QLabel(session.programLabel(), this));
        auto *row = new QHBoxLayout;
        row->addStretch();
        auto *close = new QPushButton(QStringLiteral("C&hiudi"), this);
        row->addWidget(close);
        layout->addLayout(row);
        QObject::connect(close, &QPushButton::clicked, this, [this] {
            if (!m_detached)
                m_session.cmdChiudi();
        });
        resize(320, 180);
    }

    // The session is about to end: nothing here may reach it any more.
    void detach() { m_detached = true; }

protected:
    // Closing by the user is refused and turned into a request to the session. The window really
    // closes once closeAlert has set m_closingByProgram.
    void closeEvent(QCloseEvent *event) override
    {
        if (m_closingByProgram) {
            event->accept();
            return;
        }
        event->ignore();
        if (!m_detached)
            m_session.requestClose();
    }
    // Reports moves made by the program as well as by the user, so the move in openAlert also
    // reaches the session.
    void moveEvent(QMoveEvent *) override
    {
        if (!m_detached)
            m_session.setPosition(pos());
    }

public:
    bool m_closingByProgram = false;

private:
    bool m_detached = false;
    // Not owned; it may be used only until detach() has been called.
    AlertSession &m_session;
};

} // namespace

BasicAlertPresenter::BasicAlertPresenter(QObject *parent)
    : QObject(parent)
{}

BasicAlertPresenter::~BasicAlertPresenter()
{
    // Alert windows have no parent that would delete them. A window already gone leaves a null
    // QPointer, which delete accepts.
    for (const auto &w : std::as_const(m_alerts))
        delete w.data();
    for (const auto &w : std::as_const(m_notes))
        delete w.data();
}

void BasicAlertPresenter::openAlert(AlertSession &session)
{
    auto *window = new AlertWindow(session);
    // Entered before session.shown(), so a call back for this session would already find its
    // window.
    m_alerts.insert(&session, window);
    const QPoint place = session.shown();
    // Moved before it is shown, so that it does not appear elsewhere first and then jump.
    window->move(place);
    window->show();
}

// Takes the window out of the map first, so a repeated call finds nothing and does nothing. The
// window is then cut off from the session before closing, because close() and late events must not
// reach a session that is ending.
void BasicAlertPresenter::closeAlert(AlertSession &session, bool)
{
    const QPointer<QWidget> window = m_alerts.take(&session);
    if (auto *w = static_cast<AlertWindow *>(window.data())) {
        w->detach();
        w->m_closingByProgram = true;
        w->close();
        // Deletion waits for the event loop, since this call can come from within the click
        // handler of the window's own button.
        w->deleteLater();
    }
}

void BasicAlertPresenter::raiseAlert(AlertSession &session)
{
    if (QWidget *w = m_alerts.value(&session))
        w->raise();
}

void BasicAlertPresenter::redrawAlert(AlertSession &session)
{
    if (QWidget *w = m_alerts.value(&session)) {
        w->show();
        w->update();
    }
}

void BasicAlertPresenter::showMessageBox(const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::NoIcon, caption.isEmpty() ? product::titoloProgramma() : caption,
                    readable(text), QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // Runs a nested event loop: timers go on firing while the caller waits for the answer.
    box.exec();
}

void BasicAlertPresenter::showUnshownMemos(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    // One window, kept while it is open: later Memo are added to its list.
    if (!m_unshown) {
        auto *dialog = new QDialog(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        dialog->setObjectName(QStringLiteral("FormMemoNonVisualizzati"));
        // Closing deletes the dialog and thereby clears m_unshown, so the next call builds a new
        // window with an empty list.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowTitle(product::titoloProgramma() + QStringLiteral(" - Memo non visualizzati"));
        auto *layout = new QVBoxLayout(dialog);
        auto *label = new QLabel(dialog);
        label->setObjectName(QStringLiteral("labConteggio"));
        label->setWordWrap(true);
        auto *list = new QListWidget(dialog);
        list->setObjectName(QStringLiteral("lvMemoNonVisualizzati"));
        auto *close = new QPushButton(QStringLiteral("&Chiudi"), dialog);
        QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::close);
        layout->addWidget(label);
        layout->addWidget(list, 1);
        layout->addWidget(close, 0, Qt::AlignRight);
        dialog->resize(520, 360);
        m_unshown = dialog;
    }
    auto *list = m_unshown->findChild<QListWidget *>(QStringLiteral("lvMemoNonVisualizzati"));
    list->addItems(lines);
    // Counts the whole list, not just the new lines: 3 lines followed by 2 more show 5.
    m_unshown->findChild<QLabel *>(QStringLiteral("labConteggio"))
        ->setText(QStringLiteral("%1 Memo in scadenza non hanno avuto una finestra propria, perché sullo "
                                 "schermo erano già aperte tutte le finestre consentite:")
                      .arg(list->count()));
    m_unshown->show();
    m_unshown->raise();
}

void BasicAlertPresenter::setPostItNotes(PostItNotes *notes)
{
    m_postIts = notes;
}

// A null memo is accepted by the plain note, which is then shown without being tracked, linked or
// reported through the callbacks.
void BasicAlertPresenter::showPostIt(MemoRecord *memo, const QString &text)
{
    if (m_postIts) {
        m_postIts->show(memo, text);
        return;
    }
    auto *note = new QLabel(readable(text));
    note->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    note->setAttribute(Qt::WA_ShowWithoutActivating);
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->setObjectName(QStringLiteral("FormPostIT"));
    note->setWindowTitle(QStringLiteral("PostIT"));
    note->setStyleSheet(QStringLiteral("background:#FFFF4A;color:black;padding:8px"));
    note->setWordWrap(true);
    note->resize(220, 160);
    if (memo) {
        memo->window = note;
        m_notes.insert(memo, note);
        if (m_noteOpened)
            m_noteOpened();
        // closePostIt removes the entry before it closes the note, so this handler then finds
        // nothing and the closing is reported once.
        connect(note, &QObject::destroyed, this, [this, memo] {
            // The note went away by itself (window manager): unlink it from its Memo.
            if (m_notes.contains(memo)) {
                m_notes.remove(memo);
                if (memo->window)
                    memo->window = nullptr;
                if (m_noteClosed)
                    m_noteClosed();
            }
        });
    }
    note->show();
}

void BasicAlertPresenter::raisePostIt(MemoRecord &memo)
{
    if (m_postIts) {
        m_postIts->raise(memo);
        return;
    }
    if (QWidget *w = m_notes.value(&memo))
        w->raise();
}

// Plain notes have nothing to redraw here; their label keeps the text it was opened with.
void BasicAlertPresenter::redrawPostIt(MemoRecord &memo)
{
    if (m_postIts)
        m_postIts->redraw(memo);
}

// Only the PostItNotes object receives the animation flag; a plain note closes at once and is
// deleted by its close attribute.
void BasicAlertPresenter::closePostIt(MemoRecord &memo, bool animated)
{
    if (m_postIts) {
        m_postIts->close(memo, animated);
        return;
    }
    const QPointer<QWidget> note = m_notes.take(&memo);
    memo.window = nullptr;
    if (note) {
        if (m_noteClosed)
            m_noteClosed();
        note->close();
    }
}

// Drives the countdown from a one-second timer and the two buttons. After each step refresh()
// copies the state into the widgets and accepts the dialog once the countdown has finished. The
// lambdas capture locals by reference, which holds because exec() returns before these go out of
// scope.
void BasicAlertPresenter::runShutdownCountdown(ShutdownCountdown &countdown)
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("FormShutdown"));
    dialog.setWindowTitle(product::titoloProgramma());
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(countdown.message(), &dialog));
    auto *bar = new QProgressBar(&dialog);
    bar->setRange(0, countdown.maximum());
    auto *secs = new QLabel(&dialog);
    layout->addWidget(bar);
    layout->addWidget(secs);
    auto *row = new QHBoxLayout;
    auto *now = new QPushButton(QStringLiteral("&Spegni Adesso"), &dialog);
    auto *cancel = new QPushButton(QStringLiteral("&Annulla"), &dialog);
    cancel->setEnabled(countdown.cancelEnabled());
    row->addWidget(now);
    row->addWidget(cancel);
    layout->addLayout(row);
    auto refresh = [&] {
        bar->setValue(countdown.progress());
        secs->setText(QString::number(countdown.secondsShown()));
        if (countdown.finished())
            dialog.accept();
    };
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &dialog, [&] {
        countdown.tick();
        refresh();
    });
    QObject::connect(now, &QPushButton::clicked, &dialog, [&] {
        countdown.spegniAdesso();
        refresh();
    });
    QObject::connect(cancel, &QPushButton::clicked, &dialog, [&] {
        countdown.annulla();
        refresh();
    });
    refresh();
    timer.start(1000);
    // The first refresh() may already find the countdown finished; an accept() before exec() would
    // not end a later exec(), so the dialog must not be started then.
    if (!countdown.finished())
        dialog.exec();
    // Still unfinished here means that the dialog was dismissed by its close box or Escape, which
    // the countdown has to be told.
    if (!countdown.finished())
        countdown.closedOtherwise();
}

} // namespace vorteka::gui
