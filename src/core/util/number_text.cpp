#include "util/number_text.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace vorteka {

QString numberToText(double value, const LocaleFormats &formats)
{
    if (value == 0.0)
        return QStringLiteral("0"); // also for -0
    QString text = QString::number(value, 'g', 15);
    const QString separator =
        formats.decimalSeparator.isEmpty() ? QStringLiteral(".") : formats.decimalSeparator;
    if (separator != QLatin1String("."))
        text.replace(QLatin1Char('.'), separator);
    return text;
}

std::optional<double> textToNumber(const QString &text)
{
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
