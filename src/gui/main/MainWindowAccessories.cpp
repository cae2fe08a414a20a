// The main window's accessories: the desktop date and clock, the update check, the server's
// messages, the about box and the support form.
#include "controller/app_controller.h"
#include "gui/OptionBinder.h"
#include "gui/TFormAssistenza.h"
#include "gui/desktop/DesktopAccessories.h"
#include "gui/desktop/DesktopOptionsPage.h"
#include "gui/internet/HttpDownload.h"
#include "gui/internet/TFormWebCheck.h"
#include "gui/main/MainWindow.h"
#include "gui/splash/TAboutBox.h"
#include "gui/splash/TFormLogo.h"
#include "internet/update_check.h"
#include "platform/sound.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "util/date_number.h"
#include "util/ini_file.h"
#include "util/product.h"
#include "util/prompt.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QSlider>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace vorteka::gui {

namespace {

// Controls that restyle the date on the desktop: a change to any one of them ends in the same
// refresh in accessoryOptionChanged. The match is exact and case-sensitive, down to the capital T
// of panDeskTopColor, so a control missing or misspelt here would change its setting without that
// refresh.
const QStringList DateControls = {
    QStringLiteral("cmbDesktopFormato"),     QStringLiteral("cmbDesktopName"),
    QStringLiteral("cmbDesktopSize"),        QStringLiteral("sbDesktopBold"),
    QStringLiteral("sbDesktopItalic"),       QStringLiteral("panDeskTopColor"),
    QStringLiteral("panDesktopColoreOmbra"), QStringLiteral("panDesktopColoreOmbraAnt"),
    QStringLiteral("panDesktopFondo"),       QStringLiteral("cbDesktopOmbra"),
    QStringLiteral("cbDesktopTrasparente")};

} // namespace

// Must run after createPages, as it needs the pager and the binder. The options page, the menu's
// check items and the desktop windows all reflect the same settings, and the connections made here
// carry a change that starts on the desktop back to the page and the menu.
void MainWindow::createAccessories()
{
    m_accessories = new DesktopAccessories(m_c.settings(), m_clock, this);
    m_accessories->writeDesktopSettings = [this] { writeDesktopSettings(); };
    m_accessories->trayHint = [this] { return trayIcon() ? trayIcon()->toolTip() : QString(); };
    auto *page = new DesktopOptionsPage(m_pager);
    m_pager->addTab(page, tr("Datario e Orologio"));
    m_binder->bind(page);

    // The signal's flag is ignored: the page's control and the menu's check are both refreshed
    // from the setting, which therefore has to hold the new state before the signal is sent.
    connect(m_accessories, &DesktopAccessories::dateShownChanged, this, [this](bool) {
        m_binder->loadControl(QStringLiteral("cbFormDesktop"));
        accessoryOptionChanged(QStringLiteral("cbFormDesktop"));
    });
    connect(m_accessories, &DesktopAccessories::clockShownChanged, this, [this](bool) {
        m_binder->loadControl(QStringLiteral("cbFormClock"));
        accessoryOptionChanged(QStringLiteral("cbFormClock"));
    });
    connect(m_accessories, &DesktopAccessories::clockFaceChosen, this,
            [this](int) { m_binder->loadControl(QStringLiteral("cmbClockFace")); });
    connect(m_accessories, &DesktopAccessories::showMainRequested, this, &MainWindow::restoreApplication);
    // The command is looked up at each request and a hidden one is not triggered, so the desktop
    // cannot start what the menus do not offer at that moment.
    connect(m_accessories, &DesktopAccessories::newMemoRequested, this, [this] {
        if (QAction *a = action(QStringLiteral("ActAggiungiOrario")); a && a->isVisible())
            a->trigger();
    });
    connect(m_accessories, &DesktopAccessories::newPostItRequested, this, [this] {
        if (QAction *a = action(QStringLiteral("ActNuovoPostIT")); a && a->isVisible())
            a->trigger();
    });
    // Queued, so the modal window opens from the event loop once the controller's call has
    // returned, not in the middle of it.
    connect(&m_c, &AppController::updateCheckRequested, this, &MainWindow::openUpdateWindow,
            Qt::QueuedConnection);
}

void MainWindow::accessoryShown(const QString &option, bool on)
{
    // The setting goes first, as both steps after it take their value from there.
    m_c.settings().setValueForControl(option, on);
    m_binder->loadControl(option);
    accessoryOptionChanged(option);
}

