/*
 * Shows the start-up plaque, animates it and takes it away by itself. The constructor lays the
 * relief title, the texts and the icon over the shaped picture and prepares two timers, which
 * start when the window is shown. One repeats pulse(), which recolours the title and resizes the
 * icon from a shared step counter; the other fires once and calls fadeOut(), which ends in close()
 * and the `finished` signal. Both timers and the fade need a running event loop.
 */
#include "gui/splash/TFormLogo.h"

#include "gui/splash/ProductPictures.h"
#include "gui/splash/TBMShapedForm.h"
#include "util/product.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace vorteka::gui {

// Stacking follows the order of creation, so the coloured label must be the last made to lie over
// the black and white ones.
ReliefTitle::ReliefTitle(const QString &text, int pointSize, QWidget *parent)
    : QWidget(parent)
    , m_dark(new QLabel(text, this))
    , m_light(new QLabel(text, this))
    , m_front(new QLabel(text, this))
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(pointSize);
    font.setBold(true);
    for (QLabel *l : {m_dark, m_light, m_front}) {
        l->setFont(font);
        l->adjustSize();
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_dark->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    m_light->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    m_dark->move(2, 2);
    m_light->move(0, 0);
    m_front->move(1, 1);
    setColour(QColor(0xe0, 0xb0, 0x30));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The black label starts at (2, 2), so two pixels more each way are needed to show it whole.
    resize(m_front->width() + 2, m_front->height() + 2);
}

void ReliefTitle::setColour(const QColor &colour)
{
    m_front->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
}

QString ReliefTitle::text() const
{
    return m_front->text();
}

namespace {
// The title, the version and the description sit at fixed pixel positions chosen for this size, so
// a change here means placing them again.
constexpr QSize PlaqueSize(440, 260);
}

TFormLogo::TFormLogo(QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::SplashScreen)
    , m_shape(new TBMShapedForm(this))
    , m_icon(new QLabel(this))
    , m_timer(new QTimer(this))
    , m_timerClose(new QTimer(this))
{
    setObjectName(QStringLiteral("FormLogo"));
    // Showing the splash does not take the keyboard focus from the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Takes no input, like a disabled window; disabling it would grey its picture.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(PlaqueSize);
    m_shape->setGeometry(rect());
    m_shape->setPicture(plaquePicture(PlaqueSize));

    // Must exist before pulse() runs at the end of the constructor, as that call sets its colour.
    m_title = new ReliefTitle(product::name(), 34, this);
    m_title->move(140, 40);
    auto text = [this](const QString &t, int x, int y, int pt) {
        auto *l = new QLabel(t, this);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSize(pt);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: #f0f0f0; background: transparent;"));
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    text(tr("Versione %1").arg(product::version()), 146, 104, 12)
        ->setObjectName(QStringLiteral("labVersione"));
    text(product::shownDescription(), 28, 150, 10)->setObjectName(QStringLiteral("labDescrizione"));
    text(product::legalText(), 28, PlaqueSize.height() - 34, 9)
        ->setObjectName(QStringLiteral("labCopyright"));
    m_icon->setObjectName(QStringLiteral("imgIcona"));
    m_icon->setGeometry(PlaqueSize.width() - 84, 120, 64, 64);
    // Centred, so that the icon grows and shrinks around its middle; its largest size, 60, fits
    // the 64-pixel box.
    m_icon->setAlignment(Qt::AlignCenter);

    m_timer->setObjectName(QStringLiteral("Timer"));
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, &TFormLogo::pulse);
    m_timerClose->setObjectName(QStringLiteral("TimerClose"));
    m_timerClose->setSingleShot(true);
    m_timerClose->setInterval(3000);
    connect(m_timerClose, &QTimer::timeout, this, &TFormLogo::fadeOut);
    // Gives the icon its first picture, which would otherwise be missing until the first timer
    // tick.
    pulse();
}

// The full delay as set, not the time left.
int TFormLogo::closeAfterMs() const
{
    return m_timerClose->interval();
}

void TFormLogo::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (const QScreen *scr = screen() ? screen() : QGuiApplication::primaryScreen())
        move(scr->geometry().center() - rect().center());
    // Started here and not in the constructor, so the three seconds count from the moment the
    // window is shown.
    m_timer->start();
    m_timerClose->start();
}

void TFormLogo::pulse()
{
    ++m_step;
    // A full wave takes about 25 steps, or 1.26 seconds at 50 ms each. At step 1 the sine is
    // 0.247, so wave is 0.62, the saturation 0.81, the brightness 0.91 and the icon 52 pixels.
    const double wave = (std::sin(m_step / 4.0) + 1) / 2; // 0..1
    m_title->setColour(QColor::fromHsvF(0.12, 0.5 + 0.5 * wave, 0.75 + 0.25 * wave));
    const int size = 40 + static_cast<int>(20 * wave);
    m_icon->setPixmap(programIcon(size));
}

void TFormLogo::fadeOut()
{
    // The title and the icon hold still while the window fades.
    m_timer->stop();
    auto *fade = new QPropertyAnimation(this, "windowOpacity", this);
    fade->setDuration(400);
    fade->setStartValue(windowOpacity());
    fade->setEndValue(0.0);
    connect(fade, &QPropertyAnimation::finished, this, [this] {
        // Closed before the signal goes out, so receivers find the splash already gone from the
        // screen.
        close();
        emit finished();
    });
    fade->start();
}

} // namespace vorteka::gui
