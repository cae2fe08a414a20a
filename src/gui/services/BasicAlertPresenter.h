#pragma once

#include "controller/services.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QDialog;
class QWidget;

namespace vorteka::gui {
class PostItNotes;
}

namespace vorteka::gui {

// Plain windows for alerts, notes and the shutdown countdown, until the drawn alert window and
// PostIT note take their place: each shows its text and closes through the session's commands,
// so core's rules (sound repetition, auto-close, write-back, counters) all run.
class BasicAlertPresenter
    : public QObject
    , public AlertPresenter
{
    Q_OBJECT
public:
    explicit BasicAlertPresenter(QObject *parent = nullptr);
    ~BasicAlertPresenter() override;

    // Called by the controller's owner once it exists (notes report opening and closing).
    void setNoteCallbacks(std::function<void()> opened, std::function<void()> closed)
    {
        m_noteOpened = std::move(opened);
        m_noteClosed = std::move(closed);
    }

    // The drawn PostIT notes; while none are set, notes are plain windows.
    void setPostItNotes(PostItNotes *notes);

    void openAlert(AlertSession &session) override;
    void closeAlert(AlertSession &session, bool animated) override;
    void raiseAlert(AlertSession &session) override;
    void redrawAlert(AlertSession &session) override;
    void showMessageBox(const QString &text, const QString &caption) override;
    void showUnshownMemos(const QStringList &lines) override;
    void showPostIt(MemoRecord *memo, const QString &text) override;
    void raisePostIt(MemoRecord &memo) override;
    void closePostIt(MemoRecord &memo, bool animated) override;
    void redrawPostIt(MemoRecord &memo) override;
    void runShutdownCountdown(ShutdownCountdown &countdown) override;

    int openAlertCount() const { return m_alerts.size(); }

private:
    QHash<AlertSession *, QPointer<QWidget>> m_alerts;
    QHash<MemoRecord *, QPointer<QWidget>> m_notes;
    QPointer<QDialog> m_unshown;
    QPointer<PostItNotes> m_postIts;
    std::function<void()> m_noteOpened;
    std::function<void()> m_noteClosed;
};

} // namespace vorteka::gui
