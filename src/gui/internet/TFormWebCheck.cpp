/*
 * Lets the user compare the running version with the one on the server, then download, verify and
 * start an installer. btnVerificaClick first probes the server and then requests the version page;
 * the reply's finished signal leads to evaluatePage, which stores the installer's address and size
 * and decides whether Preleva is enabled. btnPrelevaClick works from those two stored values, so a
 * check has to come first. The probe and the download run nested event loops, during which the
 * buttons still react; m_cancel carries a click on Annulla into them. A timer blinks the globe and
 * the labels until stopWorking.
 */
#include "gui/internet/TFormWebCheck.h"

#include "gui/internet/HttpDownload.h"
#include "internet/update_check.h"
#include "util/prompt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace vorteka::gui {

namespace {

// Two frames of a small globe, swapped while the window waits for the server.
QPixmap globe(bool lit)
{
    QPixmap pm(40, 40);
    // A new QPixmap holds undefined pixels, so it is cleared before the globe is drawn. Both
    // frames share one shape and differ only in colour, which makes the swap look like blinking.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(lit ? QColor(0x3a, 0x8e, 0xe6) : QColor(0x1f, 0x5a, 0x9e));
    p.setPen(QPen(QColor(0x10, 0x30, 0x60), 2));
    p.drawEllipse(QRectF(3, 3, 34, 34));
    p.setPen(QPen(lit ? QColor(0xff, 0xe0, 0x40) : QColor(0xa0, 0xc0, 0xe0), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(12, 3, 16, 34));
    p.drawLine(QPointF(3, 20), QPointF(37, 20));
    p.drawLine(QPointF(6, 12), QPointF(34, 12));
    p.drawLine(QPointF(6, 28), QPointF(34, 28));
    return pm;
}

bool startDirectly(const QString &path)
{
    // A freshly downloaded file has no execute permission on Unix systems, and the start would
    // fail without it. The process is detached, so it goes on running when this program ends;
    // false means that it could not be started.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ReadOwner);
    return QProcess::startDetached(path, {});
}

} // namespace

TFormWebCheck::TFormWebCheck(Options options, Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , m_options(std::move(options))
    , m_prompter(prompter)
    , m_network(new QNetworkAccessManager(this))
{
    setObjectName(QStringLiteral("FormWebCheck"));
    setWindowTitle(tr("Verifica Aggiornamenti"));
    // Callers may supply their own actions. Empty ones get a default here, so the later code can
    // call both without testing them.
    if (!m_options.openAddress)
        m_options.openAddress = [](const QString &a) { QDesktopServices::openUrl(QUrl(a)); };
    if (!m_options.startInstaller)
        m_options.startInstaller = startDirectly;
    m_pageAddress = internet::IndirizzoVersione(m_options.site, m_options.programName);

    // The available version comes from the server's page: it is shown as written.
    auto label = [this](const char *name, const QString &text = QString()) {
        auto *l = new QLabel(this);
        l->setTextFormat(Qt::PlainText);
        l->setText(text);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    m_stProgramma = label("stProgramma", m_options.programName);
    // evaluatePage reads this text back as the version in use, so the label must hold the bare
    // version and no added words.
    m_stVersione = label("stVersione", m_options.version);
    m_stVersioneDisponibile = label("stVersioneDisponibile", tr("da verificare ..."));
    m_labLink = label("labLink", m_options.site);
    m_labLink->setCursor(Qt::PointingHandCursor);
    m_labLink->setStyleSheet(QStringLiteral("color: blue;"));
    // QLabel has no clicked signal, so clicks on the link and on the globe arrive through
    // eventFilter.
    m_labLink->installEventFilter(this);
    m_labCollegamento = label("labCollegamento");
    m_labAttendere = label("labAttendere", tr("Attendere prego ..."));
    m_labAttendere->hide();
    m_image = label("Image");
    m_image->setPixmap(globe(false));
    m_image->setCursor(Qt::PointingHandCursor);
    m_image->installEventFilter(this);
    m_image2 = label("Image2");
    m_image2->setPixmap(globe(true));
    m_image2->hide();
    m_labPreleva =
        label("labPreleva", tr("Per prelevare la nuova versione selezionare il puslante 'Preleva'"));
    m_labPreleva->hide();

    m_btnVerifica = new QPushButton(tr("&Verifica Aggiornamenti"), this);
    m_btnVerifica->setObjectName(QStringLiteral("btnVerifica"));
    m_btnPreleva = new QPushButton(tr("&Preleva"), this);
    m_btnPreleva->setObjectName(QStringLiteral("btnPreleva"));
    // Stays off until evaluatePage has found a newer version with an installer on offer.
    m_btnPreleva->setEnabled(false);
    m_btnAnnulla = new QPushButton(tr("&Annulla"), this);
    m_btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));

    // The byte count and the bar are children of this panel, so showing or hiding the panel
    // switches both together.
    m_panAttendere = new QWidget(this);
    m_panAttendere->setObjectName(QStringLiteral("panAttendere"));
    m_labRecived = new QLabel(m_panAttendere);
    m_labRecived->setObjectName(QStringLiteral("labRecived"));
    m_progressBarDown = new QProgressBar(m_panAttendere);
    m_progressBarDown->setObjectName(QStringLiteral("ProgressBarDown"));
    auto *panLayout = new QVBoxLayout(m_panAttendere);
    panLayout->addWidget(m_labRecived);
    panLayout->addWidget(m_progressBarDown);
    m_panAttendere->hide();

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer"));
    m_timer->setInterval(600);
    connect(m_timer, &QTimer::timeout, this, &TFormWebCheck::timerTick);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Programma :"), this), 0, 0);
    grid->addWidget(m_stProgramma, 0, 1);
    grid->addWidget(new QLabel(tr("Versione in uso :"), this), 1, 0);
    grid->addWidget(m_stVersione, 1, 1);
    grid->addWidget(new QLabel(tr("Versione disponibile :"), this), 2, 0);
    grid->addWidget(m_stVersioneDisponibile, 2, 1);
    auto *pictures = new QHBoxLayout;
    pictures->addWidget(m_image);
    pictures->addWidget(m_image2);
    pictures->addWidget(m_labCollegamento, 1);
    pictures->addWidget(m_labAttendere);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_btnVerifica);
    buttons->addWidget(m_btnPreleva);
    buttons->addStretch();
    buttons->addWidget(m_btnAnnulla);
    auto *main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addWidget(m_labLink);
    main->addLayout(pictures);
    main->addWidget(m_labPreleva);
    main->addWidget(m_panAttendere);
    main->addLayout(buttons);

