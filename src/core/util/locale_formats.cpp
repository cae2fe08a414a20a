/*
 * Translates a QLocale's date and time patterns into the letters formatDateTime() reads, keeps one
 * current set of formats for the process, and formats and parses dates and times with such a set.
 * fromLocale() finds the separators first and then converts the patterns, putting "/" and ":"
 * where the separators stood. The format functions hand the converted patterns to
 * formatDateTime(). The parsers use the same set differently: the short date pattern gives only
 * the order of day, month and year, and the separators are accepted alongside fixed ones. Text
 * that does not parse gives nullopt.
 */
#include "util/locale_formats.h"

#include "util/date_format.h"

#include <QList>
#include <QRegularExpression>

namespace vorteka {

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The first separator character of a Qt pattern: the first character outside quotes that is
// neither a letter nor a blank. Empty when there is none.
QString firstSeparator(const QString &pattern)
{
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            continue;
        }
        if (quoted || isAsciiLetter(c) || c.isSpace())
            continue;
        return QString(c);
    }
    return {};
}

// Counts the characters equal to the one at `from`, which must be a valid index; the result is at
// least 1, so the caller's loop moves on.
qsizetype runLength(const QString &text, qsizetype from)
{
    qsizetype n = 1;
    while (from + n < text.size() && text.at(from + n) == text.at(from))
        ++n;
    return n;
}

void appendLiteral(QString &out, const QString &literal)
{
    if (literal.isEmpty())
        return;
    out += QLatin1Char('"') + literal + QLatin1Char('"');
}

