/*
 * Exercises the floating date window and the analogue clock through DesktopAccessories, using a
 * settings model and a fake clock instead of the system time. The usual path is to write a
 * control's value into the settings, call the accessories method that belongs to that control, and
 * then look at the window's position, flags, labels, timers or pixels. Time moves when a test sets
 * the clock, so tick times can be checked to the millisecond. Mouse events go straight to the
 * window, without a real pointer. Two tests build the clock window directly to examine what it
 * draws, and edge snapping is checked as plain arithmetic.
 */
#include "fake_clock.h"
#include "gui/desktop/ClockFaces.h"
#include "gui/desktop/DesktopAccessories.h"
#include "gui/desktop/TFormClock.h"
#include "gui/desktop/TFormDesktop.h"
#include "settings/settings_model.h"
#include "settings/settings_registry.h"
#include "util/clock.h"
#include "util/date_format.h"
#include "util/screen_edges.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vorteka;
using namespace vorteka::gui;

// GoogleTest builds a new fixture for each test, so settings, time and open windows do not carry
// over from one test to the next.
class DesktopAccessoriesTest : public ::testing::Test
{
protected:
    // settings and clock must stay declared before accessories: members are built in this order
    // and destroyed in reverse, and accessories receives both in its constructor.
    SettingsModel settings;
    // 10:10:00: the hands leave the 3, 6 and 9 o'clock marks free.
    FakeClock clock{makeMoment(QDate(2026, 3, 4), QTime(10, 10, 0))};
    DesktopAccessories accessories{settings, clock};

    // The date window is held to the whole screen, while the clock is held to workArea(), the part
    // that panels and task bars leave free.
    static QRect screenArea() { return QGuiApplication::primaryScreen()->geometry(); }
    static QRect workArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // The option is written before the click handler runs, as a real check box would already have
    // changed by then. The result is what dateWindow() gives, null while the window is off, so
    // callers assert on it before use.
    TFormDesktop *openDate()
    {
        settings.setValueForControl(QStringLiteral("cbFormDesktop"), true);
        accessories.cbFormDesktopClick();
        return accessories.dateWindow();
    }
    TFormClock *openClock()
    {
        settings.setValueForControl(QStringLiteral("cbFormClock"), true);
        accessories.cbFormClockClick();
        return accessories.clockWindow();
    }
};

TEST_F(DesktopAccessoriesTest, DateWindowRefreshesBySecondsInTheFormat)
{
    // A format with seconds has to refresh each 1000 ms. Without seconds 60000 ms is enough, and
    // that holds for a format that shows just a date as well.
    const struct
    {
        const char *format;
        int interval;
    } cases[] = {
        {"HH:NN", 60000},
        {"HH:NN:SS", 1000},
        {"DDDD D MMMM YYYY", 60000},
        {"DDDD D MMMM YYYY - HH:MM:SS", 1000},
    };
    TFormDesktop *w = openDate();
    ASSERT_NE(w, nullptr);
    for (const auto &c : cases) {
        settings.setValueForControl(QStringLiteral("cmbDesktopFormato"), QString::fromLatin1(c.format));
        accessories.ActAggiornaDatarioExecute();
        EXPECT_EQ(w->refreshInterval(), c.interval) << c.format;
        // The expected text comes from the same formatter at the same fake time, so this checks
        // that the window uses the new format, not that the formatter is right.
        EXPECT_EQ(w->shownText(), formatDateTime(QString::fromLatin1(c.format), clock.now()));
    }
    // The next tick shows the new minute, and comes just after the minute turns, whenever
    // within the minute the window ticked.
    settings.setValueForControl(QStringLiteral("cmbDesktopFormato"), QStringLiteral("HH:NN"));
    accessories.ActAggiornaDatarioExecute();
    clock.set(makeMoment(QDate(2026, 3, 4), QTime(10, 11, 42, 317)));
    w->timerTick();
    EXPECT_EQ(w->shownText(), QStringLiteral("10:11"));
    // At 10:11:42.317 the minute has 60000 - 42317 = 17683 ms left. A shorter wait would tick
    // while the old minute still holds and show it for another minute; the upper bound leaves 100
    // ms for landing just past the turn.
    EXPECT_GE(w->nextTickMs(), 17683);
    EXPECT_LE(w->nextTickMs(), 17683 + 100);
    // Hidden, it does not tick at all; shown again, it refreshes at once.
    w->hide();
    EXPECT_FALSE(w->findChild<QTimer *>(QStringLiteral("Timer"))->isActive());
    // The time moves on while the window is hidden and timerTick() is not called, so the new text
    // below can come only from showing the window.
    clock.set(makeMoment(QDate(2026, 3, 4), QTime(10, 14, 3, 911)));
    w->show();
    EXPECT_EQ(w->shownText(), QStringLiteral("10:14"));
    EXPECT_TRUE(w->findChild<QTimer *>(QStringLiteral("Timer"))->isActive());
}

