/*
 * Tests the update check end to end against a local HTTP server: version page, installer download,
 * signature check and server messages. A test sets up routes and queued prompt answers, runs
 * check() to evaluate the page, then calls the download handler and compares prompts, files and
 * started installers. Size limits, cancelling and address schemes are also tested on the download
 * functions directly. Server and client share one thread, so the server can answer only while the
 * code under test processes events.
 */
#include "LocalHttpServer.h"

#include "gui/internet/HttpDownload.h"
#include "gui/internet/TFormWebCheck.h"
#include "internet/update_check.h"
#include "util/prompt.h"

#include "TestEnv.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>
#include <sodium.h>

using namespace vorteka;
using namespace vorteka::gui;

namespace {

// Holds a fresh key pair, so signatures are real ones and a window accepts them because it is
// given the matching public key.
struct Signer
{
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    Signer()
    {
        // libsodium must be initialised before its other functions are used. sodium_init() returns
        // 0 the first time, 1 when that was already done and a negative value on failure, so
        // repeated fixtures pass.
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(pk, sk);
    }
    // The key is passed as Base64 text, 32 bytes becoming 44 characters. sizeof gives the full key
    // length because pk is an array, not a pointer.
    QString publicKey() const
    {
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(pk), sizeof pk).toBase64());
    }
    // Makes a detached signature: the data itself is not included and has to be fetched
    // separately. The length output is null because the size is fixed, 64 bytes or 88 characters
    // in Base64, which is the form the .sig routes serve.
    QByteArray sign(const QByteArray &data) const
    {
        QByteArray sig(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char *>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char *>(data.constData()),
                             static_cast<unsigned long long>(data.size()), sk);
        return sig.toBase64();
    }
};

} // namespace

class WebCheck : public ::testing::Test
{
protected:
    // Windows are locals of the tests, so they are gone before these members, which their
    // callbacks write to.
    LocalHttpServer server;
    Signer signer;
    ScriptedPrompter prompter;
    QStringList opened;
    QStringList started;

    // An empty site means the local server. A test passes its own address to reach a port where
    // nobody listens.
    std::unique_ptr<TFormWebCheck> makeWindow(const QString &version, const QString &site = QString())
    {
        TFormWebCheck::Options o;
        o.site = site.isEmpty() ? server.url(QString()) : site;
        o.programName = QStringLiteral("Vorteka");
        o.version = version;
        o.publicKey = signer.publicKey();
        o.openAddress = [this](const QString &a) { opened << a; };
        // Notes the file's content at the moment of the start instead of its path, so a test can
        // compare the bytes even if the file is removed later. Returning true reports a successful
        // start.
        o.startInstaller = [this](const QString &path) {
            started << QString::fromLatin1(vorteka::test::readFile(path));
            return true;
        };
        return std::make_unique<TFormWebCheck>(o, prompter);
    }
    // This path is what the window asks for below its site, given the program name set above.
    // Setting it again replaces the page.
    void servePage(const QByteArray &page) { server.route("/Version/Vorteka.htm", {200, page, false}); }
    // Runs one check and waits for its end, which is signalled after failures as well. The
    // connection is made before the click so that an early signal is not missed. A failed ASSERT
    // leaves just this helper, and the calling test goes on.
    static void check(TFormWebCheck &w)
    {
        bool finished = false;
        QObject::connect(&w, &TFormWebCheck::evaluationFinished, &w, [&] { finished = true; });
        w.btnVerificaClick();
        ASSERT_TRUE(waitUntil([&] { return finished; }));
    }
    static QPushButton *button(TFormWebCheck &w, const char *name)
    {
        return w.findChild<QPushButton *>(QLatin1String(name));
    }
    static QString text(TFormWebCheck &w, const char *name)
    {
        return w.findChild<QLabel *>(QLatin1String(name))->text();
    }
};

