/*
 * Shows the current date and time as a frameless, always-on-top line of text built from three
 * stacked labels holding the same string: the text and two shadows. Showing the window reads the
 * options from the settings and starts a timer, which realigns itself to the clock after each
 * tick. With a transparent background the window is clipped to a mask rendered from the labels, so
 * a change of text, font, colour or label position must be followed by a new mask. Dragging moves
 * the window and stores its position, while the mouse entering or leaving fades the opacity.
 */
#include "gui/desktop/TFormDesktop.h"
#include "gui/calendar/DisplayDates.h"
#include "gui/desktop/DesktopWindows.h"

#include "gui/desktop/DesktopCommon.h"
#include "gui/splash/TBMShapedForm.h"
#include "settings/settings_model.h"
#include "settings/settings_registry.h"
#include "util/clock.h"
#include "util/date_format.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

namespace vorteka::gui {

namespace {
const QString FormData = QLatin1String(section::FormData);
}

// The labels, timer and animation are children of the window, so Qt deletes them with it. The
// timer is not started here; that waits until the window is shown.
TFormDesktop::TFormDesktop(SettingsModel &settings, const Clock &clock, QWidget *parent)
    : QWidget(parent,
              Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , m_settings(settings)
    , m_clock(clock)
    , m_labData(new QLabel(this))
    , m_labData3d(new QLabel(this))
    , m_labDataBig(new QLabel(this))
    , m_timer(new QTimer(this))
    , m_fade(new QPropertyAnimation(this, "windowOpacity", this))
{
    setObjectName(QStringLiteral("FormDesktop"));
    desktop::keepOffTaskbar(this, desktop::DesktopWindowKind::Accessory);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setToolTip(tr("Datario di Vorteka"));
    setCursor(Qt::SizeAllCursor);
    m_labData->setObjectName(QStringLiteral("labData"));
    m_labData3d->setObjectName(QStringLiteral("labData3d"));
    m_labDataBig->setObjectName(QStringLiteral("labDataBig"));
    // Back shadow, front shadow, then the text on top.
    m_labData3d->lower();
    m_labData->raise();
    // The labels cover nearly the whole window. Letting the mouse through them delivers presses
    // straight to the window, in the coordinates that dragging works with.
    for (QLabel *l : {m_labData, m_labData3d, m_labDataBig})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_timer->setObjectName(QStringLiteral("Timer"));
    connect(m_timer, &QTimer::timeout, this, &TFormDesktop::timerTick);
    m_fade->setDuration(400);

    applyOptions(2);
    move(m_settings.number(QStringLiteral("DesktopLeft"), FormData),
         m_settings.number(QStringLiteral("DesktopTop"), FormData));
    setAlpha(m_settings.valueForControl(ctl::FormDeskTopAlpha).toInt());
}

// The font and shadow visibility are set before the text, because the labels are measured with
// that font and the mask skips hidden shadows. The second mask at the end is needed since the
// labels move after setTextOfLabels has built the first one.
void TFormDesktop::applyOptions(int shadowOffset)
{
    m_background = desktop::controlColor(m_settings, QStringLiteral("panDesktopFondo"));
    m_transparent = m_settings.valueForControl(ctl::cbDesktopTrasparente).toBool();
    QFont font(m_settings.valueForControl(ctl::cmbDesktopName).toString());
    bool ok = false;
    int size = m_settings.valueForControl(ctl::cmbDesktopSize).toString().toInt(&ok);
    // The size is stored as text. Empty, non-numeric, zero or negative values become 8, as
    // setPointSize needs a positive number.
    if (!ok || size <= 0)
        size = 8;
    font.setPointSize(size);
    font.setBold(m_settings.valueForControl(ctl::sbDesktopBold).toBool());
    font.setItalic(m_settings.valueForControl(ctl::sbDesktopItalic).toBool());
    auto colour = [](QLabel *l, const QColor &c) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, c);
        l->setPalette(p);
    };
    colour(m_labData, desktop::controlColor(m_settings, QStringLiteral("panDeskTopColor")));
    colour(m_labData3d, desktop::controlColor(m_settings, QStringLiteral("panDesktopColoreOmbra")));
    colour(m_labDataBig, desktop::controlColor(m_settings, QStringLiteral("panDesktopColoreOmbraAnt")));
    const bool shadows = m_settings.valueForControl(ctl::cbDesktopOmbra).toBool();
    for (QLabel *l : {m_labData, m_labData3d, m_labDataBig})
        l->setFont(font);
    m_labData3d->setVisible(shadows);
    m_labDataBig->setVisible(shadows);
    setTextOfLabels(formatDateTime(m_settings.valueForControl(ctl::cmbDesktopFormato).toString(),
                                   m_clock.now(), displayFormats()));
    m_labDataBig->move(0, 0);
    m_labData->move(1, 1);
    m_labData3d->move(1 + shadowOffset, 1 + shadowOffset);
    updateMask();
    update();
}

void TFormDesktop::setTextOfLabels(const QString &text)
{
    for (QLabel *l : {m_labData, m_labData3d, m_labDataBig}) {
        l->setText(text);
        // Must follow setText, because the window takes its size from the label. A text of 120 by
        // 16 gives a window of 124 by 20; the back shadow at offset 1 starts at (2, 2) and so ends
        // 2 pixels before the far edges.
        l->adjustSize();
    }
    // The window sizes itself to its content, shadow included.
    resize(m_labData->width() + 4, m_labData->height() + 4);
    updateMask();
}

void TFormDesktop::ActAggiornaDatarioExecute()
{
    applyOptions(1);
    raise();
    const QString format = m_settings.valueForControl(ctl::cmbDesktopFormato).toString();
    // An S in either case selects the one-second period; other formats are refreshed once a
    // minute.
    m_period = format.contains(QLatin1Char('S'), Qt::CaseInsensitive) ? 1000 : 60000;
    scheduleTick();
}