// Converts a Qt date/time pattern to the letters of formatDateTime. `separator` (the date or time
// separator) becomes `placeholder` ("/" or ":"); any other character that formatDateTime would
// read as a letter or a placeholder is quoted. The time-zone letter is dropped.
QString convertQtPattern(const QString &qt, const QString &separator, QChar placeholder, bool widenYear)
{
    QString out;
    QString literal; // pending literal text, written quoted
    // Gathers neighbouring literal characters into one pair of quotes. It has to run before
    // anything else is added to out, or the literal would land behind text that follows it.
    auto flush = [&] {
        appendLiteral(out, literal);
        literal.clear();
    };
    qsizetype i = 0;
    while (i < qt.size()) {
        const QChar c = qt.at(i);
        if (c == QLatin1Char('\'')) {
            // Quoted text; '' is a literal quote, inside or outside quotes.
            if (i + 1 < qt.size() && qt.at(i + 1) == QLatin1Char('\'')) {
                literal += QLatin1Char('\'');
                i += 2;
                continue;
            }
            ++i;
            while (i < qt.size()) {
                if (qt.at(i) == QLatin1Char('\'')) {
                    if (i + 1 < qt.size() && qt.at(i + 1) == QLatin1Char('\'')) {
                        literal += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                literal += qt.at(i++);
            }
            continue;
        }
        const qsizetype n = runLength(qt, i);
        // A character outside Latin-1 gives 0 here, matches no case and is handled below as plain
        // text.
        const char letter = c.toLatin1();
        QString token;
        switch (letter) {
        case 'd':
            token = QString(qMin<qsizetype>(n, 4), QLatin1Char('d'));
            break;
        // Qt tells month from minute by case, M against m. formatDateTime() ignores case, so
        // months go out as "m" and minutes as "n".
        case 'M':
            token = QString(qMin<qsizetype>(n, 4), QLatin1Char('m'));
            break;
        case 'y':
            // widenYear is set for the short date only, so there "d.M.yy" shows all four digits of
            // the year.
            token = (n <= 2 && !widenYear) ? QStringLiteral("yy") : QStringLiteral("yyyy");
            break;
        case 'h':
        case 'H':
            token = n >= 2 ? QStringLiteral("hh") : QStringLiteral("h");
            break;
        case 'm':
            token = n >= 2 ? QStringLiteral("nn") : QStringLiteral("n");
            break;
        case 's':
            token = n >= 2 ? QStringLiteral("ss") : QStringLiteral("s");
            break;
        case 'z':
            token = n >= 2 ? QStringLiteral("zzz") : QStringLiteral("z");
            break;
        case 'A':
        case 'a':
            // "AP"/"ap" or "A"/"a": the locale's AM/PM texts.
            token = QStringLiteral("ampm");
            // The two letters differ, so runLength() counts only the first; both are skipped here.
            // A lone "A" leaves through the break and is skipped by its run length.
            if (i + 1 < qt.size() && (qt.at(i + 1) == QLatin1Char('P') || qt.at(i + 1) == QLatin1Char('p'))) {
                flush();
                out += token;
                i += 2;
                continue;
            }
            break;
        case 't': {
            // No time zone: drop it and the blanks before it.
            flush();
            // "HH:mm:ss t" would otherwise keep the blank that stood before the zone.
            while (out.endsWith(QLatin1Char(' ')))
                out.chop(1);
            i += n;
            continue;
        }
        default:
            break;
        }
        if (!token.isEmpty()) {
            flush();
            out += token;
            i += n;
            continue;
        }
        // Tested after the letters. With separator ".", "dd.MM.yyyy" becomes "dd/mm/yyyy", and
        // formatDateTime() puts the "." back from the formats it is given.
        if (!separator.isEmpty() && qt.mid(i, separator.size()) == separator) {
            flush();
            out += placeholder;
            i += separator.size();
            continue;
        }
        if (isAsciiLetter(c) || c == QLatin1Char('/') || c == QLatin1Char(':') || c == QLatin1Char('"')) {
            // The pending literal is written between double quotes, so this character gets single
            // quotes of its own.
            if (c == QLatin1Char('"')) {
                flush();
                out += QStringLiteral("'\"'");
            } else {
                literal += c;
            }
        } else {
            flush();
            out += c;
        }
        ++i;
    }
    flush();
    return out.trimmed();
}

// Built on the first call from the default locale of that moment. A default locale set later has
// no effect here; setCurrentFormats() is needed for that.
LocaleFormats &current()
{
    static LocaleFormats formats = LocaleFormats::system();
    return formats;
}

// Positions of day, month and year in a date pattern: returns e.g. "dmy", "mdy", "ymd".
QString dateOrder(const QString &pattern)
{
    QString order;
    bool quoted = false;
    QChar quote;
    for (const QChar c : pattern) {
        // Quoted words must be skipped, as their letters are not fields: the "d" in "de" would
        // otherwise count as the day.
        if (quoted) {
            if (c == quote)
                quoted = false;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quoted = true;
            quote = c;
            continue;
        }
        const QChar lower = c.toLower();
        if ((lower == QLatin1Char('d') || lower == QLatin1Char('m') || lower == QLatin1Char('y')) &&
            !order.contains(lower))
            order += lower;
    }
    // A pattern that lacks one of the three fields gives no usable order; callers index three
    // letters, so a full order is returned in any case.
    if (order.size() != 3)
        return QStringLiteral("dmy");
    return order;
}

// Builds a regular expression class of the fixed separators plus the locale's own, without blanks
// or repeats. The escaping matters: in "/-." a bare "-" would be read as a range.
QString separatorClass(const QString &localeSeparator, const QString &always)
{
    QString chars = always;
    for (const QChar c : localeSeparator) {
        if (!c.isSpace() && !chars.contains(c))
            chars += c;
    }
    return QLatin1Char('[') + QRegularExpression::escape(chars) + QLatin1Char(']');
}

} // namespace

LocaleFormats LocaleFormats::fromLocale(const QLocale &locale)
{
    LocaleFormats f;
    const QString qtShortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString qtShortTime = locale.timeFormat(QLocale::ShortFormat);
    // The separators come before the conversions below, which search the patterns for them.
    f.dateSeparator = firstSeparator(qtShortDate);
    if (f.dateSeparator.isEmpty())
        f.dateSeparator = QStringLiteral("/");
    f.timeSeparator = firstSeparator(qtShortTime);
    if (f.timeSeparator.isEmpty())
        f.timeSeparator = QStringLiteral(":");

    f.shortDateFormat = convertQtPattern(qtShortDate, f.dateSeparator, QLatin1Char('/'), true);
    f.longDateFormat =
        convertQtPattern(locale.dateFormat(QLocale::LongFormat), f.dateSeparator, QLatin1Char('/'), false);
    f.shortTimeFormat = convertQtPattern(qtShortTime, f.timeSeparator, QLatin1Char(':'), false);
    f.longTimeFormat =
        convertQtPattern(locale.timeFormat(QLocale::LongFormat), f.timeSeparator, QLatin1Char(':'), false);

    // Index 0 is Sunday, the order dayName() counts on.
    for (int day = 0; day < 7; ++day) {
        const int qtDay = day == 0 ? 7 : day; // Qt counts Monday = 1 ... Sunday = 7
        f.longDayNames.append(locale.dayName(qtDay, QLocale::LongFormat));
        f.shortDayNames.append(locale.dayName(qtDay, QLocale::ShortFormat));
    }
    for (int month = 1; month <= 12; ++month) {
        f.longMonthNames.append(locale.monthName(month, QLocale::LongFormat));
        f.shortMonthNames.append(locale.monthName(month, QLocale::ShortFormat));
    }
    f.decimalSeparator = locale.decimalPoint();
    f.thousandsSeparator = locale.groupSeparator();
    f.timeAmString = locale.amText();
    f.timePmString = locale.pmText();
    return f;
}

LocaleFormats LocaleFormats::system()
{
    // The default locale: the system's, unless the program set the one of the chosen language,
    // whose day and month names the interface then shows.
    return fromLocale(QLocale());
}

QString LocaleFormats::dayName(const QDate &date, bool longName) const
{
    if (!date.isValid())
        return {};
    const QStringList &names = longName ? longDayNames : shortDayNames;
    // Qt's Sunday, 7, becomes 0 and Monday to Saturday keep 1 to 6, matching the lists filled in
    // fromLocale().
    const int index = date.dayOfWeek() % 7;
    // The size check covers a LocaleFormats whose name lists are empty or short.
    return index < names.size() ? names.at(index) : QString();
}

const LocaleFormats &currentFormats()
{
    return current();
}

// Assigns into the one shared object, so references obtained from currentFormats() show the new
// values too.
void setCurrentFormats(const LocaleFormats &formats)
{
    current() = formats;
}

QString formatShortDate(const QDate &date, const LocaleFormats &formats)
{
    if (!date.isValid())
        return {};
    return formatDateTime(formats.shortDateFormat, makeMoment(date), formats);
}

QString formatShortTime(const QTime &time, const LocaleFormats &formats)
{
    if (!time.isValid())
        return {};
    // formatDateTime() needs a full moment, so the time is set on 30/12/1899, day zero of the
    // date-time numbers.
    return formatDateTime(formats.shortTimeFormat, makeMoment(QDate(1899, 12, 30), time), formats);
}

QString formatLongTime(const QTime &time, const LocaleFormats &formats)
{
    if (!time.isValid())
        return {};
    return formatDateTime(formats.longTimeFormat, makeMoment(QDate(1899, 12, 30), time), formats);
}

// Splits the text into three numbers, gives each its field by the order of the short date pattern,
// and completes a short year around pivotYear. With a day-first pattern, "5.3.24" and pivot 2024
// give 5 March 2024.
std::optional<QDate> parseDateLenient(const QString &text, const LocaleFormats &formats, int pivotYear)
{
    const QStringList parts = text.trimmed().split(
        QRegularExpression(separatorClass(formats.dateSeparator, QStringLiteral("/-."))));
    if (parts.size() != 3)
        return std::nullopt;
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    // An empty part fails as well, so "5//2024" is refused.
    for (const QString &part : parts) {
        if (!digits.match(part).hasMatch())
            return std::nullopt;
    }
    QString order = dateOrder(formats.shortDateFormat);
    // A four-digit first number can only be a year: take the ISO order then.
    if (parts.at(0).size() == 4)
        order = QStringLiteral("ymd");
    int day = 0;
    int month = 0;
    int year = 0;
    qsizetype yearDigits = 0;
    for (qsizetype i = 0; i < 3; ++i) {
        const int value = parts.at(i).toInt();
        const QChar which = order.at(i);
        if (which == QLatin1Char('y')) {
            year = value;
            yearDigits = parts.at(i).size();
        } else {
            // Day and month take at most two digits, so a four-digit year in the place of either
            // is refused rather than misread.
            if (parts.at(i).size() > 2)
                return std::nullopt;
            (which == QLatin1Char('d') ? day : month) = value;
        }
    }
    if (yearDigits <= 2) {
        // The year of the window [pivot - 50, pivot + 49] that ends with these digits.
        const int low = pivotYear - 50;
        // The remainder of a negative number is negative in C++, hence the added 100. With pivot
        // 2024, low is 1974: 74 gives 1974, while 73 gives -1901 % 100 = -1, then 99, so 2073.
        year = low + ((year - low) % 100 + 100) % 100;
    }
    const QDate date(year, month, day);
    // QDate does the calendar check, so 31/2 is refused here although both numbers pass the digit
    // test.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QDate> parseDateLenient(const QString &text, const LocaleFormats &formats)
{
    return parseDateLenient(text, formats, QDate::currentDate().year());
}

// Takes hours and minutes with optional seconds, on the 24-hour clock: "9.30" gives 09:30:00. Each
// part must be one or two digits and nothing else.
std::optional<QTime> parseTimeLenient(const QString &text, const LocaleFormats &formats)
{
    const QStringList parts =
        text.trimmed().split(QRegularExpression(separatorClass(formats.timeSeparator, QStringLiteral(":."))));
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,2}$"));
    QList<int> values;
    for (const QString &part : parts) {
        if (!digits.match(part).hasMatch())
            return std::nullopt;
        values.append(part.toInt());
    }
    // Missing seconds count as 0. QTime checks the ranges, so "24:00" and "12:60" give nullopt.
    const QTime time(values.at(0), values.at(1), values.size() > 2 ? values.at(2) : 0);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

} // namespace vorteka
