#pragma once

#include "controller/services.h"
#include "gui/alert/TFormMemo.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>

class QDialog;

namespace vorteka::gui {

class AlertNotices;
class PostItNotes;

// The windows of Memo in the main program: alert windows are TFormMemo, the shutdown countdown is
// TFormShutdown and PostIT notes are those of PostItNotes. Memo that could not have a window are
// listed in one summary window, and a plain message box stands for an alert window when the options
// ask for it.
class AlertWindowPresenter
    : public QObject
    , public AlertPresenter
{
    Q_OBJECT
public:
    explicit AlertWindowPresenter(QObject *parent = nullptr);
    ~AlertWindowPresenter() override;

    // Where the windows' font and colours come from (the settings, once they exist).
    void setLookSource(std::function<AlertLook()> source) { m_look = std::move(source); }
    // The PostIT notes, made once the controller they report to exists; no note shows before.
    void setPostItNotes(PostItNotes *notes);
    // The desktop's notifications raised beside the alert windows; none until set.
    void setNotices(AlertNotices *notices) { m_notices = notices; }

    void openAlert(AlertSession &session) override;
    void closeAlert(AlertSession &session, bool animated) override;
    void forgetAlert(AlertSession &session) override;
    void raiseAlert(AlertSession &session) override;
    void redrawAlert(AlertSession &session) override;
    void showMessageBox(const QString &text, const QString &caption) override;
    void showUnshownMemos(UnshownMemos memos) override;
    void showPostIt(MemoRecord *memo, const QString &text) override;
    void raisePostIt(MemoRecord &memo) override;
    void closePostIt(MemoRecord &memo, bool animated) override;
    void redrawPostIt(MemoRecord &memo) override;
    void runShutdownCountdown(ShutdownCountdown &countdown) override;

    // The session's window; one still waiting for its turn is made now.
    TFormMemo *windowOf(AlertSession &session);

private:
    void makeWindow(AlertSession &session);
    void nextTurn();
    bool takePending(AlertSession &session);

    std::deque<AlertSession *> m_pending; // sessions whose window opens on a later turn
    bool m_openedThisTurn = false;
    QHash<AlertSession *, QPointer<TFormMemo>> m_windows;
    QPointer<QDialog> m_unshown;
    QPointer<PostItNotes> m_postIts;
    AlertNotices *m_notices = nullptr;
    std::function<AlertLook()> m_look;
};

} // namespace vorteka::gui
