#include "views/postit_note.h"

#include "util/date_format.h"
#include "util/locale_formats.h"

namespace vorteka {

QString postItText(const MemoRecord &memo, bool compact, bool noDateTime, QChar marker)
{
    const QString sep = compact ? QString() : QStringLiteral("\n");
    const QString message = displayMessage(memo.field(MemoField::Messaggio), marker);
    if (noDateTime)
        return sep + message + sep;
    return sep + memo.caption + QStringLiteral("  ") + memo.field(MemoField::Ora) + QStringLiteral("\n") +
           message + sep;
}

QString samplePostItText(const Moment &now, const LocaleFormats &formats, bool compact, bool noDateTime)
{
    const QString sep = compact ? QString() : QStringLiteral("\n");
    const QString body =
        QStringLiteral("\nMessaggio POST IT esempio!") + sep +
        QStringLiteral("\nLe finestre di tipo POSTIT verranno visualizzate in questo modo!") + sep;
    if (noDateTime)
        return sep + QStringLiteral("VortEKA!") + sep + body;
    return formatShortTime(now.time(), formats) + QStringLiteral(" ") + formatShortDate(now.date(), formats) +
           sep + QStringLiteral("\nVortEKA!") + sep + body;
}

int notePriority(int options)
{
    const int p = postItPriority(options);
    return p == 0 ? 1 : p;
}

int noteOptions(int priority, bool onTop)
{
    int bits = MemoOption::PriorityNormale;
    if (priority == 2)
        bits = MemoOption::PriorityImportante;
    else if (priority == 3)
        bits = MemoOption::PrioritySpeciale;
    return bits | (onTop ? MemoOption::OnTop : 0);
}

QPoint keepOnScreen(const QPoint &topLeft, const QSize &size, const QRect &screen)
{
    int x = topLeft.x();
    int y = topLeft.y();
    if (x + size.width() > screen.right() + 1)
        x = screen.right() + 1 - size.width();
    if (y + size.height() > screen.bottom() + 1)
        y = screen.bottom() + 1 - size.height();
    // After the pull-back so that a note wider than the screen keeps its left edge visible.
    return QPoint(qMax(x, screen.left()), qMax(y, screen.top()));
}

QPoint notePosition(const MemoRecord &memo, const QSize &size, const QRect &screen)
{
    // A stored position that is not a number opens the note at the corner, as a new one.
    bool okX = false;
    bool okY = false;
    int x = memo.field(MemoField::Sinistra).trimmed().toInt(&okX);
    int y = memo.field(MemoField::Alto).trimmed().toInt(&okY);
    if (!okX)
        x = 0;
    if (!okY)
        y = 0;
    return keepOnScreen(QPoint(qMax(0, x), qMax(0, y)), size, screen);
}

QPoint snapToEdges(const QRect &frame, const QRect &desktop, int distance)
{
    int x = frame.left();
    int y = frame.top();
    const int right = frame.left() + frame.width();
    const int bottom = frame.top() + frame.height();
    const int dRight = desktop.left() + desktop.width();
    const int dBottom = desktop.top() + desktop.height();
    if (qAbs(x - desktop.left()) < distance)
        x = desktop.left();
    else if (qAbs(dRight - right) < distance)
        x = dRight - frame.width();
    if (qAbs(y - desktop.top()) < distance)
        y = desktop.top();
    else if (qAbs(dBottom - bottom) < distance)
        y = dBottom - frame.height();
    return QPoint(x, y);
}

QString priorityColourControl(int priority)
{
    switch (priority) {
    case 2:
        return QString::fromLatin1(PostItKeys::ColorImportante);
    case 3:
        return QString::fromLatin1(PostItKeys::ColorSpeciale);
    default:
        return QString::fromLatin1(PostItKeys::ColorNormale);
    }
}

} // namespace vorteka
