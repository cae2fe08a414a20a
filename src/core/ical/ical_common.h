#pragma once

// What the reader and the writer of iCalendar files share inside this folder (no library types).

#include "util/clock.h"

#include <QString>

namespace vorteka {
struct MemoRecord;
}

namespace vorteka::ical {

// The properties that carry what iCalendar has no word for, so that a file written here and read
// back gives every Memo exactly as it was.
inline constexpr char kEnabled[] = "X-VORTEKA-ENABLED";
inline constexpr char kKind[] = "X-VORTEKA-KIND";
inline constexpr char kMoment[] = "X-VORTEKA-MOMENT";
inline constexpr char kMessage[] = "X-VORTEKA-MESSAGE";
inline constexpr char kSound[] = "X-VORTEKA-SOUND";
inline constexpr char kProgram[] = "X-VORTEKA-PROGRAM";
inline constexpr char kOptions[] = "X-VORTEKA-OPTIONS";
inline constexpr char kLeft[] = "X-VORTEKA-LEFT";
inline constexpr char kTop[] = "X-VORTEKA-TOP";
inline constexpr char kQuantity[] = "X-VORTEKA-QUANTITY";
inline constexpr char kUnit[] = "X-VORTEKA-UNIT";
inline constexpr char kColour[] = "X-VORTEKA-COLOUR";
inline constexpr char kOwner[] = "X-VORTEKA-OWNER";
inline constexpr char kCategory[] = "X-VORTEKA-CATEGORY";

// A Memo's moment with its seconds but without milliseconds, as iCalendar times are written.
inline Moment toSeconds(const Moment &moment)
{
    return moment.addMSecs(-moment.time().msec());
}

// A Memo's moment as iCalendar writes it: to the second, an unreadable one as 30/12/1899, and
// one past the year 3000 (the last the iCalendar library writes) as the end of that year; the
// exact moment travels in X-VORTEKA-MOMENT.
Moment exportedStart(const QString &dateNumberText);
// The DTSTART written for a Memo: its exported moment, or where its rule starts when that moment
// is not one of the rule's (iCalRecurrenceOf).
Moment exportedDtStart(const MemoRecord &memo);

} // namespace vorteka::ical
