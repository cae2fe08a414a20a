/*
 * Expands a pattern of letter runs, separators and quoted text into a date and time string, with
 * names, separators and default patterns taken from LocaleFormats. formatDateTime turns away an
 * invalid moment and starts appendFormatted, which walks the pattern from left to right and
 * appends to one output string. Some tokens stand for a whole locale pattern; for these
 * appendFormatted calls itself one level deeper. Each nested call decides on the 12-hour clock and
 * on minutes versus months from its own pattern alone.
 */
#include "util/date_format.h"

namespace vorteka {

namespace {

// Characters outside a-z come back unchanged, so an accented letter is never mistaken for a token.
QChar upperAscii(QChar c)
{
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return QChar(c.unicode() - 'a' + 'A');
    return c;
}

bool isAsciiLetter(QChar c)
{
    const QChar u = upperAscii(c);
    return u >= QLatin1Char('A') && u <= QLatin1Char('Z');
}

// Number of characters from `from` equal to the one there, ignoring ASCII case.
qsizetype countRun(const QString &format, qsizetype from)
{
    // `from` must be a valid index, because at() does not accept a position past the end.
    const QChar first = upperAscii(format.at(from));
    qsizetype n = 1;
    while (from + n < format.size() && upperAscii(format.at(from + n)) == first)
        ++n;
    return n;
}

bool startsWithAt(const QString &format, qsizetype at, QLatin1StringView what)
{
    // mid() returns a shorter string near the end of the format, which then simply compares
    // unequal.
    return format.mid(at, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

// True when the format holds an am/pm marker outside quotes: hours are then on the 12-hour clock.
bool usesTwelveHours(const QString &format)
{
    // Null means outside quotes; otherwise it holds the opening quote, so the other kind of quote
    // inside is plain text. An unclosed quote hides the rest of the pattern, as it does in
    // appendFormatted.
    QChar quote;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            continue;
        }
        if (upperAscii(c) == QLatin1Char('A') && (startsWithAt(format, i, QLatin1StringView("am/pm")) ||
                                                  startsWithAt(format, i, QLatin1StringView("a/p")) ||
                                                  startsWithAt(format, i, QLatin1StringView("ampm"))))
            return true;
    }
    return false;
}

QString pad(int value, int width)
{
    // The width is a minimum: 7 at width 2 gives "07", while 123 at width 2 stays "123".
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString nameAt(const QStringList &names, int index)
{
    // A list shorter than expected gives an empty name instead of a read past its end.
    return index >= 0 && index < names.size() ? names.at(index) : QString();
}

void appendFormatted(QString &out, const QString &format, const Moment &moment, const LocaleFormats &formats,
                     int depth)
{
    // The caller's pattern runs at depth 0 and two nested levels may follow; anything deeper adds
    // nothing to the output.
    if (depth > 2)
        return; // a locale format that refers to itself
    const QString fmt = format.isEmpty() ? QStringLiteral("c") : format;
    const QDate date = moment.date();
    const QTime time = moment.time();
    // Settled before the walk because the hour usually precedes the marker: with "h:nn am/pm",
    // 15:05 must already give 3 at the first letter.
    const bool twelveHours = usesTwelveHours(fmt);
    QChar lastToken;
    qsizetype i = 0;
    while (i < fmt.size()) {
        const QChar c = fmt.at(i);
        QChar token = upperAscii(c);
        if (isAsciiLetter(c)) {
            // "m" right after an hour letter means minutes.
            if (token == QLatin1Char('M') && lastToken == QLatin1Char('H'))
                token = QLatin1Char('N');
            // Only letters update this, so the colon in "hh:mm" does not hide the hour before it.
            // Minutes are remembered as N, so a further "mm" means the month again.
            lastToken = token;
        }
        switch (token.unicode()) {
        case 'Y': {
            const qsizetype n = countRun(fmt, i);
            // One or two letters give 2007 as "07", three or more as "2007".
            out += n <= 2 ? pad(date.year() % 100, 2) : pad(date.year(), 4);
            i += n;
            break;
        }
        case 'M': {
            const qsizetype n = countRun(fmt, i);
            const int month = date.month();
            if (n == 1)
                out += QString::number(month);
            else if (n == 2)
                out += pad(month, 2);
            else if (n == 3)
                out += nameAt(formats.shortMonthNames, month - 1);
            else
                out += nameAt(formats.longMonthNames, month - 1);
            i += n;
            break;
        }
        case 'D': {
            const qsizetype n = countRun(fmt, i);
            if (n == 1)
                out += QString::number(date.day());
            else if (n == 2)
                out += pad(date.day(), 2);
            else if (n == 3)
                out += formats.dayName(date, false);
            else if (n == 4)
                out += formats.dayName(date, true);
            else if (n == 5)
                appendFormatted(out, formats.shortDateFormat, moment, formats, depth + 1);
            else
                appendFormatted(out, formats.longDateFormat, moment, formats, depth + 1);
            i += n;
            break;
        }
        case 'H': {
            const qsizetype n = countRun(fmt, i);
            int hour = time.hour();
            if (twelveHours) {
                // Hours 0 and 12 both show as 12, and 15 shows as 3.
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out += n == 1 ? QString::number(hour) : pad(hour, 2);
            i += n;
            break;
        }
        case 'N': {
            const qsizetype n = countRun(fmt, i);
            out += n == 1 ? QString::number(time.minute()) : pad(time.minute(), 2);
            i += n;
            break;
        }
        case 'S': {
            const qsizetype n = countRun(fmt, i);
            out += n == 1 ? QString::number(time.second()) : pad(time.second(), 2);
            i += n;
            break;
        }
        case 'Z': {
            const qsizetype n = countRun(fmt, i);
            // 7 ms gives "7" with one or two letters and "007" with three or more.
            out += n <= 2 ? QString::number(time.msec()) : pad(time.msec(), 3);
            i += n;
            break;
        }
        case 'T': {
            const qsizetype n = countRun(fmt, i);
            appendFormatted(out, n == 1 ? formats.shortTimeFormat : formats.longTimeFormat, moment, formats,
                            depth + 1);
            i += n;
            break;
        }
        case 'C': {
            appendFormatted(out, formats.shortDateFormat, moment, formats, depth + 1);
            // A moment at exactly midnight shows the date alone, with no trailing space or time.
            if (time.msecsSinceStartOfDay() != 0) {
                out += QLatin1Char(' ');
                appendFormatted(out, formats.longTimeFormat, moment, formats, depth + 1);
            }
            ++i;
            break;
        }
        case 'A': {
            const bool morning = time.hour() < 12;
            if (startsWithAt(fmt, i, QLatin1StringView("am/pm"))) {
                // The text is copied from the pattern, so its case is kept: "AM/PM" gives "PM" at
                // 14:00 and "am/pm" gives "pm". Only the "ampm" form uses the locale's own
                // strings.
                out += morning ? fmt.mid(i, 2) : fmt.mid(i + 3, 2);
                i += 5;
            } else if (startsWithAt(fmt, i, QLatin1StringView("a/p"))) {
                out += morning ? fmt.mid(i, 1) : fmt.mid(i + 2, 1);
                i += 3;
            } else if (startsWithAt(fmt, i, QLatin1StringView("ampm"))) {
                out += morning ? formats.timeAmString : formats.timePmString;
                i += 4;
            } else {
                // An "a" that starts no marker is ordinary text.
                out += c;
                ++i;
            }
            break;
        }
        case '/':
            out += formats.dateSeparator;
            ++i;
            break;
        case ':':
            out += formats.timeSeparator;
            ++i;
            break;
        case '\'':
        case '"': {
            const qsizetype end = fmt.indexOf(c, i + 1);
            // Without a closing quote the literal text runs to the end of the pattern. Two quotes
            // in a row add nothing.
            const qsizetype stop = end < 0 ? fmt.size() : end;
            out += fmt.mid(i + 1, stop - i - 1);
            i = end < 0 ? fmt.size() : end + 1;
            break;
        }
        default:
            // Appends `c` and not the upper-cased `token`, so letters without a meaning keep their
            // case.
            out += c;
            ++i;
            break;
        }
    }
}

} // namespace

QString formatDateTime(const QString &format, const Moment &moment, const LocaleFormats &formats)
{
    // An invalid moment has no usable fields, so it gives an empty string before the pattern is
    // looked at.
    if (!moment.isValid())
        return {};
    QString out;
    appendFormatted(out, format, moment, formats, 0);
    return out;
}

} // namespace vorteka