// The analogue clock moves only while it can be seen.
TEST_F(DesktopAccessoriesTest, HiddenClockDoesNotTick)
{
    TFormClock *w = openClock();
    ASSERT_NE(w, nullptr);
    // Looks at all timers below the window, whatever their number or names. A false result
    // therefore means that every one of them has stopped, not just the one that moves the hands.
    const auto running = [w] {
        bool any = false;
        for (const QTimer *t : w->findChildren<QTimer *>())
            any = any || t->isActive();
        return any;
    };
    EXPECT_TRUE(running());
    w->hide();
    EXPECT_FALSE(running());
    w->show();
    EXPECT_TRUE(running());
}

TEST_F(DesktopAccessoriesTest, DateWindowIsPulledBackOnScreen)
{
    TFormDesktop *w = openDate();
    ASSERT_NE(w, nullptr);
    const QRect area = screenArea();
    // Half the width hangs over the right edge and the window starts 40 pixels below the bottom
    // one, so both directions need correcting in a single tick.
    w->move(area.right() - w->width() / 2, area.bottom() + 40);
    w->timerTick();
    // QRect::right() is left + width - 1, so equality means that the window's last column lies on
    // the last column of the screen, with no gap and no overlap.
    EXPECT_EQ(w->geometry().right(), area.right());
    EXPECT_EQ(w->geometry().bottom(), area.bottom());
    w->move(-30, -5);
    w->timerTick();
    EXPECT_EQ(w->pos(), area.topLeft());
}

TEST_F(DesktopAccessoriesTest, DoubleClickSwitchesTheDateWindowOffAndDragStoresItsPlace)
{
    TFormDesktop *w = openDate();
    ASSERT_NE(w, nullptr);
    int writes = 0;
    // Counts how often the window reports a stored position. The single write expected below means
    // that a drag is stored once, not at each mouse move.
    w->onPositionStored = [&] { ++writes; };
    w->move(100, 100);
    // Each event carries a local and a global position. With the window at (100, 100), local (5,
    // 5) is global (105, 105). The drag ends at global (125, 115), a shift of (20, 10), which
    // gives the stored place (120, 110).
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(105, 105), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent drag(QEvent::MouseMove, QPointF(25, 15), QPointF(125, 115), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(25, 15), QPointF(125, 115), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &drag);
    QCoreApplication::sendEvent(w, &release);
    const QString FormData = QLatin1String(section::FormData);
    EXPECT_EQ(settings.number(QStringLiteral("DesktopLeft"), FormData), 120);
    EXPECT_EQ(settings.number(QStringLiteral("DesktopTop"), FormData), 110);
    EXPECT_EQ(writes, 1);

    bool switchedOff = false;
    QObject::connect(&accessories, &DesktopAccessories::dateShownChanged,
                     [&](bool on) { switchedOff = !on; });
    // The window now stands at (120, 110), so local (5, 5) has become global (125, 115).
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(125, 115), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &dbl);
    EXPECT_TRUE(switchedOff);
    EXPECT_FALSE(settings.valueForControl(QStringLiteral("cbFormDesktop")).toBool());
    // Switching off from the window itself must leave the same state as clearing the check box:
    // signal sent, option false, no window. w is not touched from here on.
    EXPECT_EQ(accessories.dateWindow(), nullptr);
}

TEST_F(DesktopAccessoriesTest, TransparentBackgroundIsCutOutOfTheDateWindow)
{
    TFormDesktop *w = openDate();
    ASSERT_NE(w, nullptr);
    // An empty mask means an uncut window in Qt, and an empty region contains no point. Without
    // the isEmpty() check, the corner check would pass even if nothing had been cut. The option is
    // not set first, so the test counts on it being on by default.
    const QRegion cut = w->mask();
    EXPECT_FALSE(cut.isEmpty());
    EXPECT_FALSE(cut.contains(QPoint(0, w->height() - 1))) << "background corner stays";
    settings.setValueForControl(QStringLiteral("cbDesktopTrasparente"), false);
    accessories.ActAggiornaDatarioExecute();
    EXPECT_TRUE(w->mask().isEmpty());
}

