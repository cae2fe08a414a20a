// The editor's time popup entries, without the dialog.
#include "gui/editor/memo_editor_logic.h"

#include "util/locale_formats.h"

#include <gtest/gtest.h>

using namespace vorteka;
using namespace vorteka::gui;

namespace {

TEST(EditorTimePopup, HalfHoursFromHalfPastMidnightToMidnight)
{
    // Entry i lies (i + 1) half hours after midnight: index 22 is 23 × 30 = 690 minutes, so 11:30,
    // and index 47 reaches 1440 minutes, which wraps to 00:00.
    const QStringList entries =
        timePopupEntries(LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy)));
    ASSERT_EQ(entries.size(), 48);
    EXPECT_EQ(entries.first(), QStringLiteral("00:30"));
    EXPECT_EQ(entries.at(22), QStringLiteral("11:30"));
    EXPECT_EQ(entries.last(), QStringLiteral("00:00"));
}

} // namespace
