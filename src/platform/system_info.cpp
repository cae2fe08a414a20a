/*
 * Gathers facts about the computer and its user from Qt and the C library. The class methods query
 * the system, while the rules for choosing an address and for checking the Documents path are free
 * functions over plain values, so they can be run without a real network or home folder. Folder
 * paths are returned with a trailing "/", so callers can append a file name directly.
 */
#include "platform/system_info.h"

#include <QDir>
#include <QNetworkInterface>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace vorteka::platform {

QString systemErrorText(int errorNumber)
{
    if (errorNumber == 0)
        return QString();
    char buffer[256] = {};
    // The GNU strerror_r returns the text, which may or may not be the buffer.
    const char *text = ::strerror_r(errorNumber, buffer, sizeof buffer);
    return QString::fromLocal8Bit(text);
}

QString lastSystemErrorText()
{
    const int err = errno; // read first: anything else may change it
    return systemErrorText(err);
}

QString pickStationAddress(const QList<InterfaceFacts> &interfaces)
{
    for (const InterfaceFacts &facts : interfaces) {
        if (!facts.up || !facts.running || facts.loopback)
            continue;
        for (const QHostAddress &address : facts.addresses) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
                return address.toString();
        }
    }
    return QString();
}

QString documentsFolderFrom(const QString &location, QString *error)
{
    if (location.isEmpty() || !QDir::isAbsolutePath(location)) {
        if (error)
            *error = QString::fromUtf8(kDocumentiNonTrovati);
        return QString();
    }
    // cleanPath drops a trailing "/" except for the root itself, hence the test before adding one:
    // "/home/u/Doc//" becomes "/home/u/Doc/", and "/" stays "/".
    QString folder = QDir::cleanPath(location);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString LinuxSystemInfo::computerName() const
{
    return QSysInfo::machineHostName();
}

QString LinuxSystemInfo::userName() const
{
    // sysconf returns -1 when the system sets no limit; 16384 bytes are used then.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
    struct passwd pw
    {
    };
    struct passwd *result = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, leaving result null, so both are
    // checked. pw_name points into buffer and must be copied before this method returns.
    if (::getpwuid_r(::getuid(), &pw, buffer.data(), buffer.size(), &result) == 0 && result)
        return QString::fromLocal8Bit(result->pw_name);
    // No passwd entry (some containers): the session's own idea of the name.
    const QString env = qEnvironmentVariable("LOGNAME", qEnvironmentVariable("USER"));
    // The last resort is the numeric user id, so the name is not empty.
    return env.isEmpty() ? QString::number(::getuid()) : env;
}

QString LinuxSystemInfo::localIPv4Address() const
{
    QList<InterfaceFacts> facts;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        InterfaceFacts f;
        f.up = iface.flags().testFlag(QNetworkInterface::IsUp);
        f.running = iface.flags().testFlag(QNetworkInterface::IsRunning);
        f.loopback = iface.flags().testFlag(QNetworkInterface::IsLoopBack);
        const QList<QNetworkAddressEntry> entries = iface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries)
            f.addresses.append(entry.ip());
        facts.append(f);
    }
    return pickStationAddress(facts);
}

QString LinuxSystemInfo::CartellaDocumenti(QString *error) const
{
    return documentsFolderFrom(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), error);
}

QString LinuxSystemInfo::tempFolder() const
{
    QString folder = QDir::tempPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace vorteka::platform
