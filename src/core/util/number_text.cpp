#include "util/number_text.h"

#include <QLocale>
#include <QRegularExpression>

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
    const QString separator =
        formats.decimalSeparator.isEmpty() ? QStringLiteral(".") : formats.decimalSeparator;
    // 15 significant digits and the decimal exponent, rounded once.
    const QString scientific = QString::number(std::fabs(value), 'e', kSignificantDigits - 1);
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    QString digits = scientific.left(1) + scientific.mid(2, e - 2);
    const int exponent = QStringView(scientific).mid(e + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);

    QString text = value < 0 ? QStringLiteral("-") : QString();
    // As the classic general format: fixed notation while the whole part fits in the precision
    // and the value is at least 0.00001, scientific ("1,5E-6", "1E20") otherwise.
    if (std::fabs(value) >= 1e-5 && exponent < kSignificantDigits) {
        if (exponent >= 0) {
            QString whole = digits.left(exponent + 1);
            whole += QString(exponent + 1 - whole.size(), QLatin1Char('0'));
            text += whole;
            const QString fraction = digits.mid(exponent + 1);
            if (!fraction.isEmpty())
                text += separator + fraction;
        } else {
            text += QStringLiteral("0") + separator + QString(-exponent - 1, QLatin1Char('0')) + digits;
        }
        return text;
    }
    text += digits.left(1);
    if (digits.size() > 1)
        text += separator + digits.mid(1);
    return text + QStringLiteral("E") + QString::number(exponent);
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
