/*
 * Paints the pictures the splash window and the about box are made of, using QPainter and no image
 * file except the icon's. The plaque is a gradient shape on a background of the cut colour, and
 * TBMShapedForm later turns that background into the window's outline. The icon comes from a
 * resource, with a drawn clock as the fallback.
 */
#include "gui/splash/ProductPictures.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace vorteka::gui {

QPixmap plaquePicture(QSize size)
{
    QPixmap pm(size);
    pm.fill(ShapeCutColour);
    // The picture's bottom-left pixel must stay in the cut colour, because TBMShapedForm::regionOf
    // reads the colour to cut from there. The rounded corner of the body leaves it uncovered.
    QPainter p(&pm);
    // No antialiasing at the outline: a blended edge pixel would not be cut and would show pink.
    const QRectF body(0, 18, size.width() - 1, size.height() - 19);
    QPainterPath path;
    path.addRoundedRect(body, 28, 28);
    path.addEllipse(QRectF(18, 0, 96, 96));
    // The circle overlaps the body. With the default odd-even rule the overlap would become a
    // hole.
    path.setFillRule(Qt::WindingFill);
    QLinearGradient bg(0, 0, 0, size.height());
    bg.setColorAt(0, QColor(0x1c, 0x3f, 0x8c));
    bg.setColorAt(1, QColor(0x0b, 0x1a, 0x40));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawPath(path.simplified());

    p.setRenderHint(QPainter::Antialiasing);
    // A clock face in the round part.
    const QPointF c(66, 48);
    QRadialGradient dial(c - QPointF(12, 12), 44);
    dial.setColorAt(0, QColor(0xff, 0xfb, 0xe8));
    dial.setColorAt(1, QColor(0xd8, 0xc8, 0x90));
    p.setBrush(dial);
    p.setPen(QPen(QColor(0xe0, 0xb0, 0x30), 4));
    p.drawEllipse(c, 38, 38);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        // Steps of 30 degrees clockwise from the top, as y grows downwards: i = 0 gives (0, -1), i
        // = 3 gives (1, 0).
        const double a = i * M_PI / 6;
        const QPointF d(std::sin(a), -std::cos(a));
        p.drawLine(c + d * 30, c + d * 35);
    }
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(-14, -12));
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(20, -20));
    // A thin gold line under the title area.
    p.setPen(QPen(QColor(0xe0, 0xb0, 0x30, 160), 1.5));
    p.drawLine(QPointF(24, size.height() - 40), QPointF(size.width() - 24, size.height() - 40));
    return pm;
}

QPixmap programIcon(int size)
{
    const QIcon icon(QStringLiteral(":/icons/vorteka.svg"));
    QPixmap pm = icon.pixmap(size, size);
    // A null pixmap means the resource gave no picture, so a clock is drawn whose measures are all
    // fractions of the size.
    if (!pm.isNull())
        return pm;
    pm = QPixmap(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xe0, 0xb0, 0x30));
    p.setPen(QPen(QColor(0x80, 0x50, 0x00), size / 16.0));
    p.drawEllipse(QRectF(size * 0.06, size * 0.06, size * 0.88, size * 0.88));
    p.setPen(QPen(Qt::black, size / 12.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(size / 2.0, size / 2.0), QPointF(size / 2.0, size * 0.2));
    p.drawLine(QPointF(size / 2.0, size / 2.0), QPointF(size * 0.72, size / 2.0));
    return pm;
}

} // namespace vorteka::gui
