/*
 * Turns a Memo record and its options into what a PostIT note needs: text, priority, position and
 * the settings key of its colour. Nothing is kept between calls. notePriority and noteOptions
 * convert in opposite directions between the options word and a priority of 1 to 3, the number
 * priorityColourControl takes.
 */
#include "views/postit_note.h"

#include "util/date_format.h"
#include "util/locale_formats.h"

#include <QCoreApplication>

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
        QLatin1Char('\n') + QCoreApplication::translate("PostItNote", "Messaggio POST IT esempio!") + sep +
        QLatin1Char('\n') +
        QCoreApplication::translate("PostItNote",
                                    "Le finestre di tipo POSTIT verranno visualizzate in questo modo!") +
        sep;
    // The body starts with a line break of its own, so even the compact form sets title and
    // message on separate lines; otherwise sep adds a blank line between them.
    if (noDateTime)
        return sep + QStringLiteral("VortEKA!") + sep + body;
    return formatShortTime(now.time(), formats) + QStringLiteral(" ") + formatShortDate(now.date(), formats) +
           sep + QStringLiteral("\nVortEKA!") + sep + body;
}

int notePriority(int options)
{
    // 0 becomes the normal priority, which noteOptions and priorityColourControl also fall back
    // to.
    const int p = postItPriority(options);
    return p == 0 ? 1 : p;
}

int noteOptions(int priority, bool onTop)
{
    // Stays for any priority other than 2 and 3, so the word returned has a priority bit in every
    // case.
    int bits = MemoOption::PriorityNormale;
    if (priority == 2)
        bits = MemoOption::PriorityImportante;
    else if (priority == 3)
        bits = MemoOption::PrioritySpeciale;
    return bits | (onTop ? MemoOption::OnTop : 0);
}

QPoint notePosition(const MemoRecord &memo, const QSize &size, const QRect &screen)
{
    // A stored position that is not a number opens the note at the corner, as a new one.
    bool okX = false;
    bool okY = false;
    // Each coordinate is checked alone: "abc" and "120" give (0, 120) before keepOnScreen.
    int x = memo.field(MemoField::Sinistra).trimmed().toInt(&okX);
    int y = memo.field(MemoField::Alto).trimmed().toInt(&okY);
    if (!okX)
        x = 0;
    if (!okY)
        y = 0;
    return keepOnScreen(QPoint(qMax(0, x), qMax(0, y)), size, screen);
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
