/*
 * Draws the analog desktop clock and handles its menu, dragging and fading. A one-second timer
 * that runs while the window is shown asks for repaints; paintClock does the drawing both for
 * paintEvent and for render, whose image updateShape turns into the window mask. Options are read
 * from the settings when they are needed, so a change has to be stored first and then applied
 * through the matching method. m_handsPainted links one drawing to the next tick, which can then
 * repaint just where the hands were and where they go. Dragging or closing the window stores its
 * position.
 */
#include "gui/desktop/TFormClock.h"
#include "gui/desktop/DesktopWindows.h"
#include "util/screen_edges.h"

#include "gui/desktop/ClockFaces.h"
#include "gui/desktop/DesktopCommon.h"
#include "settings/settings_model.h"
#include "settings/settings_registry.h"
#include "util/clock.h"
#include "util/locale_formats.h"
#include "util/product.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace vorteka::gui {

namespace {

const QString FormClock = QLatin1String(section::FormClock);

// Hands: length in percent of the radius and width in pixels.
struct Hand
{
    double length;
    double width;
};
// With a radius of 75 pixels, 55 percent gives an hour hand of 41.25 pixels and 70 percent a
// minute hand of 52.5.
constexpr Hand HourHand{55, 4};
constexpr Hand MinuteHand{70, 3};
constexpr Hand SecondHand{70, 1};
constexpr int ClockSize = TFormClock::Size;
// Rows the face is blitted in: Qt spreads a taller blit over its worker threads, which would then
// wake every second with the second hand.
constexpr int FaceBand = 48;

// Hand positions are fractions of a full turn clockwise from the top: second 15 gives 0.25.
double secondTurns(const QTime &t)
{
    return t.second() / 60.0;
}
// The seconds count too, so the minute hand creeps: at 30 minutes and 30 seconds it is at 30.5 /
// 60, about 0.508.
double minuteTurns(const QTime &t)
{
    return (t.minute() + t.second() / 60.0) / 60.0;
}

// The rectangle around a hand, using the same geometry as paintClock; change both together or
// parts of old hands stay on the screen. The tip may lie left of or above the centre, hence
// normalized(). The minute hand's margin of 5 pixels also covers the centre dot with its radius of
// 3.
QRect handBounds(double turns, const Hand &h)
{
    const QPointF c(ClockSize / 2.0, ClockSize / 2.0);
    const double a = turns * 2 * M_PI;
    const QPointF tip = c + QPointF(std::sin(a), -std::cos(a)) * (ClockSize / 2.0 * h.length / 100.0);
    const int pad = static_cast<int>(h.width) + 2; // round caps and antialiasing
    return QRectF(c, tip).normalized().toAlignedRect().adjusted(-pad, -pad, pad, pad);
}

// What the hands that move within a minute cover at a time: the second and the minute hand (the
// hour hand moves with the minute only) and the centre dot over them.
QRegion movingHands(const QTime &t)
{
    return QRegion(handBounds(secondTurns(t), SecondHand)) + handBounds(minuteTurns(t), MinuteHand);
}

// Lowers everything, then raises a letter at the start or straight after a space. A hyphen does
// not start a word: "SEGUNDA-FEIRA" becomes "Segunda-feira".
QString capitaliseWords(const QString &text)
{
    QString out = text.toLower();
    bool start = true;
    for (QChar &ch : out) {
        if (start && ch.isLetter())
            ch = ch.toUpper();
        start = ch.isSpace();
    }
    return out;
}

} // namespace

