// Messages from other programs and from the desktop session, the auto-start, and the tray's
// balloon that reminds of the program.
#include "controller/app_controller.h"

#include "controller/controller_texts.h"
#include "controller/shutdown_countdown.h"
#include "memo/recurrence.h"
#include "settings/settings_file.h"
#include "shared/lock_file.h"
#include "shared/network_path.h"
#include "util/date_format.h"
#include "util/date_number.h"
#include "util/product.h"
#include "util/prompt.h"
#include "util/text_file.h"
#include "util/text_utils.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <QCoreApplication>
#include <algorithm>
#include <exception>

namespace vorteka {

namespace {

// The balloon's minutes are counted in seconds.
constexpr int PopupTickMs = 1000;
// How long the balloon stays up unless it is clicked.
constexpr int BalloonMs = 10000;

} // namespace

// Returns 1 for a command it knows and 0 for any other number, which changes nothing. Showing and
// hiding are only signalled; both closing commands go through requestClose() with the two exit
// flags already set.
int AppController::handleCommand(quint32 command)
{
    switch (command) {
    case ControlCommand::ChiudiNoRestart:
        // Turns the auto-start option off and removes the log-in entry before falling through to
        // the normal close, so both are done by the time closing begins.
        m_settings.setValueForControl(ctl::cbAvviaAuto, false);
        m_s.autostart.ImpostaAvvioAutomatico(QStringLiteral("VortEKA"), starterOrProgramPath(), false);
        [[fallthrough]];
    case ControlCommand::Chiudi:
        m_richiestaUscita = true;
        m_uscitaForzata = true;
        requestClose();
        return 1;
    case ControlCommand::Mostra:
        emit restoreRequested();
        return 1;
    case ControlCommand::Nascondi:
        emit minimiseRequested();
        return 1;
    default:
        return 0;
    }
}

bool AppController::queryEndSession() const
{
    // Agrees to the end of the session only while the lock file is absent.
    return !QFileInfo::exists(m_shared->lockFile());
}

void AppController::endSession()
{
    m_richiestaUscita = true;
    m_uscitaForzata = true;
    m_avvioInCorso = false;
    requestClose();
}

void AppController::suspend()
{
    ActSalvaImpostazioniExecute();
    // The settings are stored in any case, the list only once it has been loaded, so a suspend
    // during loading cannot write an incomplete one.
    if (m_listLoaded)
        saveIfPending();
}

void AppController::resume()
{
    purgeClosedAlerts();
    const Moment now = m_s.clock.now();
    // Memos that fell due during the sleep fire here, unless a firing is already in progress or
    // the search is stale. The tick time moves on only together with that firing.
    if (m_monitoring && !m_firing && !searchIsStale()) {
        fireDue(now);
        m_lastTickAt = now;
    }
    if (m_settings.valueForControl(ctl::cbShowOldMemo).toBool())
        MostraMemoScaduti();
    CercaProssimoMemo(true);
    ActRidisegnaMemoExecute();
}

void AppController::cbAvviaAutoClick(bool on)
{
    m_settings.setValueForControl(ctl::cbAvviaAuto, on);
    applyAutostart();
}

void AppController::cbNotificaPopupClick(bool on)
{
    m_settings.setValueForControl(ctl::cbNotificaPopup, on);
    // Each click restarts the count, so seconds gathered earlier do not shorten the new wait.
    m_popupTag = 0;
    if (on && !m_closed)
        m_popupTimer->start(PopupTickMs);
    else
        m_popupTimer->stop();
}

void AppController::TimerPopupTimer()
{
    // A call that comes when the timer is stopped must not count.
    if (!m_popupTimer->isActive())
        return;
    ++m_popupTag;
    // The comparison is strict: with 5 minutes the balloon comes at tick 301, with 0 at the first
    // tick. The timer then rests until balloonGone() starts it again, so the time on screen is not
    // counted.
    if (m_popupTag > m_settings.valueForControl(ctl::csNotificaPopupMinuti).toInt() * 60) {
        m_popupTag = 0;
        m_popupTimer->stop();
        emit balloonRequested(QStringLiteral("Vorteka"), balloonText());
    }
}

void AppController::balloonShown()
{
    ActRidisegnaMemoExecute();
    m_balloonTimer->start(BalloonMs);
}

void AppController::balloonGone()
{
    m_balloonTimer->stop();
    m_popupTag = 0;
    // The option is read again because it may have been switched off while the balloon was up.
    if (m_settings.valueForControl(ctl::cbNotificaPopup).toBool() && !m_closed)
        m_popupTimer->start(PopupTickMs);
    else
        m_popupTimer->stop();
}

QString AppController::balloonText() const
{
    const Moment now = m_s.clock.now();
    const QDate today = now.date();
    // The three values go into one arg() call, which replaces them in a single pass. The next
    // Memo's text is appended afterwards, so a "%1" inside it stays as written.
    return formatDateTime(QStringLiteral("dddd dd mmmm yyyy"), now, m_formats) +
           QCoreApplication::translate("AppController",
                                       "\n\nSegno zodiacale : %1\nGiorno dell'anno : %2\nSettimana : %3\n\n")
               .arg(m_holidays.zodiacSign(today), QString::number(today.dayOfYear()),
                    QString::number(today.weekNumber())) +
           m_status.nextMemoText;
}

void AppController::ActControlCenterExecute()
{
    const QString path = m_setup.programFolder + m_options.controlCenterName;
    // Folder and name are joined without adding a separator. A directory of that name counts as
    // missing too, and the command is then disabled.
    if (!QFileInfo(path).isFile()) {
        m_s.prompter.error(ControllerTexts::controlCenterMancante(m_setup.programFolder));
        m_controlCenterEnabled = false;
        return;
    }
    if (m_s.prompter.question(ControllerTexts::controlCenterDomanda(), PromptButtons::OkCancel,
                              PromptIcon::Question, product::windowCaption()) != PromptAnswer::Ok)
        return;
    // Set only after the user has confirmed, and before requestClose(), so the path is in place
    // when closing starts.
    m_fileDaAprire = path;
    m_richiestaUscita = true;
    m_uscitaForzata = true;
    requestClose();
}

void AppController::ActDisconnettiUtenteExecute()
{
    // A refusal leaves the exit flags and the file to open untouched.
    if (!askDisconnect(m_starterPath, m_session.userLabel, m_s.prompter))
        return;
    m_richiestaUscita = true;
    m_uscitaForzata = true;
    m_fileDaAprire = m_starterPath;
    requestClose();
}

} // namespace vorteka
