/*
 * Turns Qt's asynchronous network replies into calls that return a finished result. Each call
 * sends one request and runs a nested event loop until the reply finishes, so the window stays
 * alive and its handlers, a cancel button for example, can run before the call returns.
 * ScaricaFile streams the body to disk, fetchBytes collects it in memory, and
 * ConnessioneDisponibile only asks whether a server answers. Both body readers count what arrives
 * against a limit and abort the reply once it is passed. HttpFetcher offers the same functions
 * through the Fetcher interface.
 */
#include "gui/internet/HttpDownload.h"

#include "util/prompt.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QTimer>
#include <QUrl>

namespace vorteka::gui {

namespace {

QNetworkRequest makeRequest(const QString &address, int timeoutMs)
{
    QNetworkRequest request{QUrl(address)};
    // Always from the server: a cached page could hide a new version.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Redirects are followed, but not from https down to http; such a reply ends in an error.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    return request;
}

bool isConnectionError(QNetworkReply::NetworkError e)
{
    // Qt normally reports a transfer timeout as OperationCanceledError, the code abort() gives
    // too. ScaricaFile has already returned for a cancel or a size stop before it asks here.
    return e == QNetworkReply::ConnectionRefusedError || e == QNetworkReply::HostNotFoundError ||
           e == QNetworkReply::TimeoutError || e == QNetworkReply::RemoteHostClosedError ||
           e == QNetworkReply::TemporaryNetworkFailureError ||
           e == QNetworkReply::NetworkSessionFailedError || e == QNetworkReply::UnknownNetworkError ||
           e == QNetworkReply::OperationCanceledError || e == QNetworkReply::ProxyConnectionRefusedError ||
           e == QNetworkReply::ProxyNotFoundError || e == QNetworkReply::ProxyTimeoutError ||
           e == QNetworkReply::SslHandshakeFailedError;
}

} // namespace

DownloadResult ScaricaFile(QNetworkAccessManager &network, const QString &address, const QString &localPath,
                           const DownloadOptions &options)
{
    // What a server names is fetched over the web only, never from a local file or another scheme.
    if (!internet::isWebAddress(address))
        return DownloadResult::Failed;
    const qint64 limit = options.limit > 0 ? options.limit : internet::downloadLimit(options.expected);
    // Opening truncates whatever localPath held, and the failure paths below delete the file, so
    // an older copy does not survive a failed download.
    QFile file(localPath);
    // A file that cannot be created counts as a failed download.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return DownloadResult::Failed;

    if (options.bar) {
        // The range is in whole KiB: 2560 expected bytes give a maximum of 2, and the third,
        // shorter block no longer moves the bar. With an unknown size (0) the range is 0 to 0,
        // which Qt draws as a busy bar.
        options.bar->setRange(0, static_cast<int>(options.expected / 1024));
        options.bar->setValue(0);
    }

    QNetworkReply *const reply = network.get(makeRequest(address, options.timeoutMs));
    qint64 count = 0;
    bool writeFailed = false;
    bool cancelled = false;
    bool tooLarge = false;
    QEventLoop loop;
    // The flag is set before abort(), because abort() can emit signals before it returns and the
    // handlers must already see why the transfer ends.
    auto stopTooLarge = [&] {
        tooLarge = true;
        reply->abort();
    };

    // Runs on every readyRead and once more after the loop. Any of the three stop flags ends it,
    // so nothing is written after a stop.
    auto drain = [&] {
        while (reply->bytesAvailable() > 0 && !cancelled && !tooLarge && !writeFailed) {
            const QByteArray block = reply->read(1024);
            if (block.isEmpty())
                break;
            // Comparing with the room left avoids a sum that could overflow. With a limit of 2048
            // and 1024 bytes stored, a block of 1024 still fits; one byte more stops the transfer.
            if (block.size() > limit - count) {
                stopTooLarge();
                return;
            }
            if (file.write(block) != block.size()) {
                writeFailed = true;
                reply->abort();
                return;
            }
            count += block.size();
            if (options.label)
                options.label->setText(internet::progressText(count, options.expected));
            if (options.bar && options.bar->value() < options.bar->maximum())
                options.bar->setValue(options.bar->value() + 1);
            if (options.cancel && *options.cancel) {
                cancelled = true;
                reply->abort();
            }
        }
    };
    // drain looks at the cancel flag only when data comes, so this timer lets a cancel take effect
    // within about 50 ms while the server is silent. The flag must stay valid until ScaricaFile
    // returns.
    QTimer cancelPoll;
    cancelPoll.setInterval(50);
    QObject::connect(&cancelPoll, &QTimer::timeout, &loop, [&] {
        if (options.cancel && *options.cancel && !cancelled) {
            cancelled = true;
            reply->abort();
        }
    });
    // A length announced past the limit is refused before a byte is written.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        bool known = false;
        // Without a Content-Length header known stays false, and the running count in drain
        // enforces the limit instead.
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length > limit && !tooLarge)
            stopTooLarge();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, drain);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    cancelPoll.start();
    // A reply that has already finished will not emit finished again, and exec() would then never
    // return.
    if (!reply->isFinished())
        loop.exec();
    cancelPoll.stop();
    // Takes the bytes still buffered when finished ended the loop.
    drain();

    const QNetworkReply::NetworkError error = reply->error();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    // Closed before the remove() calls below, since Windows does not delete an open file.
    file.close();

    // The flags are tested before the network error, because an abort leaves an error of its own
    // that would turn both cases into Failed.
    if (cancelled) {
        QFile::remove(localPath);
        return DownloadResult::Cancelled;
    }
    if (tooLarge) {
        QFile::remove(localPath);
        return DownloadResult::TooLarge;
    }
    // A status of 0 means that the reply carried no HTTP status; the error code then decides
    // alone.
    if (writeFailed || error != QNetworkReply::NoError || (status != 0 && (status < 200 || status >= 300))) {
        // An error page or half a file is no download.
        QFile::remove(localPath);
        // A transfer that breaks off after some data was stored has a count above 0 and fails
        // without this notice.
        if (options.prompter && count == 0 && isConnectionError(error))
            options.prompter->inform(internet::texts::serverImpegnato(),
                                     QCoreApplication::translate("HttpDownload", "Aggiornamento"));
        return DownloadResult::Failed;
    }
    return DownloadResult::Completed;
}