void MainWindow::askServerCheck()
{
    if (m_prompter.question(internet::texts::controllaInternet(), PromptButtons::YesNo) == PromptAnswer::Yes)
        checkServer(true);
}

void MainWindow::startAccessories()
{
    // The splash is a greeting for people; offscreen runs (tests) have nobody to greet.
    if (m_c.settings().valueForControl(ctl::cbShowLogo).toBool() &&
        QGuiApplication::platformName() != QLatin1String("offscreen")) {
        // It has no parent, so deletion on close is what frees it.
        auto *logo = new TFormLogo;
        logo->setAttribute(Qt::WA_DeleteOnClose);
        logo->show();
        m_splash = logo;
    }
    // Both calls return at once unless m_started is already set, so it has to be set before this
    // method runs.
    accessoryOptionChanged(QStringLiteral("cbFormDesktop"));
    accessoryOptionChanged(QStringLiteral("cbFormClock"));
}

void MainWindow::stopAccessories()
{
    if (m_accessories)
        m_accessories->closeAll();
}

void MainWindow::accessoryOptionChanged(const QString &name)
{
    // Option changes that arrive while the window is still being built stop here; startAccessories
    // applies the date's and the clock's visibility later.
    if (!m_accessories || !m_started)
        return;
    SettingsModel &s = m_c.settings();
    if (name == QLatin1String("cbFormDesktop")) {
        m_accessories->cbFormDesktopClick();
        // setChecked does not emit triggered, so bringing the check into line is not taken for a
        // click on the command.
        action(QStringLiteral("ActDatario"))->setChecked(s.valueForControl(name).toBool());
    } else if (name == QLatin1String("cbFormClock")) {
        m_accessories->cbFormClockClick();
        // A check item: its caption stays, the check shows whether the clock is up.
        action(QStringLiteral("ActClock"))->setChecked(s.valueForControl(name).toBool());
    } else if (DateControls.contains(name)) {
        m_accessories->ActAggiornaDatarioExecute();
    } else if (name == QLatin1String("FormDeskTopAlpha") || name == QLatin1String("FormClockAlpha")) {
        const bool date = name == QLatin1String("FormDeskTopAlpha");
        if (date)
            m_accessories->FormDeskTopAlphaChange();
        else
            m_accessories->FormClockAlphaChange();
        // The tooltip shows transparency, the reverse of the stored value: 255 gives 0 and 200
        // gives 55.
        if (QWidget *slider = m_binder->control(name))
            slider->setToolTip((date ? tr("Trasparenza Datario : %1") : tr("Trasparenza Orologio : %1"))
                                   .arg(255 - s.valueForControl(name).toInt()));
    } else if (name == QLatin1String("cmbClockFace") || name == QLatin1String("cbClockVisualizzaData") ||
               name == QLatin1String("cbClockSemprePrimoPiano")) {
        m_accessories->cmbClockFaceChange();
    } else if (name.startsWith(QLatin1String("panClockColore"))) {
        m_accessories->clockColoursChanged();
    } else if (name == QLatin1String("cbInternetCheck") && isVisible() && !s.valueForControl(name).toBool()) {
        // Asked only when the option is now off and the window is visible. Only No leaves it off;
        // after any other answer the setting goes back to true and the control is reloaded to
        // match.
        if (m_prompter.question(internet::texts::disattivaControllo(), PromptButtons::YesNo) !=
            PromptAnswer::No) {
            s.setValueForControl(name, true);
            m_binder->loadControl(name);
        }
    }
}

void MainWindow::writeDesktopSettings()
{
    // The file name is simply appended, so cartellaUtente() must end with a separator.
    salvaFinestreDesktop(m_c.settings(), m_c.cartellaUtente() + QStringLiteral("VortEKA.ini"));
}

void MainWindow::openUpdateWindow()
{
    TFormWebCheck::Options o;
    o.site = internet::siteFrom(m_c.settings());
    o.programName = product::name();
    o.version = product::version();
    o.publicKey = internet::makerPublicKey();
    o.openAddress = [this](const QString &address) {
        if (m_urlOpener)
            m_urlOpener(QUrl(address));
        else
            QDesktopServices::openUrl(QUrl(address));
    };
    TFormWebCheck window(o, m_prompter, this);
    runModalWithTrayInert(window);
    if (window.pageEvaluated()) {
        // Only the date is stored, without the time of day, and only if the page was evaluated, so
        // a failed attempt does not count as a check.
        m_c.settings().setValue(QLatin1String(section::Options), QStringLiteral("LastUpdateDate"),
                                dateNumberFromMoment(makeMoment(m_clock.now().date())));
        // Written now, not at the exit: the reminder must not come back after an abnormal end or
        // with "save on exit" off.
        salvaImpostazioni(m_c.settings(), SettingsPaths{m_c.cartellaBase(), m_c.cartellaUtente()}, m_prompter,
                          product::version());
    }
    // The installer takes over: the program ends without asking.
    if (window.installerStarted())
        m_c.ActUscitaExecute();
}