TEST_F(WebCheck, VersionPageComparedAsText)
{
    // The comparison is by characters, not by numbers: 1.5 counts as newer than 1.10 because 5
    // sorts after 1. A page without the Versione field still counts as evaluated, but offers
    // nothing newer.
    const struct
    {
        const char *page, *current;
        bool newer;
    } cases[] = {
        {"<p>Versione2.0</p><p>FileNameINSTALLER</p>", "1.0", true},
        {"<p>Versione1.0</p><p>FileNameINSTALLER</p>", "1.0", false},
        {"<p>Versione1.5</p><p>FileNameINSTALLER</p>", "1.10", true},
        {"<p>Version unknown</p><p>FileNameINSTALLER</p>", "1.0", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        // The server's port is known only at run time, so the address is filled into the page
        // here.
        servePage(
            QByteArray(c.page).replace("INSTALLER", server.url(QStringLiteral("/setup.run")).toLatin1()));
        prompter.clear();
        prompter.queue(PromptAnswer::No);
        auto w = makeWindow(QString::fromLatin1(c.current));
        check(*w);
        EXPECT_TRUE(w->pageEvaluated());
        EXPECT_EQ(button(*w, "btnPreleva")->isEnabled(), c.newer);
        // An ASSERT, because the lines below index the first request. A newer version asks a
        // yes/no question; otherwise the prompt just informs the user.
        ASSERT_EQ(prompter.requests().size(), 1);
        EXPECT_EQ(prompter.requests()[0].buttons == PromptButtons::YesNo, c.newer);
        if (!c.newer) {
            EXPECT_EQ(prompter.texts()[0], internet::texts::complimenti());
        }
    }
}

TEST_F(WebCheck, ServerErrorsAreReportedAndNothingIsEvaluated)
{
    // No page on the server: an HTTP error.
    auto w = makeWindow(QStringLiteral("1.0"));
    check(*w);
    EXPECT_FALSE(w->pageEvaluated());
    EXPECT_EQ(prompter.texts(), QStringList{internet::texts::problemiConnessione()});
    EXPECT_TRUE(button(*w, "btnVerifica")->isEnabled());

    // Nobody listening on the port.
    prompter.clear();
    // Listening on port 0 lets the system pick a free port. The number is read before closing,
    // since a closed server reports 0; after that a connection to it is refused.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const QString deadSite = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    auto dead = makeWindow(QStringLiteral("1.0"), deadSite);
    check(*dead);
    EXPECT_FALSE(dead->pageEvaluated());
    EXPECT_EQ(prompter.texts(), QStringList{internet::texts::serverNonRaggiungibile(deadSite)});
}

// The installer is the same in both rounds and only the signature differs. The bad one is made
// with the right key over other data, so it is well formed and fails because it does not match
// this file.
TEST_F(WebCheck, SignedInstallerStartsAndBadSignatureIsDeleted)
{
    const QByteArray installer(5000, 'x');
    server.route("/setup.run", {200, installer, false});
    servePage("Versione9.9<FileName" + server.url(QStringLiteral("/setup.run")).toLatin1() +
              "<FileSize5000<");

    for (bool good : {true, false}) {
        SCOPED_TRACE(good ? "good signature" : "bad signature");
        server.route("/setup.run.sig", {200, signer.sign(good ? installer : QByteArray("other")), false});
        started.clear();
        prompter.clear();
        prompter.queue(PromptAnswer::No);  // do not open the site
        prompter.queue(PromptAnswer::Yes); // start the installation
        auto w = makeWindow(QStringLiteral("1.0"));
        check(*w);
        w->btnPrelevaClick();
        const QString local = QDir(w->downloadFolder()).filePath(QStringLiteral("setup.run"));
        // The question is asked in both rounds: the signature verdict comes after the user agrees,
        // and a bad one still stops the start.
        EXPECT_TRUE(prompter.texts().contains(internet::texts::lanciareInstallazione()));
        if (good) {
            EXPECT_EQ(started, QStringList{QString::fromLatin1(installer)});
            EXPECT_TRUE(w->installerStarted());
            EXPECT_TRUE(QFile::exists(local)) << "the started installer keeps its file";
            // A started installer keeps its file, so the test has to remove the folder itself. In
            // the other round the window deletes the file.
            QDir(w->downloadFolder()).removeRecursively();
        } else {
            EXPECT_TRUE(started.isEmpty());
            EXPECT_FALSE(QFile::exists(local));
            EXPECT_EQ(prompter.texts().constLast(), internet::texts::firmaNonValida());
        }
        // 5000 of the 5000 bytes named on the page make 100%, and the label keeps that whatever
        // the signature says.
        EXPECT_TRUE(text(*w, "labRecived").endsWith(QStringLiteral("[ 100% ]")));
    }
}

TEST_F(WebCheck, DownloadWithoutSizeShowsBytesOnlyAndCancelStopsIt)
{
    QNetworkAccessManager network;
    // This route does send a Content-Length of 3000. The label still shows no percentage, because
    // the percentage comes from options.expected, which is not set yet.
    server.route("/unknown.bin", {200, QByteArray(3000, 'a'), false});
    server.route("/slow.bin", {200, QByteArray(4096, 'b'), true});
    const QString dir = vorteka::test::freshDir();
    QLabel label;
    QProgressBar bar;

    DownloadOptions options;
    options.label = &label;
    options.bar = &bar;
    EXPECT_EQ(
        ScaricaFile(network, server.url(QStringLiteral("/unknown.bin")), dir + QStringLiteral("/a"), options),
        DownloadResult::Completed);
    EXPECT_EQ(QFile(dir + QStringLiteral("/a")).size(), 3000);
    EXPECT_FALSE(label.text().contains(QLatin1Char('%'))) << label.text().toStdString();

    // The server stops sending half-way; the user cancels.
    bool cancel = false;
    options.cancel = &cancel;
    // The stalling route announces 100 times its body, 4096 * 100 = 409600 bytes, and sends just
    // the first 4096.
    options.expected = 409600;
    // Fires while ScaricaFile waits, which works because it processes events meanwhile. The 300 ms
    // give the first part time to arrive.
    QTimer::singleShot(300, [&] { cancel = true; });
    EXPECT_EQ(
        ScaricaFile(network, server.url(QStringLiteral("/slow.bin")), dir + QStringLiteral("/b"), options),
        DownloadResult::Cancelled);
    EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/b")));
    // The bar stays where the data stopped. The 4 matches 4096 / 1024, whereas 4096 of 409600 as a
    // percentage would be 1.
    EXPECT_EQ(bar.value(), 4);

    // An error page is no download.
    options.cancel = nullptr;
    // The cancel flag is still true from the step before, so it had to be taken out of the options
    // first, or this download would end as cancelled instead of failed.
    EXPECT_EQ(
        ScaricaFile(network, server.url(QStringLiteral("/missing")), dir + QStringLiteral("/c"), options),
        DownloadResult::Failed);
    EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/c")));
}

TEST_F(WebCheck, DownloadsStopAtTheirLimitAndOnlyFromTheWeb)
{
    QNetworkAccessManager network;
    const QString dir = vorteka::test::freshDir();
    // The limit itself is allowed: 2048 bytes pass and 2049 do not. Without a Content-Length the
    // excess shows only by counting what arrives; with one it is known before the body.
    const struct
    {
        const char *name;
        qint64 bodySize;
        bool announced; // the server sends a Content-Length
        qint64 limit;
        DownloadResult result;
    } cases[] = {
        {"exactly the limit", 2048, false, 2048, DownloadResult::Completed},
        {"one byte past the limit, no length", 2049, false, 2048, DownloadResult::TooLarge},
        {"far past the limit, no length", 300000, false, 2048, DownloadResult::TooLarge},
        {"announced past the limit", 5000, true, 2048, DownloadResult::TooLarge},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer::Route route{200, QByteArray(static_cast<qsizetype>(c.bodySize), 'z'), false};
        route.noLength = !c.announced;
        server.route("/file.bin", route);
        const QString local = dir + QStringLiteral("/file.bin");
        DownloadOptions options;
        options.limit = c.limit;
        EXPECT_EQ(ScaricaFile(network, server.url(QStringLiteral("/file.bin")), local, options), c.result);
        EXPECT_EQ(QFile::exists(local), c.result == DownloadResult::Completed) << "nothing half is kept";
        // Removed in each round, so that a file left by a completed download cannot pass for a
        // remnant of the next one.
        QFile::remove(local);
    }
    // Only http and https: never a local file or another scheme, whatever the server names.
    const QString secret = vorteka::test::writeFile(dir + QStringLiteral("/secret"), "private");
    // The local file exists and could be read, so the result must come from refusing its scheme,
    // not from a missing file.
    for (const QString &address : {QStringLiteral("file://") + secret, QStringLiteral("ftp://127.0.0.1/x")})
        EXPECT_EQ(ScaricaFile(network, address, dir + QStringLiteral("/copy")), DownloadResult::Failed);
    EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/copy")));
}

TEST_F(WebCheck, InstallerLargerThanAnnouncedIsStoppedAndReported)
{
    // 1000 bytes announced; the server sends far more, without a length of its own.
    LocalHttpServer::Route route{200, QByteArray(300000, 'x'), false};
    route.noLength = true;
    server.route("/setup.run", route);
    server.route("/setup.run.sig", {200, signer.sign(route.body), false});
    servePage("Versione9.9<FileName" + server.url(QStringLiteral("/setup.run")).toLatin1() +
              "<FileSize1000<");
    prompter.queue(PromptAnswer::No); // do not open the site
    auto w = makeWindow(QStringLiteral("1.0"));
    check(*w);
    w->btnPrelevaClick();
    // The limit follows from the size named on the page through downloadLimit(), and the message
    // names that limit.
    EXPECT_EQ(prompter.requests().constLast().text,
              internet::texts::prelievoTroppoGrande(internet::downloadLimit(1000)));
    EXPECT_EQ(prompter.requests().constLast().icon, PromptIcon::Warning);
    EXPECT_FALSE(prompter.texts().contains(internet::texts::lanciareInstallazione()));
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(QDir(w->downloadFolder()).isEmpty());
    EXPECT_TRUE(button(*w, "btnPreleva")->isEnabled()) << "the user may try again";
}

TEST_F(WebCheck, AnInstallerAddressThatIsNoWebAddressIsNeverFetched)
{
    // The file exists, so a client that followed file addresses would find it. In the page the
    // address follows FileName directly, without a separator.
    const QString secret =
        vorteka::test::writeFile(vorteka::test::freshDir() + QStringLiteral("/setup.run"), "x");
    servePage("Versione9.9<FileNamefile://" + secret.toUtf8() + "<FileSize1<");
    prompter.queue(PromptAnswer::No);
    auto w = makeWindow(QStringLiteral("1.0"));
    check(*w);
    EXPECT_FALSE(button(*w, "btnPreleva")->isEnabled());
    const qsizetype asked = prompter.requests().size();
    // Calls the handler directly, past the disabled button, so the handler has to refuse by
    // itself: no further prompt and no folder.
    w->btnPrelevaClick();
    EXPECT_EQ(prompter.requests().size(), asked);
    EXPECT_TRUE(w->downloadFolder().isEmpty()) << "no download was even prepared";
}

TEST_F(WebCheck, CancelButtonDuringDownloadStopsAndTellsTheUser)
{
    // Sends 2048 bytes of an announced 204800 and then waits, so the download is still running
    // when the cancel button is pressed.
    server.route("/slow.run", {200, QByteArray(2048, 'b'), true});
    servePage("Versione9<FileName" + server.url(QStringLiteral("/slow.run")).toLatin1() + "<FileSize0<");
    prompter.queue(PromptAnswer::No);
    auto w = makeWindow(QStringLiteral("1.0"));
    check(*w);
    // Set up before the download starts, because btnPrelevaClick() does not return until the
    // download is over. click() has no effect on a disabled button, so this also shows that the
    // cancel button is enabled meanwhile.
    QTimer::singleShot(300, w.get(), [&] { button(*w, "btnAnnulla")->click(); });
    w->btnPrelevaClick();
    EXPECT_EQ(prompter.requests().constLast().text, internet::texts::proceduraInterrotta());
    EXPECT_EQ(prompter.requests().constLast().icon, PromptIcon::Error);
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(QDir(w->downloadFolder()).isEmpty());
}

TEST_F(WebCheck, ServerMessagesOverHttpImportOnlySignedFiles)
{
    const QByteArray memo = "memo file";
    server.route("/n.dat", {200, memo, false});
    server.route("/n.dat.sig", {200, signer.sign(memo), false});
    // Taken once, so that the date on the page and the one passed to ControllaServer agree even
    // around midnight.
    const QDate today = QDate::currentDate();
    // The page gives dates as days since 30 December 1899, which makes 1 January 1900 day 2. This
    // one is the day after today.
    const qint64 tomorrow = QDate(1899, 12, 30).daysTo(today.addDays(1));
    servePage("MSG_DATA" + QByteArray::number(tomorrow) + "<MSG_REQUESTAvviso<MSG_MEMOFILE" +
              server.url(QStringLiteral("/n.dat")).toLatin1() + "<MSG_PROMPTImportare?<");
    QNetworkAccessManager network;
    HttpFetcher fetcher(network);
    QStringList imported;
    const auto r = internet::ControllaServer(
        true, server.url(QStringLiteral("/Version/Vorteka.htm")), today, signer.publicKey(),
        vorteka::test::freshDir(), fetcher, prompter, [&](const QString &path) {
            imported << QString::fromLatin1(vorteka::test::readFile(path));
            return true;
        });
    EXPECT_TRUE(r.memoImported);
    EXPECT_EQ(imported, QStringList{QString::fromLatin1(memo)});
    // The order matters: the message is shown first, then the question about importing.
    EXPECT_EQ(prompter.texts(), (QStringList{QStringLiteral("Avviso"), QStringLiteral("Importare?")}));
}

TEST_F(WebCheck, PagesAndSignaturesStopAtTheirLimit)
{
    QNetworkAccessManager network;
    // As with downloads, the limit itself passes and one byte more does not. In the endless case
    // bodySize is the size of the 64 KiB piece that repeats, not of the whole answer.
    const struct
    {
        const char *name;
        qint64 bodySize;
        bool announced; // the server sends a Content-Length
        bool endless;   // and never stops sending
        bool tooLarge;
    } cases[] = {
        {"exactly the limit, no length", PageLimit, false, false, false},
        {"one byte past the limit, no length", PageLimit + 1, false, false, true},
        {"announced past the limit", 2 * PageLimit, true, false, true},
        {"a stream without length or end", 64 * 1024, false, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer::Route route{200, QByteArray(static_cast<qsizetype>(c.bodySize), 'p'), false};
        route.noLength = !c.announced;
        route.endless = c.endless;
        server.route("/page.htm", route);
        bool ok = false;
        bool tooLarge = false;
        const QByteArray body =
            fetchBytes(network, server.url(QStringLiteral("/page.htm")), &ok, 30000, PageLimit, &tooLarge);
        EXPECT_EQ(tooLarge, c.tooLarge);
        EXPECT_EQ(ok, !c.tooLarge);
        // A page that is too large gives an empty result, not its first part, so a caller cannot
        // mistake a cut page for a whole one.
        EXPECT_EQ(body.size(), c.tooLarge ? 0 : c.bodySize);
    }
}

TEST_F(WebCheck, AServerThatNeverStopsSendingIsCutOffAndSaidSo)
{
    // Sent without a length, since a client would otherwise stop at the announced size and see a
    // normal end.
    LocalHttpServer::Route endless{200, QByteArray(64 * 1024, 's'), false};
    endless.noLength = true;
    endless.endless = true;
    const QString tooLarge = internet::texts::rispostaTroppoGrande(PageLimit);

    // The version page of the update window.
    servePage(QByteArray());
    server.route("/Version/Vorteka.htm", endless);
    auto w = makeWindow(QStringLiteral("1.0"));
    check(*w);
    // Exactly one message, and it names the size limit instead of a connection problem.
    EXPECT_EQ(prompter.texts(), QStringList{tooLarge});
    EXPECT_FALSE(button(*w, "btnPreleva")->isEnabled());

    // The installer's signature: the installer is not started and not kept.
    const QByteArray installer(3000, 'x');
    // The version page and installer are normal here, so the window gets as far as the signature,
    // the one answer without an end. A signature that cannot be read must count as no signature.
    server.route("/setup.run", {200, installer, false});
    server.route("/setup.run.sig", endless);
    servePage("Versione9.9<FileName" + server.url(QStringLiteral("/setup.run")).toLatin1() +
              "<FileSize3000<");
    prompter.clear();
    prompter.queue(PromptAnswer::No);  // do not open the site
    prompter.queue(PromptAnswer::Yes); // start the installation
    w = makeWindow(QStringLiteral("1.0"));
    check(*w);
    w->btnPrelevaClick();
    EXPECT_TRUE(started.isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(w->downloadFolder()).filePath(QStringLiteral("setup.run"))));
    EXPECT_EQ(prompter.texts().constLast(), tooLarge);

    // The server-message check, page and signature alike.
    server.route("/Version/Vorteka.htm", endless);
    QNetworkAccessManager network;
    // The prompter is passed in so that the fetcher reports oversized answers itself; its callers
    // get just an empty result.
    HttpFetcher fetcher(network, &prompter);
    prompter.clear();
    EXPECT_TRUE(fetcher.readPage(server.url(QStringLiteral("/Version/Vorteka.htm"))).isEmpty());
    // readSignature() takes the installer's address and adds .sig itself. /setup.run alone would
    // give a normal 3000-byte answer, so the size message shows that the right address was asked.
    EXPECT_TRUE(fetcher.readSignature(server.url(QStringLiteral("/setup.run"))).isEmpty());
    EXPECT_EQ(prompter.texts(), (QStringList{tooLarge, tooLarge}));
}
