#include "views/window_placement.h"

#include <gtest/gtest.h>

#include <random>

using namespace vorteka;

namespace {

// A 1366x768 desktop with a panel of 30 pixels at the bottom.
const QRect kArea(0, 0, 1366, 738);
const QSize kAlert(300, 113);

bool meetsAny(const QRect &frame, const QList<QRect> &others)
{
    for (const QRect &r : others) {
        if (frame.intersects(r))
            return true;
    }
    return false;
}

} // namespace

TEST(WindowPlacement, FreePlaceStartsAtTheCornerAndStepsAsideOfWhatIsThere)
{
    struct Case
    {
        const char *what;
        QList<QRect> obstacles;
        QPoint expected;
    };
    const Case cases[] = {
        {"empty desktop", {}, QPoint(0, 0)},
        {"welcome note at the corner", {QRect(0, 0, 268, 150)}, QPoint(272, 0)},
        {"note and clock along the top", {QRect(0, 0, 268, 150), QRect(272, 0, 1000, 40)}, QPoint(272, 44)},
        {"an obstacle outside the area changes nothing", {QRect(-400, -400, 300, 300)}, QPoint(0, 0)},
    };
    for (const Case &c : cases) {
        const auto place = freePlace(kAlert, kArea, c.obstacles);
        ASSERT_TRUE(place.has_value()) << c.what;
        EXPECT_EQ(*place, c.expected) << c.what;
    }
    EXPECT_FALSE(freePlace(kAlert, kArea, {kArea}).has_value());
    EXPECT_FALSE(freePlace(QSize(2000, 100), kArea, {}).has_value());
    // An area that does not start at the origin (a second screen, a panel on top).
    EXPECT_EQ(freePlace(kAlert, QRect(1366, 28, 1280, 800), {}), QPoint(1366, 28));
}

TEST(WindowPlacement, FreePlaceNeverOverlapsAndStaysInsideTheArea)
{
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> x(-50, 1300);
    std::uniform_int_distribution<int> y(-50, 700);
    std::uniform_int_distribution<int> side(20, 320);
    int placed = 0;
    for (int round = 0; round < 300; ++round) {
        QList<QRect> obstacles;
        const int count = 1 + round % 9;
        for (int i = 0; i < count; ++i)
            obstacles.append(QRect(x(random), y(random), side(random), side(random)));
        const auto place = freePlace(kAlert, kArea, obstacles);
        if (!place)
            continue;
        ++placed;
        const QRect frame(*place, kAlert);
        EXPECT_TRUE(kArea.contains(frame)) << round;
        EXPECT_FALSE(meetsAny(frame.adjusted(-3, -3, 3, 3), obstacles)) << round;
    }
    EXPECT_GT(placed, 200); // most desktops have room: the search must find it
}

TEST(WindowPlacement, AlertsShareTheDesktopThenCascadeKeepingEveryTitleInSight)
{
    const int title = 27;
    const QList<QRect> fixed = {QRect(0, 0, 268, 150), QRect(1266, 15, 90, 90)}; // note and clock
    QList<QRect> alerts;
    bool cascaded = false;
    // Well beyond the default limit of windows on screen.
    for (int i = 0; i < 26; ++i) {
        const QRect frame(alertPlace(kAlert, kArea, fixed, alerts, title), kAlert);
        EXPECT_TRUE(kArea.contains(frame)) << i;
        EXPECT_FALSE(meetsAny(frame, fixed)) << i;
        QList<QRect> titles;
        for (const QRect &a : alerts)
            titles.append(QRect(a.topLeft(), QSize(a.width(), title)));
        EXPECT_FALSE(meetsAny(frame, titles)) << i << " covers the title of an older alert";
        if (!cascaded && meetsAny(frame, alerts)) {
            // The first one without room of its own steps down and right of the newest.
            cascaded = true;
            EXPECT_GT(i, 16);
            const QPoint step = frame.topLeft() - alerts.last().topLeft();
            EXPECT_GE(step.x(), title) << i;
            EXPECT_GE(step.y(), title) << i;
        }
        alerts.append(frame);
    }
    EXPECT_TRUE(cascaded);
    // Past all room the window still opens wholly on the desktop.
    for (int i = 0; i < 30; ++i) {
        const QRect frame(alertPlace(kAlert, kArea, fixed, alerts, title), kAlert);
        EXPECT_TRUE(kArea.contains(frame)) << i;
        alerts.append(frame);
    }
}
