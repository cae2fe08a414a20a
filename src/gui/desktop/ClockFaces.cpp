/*
 * Supplies the names of the clock faces and paints the picture for a given face number. A face
 * number picks a set of colours and two material flags, and the painter then lays the parts over
 * one another from the rim inwards, so the order of drawing matters. Sizes are mostly fractions of
 * the requested side, which lets one routine serve different sizes.
 */
#include "gui/desktop/ClockFaces.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace vorteka::gui {

// The position in this list is the face number that clockFacePicture takes, so both must keep the
// same order.
QStringList clockFaceNames()
{
    return {QCoreApplication::translate("ClockFaces", "Solo lancette"),
            QCoreApplication::translate("ClockFaces", "Rilievo metallico blue"),
            QCoreApplication::translate("ClockFaces", "Rilievo plastico giallo"),
            QCoreApplication::translate("ClockFaces", "Rilievo in legno"),
            QCoreApplication::translate("ClockFaces", "Plastico Azzurro"),
            QCoreApplication::translate("ClockFaces", "Plastico Acqua"),
            QCoreApplication::translate("ClockFaces", "Plastico Rosso"),
            QCoreApplication::translate("ClockFaces", "Plastico Oro"),
            QCoreApplication::translate("ClockFaces", "Plastico Blue")};
}

namespace {

struct Style
{
    QColor rim;
    QColor face;
    QColor dots;
    // Metal strengthens the light and dark contrast of rim and dial; wood adds grain rings and
    // leaves out the gloss. Rows in styleOf that omit both get false.
    bool metal = false;
    bool wood = false;
};

Style styleOf(int face)
{
    switch (face) {
    case 1:
        return {QColor(0x2a, 0x4f, 0x9a), QColor(0xd8, 0xe2, 0xf0), QColor(0x1c, 0x35, 0x6a), true, false};
    case 2:
        return {QColor(0xe8, 0xb8, 0x10), QColor(0xff, 0xf4, 0xb8), QColor(0x8a, 0x60, 0x00), true, false};
    case 3:
        return {QColor(0x7a, 0x48, 0x1e), QColor(0xd9, 0xa8, 0x6c), QColor(0x4a, 0x28, 0x0c), false, true};
    case 4:
        return {QColor(0x4f, 0xb4, 0xf0), QColor(0xe6, 0xf5, 0xff), QColor(0x1a, 0x6f, 0xb0)};
    case 5:
        return {QColor(0x2f, 0xc4, 0xb4), QColor(0xe4, 0xfa, 0xf6), QColor(0x10, 0x80, 0x74)};
    case 6:
        return {QColor(0xd8, 0x30, 0x30), QColor(0xff, 0xe8, 0xe8), QColor(0x90, 0x10, 0x10)};
    case 7:
        return {QColor(0xc8, 0x9a, 0x2c), QColor(0xff, 0xf6, 0xd8), QColor(0x80, 0x5c, 0x0c)};
    // Serves face 8, since clockFacePicture turns away numbers outside 1 to 8 before asking for a
    // style.
    default:
        return {QColor(0x20, 0x40, 0xc0), QColor(0xe8, 0xec, 0xff), QColor(0x10, 0x20, 0x80)};
    }
}

} // namespace

QPixmap clockFacePicture(int face, int size)
{
    QPixmap pm(size, size);
    // A new pixmap has undefined content, so it is cleared first. Face 0 and numbers out of range
    // return it in this state, fully transparent.
    pm.fill(Qt::transparent);
    if (face <= 0 || face > 8)
        return pm;
    const Style s = styleOf(face);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(2, 2, size - 4, size - 4);
    const QPointF c(size / 2.0, size / 2.0);

    // Rim in relief: light from the top left.
    QLinearGradient rim(outer.topLeft(), outer.bottomRight());
    rim.setColorAt(0, s.rim.lighter(s.metal ? 170 : 140));
    rim.setColorAt(0.5, s.rim);
    rim.setColorAt(1, s.rim.darker(170));
    p.setPen(QPen(s.rim.darker(200), 1));
    p.setBrush(rim);
    p.drawEllipse(outer);

    // With size 150 the outer circle is 146 wide, the inset 13.5 and the inner circle 119 wide.
    const double inset = size * 0.09;
    const QRectF inner = outer.adjusted(inset, inset, -inset, -inset);
    // Runs opposite to the rim's gradient, light at the bottom right, so that the dial looks sunk
    // into the rim. Just a 2 pixel ring of it stays visible once the dial is painted over.
    QLinearGradient well(inner.bottomRight(), inner.topLeft());
    well.setColorAt(0, s.rim.lighter(150));
    well.setColorAt(1, s.rim.darker(150));
    p.setBrush(well);
    p.setPen(Qt::NoPen);
    p.drawEllipse(inner.adjusted(-2, -2, 2, 2));

    // The bright centre is shifted up and left to agree with the light on the rim, by 18 pixels
    // each way at size 150.
    QRadialGradient dial(c - QPointF(size * 0.12, size * 0.12), inner.width() * 0.75);
    dial.setColorAt(0, s.face.lighter(110));
    dial.setColorAt(1, s.face.darker(s.metal ? 125 : 112));
    p.setBrush(dial);
    p.drawEllipse(inner);

    if (s.wood) {
        p.setBrush(Qt::NoBrush);
        for (int i = 1; i < 6; ++i) {
            p.setPen(QPen(QColor(0x8a, 0x5a, 0x2a, 70), 1.5));
            // Each larger ring moves a little right and up, so the grain is off centre. At size
            // 150 the fifth has radii of about 45.8 and 42.5.
            p.drawEllipse(c + QPointF(i * 1.5, -i), inner.width() * i / 13.0, inner.height() * i / 14.0);
        }
    }

    // Twelve dots, larger at the quarters.
    p.setPen(Qt::NoPen);
    p.setBrush(s.dots);
    const double r = inner.width() / 2 - size * 0.06;
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        const double d = (i % 3 == 0) ? size * 0.035 : size * 0.018;
        // Angles run clockwise from twelve o'clock because y grows downwards: i = 0 gives (0, -r),
        // the top, and i = 3 gives (r, 0), the right. The last two arguments are radii, 5.25 at
        // the quarters and 2.7 elsewhere for size 150.
        p.drawEllipse(c + QPointF(std::sin(a) * r, -std::cos(a) * r), d, d);
    }
    // A gloss over the upper half of the plastic faces.
    if (!s.wood) {
        QLinearGradient gloss(inner.topLeft(), QPointF(inner.left(), c.y()));
        gloss.setColorAt(0, QColor(255, 255, 255, 90));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(gloss);
        // Qt counts chord angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // 180 * 16 covers the upper half.
        p.drawChord(inner.adjusted(6, 3, -6, 0), 0, 180 * 16);
    }
    return pm;
}

} // namespace vorteka::gui