TEST_F(DesktopAccessoriesTest, ClockOpensInsideTheWorkArea)
{
    const QRect work = workArea();
    const QString FormClock = QLatin1String(section::FormClock);
    // The clock keeps one pixel free at the edge. With a work area from 0 and 1000 wide, the
    // largest x is 999 - Size, so its last column is 998 while the area ends at 999. At the other
    // end the smallest x is left + 1. A stored place well inside is used unchanged.
    const struct
    {
        QPoint stored, expected;
    } cases[] = {
        {{work.right() + 500, work.bottom() + 500},
         {work.left() + work.width() - TFormClock::Size - 1,
          work.top() + work.height() - TFormClock::Size - 1}},
        {{-40, 0}, {work.left() + 1, work.top() + 1}},
        {{work.left() + 50, work.top() + 60}, {work.left() + 50, work.top() + 60}},
    };
    for (const auto &c : cases) {
        settings.setValue(FormClock, QStringLiteral("ClockLeft"), c.stored.x());
        settings.setValue(FormClock, QStringLiteral("ClockTop"), c.stored.y());
        TFormClock *w = openClock();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->pos(), c.expected) << c.stored.x() << "," << c.stored.y();
        // Closing the clock makes the next round open it anew; the stored place is applied on
        // opening, so a clock left open would not show the effect of the next case.
        settings.setValueForControl(QStringLiteral("cbFormClock"), false);
        accessories.cbFormClockClick();
    }
}

TEST_F(DesktopAccessoriesTest, ClockSnapsToTheDesktopEdgesWhileMoved)
{
    // The snap distance is below 20 pixels: 19 snaps and 20 does not. On the far side the target
    // is desk size minus clock size, 1000 - 150 = 850 and 700 - 150 = 550, so 831 and 531 are 19
    // away and snap, while 830 and 530 are 20 away and stay.
    const QRect desk(0, 0, 1000, 700);
    const QSize size(150, 150);
    EXPECT_EQ(snapToEdges({19, 19}, size, desk), QPoint(0, 0));
    EXPECT_EQ(snapToEdges({20, 300}, size, desk), QPoint(20, 300));
    EXPECT_EQ(snapToEdges({831, 531}, size, desk), QPoint(850, 550));
    EXPECT_EQ(snapToEdges({830, 530}, size, desk), QPoint(830, 530));
}

TEST_F(DesktopAccessoriesTest, OnlyTheBareFaceGetsHourMarks)
{
    TFormClock clockWindow(settings, clock);
    settings.setValueForControl(QStringLiteral("cbClockVisualizzaData"), false);
    // Each point lies 5 pixels in from its edge: the last column is Size - 1, so Size - 6 on the
    // right matches 5 on the left. The date is switched off so that its text cannot fall on a
    // sampled point.
    const QPoint three(TFormClock::Size - 6, TFormClock::Size / 2);
    const QPoint nine(5, TFormClock::Size / 2);
    const QPoint six(TFormClock::Size / 2, TFormClock::Size - 6);
    for (int face = 0; face <= 8; ++face) {
        settings.setValueForControl(QStringLiteral("cmbClockFace"), face);
        clockWindow.cmbClockFaceChange();
        const QImage drawn = clockWindow.render();
        // Both images are brought to one format so that the pixel values, alpha included, can be
        // compared exactly.
        const QImage bare =
            clockFacePicture(face, TFormClock::Size).toImage().convertToFormat(drawn.format());
        for (const QPoint &mark : {three, nine, six}) {
            if (face == 0)
                EXPECT_EQ(drawn.pixelColor(mark), QColor(Qt::black))
                    << "mark at " << mark.x() << "," << mark.y();
            else
                EXPECT_EQ(drawn.pixel(mark), bare.pixel(mark)) << "face " << face;
        }
    }
}

TEST_F(DesktopAccessoriesTest, DateOnTheFaceFollowsItsOption)
{
    TFormClock clockWindow(settings, clock);
    settings.setValueForControl(QStringLiteral("cmbClockFace"), 0);
    clockWindow.cmbClockFaceChange();
    // Counts pixels that are nearly opaque and clearly blue, the colour of the date text. Each
    // test yields 0 or 1 and is added to n; pale edge pixels from smoothing fall outside the
    // limits.
    auto bluePixels = [&] {
        const QImage img = clockWindow.render();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                n += c.alpha() > 200 && c.blue() > 150 && c.red() < 90 && c.green() < 90;
            }
        return n;
    };
    // No change method is called between setting the option and drawing, so render() itself has to
    // follow it. The count of 0 afterwards shows that face and hands add no such blue, and that
    // the pixels counted before belong to the date.
    settings.setValueForControl(QStringLiteral("cbClockVisualizzaData"), true);
    EXPECT_GT(bluePixels(), 20);
    settings.setValueForControl(QStringLiteral("cbClockVisualizzaData"), false);
    EXPECT_EQ(bluePixels(), 0);
}

