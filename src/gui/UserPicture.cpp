/*
 * Draws one of two fixed pictures with hard-coded coordinates for a 32-pixel square, so a change
 * of size means changing the numbers too.
 */
#include "gui/UserPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace vorteka::gui {

QPixmap userPicture(bool locked)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (locked) {
        p.setPen(QPen(QColor(90, 90, 90), 3));
        // Angles are in sixteenths of a degree: 180 * 16 is the upper half. It ends at y = 11,
        // where the two straight lines continue.
        p.drawArc(QRect(9, 3, 14, 16), 0, 180 * 16);
        p.drawLine(9, 11, 9, 15);
        p.drawLine(23, 11, 23, 15);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 150, 30));
        // Painted after the shackle, so the body, starting at y = 14, hides the ends of its lines.
        p.drawRoundedRect(QRect(5, 14, 22, 16), 3, 3);
        p.setBrush(QColor(60, 40, 0));
        p.drawEllipse(QRect(14, 19, 4, 5));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 100, 180));
        p.drawEllipse(QRect(10, 2, 12, 12));
        QPainterPath body;
        body.addRoundedRect(QRectF(4, 16, 24, 16), 8, 8);
        p.drawPath(body);
    }
    return pixmap;
}

} // namespace vorteka::gui
