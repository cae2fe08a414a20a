#include "util/number_text.h"

namespace vorteka {

QString numberToText(double, const LocaleFormats &)
{
    return {};
}

std::optional<double> textToNumber(const QString &)
{
    return std::nullopt;
}

} // namespace vorteka
