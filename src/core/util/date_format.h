#pragma once

#include "util/clock.h"
#include "util/locale_formats.h"

#include <QString>

namespace vorteka {

// Formats a moment with a date-time format string in the classic Windows convention. Letters are
// case-insensitive:
//   d / dd          day of month, without / with leading zero
//   ddd / dddd      short / long day name
//   ddddd / dddddd  short / long date format
//   m / mm          month number, or minutes when it follows an hour letter (letters between
//                   them count, other characters do not: "hh:mm" shows minutes)
//   mmm / mmmm      short / long month name
//   yy / yyyy       two-digit / four-digit year (one or two letters give two digits)
//   h / hh          hour (12-hour when the format holds am/pm, a/p or ampm)
//   n / nn, s / ss  minutes, seconds
//   z / zzz         milliseconds
//   t / tt          short / long time format
//   c               short date, then " " and the long time unless the time is midnight
//   am/pm, a/p      the letters, in the case written; ampm: the locale's AM/PM strings
//   /  :            the date and time separators of `formats`
//   '...' "..."     literal text, quotes removed
// Any other character is copied.
QString formatDateTime(const QString &format, const Moment &moment,
                       const LocaleFormats &formats = currentFormats());

} // namespace vorteka
