#pragma once

#include <QDateTime>

namespace vorteka {

// Moments are local wall-clock values with no time zone: a QDateTime whose timeSpec() is Qt::UTC is
// used only as a container for the wall-clock date and time, so adding minutes, days or months
// never passes through a daylight-saving conversion. Never convert it to or from real UTC.
using Moment = QDateTime;

// Makes a wall-clock moment from a date and a time.
Moment makeMoment(const QDate &date, const QTime &time = QTime(0, 0));
// The wall-clock reading of a real local QDateTime (its date and time fields, kept as they are).
Moment wallClockOf(const QDateTime &local);

// Source of "now". Production code reads the system clock; tests move a fake one.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual Moment now() const = 0;
};

} // namespace vorteka
