/*
 * Draws the pictures on demand and keeps them in a cache shared by all callers. picture() looks
 * for the index and size in the cache first, then draws either a tick or cross or a badge from
 * lookOf(), and stores the result. icon() is built from two such pictures.
 */
#include "gui/KindPictures.h"

#include "memo/memo_record.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPen>

namespace vorteka::gui::KindPictures {

namespace {

struct Look
{
    QColor colour;
    QString letter;
};

Look lookOf(int index)
{
    switch (index) {
    case MemoKind::Singolo:
        return {QColor(70, 130, 180), QStringLiteral("1")};
    case MemoKind::Giornaliero:
        return {QColor(230, 180, 0), QStringLiteral("G")};
    case MemoKind::Scaduto:
        return {QColor(150, 150, 150), QStringLiteral("!")};
    case MemoKind::Settimanale:
        return {QColor(40, 160, 80), QStringLiteral("S")};
    case MemoKind::Quindicinale:
        return {QColor(0, 120, 60), QStringLiteral("Q")};
    case MemoKind::Mensile:
        return {QColor(230, 130, 50), QStringLiteral("M")};
    case MemoKind::Bimestrale:
    case MemoKind::Trimestrale:
    case MemoKind::Quadrimestrale:
    case MemoKind::Semestrale:
        // The digit is the distance from Mensile plus one, so a kind one above Mensile shows 2. It
        // depends on the numeric order of these constants.
        return {QColor(210, 100, 0), QString::number(index - MemoKind::Mensile + 1)};
    case MemoKind::Annuale:
        return {QColor(200, 40, 90), QStringLiteral("A")};
    case MemoKind::Biennale:
    case MemoKind::Triennale:
    case MemoKind::Quadriennale:
        // Counted the same way from Annuale: a kind two above it shows 3.
        return {QColor(190, 0, 0), QString::number(index - MemoKind::Annuale + 1)};
    case MemoKind::Personalizzato:
        return {QColor(140, 90, 200), QStringLiteral("P")};
    case MemoKind::PostIT:
        return {QColor(200, 220, 0), QStringLiteral("N")};
    case MemoKind::TuttiIMemo:
        return {QColor(60, 60, 160), QStringLiteral("*")};
    case MemoKind::MemoDiOggi:
        return {QColor(0, 150, 200), QStringLiteral("O")};
    case MemoKind::Festivo:
        return {QColor(220, 0, 0), QStringLiteral("F")};
    case MemoKind::NessunMemo:
        return {QColor(200, 200, 200), QStringLiteral("-")};
    default:
        // An index without a look of its own still gets a visible grey badge.
        return {QColor(120, 120, 120), QStringLiteral("?")};
    }
}

} // namespace

QPixmap picture(int index, int size)
{
    static QHash<qint64, QPixmap> cache;
    // The size fills the low 16 bits and the index the bits above, so index 24 at size 16 gives 24
    // * 65536 + 16 = 1572880. Sizes must stay between 0 and 65535, or different pictures could
    // share a key.
    const qint64 key = (static_cast<qint64>(index) << 16) | size;
    if (auto it = cache.constFind(key); it != cache.cend())
        return *it;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    if (index == Abilitato || index == Disabilitato) {
        // The line grows with the picture, about 2.3 pixels at size 16, but stays at least 1.5 so
        // small marks remain visible.
        p.setPen(QPen(index == Abilitato ? QColor(0, 140, 0) : QColor(180, 0, 0), qMax(1.5, s / 7),
                      Qt::SolidLine, Qt::RoundCap));
        if (index == Abilitato) {
            p.drawLine(QPointF(s * 0.2, s * 0.55), QPointF(s * 0.42, s * 0.78));
            p.drawLine(QPointF(s * 0.42, s * 0.78), QPointF(s * 0.82, s * 0.22));
        } else {
            p.drawLine(QPointF(s * 0.25, s * 0.25), QPointF(s * 0.75, s * 0.75));
            p.drawLine(QPointF(s * 0.75, s * 0.25), QPointF(s * 0.25, s * 0.75));
        }
    } else {
        const Look look = lookOf(index);
        p.setPen(QPen(look.colour.darker(140), 1));
        p.setBrush(look.colour);
        // The half-pixel inset keeps the one-pixel outline inside: at size 16 it runs from 0.5 to
        // 15.5 and its pen covers 0 to 16.
        p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s * 0.2, s * 0.2);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        // Size 16 gives 11 pixels; size 8 would give 5 and is raised to 6.
        font.setPixelSize(qMax(6, static_cast<int>(s * 0.7)));
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, look.letter);
    }
    // Painting has to end before the pixmap is copied into the cache and to the caller.
    p.end();
    cache.insert(key, pixmap);
    return pixmap;
}

QIcon icon(int index)
{
    QIcon result;
    result.addPixmap(picture(index, 16));
    result.addPixmap(picture(index, 24));
    return result;
}

} // namespace vorteka::gui::KindPictures
