#include "util/number_text.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vorteka {

namespace {
constexpr int kSignificantDigits = 15;
} // namespace

QString numberToText(double value, const LocaleFormats &formats)
{
    if (value == 0.0)
        return QStringLiteral("0"); // also for -0
    if (!std::isfinite(value))
        return QString::number(value);
    // Made in a buffer of bytes: every Memo whose moment moves is written here, thousands of them
    // in a catch-up, and a text per step cost more than the rest of the catch-up.
    // 15 significant digits and the decimal exponent, rounded once: "d.dddddddddddddde+XX".
    char fast[48];
    QByteArray scientific;
    const char *begin = fast;
    const char *end = nullptr;
    // The standard conversion rounds correctly, but an exact half to even, where Qt's rounds it
    // up, and the files written so far hold Qt's texts: a number whose 16th significant digit is
    // a 5 (the only ones that can be an exact half) is left to Qt.
    const double magnitude = std::fabs(value);
    const auto sixteen =
        std::to_chars(fast, fast + sizeof fast, magnitude, std::chars_format::scientific, kSignificantDigits);
    if (sixteen.ec == std::errc() && fast[kSignificantDigits + 1] != '5') {
        end = std::to_chars(fast, fast + sizeof fast, magnitude, std::chars_format::scientific,
                            kSignificantDigits - 1)
                  .ptr;
    } else {
        scientific = QByteArray::number(magnitude, 'e', kSignificantDigits - 1);
        begin = scientific.constData();
        end = begin + scientific.size();
    }
    const char *e = std::find(begin, end, 'e');
    char digits[kSignificantDigits + 1];
    int count = 0;
    digits[count++] = begin[0];
    for (const char *p = begin + 2; p < e && count < kSignificantDigits; ++p)
        digits[count++] = *p;
    const char *exponentDigits = std::min(e + 1, end);
    const bool negativeExponent = exponentDigits < end && *exponentDigits == '-';
    if (exponentDigits < end && (*exponentDigits == '-' || *exponentDigits == '+'))
        ++exponentDigits;
    int exponent = 0;
    std::from_chars(exponentDigits, end, exponent);
    if (negativeExponent)
        exponent = -exponent;
    while (count > 1 && digits[count - 1] == '0')
        --count;

    const QString separator =
        formats.decimalSeparator.isEmpty() ? QStringLiteral(".") : formats.decimalSeparator;
    QString text;
    text.reserve(kSignificantDigits + 16);
    if (value < 0)
        text += QLatin1Char('-');
    // As the classic general format: fixed notation while the whole part fits in the precision
    // and the value is at least 0.00001, scientific ("1,5E-6", "1E20") otherwise.
    if (std::fabs(value) >= 1e-5 && exponent < kSignificantDigits) {
        if (exponent >= 0) {
            const int whole = exponent + 1;
            text += QLatin1String(digits, std::min(whole, count));
            for (int i = count; i < whole; ++i)
                text += QLatin1Char('0');
            if (count > whole) {
                text += separator;
                text += QLatin1String(digits + whole, count - whole);
            }
        } else {
            text += QLatin1Char('0');
            text += separator;
            for (int i = 0; i < -exponent - 1; ++i)
                text += QLatin1Char('0');
            text += QLatin1String(digits, count);
        }
        return text;
    }
    text += QLatin1Char(digits[0]);
    if (count > 1) {
        text += separator;
        text += QLatin1String(digits + 1, count - 1);
    }
    text += QLatin1Char('E');
    text += QString::number(exponent);
    return text;
}

namespace {

// "digits", "digits.digits" or "digits,digits", the way date-time numbers are written: read without
// the pattern match and the locale, with the same correct rounding.
std::optional<double> plainDecimal(const QString &text)
{
    char buffer[40];
    const qsizetype size = text.size();
    if (size == 0 || size >= qsizetype(sizeof buffer))
        return std::nullopt;
    bool separator = false;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= '0' && c <= '9') {
            buffer[i] = static_cast<char>(c);
        } else if ((c == '.' || c == ',') && !separator && i > 0 && i + 1 < size) {
            separator = true;
            buffer[i] = '.';
        } else {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(buffer, buffer + size, value);
    if (ec != std::errc() || end != buffer + size || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> textToNumber(const QString &text)
{
    if (const std::optional<double> plain = plainDecimal(text))
        return plain;
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(?:[0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)(?:[eE][+-]?[0-9]+)?$"));
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || !number.match(trimmed).hasMatch())
        return std::nullopt;
    trimmed.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace vorteka