TFormClock::TFormClock(SettingsModel &settings, const Clock &clock, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus)
    , m_settings(settings)
    , m_clock(clock)
    , m_second(new QTimer(this))
    , m_fade(new QPropertyAnimation(this, "windowOpacity", this))
{
    setObjectName(QStringLiteral("FormClock"));
    // Done before the first show, because the taskbar request is sent on the Show event.
    desktop::keepOffTaskbar(this, desktop::DesktopWindowKind::Accessory);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(Size, Size);
    setCursor(Qt::PointingHandCursor);
    m_fade->setDuration(400);
    m_second->setInterval(1000);
    connect(m_second, &QTimer::timeout, this, [this] {
        // m_lastMinute starts at -1, so the first tick takes the full path below.
        const int minute = m_clock.now().time().minute();
        // The window's shape costs a full drawing and a new mask on the X server: redo it only
        // when it can change, that is when the hands are all there is ("Solo lancette").
        if (minute != m_lastMinute) {
            m_lastMinute = minute;
            updateHint();
            updateShape();
            update();
        } else if (m_settings.valueForControl(ctl::cmbClockFace).toInt() == 0) {
            updateShape();
            update();
        } else {
            // Only where the hands were and are now: a whole face each second costs far more.
            update(movingHands(m_handsPainted) + movingHands(m_clock.now().time()));
        }
    });
    // The menu has to exist first: cmbClockFaceChange sets the check mark of m_actStayOnTop.
    buildMenu();
    cmbClockFaceChange();
    setAlpha(m_settings.valueForControl(ctl::FormClockAlpha).toInt());
}

void TFormClock::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("AdvPopupMenu1"));
    connect(m_menu->addAction(tr("Nascondi Orologio")), &QAction::triggered, this,
            &TFormClock::hideRequested);
    connect(m_menu->addAction(tr("Visualizza Interfaccia di Vorteka")), &QAction::triggered, this,
            &TFormClock::showMainRequested);
    QMenu *faces = m_menu->addMenu(tr("Selezione Stile Orologio"));
    const QStringList names = clockFaceNames();
    for (int i = 0; i < names.size(); ++i) {
        QAction *a = faces->addAction(QStringLiteral("%1 - %2").arg(i).arg(names[i]));
        a->setData(i);
        connect(a, &QAction::triggered, this, [this, i] {
            // Stored before the call below, which reads the face back from the settings. The
            // signal goes out last, when the clock already has the new face.
            m_settings.setValueForControl(ctl::cmbClockFace, i);
            cmbClockFaceChange();
            emit faceChosen(i);
        });
    }
    m_actStayOnTop = m_menu->addAction(tr("Sempre in Primo Piano"));
    m_actStayOnTop->setCheckable(true);
    // Connected to triggered, not toggled, so the setChecked in cmbClockFaceChange does not write
    // the setting again.
    connect(m_actStayOnTop, &QAction::triggered, this, [this](bool on) {
        m_settings.setValueForControl(ctl::cbClockSemprePrimoPiano, on);
        applyStayOnTop();
    });
    m_menu->addSeparator();
    connect(m_menu->addAction(tr("Crea &Nuovo Memo")), &QAction::triggered, this,
            &TFormClock::newMemoRequested);
    connect(m_menu->addAction(tr("&Crea Nuovo PostIT")), &QAction::triggered, this,
            &TFormClock::newPostItRequested);
}

void TFormClock::cmbClockFaceChange()
{
    // The picture is replaced first because updateShape draws the clock and would otherwise cut
    // the mask from the former face.
    m_face = clockFacePicture(m_settings.valueForControl(ctl::cmbClockFace).toInt(), Size);
    m_actStayOnTop->setChecked(stayOnTop());
    applyStayOnTop();
    updateShape();
    update();
}

// Nothing to reload: paintClock reads the colours from the settings at each drawing.
void TFormClock::coloursChanged()
{
    updateShape();
    update();
}

bool TFormClock::stayOnTop() const
{
    return m_settings.valueForControl(ctl::cbClockSemprePrimoPiano).toBool();
}

void TFormClock::applyStayOnTop()
{
    const bool wanted = stayOnTop();
    if (bool(windowFlags() & Qt::WindowStaysOnTopHint) == wanted)
        return;
    // Has to be read before the flag changes, as the window is hidden afterwards.
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, wanted);
    if (wasVisible)
        show(); // changing the flags hides the window
}

void TFormClock::setAlpha(int alpha)
{
    // A fade still running would overwrite the new opacity with its next step.
    m_fade->stop();
    setWindowOpacity(desktop::opacityOf(alpha));
}

