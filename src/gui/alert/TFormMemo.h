#pragma once

#include <QPoint>
#include <QWidget>

class QLabel;
class QMenu;
class QTimer;
class QToolButton;

namespace vorteka {
class AlertSession;
class SettingsModel;
} // namespace vorteka

namespace vorteka::gui {

// How the alert window looks, read from the settings when it is built.
struct AlertLook
{
    QFont font;
    int textColour = 0;     // PanTextColor (Windows colour 0x00BBGGRR)
    int borderColour = 0;   // PanBorderColor
    bool rounded = false;   // cbArrotonda
    bool fadeSteps = true;  // opacity ramps on mouse enter and leave
    bool dropShadow = true; // cbOmbraMemo: the desktop may draw a shadow under the window
    static AlertLook fromSettings(const SettingsModel &settings);
};

// The alert window of one Memo, sample or holiday notice: frameless, always on top, shown without
// taking the focus. Its rules live in the session; the window draws it, runs its timers and
// forwards the user's commands. Only the program closes it (closeByProgram).
class TFormMemo : public QWidget
{
    Q_OBJECT
public:
    TFormMemo(AlertSession &session, const AlertLook &look);
    ~TFormMemo() override;

    AlertSession *session() const { return m_session; }
    QMenu *popupMenu() const { return m_popup; }

    // Shows the window at its place (the session plays the sound and starts its timers).
    void showAlert();
    // The session has ended: detach from it and go away, with the close animation when asked.
    void closeByProgram(bool animated);

    // The session's timer handlers, for a caller that does not wait for them.
    void TimerSoundTimer();
    void TimerChangeTimer();
    // Draws the blink of the shutdown mark (the session's TimerChange calls it).
    void showShutdownMark();
    bool shutdownMarkVisible() const;

    // The height of the title strip: a cascade steps by at least this much.
    int titleHeight() const;
    // Magnetic edges for a place the user drags the window to.
    QPoint placeFor(const QPoint &wanted) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void build(const AlertLook &look);
    void openPopup(const QPoint &globalPos);
    void rampOpacity(int target);
    void animateAway(bool fade);

    AlertSession *m_session;
    AlertLook m_look;
    bool m_closing = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
    int m_opacity = 255;
    int m_opacityTarget = 255;

    QLabel *m_imageTipo = nullptr;
    QLabel *m_imageShutdown = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_text = nullptr;
    QLabel *m_program = nullptr;
    QToolButton *m_options = nullptr;
    QToolButton *m_snooze = nullptr;
    QToolButton *m_close = nullptr;
    QMenu *m_popup = nullptr;
    QMenu *m_snoozeMenu = nullptr;
    QTimer *m_rampTimer = nullptr;
};

} // namespace vorteka::gui
