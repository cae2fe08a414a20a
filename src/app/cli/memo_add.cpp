#include "cli/memo_add.h"

#include <algorithm>

namespace vorteka::cli {

std::optional<int> colourFromText(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    if (t.startsWith(u'#')) {
        const QStringView hex = QStringView(t).mid(1);
        if (hex.size() != 6 || !std::all_of(hex.begin(), hex.end(), [](QChar c) {
                const char16_t u = c.unicode();
                return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
            }))
            return std::nullopt;
        const uint rgb = hex.toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        // Web order is red, green, blue; the stored value keeps red in the low byte.
        return static_cast<int>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
    }
    const int number = t.toInt(&ok, 0);
    return ok ? std::optional<int>(number) : std::nullopt;
}

} // namespace vorteka::cli