bool ConnessioneDisponibile(QNetworkAccessManager &network, const QString &address, int timeoutMs)
{
    const QUrl url(address);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    // HEAD brings the headers without the body. A 404 still has a status and gives true; a refused
    // connection has none and gives false.
    QNetworkReply *reply = network.head(makeRequest(address, timeoutMs));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    // Any answer of the server, even an HTTP error, proves the connection.
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    reply->deleteLater();
    return answered;
}

QByteArray fetchBytes(QNetworkAccessManager &network, const QString &address, bool *ok, int timeoutMs,
                      qint64 limit, bool *tooLarge)
{
    // Both results are set before the first return, so a caller can read them whatever happens.
    if (ok)
        *ok = false;
    if (tooLarge)
        *tooLarge = false;
    const QUrl url(address);
    if (!url.isValid() || url.scheme().isEmpty())
        return {};
    QNetworkReply *reply = network.get(makeRequest(address, timeoutMs));
    QEventLoop loop;
    bool stopped = false;
    // The body is taken as it comes, so the reply never holds more than a block past the limit.
    QByteArray body;
    auto stop = [&] {
        if (stopped)
            return;
        stopped = true;
        reply->abort();
    };
    auto drain = [&] {
        while (!stopped && reply->bytesAvailable() > 0) {
            const QByteArray block = reply->read(64 * 1024);
            if (block.isEmpty())
                break;
            if (block.size() > limit - body.size()) {
                stop();
                return;
            }
            body += block;
        }
    };
    // A length announced past the limit is refused before the body comes.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length > limit)
            stop();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, drain);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    drain();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Unlike ScaricaFile, a reply without an HTTP status fails here, as 0 is outside 200 to 299.
    const bool fine = !stopped && reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    reply->deleteLater();
    if (tooLarge)
        *tooLarge = stopped;
    if (!fine)
        return {};
    // A successful reply may have an empty body, so only *ok tells it from a failure.
    if (ok)
        *ok = true;
    return body;
}

QByteArray HttpFetcher::fetch(const QString &address)
{
    bool tooLarge = false;
    // No ok pointer is passed: to the callers a failed request and an empty page look alike. Only
    // an oversized answer is reported to the user.
    const QByteArray body = fetchBytes(m_network, address, nullptr, 30000, PageLimit, &tooLarge);
    if (tooLarge && m_prompter)
        m_prompter->warn(internet::texts::rispostaTroppoGrande(PageLimit));
    return body;
}

bool HttpFetcher::connectionAvailable(const QString &address)
{
    return ConnessioneDisponibile(m_network, address);
}

QString HttpFetcher::readPage(const QString &address)
{
    return QString::fromUtf8(fetch(address));
}

bool HttpFetcher::download(const QString &address, const QString &localPath)
{
    // Default options mean no progress display, no cancelling and no prompts, and a limit taken
    // from downloadLimit(0). Cancelled, Failed and TooLarge all become false.
    return ScaricaFile(m_network, address, localPath) == DownloadResult::Completed;
}

QByteArray HttpFetcher::readSignature(const QString &address)
{
    return fetch(address + QLatin1String(internet::SignatureSuffix));
}

} // namespace vorteka::gui