TEST_F(DesktopAccessoriesTest, OptionsReachTheOpenWindows)
{
    TFormDesktop *date = openDate();
    TFormClock *clockWindow = openClock();
    ASSERT_TRUE(date && clockWindow);
    auto *labData = date->findChild<QLabel *>(QStringLiteral("labData"));
    auto *shadow = date->findChild<QLabel *>(QStringLiteral("labData3d"));
    // The size is stored as text, as a combo box holds it, and has to arrive as a point size. Bold
    // is checked on the shadow label, which must follow the main label's font or the two texts
    // would not line up.
    settings.setValueForControl(QStringLiteral("cmbDesktopSize"), QStringLiteral("30"));
    settings.setValueForControl(QStringLiteral("sbDesktopBold"), true);
    settings.setValueForControl(QStringLiteral("cbDesktopOmbra"), false);
    accessories.ActAggiornaDatarioExecute();
    EXPECT_EQ(labData->font().pointSize(), 30);
    EXPECT_TRUE(shadow->font().bold());
    EXPECT_TRUE(shadow->isHidden());

    // The setting runs from 0 to 255 while Qt's opacity runs from 0 to 1: 51 / 255 = 0.2. The
    // tolerance allows for rounding.
    settings.setValueForControl(QStringLiteral("FormDeskTopAlpha"), 51);
    accessories.FormDeskTopAlphaChange();
    EXPECT_NEAR(date->windowOpacity(), 0.2, 0.01);

    EXPECT_TRUE(clockWindow->windowFlags() & Qt::WindowStaysOnTopHint);
    settings.setValueForControl(QStringLiteral("cbClockSemprePrimoPiano"), false);
    accessories.cmbClockFaceChange();
    EXPECT_FALSE(clockWindow->windowFlags() & Qt::WindowStaysOnTopHint);
    // Qt hides a widget when its window flags are changed, so the clock has to be shown again
    // after losing its place on top.
    EXPECT_TRUE(clockWindow->isVisible());

    accessories.closeAll();
    EXPECT_EQ(accessories.clockWindow(), nullptr);
    EXPECT_EQ(accessories.dateWindow(), nullptr);
}

TEST_F(DesktopAccessoriesTest, ClockMenuChoosesFacesAndHidesTheClock)
{
    TFormClock *w = openClock();
    ASSERT_NE(w, nullptr);
    auto *menu = w->findChild<QMenu *>(QStringLiteral("AdvPopupMenu1"));
    ASSERT_NE(menu, nullptr);
    // findChildren() goes through the whole tree, so entries in submenus are found too. The first
    // action with exactly this text is returned, or null.
    auto find = [&](const QString &text) -> QAction * {
        for (QAction *a : menu->findChildren<QAction *>())
            if (a->text() == text)
                return a;
        return nullptr;
    };
    QAction *wood = find(QStringLiteral("3 - Rilievo in legno"));
    ASSERT_NE(wood, nullptr);
    // The number in the entry's text is the face index that must end up in the setting, here 3.
    wood->trigger();
    EXPECT_EQ(settings.valueForControl(QStringLiteral("cmbClockFace")).toInt(), 3);

    // Triggering flips the option, so the test starts from the clock being on top by default.
    // Setting and window flag must change together.
    find(QStringLiteral("Sempre in Primo Piano"))->trigger();
    EXPECT_FALSE(settings.valueForControl(QStringLiteral("cbClockSemprePrimoPiano")).toBool());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint);

    bool hidden = false;
    QObject::connect(&accessories, &DesktopAccessories::clockShownChanged, [&](bool on) { hidden = !on; });
    // Hiding from the menu has to send the signal, clear the option and drop the window, or the
    // check box would still say that the clock is shown.
    find(QStringLiteral("Nascondi Orologio"))->trigger();
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(settings.valueForControl(QStringLiteral("cbFormClock")).toBool());
    EXPECT_EQ(accessories.clockWindow(), nullptr);
}
