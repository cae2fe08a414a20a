/*
 * Builds wall-clock moments by labelling date and time fields as UTC, without converting them.
 */
#include "util/clock.h"

namespace vorteka {

Moment makeMoment(const QDate &date, const QTime &time)
{
    return QDateTime(date, time, Qt::UTC);
}

Moment wallClockOf(const QDateTime &local)
{
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

} // namespace vorteka
