/*
 * Builds a frameless modal dialog whose outline is cut from the plaque picture, with title, texts
 * and icon laid over it at fixed places. The picture and the labels let mouse events through, so a
 * click lands on the dialog itself, which closes on it. Showing the dialog centres it and runs the
 * sound callback.
 */
#include "gui/splash/TAboutBox.h"

#include "gui/splash/ProductPictures.h"
#include "gui/splash/TBMShapedForm.h"
#include "gui/splash/TFormLogo.h"
#include "util/product.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace vorteka::gui {

namespace {
constexpr QSize PlaqueSize(440, 260);
}

TAboutBox::TAboutBox(std::function<void()> playSound, QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
    , m_shape(new TBMShapedForm(this))
    , m_playSound(std::move(playSound))
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("Informazioni sul Programma"));
    setModal(true);
    resize(PlaqueSize);
    // The geometry comes before the picture, so that setPicture() takes the outline at the full
    // 440 x 260.
    m_shape->setGeometry(rect());
    m_shape->setPicture(plaquePicture(PlaqueSize));
    // The picture only closes the box: dragging it would hide the click.
    m_shape->Moveable = false;
    m_shape->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Siblings created later lie higher, so the title and the labels must be made after m_shape to
    // be seen over the picture.
    auto *title = new ReliefTitle(product::name(), 34, this);
    title->setObjectName(QStringLiteral("ProductName"));
    title->move(140, 40);
    auto text = [this](const QString &t, const char *name, int x, int y, int pt) {
        auto *l = new QLabel(t, this);
        l->setObjectName(QLatin1String(name));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSize(pt);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: #f0f0f0; background: transparent;"));
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->move(x, y);
        // No layout manages these labels, so each takes its size from its text once the font is
        // set.
        l->adjustSize();
    };
    text(tr("Versione %1").arg(product::version()), "Version", 146, 104, 12);
    text(product::shownDescription(), "Comments", 28, 150, 10);
    text(product::legalText(), "Copyright", 28, PlaqueSize.height() - 34, 9);
    auto *icon = new QLabel(this);
    icon->setPixmap(programIcon(56));
    icon->setGeometry(PlaqueSize.width() - 84, 124, 64, 64);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TAboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centres on the whole screen: at 1920 x 1080 from the origin the centre is (959, 539), less
    // (219, 129), which puts the corner at (740, 410).
    if (const QScreen *scr = screen() ? screen() : QGuiApplication::primaryScreen())
        move(scr->geometry().center() - rect().center());
    // The callback may be empty, and calling an empty std::function would throw.
    if (m_playSound)
        m_playSound();
}

void TAboutBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        accept();
}

// Escape accepts here, where QDialog would reject, so these four keys give the same result as a
// click.
void TAboutBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Space)
        accept();
    else
        QDialog::keyPressEvent(event);
}

} // namespace vorteka::gui
