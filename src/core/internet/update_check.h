#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <functional>

namespace vorteka {
class Prompter;
class SettingsModel;
} // namespace vorteka

namespace vorteka::internet {

// Public key (Ed25519, base64) of the maker: installers and offered memo files must carry a
// detached signature made with its private key.
inline constexpr const char *BuiltInPublicKey = "4iw47h81hJHN4VNH1tSIQYAk63JQ2ZbYqcUKkwi6tzA=";
// The administrator of the machine may put another key (base64, one line) here.
inline constexpr const char *SystemPublicKeyFile = "/etc/vorteka/update-key";
// A signature is fetched from the file's address with this suffix.
inline constexpr const char *SignatureSuffix = ".sig";

// The value after the first occurrence of key, up to the next "<" or the end; empty when the
// key is missing.
QString ValoreDopoChiave(const QString &text, const QString &key);
// The part of an address after its last "/".
QString NomeDaIndirizzo(const QString &address);
// site + "/Version/" + name + ".htm"
QString IndirizzoVersione(const QString &site, const QString &name);

// Plain comparison of character codes from the left: "1.5" is newer than "1.10".
bool isNewerVersion(const QString &available, const QString &current);

// "Bytes ricevuti :  1.024  di  2.048    [ 50% ]"; no percentage when the size is unknown (0).
QString progressText(qint64 received, qint64 expected);

// "|" stands for a line break in the server's texts; the result is trimmed.
QString serverText(const QString &raw);

struct VersionPage
{
    QString versione;
    QString fileName;
    qint64 fileSize = 0;
    QString messaggio;
};
VersionPage parseVersionPage(const QString &page);

// Only web addresses may be opened or downloaded from what a server sends.
bool isWebAddress(const QString &address);

// The most a download may bring: the announced size plus a margin for a server that counts
// differently (a tenth, at least 64 KiB); with no size announced (0), a fixed generous limit.
// A download that goes past it is stopped and counts as failed.
inline constexpr qint64 UnannouncedDownloadLimit = 256LL * 1024 * 1024;
qint64 downloadLimit(qint64 announcedSize);

struct PageOutcome
{
    QString available; // for stVersioneDisponibile
    bool newer = false;
    bool offerInstaller = false; // btnPreleva enabled
    bool openSite = false;       // the user asked to open the site
};
// Page evaluation of the update window after a page with status 200 arrived.
PageOutcome evaluateVersionPage(const QString &page, const QString &currentVersion, const QString &site,
                                Prompter &prompter);

// Update reminder at the first showing of the main window. A last check in the future (or
// none at all) is pulled back to today, stored through storeLastCheck. Returns the number of
// days since the last check when the reminder is due (more than `every` days), otherwise -1.
int updateReminderDays(double lastUpdateDate, int every, const QDate &today,
                       const std::function<void(double)> &storeLastCheck);
QString reminderText(int days);

// Server message block of a version page.
struct ServerMessage
{
    bool current = false; // MSG_DATA lies after today
    QString request;
    QString memoFile;
    QString prompt;
};
ServerMessage parseServerMessage(const QString &page, const QDate &today);

// Whether the automatic server-message check is due at `lastTick`.
bool serverCheckDue(bool enabled, double lastUpdateDateLive, int everyDays, double lastTick);

enum class SignatureCheck { Valid, Invalid, NoKey, Unreadable };
// Verifies a detached Ed25519 signature (64 raw bytes, or their base64 text) of the whole file.
SignatureCheck verifyFileSignature(const QString &filePath, const QByteArray &signature,
                                   const QString &publicKeyBase64);
// The public key in force: the one of the system file when that file is owned by root and
// writable by nobody else (a regular file, not a link), otherwise the built-in one. Never a
// setting: the user's settings file may lie in a folder other people write, and whoever sets the
// key decides what runs as an installer.
QString makerPublicKey(const QString &systemKeyFile = QString::fromLatin1(SystemPublicKeyFile));
QString siteFrom(const SettingsModel &settings);

// Network access as the server-message check needs it; the GUI implements it.
class Fetcher
{
public:
    virtual ~Fetcher() = default;
    virtual bool connectionAvailable(const QString &address) = 0;
    // The page's text, or empty.
    virtual QString readPage(const QString &address) = 0;
    // Downloads address into localPath; true when it ran to its end.
    virtual bool download(const QString &address, const QString &localPath) = 0;
    // The detached signature published for address, or empty.
    virtual QByteArray readSignature(const QString &address) = 0;
};

struct ServerCheckResult
{
    bool reached = false; // LastUpdateDateLive becomes today
    bool memoImported = false;
    bool signatureRefused = false;
};

// ControllaServer. importMemoFile appends the memos of a data file to the list; tempFolder is a
// private folder for the offered file.
ServerCheckResult ControllaServer(bool askedByUser, const QString &versionPageAddress, const QDate &today,
                                  const QString &publicKey, const QString &tempFolder, Fetcher &fetcher,
                                  Prompter &prompter,
                                  const std::function<bool(const QString &)> &importMemoFile);

namespace texts {
QString serverNonRaggiungibile(const QString &site);
QString problemiConnessione();
QString nuovaVersione(const QString &version, const QString &site);
QString complimenti();
QString prelievoFallito();
QString proceduraInterrotta();
QString lanciareInstallazione();
QString firmaNonValida();
QString nessunAccessoInternet();
QString nessunaInformazione();
QString controllaInternet();
QString disattivaControllo();
QString serverImpegnato();
QString prelievoTroppoGrande(qint64 limit);
QString rispostaTroppoGrande(qint64 limit);
} // namespace texts

} // namespace vorteka::internet
