#include "main_window_fixture.h"

#include <QComboBox>
#include <QToolButton>

namespace vorteka::test {
namespace {

// A fresh settings file stores no style: the style in use is still the one the option page
// shows, and nothing is written until the user picks one.
TEST_F(MainWindowTest, StyleComboNamesTheStyleInUseWhenNoneIsStored)
{
    start();
    auto *button = window->findChild<QToolButton *>(QStringLiteral("AdvGlowMenuButtonInterfaccia"));
    auto *combo = window->findChild<QComboBox *>(QStringLiteral("cmbInterfaccia"));
    ASSERT_TRUE(button && combo);
    const auto stored = [this] {
        return ctrl->settings().valueForControl(QStringLiteral("cmbInterfaccia")).toString();
    };
    ASSERT_TRUE(stored().isEmpty());
    EXPECT_EQ(combo->currentIndex(), 0) << "the first style is the one in use";
    EXPECT_FALSE(button->text().isEmpty());
    EXPECT_EQ(combo->currentText(), button->text());
    EXPECT_TRUE(stored().isEmpty());
}

} // namespace
} // namespace vorteka::test
