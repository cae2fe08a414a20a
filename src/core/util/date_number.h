#pragma once

#include "util/clock.h"

#include <QtGlobal>

namespace vorteka {

// The date-time number of the data file: days since 30/12/1899 00:00 as a double, the fraction
// being the time of day. Conversions are exact to the millisecond both ways (rounded to the
// nearest millisecond).
//
// Numbers below zero follow the Windows rule: the integer part (towards zero) is the day and the
// absolute value of the fraction is the time of day, so -1.25 is 29/12/1899 06:00. Numbers
// between -1 and 0 therefore mean 30/12/1899, like their positive counterparts.

// Largest magnitude (in days) that converts; beyond it (or for NaN and infinities) a number is
// out of range.
constexpr double kMaxDateNumber = 1.0e11;

// True when the number is finite and within +-kMaxDateNumber.
bool dateNumberInRange(double number);

// The moments a Memo may hold: from 1 January 100 to 31 December 9999, the years the date texts
// can be written with. Anything else read from a file or typed in is unreadable.
constexpr double kFirstMemoDateNumber = -657434.0;     // 01/01/0100 00:00
constexpr double kEndMemoDateNumber = 2958465.0 + 1.0; // the day after 31/12/9999
bool isMemoDateNumber(double number);

// Milliseconds since 30/12/1899 00:00 on the naive wall clock. Out of range gives 0.
qint64 msFromDateNumber(double number);
// The date-time number of a count of milliseconds since 30/12/1899 00:00.
double dateNumberFromMs(qint64 ms);

// Moment (see util/clock.h) <-> number. An invalid moment gives 0; an out-of-range number gives
// an invalid Moment.
double dateNumberFromMoment(const Moment &moment);
Moment momentFromDateNumber(double number);

// Milliseconds since 30/12/1899 00:00 of a moment and back.
qint64 msFromMoment(const Moment &moment);
Moment momentFromMs(qint64 ms);

// The start of the minute of a count of milliseconds since 30/12/1899 (also before it).
constexpr qint64 minuteOfMs(qint64 ms)
{
    return ms - (((ms % 60000) + 60000) % 60000);
}

} // namespace vorteka
