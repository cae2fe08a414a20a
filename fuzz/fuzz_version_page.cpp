// The version page of the maker's site, read by the update check and by the server-message check.
// A page is outside input: it may offer only web addresses for download, and a memo file it offers
// is never imported without the maker's signature.
#include "fuzz_support.h"

#include "internet/update_check.h"
#include "util/prompt.h"

#include <QDate>
#include <QDir>
#include <QFile>

using namespace vorteka;
using namespace vorteka::internet;

namespace {

class PageFetcher : public Fetcher
{
public:
    PageFetcher(QString page, QByteArray signature)
        : m_page(std::move(page))
        , m_signature(std::move(signature))
    {}

    bool connectionAvailable(const QString &) override { return true; }
    QString readPage(const QString &) override { return m_page; }
    bool download(const QString &address, const QString &localPath) override
    {
        VORTEKA_FUZZ_CHECK(isWebAddress(address), address);
        downloads++;
        QFile file(localPath);
        return file.open(QIODevice::WriteOnly) && file.write(m_page.toUtf8()) >= 0;
    }
    QByteArray readSignature(const QString &) override { return m_signature; }

    int downloads = 0;

private:
    QString m_page;
    QByteArray m_signature;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString page = QString::fromUtf8(bytes);

    const VersionPage version = parseVersionPage(page);
    VORTEKA_FUZZ_CHECK(version.fileSize >= 0, QString::number(version.fileSize));
    VORTEKA_FUZZ_CHECK(!version.versione.contains(QLatin1Char('<')), version.versione);
    VORTEKA_FUZZ_CHECK(!version.fileName.contains(QLatin1Char('<')), version.fileName);
    VORTEKA_FUZZ_CHECK(!NomeDaIndirizzo(version.fileName).contains(QLatin1Char('/')), version.fileName);
    (void)progressText(version.fileSize / 2, version.fileSize);

    ScriptedPrompter prompter;
    const PageOutcome outcome = evaluateVersionPage(page, QStringLiteral("1.0.0"),
                                                    QStringLiteral("https://example.invalid"), prompter);
    VORTEKA_FUZZ_CHECK(!outcome.offerInstaller || isWebAddress(version.fileName), version.fileName);
    VORTEKA_FUZZ_CHECK(outcome.newer == isNewerVersion(version.versione, QStringLiteral("1.0.0")),
                       version.versione);

    const QDate today(2026, 12, 15);
    const ServerMessage message = parseServerMessage(page, today);
    VORTEKA_FUZZ_CHECK(message.request == message.request.trimmed(), message.request);
    VORTEKA_FUZZ_CHECK(!message.request.contains(QLatin1Char('|')), message.request);

    // The whole check, answering yes to every question. The page itself stands in for the
    // downloaded file, and its last 64 bytes for the signature: nothing the page holds can sign it.
    PageFetcher fetcher(page, bytes.right(64));
    ScriptedPrompter yes;
    for (int i = 0; i < 4; ++i)
        yes.queue(PromptAnswer::Yes);
    bool imported = false;
    const ServerCheckResult result =
        ControllaServer(true, QStringLiteral("https://example.invalid/Version/Vorteka.htm"), today,
                        QString::fromLatin1(BuiltInPublicKey), fuzz::workFolder(), fetcher, yes,
                        [&imported](const QString &) {
                            imported = true;
                            return true;
                        });
    VORTEKA_FUZZ_CHECK(!imported && !result.memoImported, page);
    VORTEKA_FUZZ_CHECK(result.signatureRefused == (fetcher.downloads > 0), page);
    VORTEKA_FUZZ_CHECK(QDir(fuzz::workFolder()).entryList(QDir::Files).isEmpty(), page);
    return 0;
}
