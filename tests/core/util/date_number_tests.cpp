/*
 * These tests convert between Moments and day numbers that count from 30/12/1899, with the time of
 * day as a fraction. They compare known pairs in both directions, run a long series of
 * milliseconds there and back, and then check rounding, bad input and local times. Equality is
 * exact, because a conversion that drifts by one millisecond would change a stored time.
 */
#include "util/date_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vorteka;

namespace {

constexpr double kMsPerDay = 86400000.0;

Moment at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return makeMoment(QDate(y, mo, d), QTime(h, mi, s, ms));
}

struct NumberCase
{
    double number;
    Moment moment;
};

} // namespace

TEST(DateNumber, KnownNumbersAndMomentsConvertBothWays)
{
    // The time is 45296789 ms after midnight, about 0.524 of a day.
    const double withMs = 39508.0 + (12 * 3600000.0 + 34 * 60000.0 + 56 * 1000.0 + 789.0) / kMsPerDay;
    // For -2.75 the day is 28/12 and 0.75 of it is 18:00. Plain subtraction from day 0 would give
    // 27/12 at 06:00.
    const NumberCase cases[] = {
        {0.0, at(1899, 12, 30)},
        {2.0, at(1900, 1, 1)},
        {39508.5, at(2008, 3, 1, 12)},
        {withMs, at(2008, 3, 1, 12, 34, 56, 789)},
        {2958465.0, at(9999, 12, 31)},
        // Before 1899: integer part is the day, the fraction's absolute value the time.
        {-1.25, at(1899, 12, 29, 6)},
        {-2.75, at(1899, 12, 28, 18)},
        {-693593.0, at(1, 1, 1)},
    };
    for (const NumberCase &c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(momentFromDateNumber(c.number), c.moment);
        EXPECT_EQ(dateNumberFromMoment(c.moment), c.number);
    }
}

TEST(DateNumber, EveryMillisecondSurvivesTheRoundTrip)
{
    // Moments from 1600 to 2400, with odd milliseconds, both sides of 1899.
    const qint64 first = msFromMoment(at(1600, 1, 1));
    const qint64 last = msFromMoment(at(2400, 1, 1));
    // The step is 7919023758 ms, about 91.7 days. As it is no whole number of days, the time of
    // day changes with each round too.
    const qint64 step = 7919LL * 1000003LL + 1;
    int checked = 0;
    for (qint64 ms = first; ms < last; ms += step, ++checked) {
        const double number = dateNumberFromMs(ms);
        ASSERT_EQ(msFromDateNumber(number), ms) << ms;
        ASSERT_EQ(msFromMoment(momentFromDateNumber(number)), ms) << ms;
    }
    // Guards against a range that went wrong and left the loop with little or nothing to check.
    EXPECT_GT(checked, 1000);
    for (qint64 ms : {-1LL, 1LL, -86399999LL, 86399999LL, -86400001LL}) {
        EXPECT_EQ(msFromDateNumber(dateNumberFromMs(ms)), ms) << ms;
    }
}

TEST(DateNumber, FractionsRoundToTheNearestMillisecond)
{
    const struct
    {
        double number;
        Moment moment;
    } cases[] = {
        {0.5 + 0.4 / kMsPerDay, at(1899, 12, 30, 12)},
        {0.5 + 0.6 / kMsPerDay, at(1899, 12, 30, 12, 0, 0, 1)},
        // Just short of midnight rounds up into the next day.
        {39508.0 + (kMsPerDay - 0.2) / kMsPerDay, at(2008, 3, 2)},
        // Between -1 and 0 the day is 30/12/1899 and the fraction its time.
        {-0.5, at(1899, 12, 30, 12)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        // Only this direction is checked: -0.5 and 0.5 both mean noon on 30/12/1899, so the way
        // back can't return both.
        EXPECT_EQ(momentFromDateNumber(c.number), c.moment);
    }
}

TEST(DateNumber, OutOfRangeAndInvalidValues)
{
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity(), 1e12, -1e12}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(dateNumberInRange(bad));
        EXPECT_FALSE(momentFromDateNumber(bad).isValid());
        EXPECT_EQ(msFromDateNumber(bad), 0);
    }
    // 0.0 is also the number of 30/12/1899, so a caller who needs to tell the two apart must test
    // the Moment first.
    EXPECT_EQ(dateNumberFromMoment(Moment()), 0.0);
}

TEST(DateNumber, OnlyTheWallClockFieldsCount)
{
    // A QDateTime in local time converts by its date and time fields, with no zone shift.
    const QDateTime local(QDate(2008, 3, 1), QTime(12, 0), Qt::LocalTime);
    // Noon has to stay .5 whatever time zone the machine is set to.
    EXPECT_EQ(dateNumberFromMoment(local), 39508.5);
}