int TFormDesktop::refreshInterval() const
{
    return m_period;
}

int TFormDesktop::nextTickMs() const
{
    // This is the whole interval set by the last scheduleTick, not the time still left of it.
    return m_timer->interval();
}

void TFormDesktop::scheduleTick()
{
    // A text without seconds changes at the turn of the minute: tick just after it, not a
    // minute after whenever the window happened to open.
    const QTime now = m_clock.now().time();
    // At 14:05:42.300 the minute period is 42300 ms old, so the timer gets 60000 - 42300 + 20 =
    // 17720 ms. With a one-second period it gets 1000 - 300 + 20 = 720 ms.
    const int intoPeriod = m_period == 60000 ? now.second() * 1000 + now.msec() : now.msec();
    m_timer->setInterval(m_period - intoPeriod + TickMarginMs);
    if (isVisible())
        m_timer->start();
}

QString TFormDesktop::shownText() const
{
    return m_labData->text();
}

void TFormDesktop::setAlpha(int alpha)
{
    // A running fade would overwrite the new opacity at its next step.
    m_fade->stop();
    setWindowOpacity(desktop::opacityOf(alpha));
}

void TFormDesktop::timerTick()
{
    const QString text = formatDateTime(m_settings.valueForControl(ctl::cmbDesktopFormato).toString(),
                                        m_clock.now(), displayFormats());
    // Unchanged text skips the resize and the costly mask rebuild.
    if (text != m_labData->text())
        setTextOfLabels(text);
    scheduleTick();
    const QScreen *scr = screen();
    if (!scr)
        return;
    const QRect area = scr->geometry();
    QPoint p = pos();
    if (p.x() < area.left())
        p.setX(area.left());
    if (p.y() < area.top())
        p.setY(area.top());
    // QRect::right() is the last pixel inside, hence the + 1: on a screen 0 to 1919, a window 124
    // wide stops at x = 1796. This runs after the left check, so a window wider than the screen is
    // aligned to the right edge.
    if (p.x() + width() > area.right() + 1)
        p.setX(area.right() + 1 - width());
    if (p.y() + height() > area.bottom() + 1)
        p.setY(area.bottom() + 1 - height());
    if (p != pos())
        move(p);
}

void TFormDesktop::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ActAggiornaDatarioExecute();
}

void TFormDesktop::hideEvent(QHideEvent *event)
{
    m_timer->stop(); // a hidden date needs no refresh; showing it again refreshes it at once
    QWidget::hideEvent(event);
}

void TFormDesktop::closeEvent(QCloseEvent *event)
{
    m_timer->stop();
    m_settings.setValue(FormData, QStringLiteral("DesktopLeft"), x());
    m_settings.setValue(FormData, QStringLiteral("DesktopTop"), y());
    QWidget::closeEvent(event);
}

void TFormDesktop::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_background);
}

void TFormDesktop::updateMask()
{
    if (!m_transparent) {
        clearMask();
        return;
    }
    // The background colour is the transparent colour: everything of that colour is cut out.
    QImage image(size(), QImage::Format_ARGB32);
    image.fill(m_background);
    {
        QPainter p(&image);
        for (QLabel *l : {m_labData3d, m_labDataBig, m_labData}) {
            // isVisibleTo ignores whether the window itself is shown, so the mask also comes out
            // right when built from the constructor. DrawChildren leaves out the label's own
            // background, which would cover the fill colour.
            if (l->isVisibleTo(this))
                l->render(&p, l->pos(), QRegion(), QWidget::DrawChildren);
        }
    }
    // Whatever the labels drew there, the bottom-left pixel holds the background colour when
    // regionOf reads the image. The painter has already ended with the block above.
    image.setPixelColor(0, image.height() - 1, m_background);
    setMask(TBMShapedForm::regionOf(image));
}

void TFormDesktop::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragStart = event->position().toPoint();
        m_dragging = true;
    }
}

void TFormDesktop::mouseMoveEvent(QMouseEvent *event)
{
    // Positions are relative to the window, which follows the mouse. Pressed at (10, 5) and now at
    // (14, 5), the window moves 4 to the right and the pointer is at (10, 5) again, so m_dragStart
    // stays valid.
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(pos() + event->position().toPoint() - m_dragStart);
}

void TFormDesktop::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    storePosition();
}

void TFormDesktop::storePosition()
{
    m_settings.setValue(FormData, QStringLiteral("DesktopLeft"), x());
    m_settings.setValue(FormData, QStringLiteral("DesktopTop"), y());
    if (onPositionStored)
        onPositionStored();
}

void TFormDesktop::mouseDoubleClickEvent(QMouseEvent *)
{
    // The base class is not called, as it would treat the double click as another press and begin
    // a drag. Hiding the window is left to the receiver of the signal.
    m_timer->stop();
    emit switchOffRequested();
}

void TFormDesktop::fadeTo(double opacity)
{
    m_fade->stop();
    // Starting from the current opacity lets a fade interrupted halfway turn back without a jump.
    m_fade->setStartValue(windowOpacity());
    m_fade->setEndValue(opacity);
    m_fade->start();
}

void TFormDesktop::enterEvent(QEnterEvent *)
{
    if (m_mouseInside)
        return;
    m_mouseInside = true;
    fadeTo(1.0);
}

void TFormDesktop::leaveEvent(QEvent *)
{
    m_mouseInside = false;
    fadeTo(desktop::opacityOf(m_settings.valueForControl(ctl::FormDeskTopAlpha).toInt()));
}

} // namespace vorteka::gui