// In a work area 1920 wide starting at 0, a window 150 wide stored at x 1800 would end at 1950 and
// goes to 1769, leaving one pixel free. At 1770 it just fits and stays; at 0 it moves to 1. Left
// and top are checked last, so a window larger than the area keeps its top left corner visible.
QPoint TFormClock::keepInWorkArea(QPoint stored, QSize window, QRect work)
{
    QPoint p = stored;
    if (p.x() + window.width() > work.right() + 1)
        p.setX(work.left() + work.width() - window.width() - 1);
    if (p.y() + window.height() > work.bottom() + 1)
        p.setY(work.top() + work.height() - window.height() - 1);
    if (p.x() <= work.left())
        p.setX(work.left() + 1);
    if (p.y() <= work.top())
        p.setY(work.top() + 1);
    return p;
}

void TFormClock::placeInWorkArea()
{
    const QPoint stored(m_settings.number(QStringLiteral("ClockLeft"), FormClock),
                        m_settings.number(QStringLiteral("ClockTop"), FormClock));
    const QScreen *scr = screen() ? screen() : QGuiApplication::primaryScreen();
    // With no screen at all the stored point is used as it is.
    move(scr ? keepInWorkArea(stored, size(), scr->availableGeometry()) : stored);
}

void TFormClock::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_second->start();
    updateHint();
}

void TFormClock::hideEvent(QHideEvent *event)
{
    // Nothing to move while nobody can see it: a hidden clock costs no wake-up.
    m_second->stop();
    QWidget::hideEvent(event);
}

void TFormClock::updateHint()
{
    QString tip = product::titoloProgramma() + tr(" - Orologio Analogico\n");
    if (trayHint)
        tip += trayHint();
    setToolTip(tip);
}

// The callback runs after both values are in the settings, so it finds the new position there.
void TFormClock::storePosition()
{
    m_settings.setValue(FormClock, QStringLiteral("ClockLeft"), x());
    m_settings.setValue(FormClock, QStringLiteral("ClockTop"), y());
    if (onPositionStored)
        onPositionStored();
}

void TFormClock::closeEvent(QCloseEvent *event)
{
    m_second->stop();
    storePosition();
    QWidget::closeEvent(event);
}

QImage TFormClock::render()
{
    // The 32-bit format is what lets updateShape read a row as QRgb, and the transparent fill is
    // how it recognises what was not drawn.
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintClock(p);
    return image;
}

void TFormClock::updateShape()
{
    // Without a compositor a translucent window shows black: cut out what is not drawn.
    const QImage image = render();
    QRegion region;
    // Each row is cut into runs of pixels that are at least half opaque, each run a rectangle one
    // pixel high. Alphas 0, 0, 200, 255, 90 give start 2 and end 4, so a rectangle of width 2 at x
    // 2. A row ending in transparent pixels leaves x equal to start and adds nothing.
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int x = 0;
        while (x < image.width()) {
            while (x < image.width() && qAlpha(row[x]) < 128)
                ++x;
            const int start = x;
            while (x < image.width() && qAlpha(row[x]) >= 128)
                ++x;
            if (x > start)
                region += QRect(start, y, x - start, 1);
        }
    }
    setMask(region);
}

void TFormClock::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintClock(p);
}

