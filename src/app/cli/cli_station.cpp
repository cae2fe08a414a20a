/*
 * Determines the mark that identifies this station, from the trimmed setting or else from the
 * machine's network address, and combines it with the station's tag.
 */
#include "cli/cli_station.h"

#include "memo/memo_record.h"
#include "shared/shared_database.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

namespace vorteka::cli {

QString localIPv4Address()
{
    ifaddrs *list = nullptr;
    if (getifaddrs(&list) != 0)
        return QString();
    QString address;
    for (const ifaddrs *it = list; it && address.isEmpty(); it = it->ifa_next) {
        // getifaddrs lists interfaces without an address too, with a null ifa_addr, so that test
        // comes first.
        if (!it->ifa_addr || it->ifa_addr->sa_family != AF_INET)
            continue;
        if (!(it->ifa_flags & IFF_UP) || (it->ifa_flags & IFF_LOOPBACK))
            continue;
        sockaddr_in in{};
        static_assert(sizeof(in) <= sizeof(sockaddr_storage));
        std::memcpy(&in, it->ifa_addr, sizeof(in));
        char text[INET_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET, &in.sin_addr, text, sizeof(text)))
            address = QString::fromLatin1(text);
    }
    // The loop ends through its condition, not a return, so the list is freed whether or not an
    // address was found.
    freeifaddrs(list);
    return address;
}

QString stationMark(const QString &markFromSettings)
{
    const QString kept =
        markFromSettings.trimmed().isEmpty() ? localIPv4Address() : markFromSettings.trimmed();
    // Leaves before the tag is added, so that a tag alone never becomes a mark.
    if (kept.isEmpty())
        return QString();
    // As the program makes it: the same Memo are this station's here and there.
    return stationMarkOf(kept, thisStationTag());
}

} // namespace vorteka::cli
