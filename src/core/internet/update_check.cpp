/*
 * Decides what the program does with pages and files fetched from its site: whether a newer
 * version exists, whether a server message still applies, how large a download may grow and
 * whether a file carries the maker's signature. ValoreDopoChiave is the base of both page parsers,
 * whose results feed evaluateVersionPage for the update window and ControllaServer for server
 * messages. The network is reached through a Fetcher, the user through a Prompter, and the import
 * of memos is left to a callback. No state is kept between calls: dates of earlier checks come in
 * as arguments.
 */
#include "internet/update_check.h"

#include "settings/settings_model.h"
#include "util/date_number.h"
#include "util/prompt.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QUrl>

#include <sodium.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace vorteka::internet {

// The first occurrence anywhere in the text counts, and blanks are kept: "FileSize 2048<" with the
// key "FileSize" gives " 2048", so callers trim where that matters.
QString ValoreDopoChiave(const QString &text, const QString &key)
{
    // indexOf finds an empty key at position 0, which would return the start of the page as if it
    // were a value.
    if (key.isEmpty())
        return QString();
    const qsizetype at = text.indexOf(key);
    if (at < 0)
        return QString();
    const qsizetype start = at + key.size();
    const qsizetype end = text.indexOf(QLatin1Char('<'), start);
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

QString NomeDaIndirizzo(const QString &address)
{
    // Without a "/" lastIndexOf gives -1 and the cut starts at 0, so the whole text comes back; an
    // address ending in "/" gives an empty name.
    return address.mid(address.lastIndexOf(QLatin1Char('/')) + 1);
}

QString IndirizzoVersione(const QString &site, const QString &name)
{
    return site + QStringLiteral("/Version/") + name + QStringLiteral(".htm");
}

// Equal texts are not newer, and neither is an empty `available`, which sorts before everything
// else.
bool isNewerVersion(const QString &available, const QString &current)
{
    // QString::compare compares UTF-16 code units from the left: version texts order as plain text.
    return QString::compare(available, current, Qt::CaseSensitive) > 0;
}

QString progressText(qint64 received, qint64 expected)
{
    const QLocale locale;
    QString text = QCoreApplication::translate("UpdateCheck", "Bytes ricevuti :  %1  di  %2")
                       .arg(locale.toString(received), locale.toString(expected));
    if (expected != 0) {
        // The size comes from the server's page: a huge one must not overflow the percentage.
        __extension__ using Wide = __int128;
        // The division truncates: 2047 of 2048 bytes shows 99. More bytes than expected give a
        // figure above 100, which is shown as it is.
        const Wide exact = Wide{received} * 100 / expected;
        constexpr qint64 most = std::numeric_limits<qint64>::max();
        const qint64 percent = exact > most ? most : static_cast<qint64>(exact);
        text += QCoreApplication::translate("UpdateCheck", "    [ %1% ]").arg(percent);
    }
    return text;
}

QString serverText(const QString &raw)
{
    QString text = raw;
    text.replace(QLatin1Char('|'), QLatin1Char('\n'));
    // Trimmed after the replacement, so bars at either end vanish with the blanks: "|Ciao|"
    // becomes "Ciao".
    return text.trimmed();
}

// The whole trimmed value must be a number: "2048" gives 2048, while "2048 KB", an empty value or
// one too large for 64 bits gives 0.
static qint64 leadingNumber(const QString &value)
{
    bool ok = false;
    const qint64 n = value.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// Each key is searched from the start of the page, so the fields may stand in any order; a missing
// one leaves an empty text or a size of 0.
VersionPage parseVersionPage(const QString &page)
{
    VersionPage p;
    p.versione = ValoreDopoChiave(page, QStringLiteral("Versione"));
    p.fileName = ValoreDopoChiave(page, QStringLiteral("FileName")).trimmed();
    // A negative size becomes 0, which downloadLimit and progressText both take as "size unknown".
    p.fileSize = std::max<qint64>(0, leadingNumber(ValoreDopoChiave(page, QStringLiteral("FileSize"))));
    p.messaggio = ValoreDopoChiave(page, QStringLiteral("Messaggio")).trimmed();
    return p;
}

bool isWebAddress(const QString &address)
{
    // Strict parsing rejects malformed addresses instead of repairing them. The host is tested as
    // well because a URL can be valid without one; a bare file name fails for want of a host and a
    // scheme.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

PageOutcome evaluateVersionPage(const QString &page, const QString &currentVersion, const QString &site,
                                Prompter &prompter)
{
    const VersionPage p = parseVersionPage(page);
    PageOutcome out;
    out.available = p.versione;
    out.newer = isNewerVersion(p.versione, currentVersion);
    if (out.newer) {
        out.openSite = prompter.question(texts::nuovaVersione(p.versione, site), PromptButtons::YesNo) ==
                       PromptAnswer::Yes;
        // Independent of the answer above: declining to open the site still leaves the installer
        // on offer, provided the page names a web address for it.
        out.offerInstaller = isWebAddress(p.fileName);
    } else {
        prompter.inform(texts::complimenti());
    }
    return out;
}

int updateReminderDays(double lastUpdateDate, int every, const QDate &today,
                       const std::function<void(double)> &storeLastCheck)
{
    const double todayNumber = dateNumberFromMoment(makeMoment(today));
    double last = lastUpdateDate;
    // Never checked (0) counts from today, like a date in the future.
    if (last <= 0 || last > todayNumber) {
        last = todayNumber;
        if (storeLastCheck)
            storeLastCheck(last);
    }
    // Whole days only: a last check at 100.75 seen from 110 is 9 days old. With `every` at 30, a
    // check 30 days ago still gives -1 and one 31 days ago gives 31.
    const auto days = static_cast<int>(std::trunc(todayNumber - last));
    return days > every ? days : -1;
}

QString reminderText(int days)
{
    return QCoreApplication::translate(
               "UpdateCheck",
               "Sono passati più di %1 giorni dall'ultima volta che si è effettuata la verifica\n\nvia "
               "Internet per controllare se è disponibile un'aggiornamento di questo programma.\n\nSi "
               "desidera effettuare la verifica ora ?  (occorre essere connessi ad internet).")
        .arg(days);
}

ServerMessage parseServerMessage(const QString &page, const QDate &today)
{
    ServerMessage m;
    const qint64 day = leadingNumber(ValoreDopoChiave(page, QStringLiteral("MSG_DATA")));
    const auto todayNumber = static_cast<qint64>(dateNumberFromMoment(makeMoment(today)));
    // The message expires on its own date: with day 45000 it is current while today's number is at
    // most 44999. A missing or unreadable date reads as 0.
    m.current = day > todayNumber;
    m.request = serverText(ValoreDopoChiave(page, QStringLiteral("MSG_REQUEST")));
    m.memoFile = ValoreDopoChiave(page, QStringLiteral("MSG_MEMOFILE")).trimmed();
    m.prompt = serverText(ValoreDopoChiave(page, QStringLiteral("MSG_PROMPT")));
    return m;
}

bool serverCheckDue(bool enabled, double lastUpdateDateLive, int everyDays, double lastTick)
{
    // The time of day of the last check is dropped, so the wait counts from the start of that day:
    // after a check at 100.9 with everyDays 1, a tick at 100.95 is too early and one at 101.0 is
    // due.
    return enabled && lastTick - std::floor(lastUpdateDateLive) >= everyDays;
}

// Trimmed first because a key or signature stored as text often ends in a line break, which strict
// decoding would reject. Bad input does not yield the expected length, so the callers' size checks
// catch it.
static QByteArray decodeBase64(const QByteArray &text)
{
    return QByteArray::fromBase64(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
}

// The result names the first obstacle met: key, then signature length, then the file. Only Valid
// means that the signature was checked and matched.
SignatureCheck verifyFileSignature(const QString &filePath, const QByteArray &signature,
                                   const QString &publicKeyBase64)
{
    // sodium_init may be called repeatedly: it returns 1 when the library is already set up, so
    // only a negative result is a failure.
    if (sodium_init() < 0)
        return SignatureCheck::NoKey;
    const QByteArray key = decodeBase64(publicKeyBase64.toLatin1());
    // libsodium takes bare pointers and reads fixed lengths from them, so the sizes of key and
    // signature must be exact before the call.
    if (key.size() != crypto_sign_PUBLICKEYBYTES)
        return SignatureCheck::NoKey;
    QByteArray sig = signature;
    // The length tells the two forms apart: 64 bytes are taken as raw, while the base64 text of a
    // signature has 88 characters and goes through the decoder.
    if (sig.size() != crypto_sign_BYTES)
        sig = decodeBase64(signature);
    if (sig.size() != crypto_sign_BYTES)
        return SignatureCheck::Invalid;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return SignatureCheck::Unreadable;
    // The detached check needs the message in one piece, so the whole file is held in memory.
    const QByteArray content = file.readAll();
    const int rc = crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(sig.constData()),
                                               reinterpret_cast<const unsigned char *>(content.constData()),
                                               static_cast<unsigned long long>(content.size()),
                                               reinterpret_cast<const unsigned char *>(key.constData()));
    return rc == 0 ? SignatureCheck::Valid : SignatureCheck::Invalid;
}

QString makerPublicKey(const QString &systemKeyFile)
{
    const QString builtIn = QString::fromLatin1(BuiltInPublicKey);
    if (systemKeyFile.isEmpty())
        return builtIn;
    // O_NOFOLLOW makes the open fail when the last part of the path is a link, which leads to the
    // built-in key like a missing file does.
    const int fd = ::open(QFile::encodeName(systemKeyFile).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return builtIn;
    QFile file;
    struct stat st
    {
    };
    // Checked on the open file: what is read is what was checked.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != 0 ||
        (st.st_mode & (S_IWGRP | S_IWOTH)) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return builtIn;
    }
    // The text is not checked for being a proper key here; verifyFileSignature answers NoKey if it
    // does not decode to the right length.
    const QString key = QString::fromLatin1(file.read(1024)).trimmed();
    return key.isEmpty() ? builtIn : key;
}

qint64 downloadLimit(qint64 announcedSize)
{
    if (announcedSize <= 0)
        return UnannouncedDownloadLimit;
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    // An announced 1000000 bytes allow 1100000; an announced 100000 get the 65536 minimum and
    // allow 165536.
    const qint64 margin = std::max<qint64>(announcedSize / 10, 64 * 1024);
    // Compared by subtraction, because announcedSize + margin could itself overflow.
    return announcedSize > most - margin ? most : announcedSize + margin;
}

QString siteFrom(const SettingsModel &settings)
{
    QString site = settings.text(QStringLiteral("WebSiteAddress")).trimmed();
    // IndirizzoVersione adds its own "/" after the site, so trailing ones must go.
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site;
}

// Steps run from cheap to costly, and each one that fails ends the check with the result so far.
// Notices that there is nothing to tell appear only when the user asked; an automatic check stays
// silent about them.
ServerCheckResult ControllaServer(bool askedByUser, const QString &versionPageAddress, const QDate &today,
                                  const QString &publicKey, const QString &tempFolder, Fetcher &fetcher,
                                  Prompter &prompter,
                                  const std::function<bool(const QString &)> &importMemoFile)
{
    ServerCheckResult result;
    if (!fetcher.connectionAvailable(versionPageAddress)) {
        if (askedByUser)
            prompter.inform(texts::nessunAccessoInternet());
        // `reached` is set here too; only an empty page leaves it false.
        result.reached = true;
        return result;
    }
    const QString page = fetcher.readPage(versionPageAddress);
    if (page.isEmpty())
        return result;
    result.reached = true;
    const ServerMessage m = parseServerMessage(page, today);
    if (!m.current) {
        if (askedByUser)
            prompter.inform(texts::nessunaInformazione());
        return result;
    }
    // The notice stands on its own: it is shown even when no memo file, or no usable address,
    // comes with it.
    if (!m.request.isEmpty())
        prompter.inform(m.request);
    if (m.memoFile.isEmpty() || !isWebAddress(m.memoFile))
        return result;
    const QString local = QDir(tempFolder).filePath(QStringLiteral("netdata.tmp"));
    // A leftover of an earlier run must not be mistaken for the new download.
    QFile::remove(local);
    if (!fetcher.download(m.memoFile, local))
        return result;
    // A memo file is imported only when the maker signed it.
    const QByteArray signature = fetcher.readSignature(m.memoFile);
    if (verifyFileSignature(local, signature, publicKey) != SignatureCheck::Valid) {
        // Removed before the warning, since firmaNonValida tells the user that the file is already
        // gone.
        QFile::remove(local);
        result.signatureRefused = true;
        prompter.warn(texts::firmaNonValida());
        return result;
    }
    // Without a prompt text nothing is asked and nothing imported, even though the signature is
    // valid.
    if (!m.prompt.isEmpty() && prompter.question(m.prompt, PromptButtons::YesNo) == PromptAnswer::Yes &&
        importMemoFile)
        result.memoImported = importMemoFile(local);
    // The file goes whatever the answer was, so importMemoFile must have finished with it when it
    // returns.
    QFile::remove(local);
    return result;
}

namespace texts {
QString serverNonRaggiungibile(const QString &site)
{
    return QCoreApplication::translate(
               "UpdateCheck",
               "Il server non è raggiungibile.\n\nVerificare che la connessione ad Internet sia attiva "
               "e le impostazioni siano corrette.\n\nSe il problema permane sarà sempre possibile "
               "verificare manualmente la versione\n\nvisitando il sito di riferimento : %1")
        .arg(site);
}
QString problemiConnessione()
{
    return QCoreApplication::translate(
        "UpdateCheck", "Problemi di connessione con il server. Si prega di riprovare più tarti.");
}
QString nuovaVersione(const QString &version, const QString &site)
{
    // Both values go into one arg call, which fills the places in a single pass: a "%2" inside the
    // server's version text stays plain text.
    return QCoreApplication::translate("UpdateCheck",
                                       "E' disponibile una versione più recente di questo programma.\n\nLa "
                                       "versione disponibile è la : %1\n\nUlteriori informazioni sulla "
                                       "nuova versione sono disponibili sul sito :\n\n%2\n\nSi desidera "
                                       "aprire il collegamento con la pagina del sito?")
        .arg(version, site);
}
QString complimenti()
{
    return QCoreApplication::translate(
        "UpdateCheck",
        "Complimenti!\n\nLa versione in uso è la più recente disponibile al momento.\nVerificare "
        "tra qualche giorno per eventuali novità.");
}
QString prelievoFallito()
{
    return QCoreApplication::translate(
        "UpdateCheck", "Impossibile prelevare la nuova versione,riprovare in un'altro momento.");
}
QString proceduraInterrotta()
{
    return QCoreApplication::translate("UpdateCheck", "Procedura interrotta da utente.");
}
QString lanciareInstallazione()
{
    return QCoreApplication::translate(
        "UpdateCheck",
        "La nuova versione è stata appena scaricata, si desidera lanciare l'installazione adesso?");
}
QString firmaNonValida()
{
    return QCoreApplication::translate(
        "UpdateCheck", "Il file scaricato non porta una firma valida dell'autore di Vorteka ed è stato "
                       "eliminato.\n\nPer sicurezza non verrà aperto.");
}
QString nessunAccessoInternet()
{
    return QCoreApplication::translate(
        "UpdateCheck",
        "Non è stato possibile accedere ad Internet, impossibile recuperare informazioni dal server.");
}
QString nessunaInformazione()
{
    return QCoreApplication::translate("UpdateCheck",
                                       "Nessuna nuova informazione presente sul server di Vorteka.");
}
QString controllaInternet()
{
    return QCoreApplication::translate(
        "UpdateCheck",
        "Questa funzione permette di controllare attraverso Internet\n\nse sul Server di Vorteka ci "
        "sono avvisi o novità importanti.\n\nSarà necessaria una connessione attiva con Internet per "
        "procedere.\n\nSi desidera procedere con la verifica ora ?");
}
// The question is whether to keep the check, so Yes leaves it on and No turns it off.
QString disattivaControllo()
{
    return QCoreApplication::translate(
        "UpdateCheck",
        "Disattivando l'opzione di controllo si perde la possibilità di essere avvisati\n\nsu novità "
        "importanti e "
        "aggiornamenti. Sarà possibile comunque effettuare\n\ntale controllo anche manualmente, utilizzando "
        "la "
        "funzione del menù :\n\n'?' -> 'Verifica Nuovi Messaggi dal Server Internet di Vorteka'\n\nIl "
        "controllo "
        "avviene in pieno rispetto della PRIVACY, non viene inviata alcuna\n\ninformazione, vengono ricevuti "
        "esclusivamente messaggi dal server di Vorteka.\n\nPer una maggiore sicurezza si raccomanda di NON "
        "ESCLUDERE "
        "questa funzionalità.\n\nSi desidera mantenere Attivo il controllo ?");
}
QString rispostaTroppoGrande(qint64 limit)
{
    return QCoreApplication::translate(
               "UpdateCheck", "La risposta del server supera %1 byte: la lettura è stata interrotta e "
                              "la risposta ignorata.")
        .arg(QLocale().toString(limit));
}

// The text says the file is already deleted, so it belongs after the removal.
QString prelievoTroppoGrande(qint64 limit)
{
    return QCoreApplication::translate(
               "UpdateCheck", "Il file ricevuto supera la dimensione attesa (più di %1 byte): il prelievo è "
                              "stato interrotto e il file eliminato.")
        .arg(QLocale().toString(limit));
}
QString serverImpegnato()
{
    return QCoreApplication::translate(
        "UpdateCheck",
        "Il server attualmente non è raggiungibile oppure è impegnato.\n\nSi consiglia di riprovare "
        "più tardi.");
}
} // namespace texts

} // namespace vorteka::internet
