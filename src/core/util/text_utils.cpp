/*
 * Small conversions of text, numbers, dates and colours, with no state kept between calls. The
 * replacement functions trim through trimBlanks, and CarattereInAcapo only picks CR LF as the
 * replacement. Dates and times go through formatDateTime, with default formats for file names and
 * the caller's formats otherwise. Results are returned, except in OraFormattata, which writes into
 * the caller's string.
 */
#include "util/text_utils.h"

#include "util/date_format.h"
#include "util/number_text.h"

#include <cmath>

namespace vorteka {

QString trimBlanks(const QString &text)
{
    // In a text of blanks alone begin reaches end, the second loop does not run and the result is
    // empty. The no-break space (0xA0) lies above 0x20 and stays.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

double TestoInNumero(const QString &text)
{
    return textToNumber(text).value_or(0.0);
}

QString Maiuscole(const QString &text, int mode)
{
    if (text.isEmpty() || text == QLatin1String("0"))
        return text;
    QString result = text.toLower();
    result[0] = result.at(0).toUpper();
    if (mode == 1) {
        for (qsizetype i = 1; i < result.size(); ++i) {
            // Only a blank starts a word: "MARIO DE-ROSSI" gives "Mario De-rossi".
            if (result.at(i - 1) == QLatin1Char(' '))
                result[i] = result.at(i).toUpper();
        }
    }
    return result;
}

QString SostituisciCarattere(const QString &text, QChar character, const QString &replacement)
{
    QString result = trimBlanks(text);
    result.replace(character, replacement);
    // A character replaced at either end can leave new blanks or line ends there: "a|b|" with CR
    // LF for "|" would end in a line break.
    return trimBlanks(result);
}

QString CarattereInAcapo(const QString &text, QChar character)
{
    return SostituisciCarattere(text, character, QStringLiteral("\r\n"));
}

namespace {
// The prefix without an extension of its own. Done before stamping, so that a dot in the prefix
// never makes the date and time stamps look like an extension to be replaced.
QString withoutExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // No dot (-1) or a leading one leaves the name whole. So does a slash after the dot, which
    // then belongs to a folder: "v1.2/memo" is kept.
    if (dot <= 0 || name.indexOf(QLatin1Char('/'), dot) >= 0)
        return name;
    return name.left(dot);
}
} // namespace

QString NomeConData(const QString &folder, const QString &prefix, const QString &extension, bool withDate,
                    bool withTime, const Moment &moment)
{
    QString result;
    if (!folder.isEmpty()) {
        result = folder;
        if (!result.endsWith(QLatin1Char('/')))
            result += QLatin1Char('/');
    }
    result += withoutExtension(prefix);
    const LocaleFormats plain; // the stamps use no separators of the locale
    if (withDate)
        result += formatDateTime(QStringLiteral("_YYYY_MM_DD"), moment, plain);
    if (withTime)
        result += formatDateTime(QStringLiteral("_HH_MM_SS"), moment, plain);
    return result + extension;
}

QString NumeroIntero(double value, const LocaleFormats &formats)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const double rounded = std::round(value); // halves away from zero
    QString digits = QString::number(std::fabs(rounded), 'f', 0);
    if (!formats.thousandsSeparator.isEmpty()) {
        // Goes from the right so that the places still to come do not shift: 1234567 gets a
        // separator at 4, then at 1. The sign is added later, so it is not counted as a digit.
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, formats.thousandsSeparator);
    }
    // -0.4 rounds to negative zero, which is not below 0, and so gives "0" without a minus.
    if (rounded < 0)
        digits.prepend(QLatin1Char('-'));
    return digits;
}

int ScambiaRossoBlu(int colour)
{
    const auto c = static_cast<quint32>(colour);
    // For example 0x00123456 gives 0x00563412.
    return static_cast<int>(((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu));
}

QString plainToolTip(const QString &text)
{
    if (!text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('&')))
        return text;
    // Blanks and line breaks as written, long lines wrapped as for any rich tooltip.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

int Massimo(int a, int b)
{
    return a > b ? a : b;
}

void OraFormattata(QString &variable, const QString &format, const Moment &now, const LocaleFormats &formats)
{
    if (variable == QLatin1String("0"))
        return;
    variable = formatDateTime(format.isEmpty() ? formats.shortDateFormat : format, now, formats);
}

} // namespace vorteka
