#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

namespace vorteka::platform {

// Text shown when the user's Documents folder cannot be determined.
inline constexpr const char *kDocumentiNonTrovati = "Impossibile trovare la cartella Documenti dell'utente.";

// Facts about the machine and the user that the programs show or store.
class SystemInfo
{
public:
    virtual ~SystemInfo() = default;
    // The host name.
    virtual QString computerName() const = 0;
    // The login name of the user running the program.
    virtual QString userName() const = 0;
    // The station mark (MarcaPostazione): the first IPv4 address of an interface that is up and
    // running and is not a loopback one. Empty when there is none (no network), so a caller
    // never mistakes 127.0.0.1, which every machine has, for its own station.
    virtual QString localIPv4Address() const = 0;
    // CartellaDocumenti: the Documents folder with a trailing "/"; empty when it cannot be
    // determined, with kDocumentiNonTrovati in *error.
    virtual QString CartellaDocumenti(QString *error = nullptr) const = 0;
    // The temporary folder with a trailing "/".
    virtual QString tempFolder() const = 0;
};

class LinuxSystemInfo : public SystemInfo
{
public:
    QString computerName() const override;
    QString userName() const override;
    QString localIPv4Address() const override;
    QString CartellaDocumenti(QString *error = nullptr) const override;
    QString tempFolder() const override;
};

// One network interface as the station-mark rule sees it.
struct InterfaceFacts
{
    bool up = false;
    bool running = false;
    bool loopback = false;
    QList<QHostAddress> addresses;
};

// The station-mark rule over a list of interfaces (in the system's order).
QString pickStationAddress(const QList<InterfaceFacts> &interfaces);

// The Documents folder rule over the value the system gave (empty: not found).
QString documentsFolderFrom(const QString &location, QString *error);

// The C library's text for an error number, and for the current errno (MostraErroreSistema's
// text; empty when errno is 0, as there is then nothing to show).
QString systemErrorText(int errorNumber);
QString lastSystemErrorText();

} // namespace vorteka::platform