void TFormClock::paintClock(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    const qreal ratio = m_face.devicePixelRatio();
    // Source rows count in device pixels, the target in logical ones: with a ratio of 2 the band
    // at row 48 lands at y 24. A picture 150 rows high is drawn in bands from 0, 48, 96 and 144,
    // the last one 6 rows high.
    for (int y = 0; y < m_face.height(); y += FaceBand)
        p.drawPixmap(QPointF(0, y / ratio), m_face,
                     QRectF(0, y, m_face.width(), std::min(FaceBand, m_face.height() - y)));
    const QPointF c(Size / 2.0, Size / 2.0);
    const double radius = Size / 2.0;
    const int face = m_settings.valueForControl(ctl::cmbClockFace).toInt();

    if (face == 0) {
        // Only the bare face gets the clock's own hour marks.
        p.setPen(QPen(QColor(Qt::black), 3, Qt::SolidLine, Qt::RoundCap));
        // A mark every 30 degrees, from 63 to 72 pixels off the centre. Minus cosine because y
        // grows downwards, which puts mark 0 at the top.
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            const QPointF dir(std::sin(a), -std::cos(a));
            p.drawLine(c + dir * (radius - 12), c + dir * (radius - 3));
        }
    }

    if (m_settings.valueForControl(ctl::cbClockVisualizzaData).toBool()) {
        const QDate day = lastTick ? lastTick().date() : m_clock.now().date();
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(8);
        font.setBold(true);
        p.setFont(font);
        p.setPen(desktop::controlColor(m_settings, QStringLiteral("panClockColoreDataOra")));
        // Measured after setFont, so it fits the font in use. The date starts at y 45 and the
        // weekday at y 94, and the hands are drawn over both.
        const int lineHeight = p.fontMetrics().height();
        p.drawText(QRect(0, Size / 2 - 30, Size, lineHeight), Qt::AlignHCenter | Qt::AlignTop,
                   formatShortDate(day));
        p.drawText(QRect(0, Size / 2 + 19, Size, lineHeight), Qt::AlignHCenter | Qt::AlignTop,
                   capitaliseWords(QLocale().dayName(day.dayOfWeek(), QLocale::LongFormat)));
    }

    // Read once, so the three hands agree even when a second passes during the drawing.
    const QTime t = m_clock.now().time();
    auto hand = [&](double turns, const Hand &h, const QColor &colour) {
        const double a = turns * 2 * M_PI;
        p.setPen(QPen(colour, h.width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(std::sin(a), -std::cos(a)) * (radius * h.length / 100.0));
    };
    // Drawing into an image sets this too. The callers of updateShape follow it with a full
    // update(), so no old hand is left on the screen.
    m_handsPainted = t;
    // At 15:30 this is (3 + 0.5) / 12, about 0.292 of a turn or 105 degrees.
    hand(((t.hour() % 12) + t.minute() / 60.0) / 12.0, HourHand,
         desktop::controlColor(m_settings, QStringLiteral("panClockColoreOre")));
    hand(minuteTurns(t), MinuteHand,
         desktop::controlColor(m_settings, QStringLiteral("panClockColoreMinuti")));
    hand(secondTurns(t), SecondHand,
         desktop::controlColor(m_settings, QStringLiteral("panClockColoreSecondi")));
    p.setPen(Qt::NoPen);
    p.setBrush(desktop::controlColor(m_settings, QStringLiteral("panClockColoreSecondi")));
    p.drawEllipse(c, 3, 3);
}

void TFormClock::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Kept in window coordinates: the spot of the clock that was grabbed.
        m_dragStart = event->position().toPoint();
        m_dragging = true;
        update();
    } else if (event->button() == Qt::RightButton) {
        m_menu->popup(event->globalPosition().toPoint());
    }
}

void TFormClock::mouseMoveEvent(QMouseEvent *event)
{
    updateHint();
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    // Moves the window by how far the pointer has left the grabbed spot: at x 100, grabbed at 20
    // and now at 25, it goes to 105. The pointer is then over the same spot again, so the next
    // event needs no running total.
    QPoint wanted = pos() + event->position().toPoint() - m_dragStart;
    // Snapping uses the whole screen, not the work area that keepInWorkArea respects.
    if (const QScreen *scr = screen())
        wanted = snapToEdges(wanted, size(), scr->geometry());
    move(wanted);
}

void TFormClock::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    // Stored once at the end of the drag, not at each move.
    storePosition();
}

void TFormClock::fadeTo(double opacity)
{
    m_fade->stop();
    // Starting from the present opacity lets a fade that was cut short turn round without a jump.
    m_fade->setStartValue(windowOpacity());
    m_fade->setEndValue(opacity);
    m_fade->start();
}

void TFormClock::enterEvent(QEnterEvent *)
{
    // A repeated enter without a leave must not start the fade again.
    if (m_mouseInside)
        return;
    m_mouseInside = true;
    updateHint();
    fadeTo(1.0);
}

void TFormClock::leaveEvent(QEvent *)
{
    m_mouseInside = false;
    // The setting is read now, so a transparency changed while the mouse was inside takes effect
    // here.
    fadeTo(desktop::opacityOf(m_settings.valueForControl(ctl::FormClockAlpha).toInt()));
}

} // namespace vorteka::gui