    connect(m_btnVerifica, &QPushButton::clicked, this, &TFormWebCheck::btnVerificaClick);
    connect(m_btnPreleva, &QPushButton::clicked, this, &TFormWebCheck::btnPrelevaClick);
    connect(m_btnAnnulla, &QPushButton::clicked, this, &TFormWebCheck::btnAnnullaClick);
}

// Defined here, where QTemporaryDir is a complete type, because m_downloads deletes it. That also
// removes the download folder from disk, unless auto-remove was switched off for a started
// installer.
TFormWebCheck::~TFormWebCheck() = default;

QString TFormWebCheck::downloadFolder() const
{
    // Empty until the first download has created the folder.
    return m_downloads ? m_downloads->path() : QString();
}

bool TFormWebCheck::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_labLink) {
        if (event->type() == QEvent::Enter)
            m_labLink->setStyleSheet(QStringLiteral("color: white;"));
        else if (event->type() == QEvent::Leave)
            m_labLink->setStyleSheet(QStringLiteral("color: blue;"));
        else if (event->type() == QEvent::MouseButtonRelease)
            m_options.openAddress(m_options.site);
    } else if (watched == m_image && event->type() == QEvent::MouseButtonRelease &&
               m_btnVerifica->isEnabled()) {
        // The globe works as a second Verifica button. That button is disabled during a check and
        // during a download, so testing its state keeps a click here from starting another check
        // meanwhile.
        btnVerificaClick();
    }
    return QDialog::eventFilter(watched, event);
}

void TFormWebCheck::timerTick()
{
    // One label starts shown and the other hidden, so flipping both on each tick makes them take
    // turns. The two globes alternate in the same way through m_tick.
    m_labCollegamento->setVisible(!m_labCollegamento->isVisible());
    m_labAttendere->setVisible(!m_labAttendere->isVisible());
    m_tick = m_tick == 0 ? 1 : 0;
    m_image->setVisible(m_tick == 0);
    m_image2->setVisible(m_tick == 1);
}

void TFormWebCheck::stopWorking()
{
    // The timer may stop in either half of a blink, so the resting picture is put back by hand.
    // m_labCollegamento may be hidden at this moment too; it is left to the caller, and
    // evaluatePage shows it again right afterwards.
    m_timer->stop();
    m_image->show();
    m_image2->hide();
    m_labAttendere->hide();
}

