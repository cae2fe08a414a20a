#pragma once

#include <QDateTime>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QTime>
#include <QWidget>

#include <functional>

class QMenu;
class QAction;
class QPropertyAnimation;
class QTimer;

namespace vorteka {
class Clock;
class SettingsModel;
} // namespace vorteka

namespace vorteka::gui {

// The analog desktop clock: 150 x 150, frameless, one of nine faces, coloured hands and the
// date and weekday on its face; fades in when the mouse is over it.
class TFormClock : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Size = 150;

    TFormClock(SettingsModel &settings, const Clock &clock, QWidget *parent = nullptr);

    // cmbClockFaceChange: face, date drawing and stay-on-top from the settings.
    void cmbClockFaceChange();
    // A change of a hand or date colour.
    void coloursChanged();
    // FormClockAlphaChange
    void setAlpha(int alpha);
    // Place at ClockLeft/ClockTop inside the work area (done when shown).
    void placeInWorkArea();
    // The picture of the clock as it is drawn now.
    QImage render();
    bool stayOnTop() const;

    // Where a stored position is shown: edges past the work area come back 1 pixel inside.
    static QPoint keepInWorkArea(QPoint stored, QSize window, QRect work);

    // The moment shown as date on the face (the last monitor tick); default: the clock's now.
    std::function<QDateTime()> lastTick;
    // Second line of the hint: the tray icon's hint.
    std::function<QString()> trayHint;
    // ScriviFinestreDesktop after the position was stored.
    std::function<void()> onPositionStored;

signals:
    void hideRequested();      // "Nascondi Orologio"
    void showMainRequested();  // "Visualizza Interfaccia di Vorteka"
    void faceChosen(int face); // a face of "Selezione Stile Orologio"
    void newMemoRequested();   // "Crea &Nuovo Memo"
    void newPostItRequested(); // "&Crea Nuovo PostIT"

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void paintClock(QPainter &p);
    void storePosition();
    void updateShape();
    void applyStayOnTop();
    void updateHint();
    void buildMenu();
    void fadeTo(double opacity);

    SettingsModel &m_settings;
    const Clock &m_clock;
    QPixmap m_face;
    QTimer *m_second;
    QPropertyAnimation *m_fade;
    QMenu *m_menu = nullptr;
    QAction *m_actStayOnTop = nullptr;
    QPoint m_dragStart;
    bool m_dragging = false;
    bool m_mouseInside = false;
    int m_lastMinute = -1;
    QTime m_handsPainted; // the time the hands were last drawn at
};

} // namespace vorteka::gui
