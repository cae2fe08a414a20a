#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;
class QTemporaryDir;
class QTimer;
class QWidget;

namespace vorteka {
class Prompter;
}

namespace vorteka::gui {

// The update window: asks the maker's site for the version page, offers the newer version and
// downloads its installer, which is started only when its signature verifies.
class TFormWebCheck : public QDialog
{
    Q_OBJECT
public:
    struct Options
    {
        QString site;        // the maker's site address
        QString programName; // InternalName
        QString version;     // FileVersion
        QString publicKey;   // base64 Ed25519 key that signs installers
        // Opens a web address (the site, a Messaggio page); default: the desktop's browser.
        std::function<void(const QString &)> openAddress;
        // Starts a verified installer; true when it started. Default: run it directly.
        std::function<bool(const QString &)> startInstaller;
    };
    TFormWebCheck(Options options, Prompter &prompter, QWidget *parent = nullptr);
    ~TFormWebCheck() override;

    bool pageEvaluated() const { return m_done; }
    bool installerStarted() const { return m_installerStarted; }
    QString versionPageAddress() const { return m_pageAddress; }
    // Folder the installer is downloaded into (private, removed with the window unless an
    // installer was started from it).
    QString downloadFolder() const;

public slots:
    void btnVerificaClick();
    void btnPrelevaClick();
    void btnAnnullaClick();

signals:
    void evaluationFinished();
    void downloadFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void evaluatePage(QNetworkReply *reply);
    void timerTick();
    void stopWorking();

    Options m_options;
    Prompter &m_prompter;
    QString m_pageAddress;
    QString m_installerAddress;
    qint64 m_installerSize = 0;
    bool m_cancel = false;
    bool m_done = false;
    bool m_installerStarted = false;
    int m_tick = 0;

    QNetworkAccessManager *m_network;
    QNetworkReply *m_pageReply = nullptr;
    bool m_pageTooLarge = false; // the page passed PageLimit: stopped
    std::unique_ptr<QTemporaryDir> m_downloads;

    QLabel *m_stProgramma;
    QLabel *m_stVersione;
    QLabel *m_stVersioneDisponibile;
    QPushButton *m_btnVerifica;
    QPushButton *m_btnPreleva;
    QPushButton *m_btnAnnulla;
    QLabel *m_labLink;
    QLabel *m_labCollegamento;
    QLabel *m_labAttendere;
    QLabel *m_image;
    QLabel *m_image2;
    QTimer *m_timer;
    QWidget *m_panAttendere;
    QLabel *m_labRecived;
    QProgressBar *m_progressBarDown;
    QLabel *m_labPreleva;
};

} // namespace vorteka::gui
