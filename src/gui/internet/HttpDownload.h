#pragma once

#include "internet/update_check.h"

#include <QByteArray>
#include <QString>

class QLabel;
class QNetworkAccessManager;
class QProgressBar;

namespace vorteka {
class Prompter;
}

namespace vorteka::gui {

enum class DownloadResult {
    Completed,
    Cancelled,
    Failed,
    TooLarge, // more than the limit came (or was announced): stopped, nothing kept
};

struct DownloadOptions
{
    QLabel *label = nullptr;      // "Bytes ricevuti : ..." after every block
    QProgressBar *bar = nullptr;  // stepped once per KiB up to expected / 1024
    const bool *cancel = nullptr; // checked between blocks
    qint64 expected = 0;          // expected size in bytes, 0 when unknown
    qint64 limit = 0;             // most bytes taken; 0: internet::downloadLimit(expected)
    Prompter *prompter = nullptr; // told when the server cannot be reached
    int timeoutMs = 30000;        // a transfer silent this long fails
};

// ScaricaFile: downloads a web address (http or https only) into localPath in blocks of 1 KiB,
// letting events run between them. A download that brings or announces more than the limit is
// stopped. A cancelled, failed or stopped download leaves no partial file behind.
DownloadResult ScaricaFile(QNetworkAccessManager &network, const QString &address, const QString &localPath,
                           const DownloadOptions &options = {});

// ConnessioneDisponibile: whether a connection to the address's server can be made.
bool ConnessioneDisponibile(QNetworkAccessManager &network, const QString &address, int timeoutMs = 10000);

// The most a page or a signature of the server may bring: both are a few hundred bytes, and a
// server that sends more (or announces more) is stopped before it fills the memory.
inline constexpr qint64 PageLimit = 1024 * 1024;

// The body of a successful (2xx) GET, or an empty array with *ok false. A body past `limit` bytes
// (announced or arriving) stops the transfer: empty, *ok false and *tooLarge true.
QByteArray fetchBytes(QNetworkAccessManager &network, const QString &address, bool *ok = nullptr,
                      int timeoutMs = 30000, qint64 limit = PageLimit, bool *tooLarge = nullptr);

// Network access of the server-message check over HTTP. A page or signature past PageLimit is
// read as none, and the prompter, when given, says why.
class HttpFetcher : public internet::Fetcher
{
public:
    explicit HttpFetcher(QNetworkAccessManager &network, Prompter *prompter = nullptr)
        : m_network(network)
        , m_prompter(prompter)
    {}
    bool connectionAvailable(const QString &address) override;
    QString readPage(const QString &address) override;
    bool download(const QString &address, const QString &localPath) override;
    QByteArray readSignature(const QString &address) override;

private:
    QByteArray fetch(const QString &address);

    QNetworkAccessManager &m_network;
    Prompter *m_prompter;
};

} // namespace vorteka::gui
