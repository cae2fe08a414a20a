#pragma once

#include <QString>

namespace vorteka::cli {

// This station's mark for private Memo (MarcaPostazione): the mark kept in VortekaNET.ini when
// there is one, otherwise the first IPv4 address of a network interface that is up and not the
// loopback, followed by the tag of this machine and user as the program adds it. Empty when
// neither is known (then every private Memo counts as another station's).
// The one place to change when the shared-database work settles where the mark comes from.
QString stationMark(const QString &markFromSettings);

// The first non-loopback IPv4 address of an interface that is up; empty when there is none.
QString localIPv4Address();

} // namespace vorteka::cli
