#pragma once

#include "util/locale_formats.h"

#include <QString>

#include <optional>

namespace vorteka {

// A number as text in general format: up to 15 significant digits, the decimal separator of
// `formats`, no thousands separator, whole numbers without a decimal part ("39508,5", "39508");
// scientific notation below 0.00001 or from 1E15 on ("1,5E-6", "1E20").
QString numberToText(double value, const LocaleFormats &formats = currentFormats());

// Reads a number written with EITHER decimal separator ("," or "."), blanks around it ignored;
// accepts a sign and an exponent ("1,5E3"). No thousands separators. nullopt for an empty text,
// anything that is not a number, or a value out of the range of a double.
std::optional<double> textToNumber(const QString &text);

} // namespace vorteka