void TFormWebCheck::btnVerificaClick()
{
    m_labCollegamento->setText(tr("Collegamento in corso ..."));
    m_labCollegamento->show();
    m_timer->start();
    m_cancel = false;
    m_done = false;
    // Disabled before the probe, because the probe's event loop would let a second click start
    // another check inside this one.
    m_btnVerifica->setEnabled(false);
    m_stVersioneDisponibile->setText(tr("Verifica in corso..."));
    // This call blocks until the server answers or the request fails, so an unreachable server is
    // reported here and the page is not requested.
    if (!ConnessioneDisponibile(*m_network, m_pageAddress)) {
        stopWorking();
        m_labCollegamento->hide();
        m_prompter.inform(internet::texts::serverNonRaggiungibile(m_options.site));
        raise();
        m_btnVerifica->setEnabled(true);
        emit evaluationFinished();
        return;
    }
    // Annulla may have been clicked while the probe's loop was running; no page is requested then.
    if (m_cancel)
        return;
    QNetworkRequest request{QUrl(m_pageAddress)};
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(30000);
    m_pageTooLarge = false;
    m_pageReply = m_network->get(request);
    // A version page is a few lines: one that comes, or is announced, past PageLimit is stopped.
    connect(m_pageReply, &QNetworkReply::downloadProgress, this,
            [this, reply = m_pageReply](qint64 received, qint64 total) {
                // An unknown length arrives as a total of -1 and passes the second test, so the
                // received count has to catch those pages. The flag is set before abort() because
                // the finished signal that follows leads to evaluatePage, which reads it.
                if (!m_pageTooLarge && (received > PageLimit || total > PageLimit)) {
                    m_pageTooLarge = true;
                    reply->abort();
                }
            });
    connect(m_pageReply, &QNetworkReply::finished, this,
            [this, reply = m_pageReply] { evaluatePage(reply); });
}

void TFormWebCheck::evaluatePage(QNetworkReply *reply)
{
    // This method runs inside the reply's own finished signal, so the reply must not be deleted at
    // once. It stays readable until the method is done.
    reply->deleteLater();
    // Cleared so that btnAnnullaClick aborts only a request that is still running.
    m_pageReply = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool cancelled = m_cancel;
    if (!cancelled) {
        // The size stop is tested first, since its abort leaves a network error as well. An error
        // with status 0 means that no HTTP answer came, so the server counts as unreachable. A 404
        // also sets an error but has a status, and so falls to the connection problem message.
        if (m_pageTooLarge) {
            m_prompter.error(internet::texts::rispostaTroppoGrande(PageLimit));
        } else if (reply->error() != QNetworkReply::NoError && status == 0) {
            m_prompter.inform(internet::texts::serverNonRaggiungibile(m_options.site));
        } else if (status != 200) {
            m_prompter.error(internet::texts::problemiConnessione());
        } else {
            const QString page = QString::fromUtf8(reply->readAll());
            QApplication::setOverrideCursor(Qt::WaitCursor);
            m_installerSize = 0;
            const internet::VersionPage values = internet::parseVersionPage(page);
            // Only web pages are shown from what the server names.
            if (!values.messaggio.isEmpty() && internet::isWebAddress(values.messaggio))
                m_options.openAddress(values.messaggio);
            // The installer too must be a web address, like every address the server names.
            m_installerAddress = internet::isWebAddress(values.fileName) ? values.fileName : QString();
            // Used twice by btnPrelevaClick: as the length of the progress bar and as the base of
            // the download limit.
            m_installerSize = values.fileSize;
            m_labCollegamento->setText(tr("Collegamento riuscito"));
            // Restored before evaluateVersionPage, which is given the prompter, so that a message
            // from it appears under the normal cursor.
            QApplication::restoreOverrideCursor();
            const internet::PageOutcome out =
                internet::evaluateVersionPage(page, m_stVersione->text(), m_options.site, m_prompter);
            m_stVersioneDisponibile->setText(out.available);
            if (out.newer) {
                m_labPreleva->show();
                if (out.openSite)
                    m_options.openAddress(m_options.site);
                m_btnPreleva->setEnabled(out.offerInstaller);
            }
            raise();
            // Set only once a page was read; after an error or a cancel it keeps the false from
            // btnVerificaClick.
            m_done = true;
        }
    }
    stopWorking();
    m_labCollegamento->show();
    m_btnVerifica->setEnabled(true);
    // Emitted after errors and cancelled requests too, so a listener learns of the end of the
    // check in those cases as well.
    emit evaluationFinished();
}

