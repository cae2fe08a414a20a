#pragma once

#include <QPoint>
#include <QWidget>

#include <functional>

class QLabel;
class QPropertyAnimation;
class QTimer;

namespace vorteka {
class Clock;
class SettingsModel;
} // namespace vorteka

namespace vorteka::gui {

// The date display ("Datario"): a frameless line of text with the moment in the chosen format,
// two shadows and a transparent background, dragged with the mouse.
class TFormDesktop : public QWidget
{
    Q_OBJECT
public:
    TFormDesktop(SettingsModel &settings, const Clock &clock, QWidget *parent = nullptr);

    // ActAggiornaDatarioExecute: the date options of the settings, applied to this window.
    void ActAggiornaDatarioExecute();
    // FormDeskTopAlphaChange
    void setAlpha(int alpha);
    // How often the text may change (1000 with seconds in the format, else 60000), and when the
    // next tick comes (just after the next turn of that second or minute).
    int refreshInterval() const;
    int nextTickMs() const;
    // Date timer: new text when it changed, window kept on the screen.
    void timerTick();
    QString shownText() const;
    // Called with the new position after a drag (ScriviFinestreDesktop).
    std::function<void()> onPositionStored;

signals:
    // A double click asks to switch the date display off.
    void switchOffRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyOptions(int shadowOffset);
    void setTextOfLabels(const QString &text);
    void storePosition();
    void updateMask();
    void fadeTo(double opacity);

    SettingsModel &m_settings;
    const Clock &m_clock;
    QLabel *m_labData;
    QLabel *m_labData3d;
    QLabel *m_labDataBig;
    void scheduleTick();
    // Ticks land this long after the turn of the second or minute, never just before it.
    static constexpr int TickMarginMs = 20;

    QTimer *m_timer;
    int m_period = 60000;
    QPropertyAnimation *m_fade;
    QColor m_background;
    bool m_transparent = true;
    bool m_mouseInside = false;
    QPoint m_dragStart;
    bool m_dragging = false;
};

} // namespace vorteka::gui