void MainWindow::checkServerOnMinimise()
{
    // Tested twice, now and again from the timer. It refuses while the program is starting or
    // closing, or while another check is running.
    const auto due = [this] {
        if (!m_started || m_closing || m_c.avvioInCorso() || m_serverCheckRunning)
            return false;
        // The two "Live" values belong to the server's messages; openUpdateWindow writes
        // LastUpdateDate instead, so neither check postpones the other.
        const SettingsModel &settings = m_c.settings();
        // The monitor ticks every second: now is the moment of its last tick.
        return internet::serverCheckDue(settings.valueForControl(ctl::cbInternetCheck).toBool(),
                                        settings.real(QStringLiteral("LastUpdateDateLive")),
                                        settings.number(QStringLiteral("CheckUpdateEveryLive")),
                                        dateNumberFromMoment(m_clock.now()));
    };
    if (!due())
        return;
    // After the minimising has finished, as the check waits on the network; asked again then, as
    // a second minimising may have come first and checked already.
    QTimer::singleShot(0, this, [this, due] {
        if (due())
            checkServer(false);
    });
}

void MainWindow::checkServer(bool askedByUser)
{
    if (m_serverCheckRunning)
        return;
    // Set before the network wait, during which events may still be handled: due() and the test
    // above both refuse a second check meanwhile.
    m_serverCheckRunning = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QNetworkAccessManager network;
    HttpFetcher httpFetcher(network, &m_prompter);
    // A fetcher held in m_fetcher takes the place of the HTTP one.
    internet::Fetcher &fetcher = m_fetcher ? *m_fetcher : httpFetcher;
    // The folder and its contents are removed when this method returns, so a downloaded file has
    // to be merged within the callback.
    QTemporaryDir temp;
    const QString site = internet::siteFrom(m_c.settings());
    // The callback reports whether the merge worked; the window is rebuilt only after a successful
    // one.
    const internet::ServerCheckResult r = internet::ControllaServer(
        askedByUser, internet::IndirizzoVersione(site, product::name()), m_clock.now().date(),
        internet::makerPublicKey(), temp.path(), fetcher, m_prompter, [this](const QString &path) {
            if (!m_c.ActMergeMemoExecute(path))
                return false;
            rebuildAfterLoad();
            return true;
        });
    // An unreached server leaves the old date in place, so an automatic check stays due and the
    // next minimising tries again.
    if (r.reached)
        m_c.settings().setValue(QLatin1String(section::Options), QStringLiteral("LastUpdateDateLive"),
                                dateNumberFromMoment(makeMoment(m_clock.now().date())));
    // Override cursors form a stack, so this must balance the call above; a return added in
    // between would have to restore both the cursor and the flag.
    QApplication::restoreOverrideCursor();
    m_serverCheckRunning = false;
}

void MainWindow::showAbout()
{
    // Declared before the box, whose callback holds a reference to it, so that it is destroyed
    // after the box.
    platform::QtSoundService sound;
    TAboutBox about([&sound] { sound.playResource(SuonoInformazioni, SoundMode::Async); }, this);
    runModalWithTrayInert(about);
}

// The dialog's result picks the path: the guide triggers the help command, the mail opens a link
// built from the support address and the window's title, and any other result does nothing.
void MainWindow::contactSupport()
{
    TFormAssistenza form(this);
    const int result = runModalWithTrayInert(form);
    if (result == TFormAssistenza::ConsultaGuida) {
        if (QAction *help = sharedAction(QStringLiteral("ActHelp")))
            help->trigger();
        return;
    }
    if (result != TFormAssistenza::ScriviEmail)
        return;
    const QUrl link = TFormAssistenza::mailLink(m_supportAddress, windowTitle());
    if (m_urlOpener)
        m_urlOpener(link);
    else
        QDesktopServices::openUrl(link);
}

} // namespace vorteka::gui
