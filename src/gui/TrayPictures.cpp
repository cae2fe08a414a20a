/*
 * Paints the tray pictures with QPainter, using fractions of the requested size so that one set of
 * drawing steps serves all sizes. The idle pictures share a leaf with a coloured band and differ
 * in what is drawn on it; the alert pictures share a bell and differ in colour. The icon functions
 * collect one picture per size. No animation runs here: the caller chooses the frame.
 */
#include "gui/TrayPictures.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

namespace vorteka::gui::TrayPictures {

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64};

QPixmap blank(int size)
{
    // A new pixmap has undefined contents, so it must be cleared before painting.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void drawLeaf(QPainter &p, int size, const QColor &band, const QColor &paper)
{
    // As a real number the size divides without truncation: s / 24 is 0.67 at size 16, which qMax
    // lifts to 1, and 2 at size 48.
    const qreal s = size;
    const QRectF leaf(s * 0.06, s * 0.08, s * 0.88, s * 0.86);
    p.setPen(QPen(QColor(60, 60, 60), qMax(1.0, s / 24)));
    p.setBrush(paper);
    p.drawRoundedRect(leaf, s * 0.1, s * 0.1);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    QPainterPath top;
    // The band covers the top 28% of the leaf and is painted last, over the paper and its outline.
    top.addRoundedRect(QRectF(leaf.left(), leaf.top(), leaf.width(), leaf.height() * 0.28), s * 0.1, s * 0.1);
    p.drawPath(top);
}

} // namespace

QPixmap idle(int index, int size)
{
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    if (index >= 1 && index <= 31) {
        drawLeaf(p, size, QColor(200, 30, 30), Qt::white);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        // Two digits need a smaller font to fit: at size 32, day 9 gets 19 pixels and day 10 gets
        // 16.
        font.setPixelSize(qMax(6, static_cast<int>(s * (index > 9 ? 0.52 : 0.6))));
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, s * 0.3, s, s * 0.66), Qt::AlignCenter, QString::number(index));
    } else if (index == MonitoraggioSpento) {
        drawLeaf(p, size, QColor(120, 120, 120), QColor(225, 225, 225));
        p.setPen(QPen(QColor(200, 0, 0), qMax(1.5, s / 10), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.25, s * 0.45), QPointF(s * 0.75, s * 0.85));
        p.drawLine(QPointF(s * 0.75, s * 0.45), QPointF(s * 0.25, s * 0.85));
    } else {
        // Any other index, such as 0 or 33, ends here and gets a round face with two hands meeting
        // at its centre (0.5, 0.58).
        drawLeaf(p, size, QColor(30, 90, 200), Qt::white);
        p.setPen(QPen(QColor(30, 90, 200), qMax(1.0, s / 14)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(s * 0.3, s * 0.38, s * 0.4, s * 0.4));
        p.drawLine(QPointF(s * 0.5, s * 0.58), QPointF(s * 0.5, s * 0.45));
        p.drawLine(QPointF(s * 0.5, s * 0.58), QPointF(s * 0.6, s * 0.58));
    }
    return pixmap;
}

QPixmap alertFrame(int frame, int size)
{
    // Orange appears twice so that the colour passes from red back to yellow in steps. Raising
    // AlertFrameCount needs more colours here, or the added entries are invalid ones.
    static const QColor colours[AlertFrameCount] = {QColor(255, 210, 0), QColor(255, 120, 0),
                                                    QColor(230, 30, 30), QColor(255, 120, 0)};
    // The double remainder accepts any counter, negative too: 6 gives 2, and -1 gives -1, then 3.
    const QColor c = colours[((frame % AlertFrameCount) + AlertFrameCount) % AlertFrameCount];
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QPainterPath bell;
    bell.moveTo(s * 0.5, s * 0.1);
    // The left side curves down to the rim; the second curve mirrors it about the middle, back to
    // the top.
    bell.cubicTo(s * 0.2, s * 0.12, s * 0.22, s * 0.5, s * 0.12, s * 0.75);
    bell.lineTo(s * 0.88, s * 0.75);
    bell.cubicTo(s * 0.78, s * 0.5, s * 0.8, s * 0.12, s * 0.5, s * 0.1);
    p.setPen(QPen(QColor(60, 40, 0), qMax(1.0, s / 20)));
    p.setBrush(c);
    p.drawPath(bell);
    p.drawEllipse(QRectF(s * 0.41, s * 0.74, s * 0.18, s * 0.18));
    return pixmap;
}

QIcon idleIcon(int index)
{
    QIcon icon;
    for (int size : kSizes)
        icon.addPixmap(idle(index, size));
    return icon;
}

QIcon alertIcon(int frame)
{
    QIcon icon;
    for (int size : kSizes)
        icon.addPixmap(alertFrame(frame, size));
    return icon;
}

} // namespace vorteka::gui::TrayPictures