void TFormWebCheck::btnPrelevaClick()
{
    // evaluatePage leaves the address empty when the page named no web address, and there is
    // nothing to fetch then.
    if (!internet::isWebAddress(m_installerAddress))
        return;
    m_cancel = false;
    // A private folder: nobody else can swap the file between the check and the start.
    if (!m_downloads || !m_downloads->isValid())
        m_downloads =
            std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("vorteka-update-XXXXXX")));
    // QUrl::path() leaves out a query or fragment, so ".../setup.exe?x=1" does not carry "?x=1"
    // into the file name.
    QString name = internet::NomeDaIndirizzo(QUrl(m_installerAddress).path());
    // An empty name or "." would make the target the folder itself, and ".." its parent, so a
    // fixed name takes their place.
    if (name.isEmpty() || name == QLatin1String("..") || name == QLatin1String("."))
        name = QStringLiteral("setup.bin");
    const QString local = QDir(m_downloads->path()).filePath(name);
    QFile::remove(local);

    // Both buttons go off before ScaricaFile, whose event loop would otherwise accept a second
    // download or a new check that changes the stored address and size.
    m_btnPreleva->setEnabled(false);
    m_btnVerifica->setEnabled(false);
    m_labCollegamento->setText(tr("Scarico nuova versione..."));
    m_timer->start();
    m_panAttendere->show();
    m_labPreleva->hide();
    m_progressBarDown->reset();

    DownloadOptions options;
    options.label = m_labRecived;
    options.bar = m_progressBarDown;
    // Annulla sets m_cancel from inside ScaricaFile's event loop, where the flag is polled. It was
    // reset above, so an earlier cancel does not stop this attempt.
    options.cancel = &m_cancel;
    options.expected = m_installerSize;
    options.prompter = &m_prompter;
    const DownloadResult result = ScaricaFile(*m_network, m_installerAddress, local, options);

    if (result == DownloadResult::Failed) {
        m_prompter.inform(internet::texts::prelievoFallito());
    } else if (result == DownloadResult::TooLarge) {
        // ScaricaFile makes the same downloadLimit call because options.limit stays 0, so the
        // message names the limit that was applied.
        m_prompter.warn(internet::texts::prelievoTroppoGrande(internet::downloadLimit(m_installerSize)));
    } else if (result == DownloadResult::Cancelled) {
        PromptRequest request;
        request.text = internet::texts::proceduraInterrotta();
        request.icon = PromptIcon::Error;
        m_prompter.ask(request);
    } else if (QFile::exists(local)) {
        // After a No the file stays in the download folder and is removed together with it when
        // the dialog is destroyed.
        if (m_prompter.question(internet::texts::lanciareInstallazione(), PromptButtons::YesNo) ==
            PromptAnswer::Yes) {
            bool signatureTooLarge = false;
            // The signature is fetched only after a Yes. No ok pointer is passed: after a failed
            // request the array is empty and still goes to the check below, and only a Valid
            // result leads to startInstaller.
            const QByteArray signature =
                fetchBytes(*m_network, m_installerAddress + QLatin1String(internet::SignatureSuffix), nullptr,
                           30000, PageLimit, &signatureTooLarge);
            if (signatureTooLarge) {
                QFile::remove(local);
                m_prompter.warn(internet::texts::rispostaTroppoGrande(PageLimit));
            } else if (internet::verifyFileSignature(local, signature, m_options.publicKey) ==
                       internet::SignatureCheck::Valid) {
                m_installerStarted = m_options.startInstaller(local);
                if (m_installerStarted)
                    m_downloads->setAutoRemove(false); // the installer still needs its file
            } else {
                // With any result other than Valid the file is deleted, so it cannot be started
                // later from the folder.
                QFile::remove(local);
                m_prompter.warn(internet::texts::firmaNonValida());
            }
        }
    }
    m_panAttendere->hide();
    // Without a started installer the button comes back, so the user can try again with the same
    // address.
    m_btnPreleva->setEnabled(!m_installerStarted);
    m_btnVerifica->setEnabled(true);
    m_labCollegamento->clear();
    stopWorking();
    emit downloadFinished();
    // The dialog closes only after downloadFinished has been emitted, so directly connected
    // listeners run while it is still open.
    if (m_installerStarted)
        accept();
}

void TFormWebCheck::btnAnnullaClick()
{
    if (m_pageReply)
        m_pageReply->abort();
    m_cancel = true;
    reject();
}

} // namespace vorteka::gui
