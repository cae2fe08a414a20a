#pragma once

#include <QString>

#include <optional>

namespace vorteka::cli {

// The colour of --colour as a Windows colour value (0x00BBGGRR): a number in any C notation
// (decimal, 0x hex, 0 octal), as before, or a web colour "#RRGGBB"; nothing when unreadable.
std::optional<int> colourFromText(const QString &text);

} // namespace vorteka::cli
