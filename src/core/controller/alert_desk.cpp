// The alert desk: opening the windows of Memo (live or not), the window limit and its queue,
// the summary of what could not be shown, and what a closing window leaves to do.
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

#include <algorithm>
#include <exception>

namespace vorteka {

namespace {

// A setting read once for a batch of Memo shown together (a catch-up asks for it thousands of
// times), and each time outside one.
template<typename T, typename Read>
T onceForBatch(int batchDepth, std::optional<T> &kept, Read read)
{
    if (batchDepth == 0)
        return read();
    if (!kept)
        kept = read();
    return *kept;
}

} // namespace

AlertOptions AppController::alertOptions() const
{
    AlertOptions o;
    // The ranges of the option controls; a hand-edited file cannot make the timer overflow.
    o.ripetiSound = std::clamp(m_settings.valueForControl(ctl::seRipetiSound).toInt(), 0, 3600);
    o.maxRepeat = std::clamp(m_settings.valueForControl(ctl::seMaxRepeat).toInt(), 1, 3600);
    o.closeMemo = m_settings.valueForControl(ctl::cbCloseMemo).toBool();
    o.closeAnimate = m_settings.valueForControl(ctl::cbCloseAnimate).toBool() && !m_closingAll;
    o.screenCenter = m_settings.valueForControl(ctl::cbScreenCenter).toBool();
    o.magneticEdges = m_settings.valueForControl(ctl::cbBordiMagnetici).toBool();
    o.transparency = m_settings.valueForControl(ctl::TBTrasparenzaMemo).toInt();
    o.titoloMemo = m_settings.valueForControl(ctl::cmbTitoloMemo).toInt();
    o.protectedMode = m_session.modalitaProtetta;
    o.sharing = m_shared->sharingOn();
    o.defaultBackColour = m_settings.valueForControl(ctl::PanBackColor).toInt();
    o.returnChar = QChar(static_cast<char16_t>(m_settings.returnCharByte()));
    o.marcaPostazione = marcaPostazione();
    return o;
}

void AppController::ShowMemo(const QString &text, const QString &sound, const QString &program, bool runOnly,
                             int kind, MemoRecord *memo, bool live)
{
    // Once for a whole batch: each wake-up is a round trip to the desktop, and a catch-up of a
    // long list shows thousands of Memo at once.
    if (!m_batch.screenSaverDone) {
        if (m_settings.valueForControl(ctl::cbScreenSaverStop).toBool())
            m_s.screenSaver.FermaScreenSaver();
        m_batch.screenSaverDone = m_unshownDepth > 0;
    }
    QString testo = text;
    QString suono = sound;
    QString programma = program;
    int tipo = kind;
    if (memo) {
        programma = memo->field(MemoField::Programma);
        suono = memo->field(MemoField::Suono);
        tipo = memo->kind;
        testo = memo->field(MemoField::Messaggio);
    }
    if (live && !programma.trimmed().isEmpty() && tipo != MemoKind::Scaduto &&
        tipo != MemoKind::Sconosciuto && tipo != MemoKind::PostIT)
        runMemoProgram(memo, programma, testo);
    if (tipo == MemoKind::PostIT) {
        if (memo && memo->hasWindow())
            m_s.presenter.raisePostIt(*memo);
        else
            m_s.presenter.showPostIt(memo, testo);
        return;
    }
    if (memo && memo->hasWindow()) {
        raiseWindow(*memo);
        return;
    }
    if (memo && waitingSessionOf(*memo))
        return; // already waiting for a window
    const bool full = m_memoInVideo > maxMemoInVideo();
    if (full && !live) {
        // Not one Memo is dropped: what cannot have a window is listed in one summary window.
        if (memo) {
            m_unshown.addMemo(*memo, onceForBatch(m_unshownDepth, m_batch.marker, [this] {
                return QChar(static_cast<char16_t>(m_settings.returnCharByte()));
            }));
        } else {
            m_unshown.addText(testo);
        }
        if (m_unshownDepth == 0)
            flushUnshown();
        return;
    }
    const bool soloEsegui = memo ? (memo->options() & 31) == MemoOption::ExeOnly : runOnly;
    if (memo) {
        testo = memo->caption + QStringLiteral("  ") + memo->field(MemoField::Ora) + QStringLiteral("\n\n") +
                testo + QStringLiteral("\n");
    }
    if (soloEsegui)
        return;
    if (m_settings.valueForControl(ctl::rdTipoFinestre).toInt() == 1) {
        auto session = std::make_unique<AlertSession>(*this, alertOptions(), memo, testo, programma, live,
                                                      tipo == MemoKind::Festivo, m_memoInVideo);
        // A shutdown order this user did not give here asks before the countdown.
        if (live && memo && session->isShutdown() && !m_approved.approves(*memo, ApprovedAction::Shutdown))
            m_untrustedShutdowns.emplace(
                session.get(), UntrustedShutdown{ApprovedCommands::entryOf(*memo, ApprovedAction::Shutdown),
                                                 m_approved.changesFor(*memo, ApprovedAction::Shutdown)});
        if (full) {
            // A live alert keeps its window, its sound and its shutdown: it opens as soon as
            // another window closes, in the order the Memo fell due.
            if (m_waitingAlerts.empty())
                qInfo().noquote() << QStringLiteral("ShowMemo : TOO MUCH MEMO IN VIDEO : the next ones wait");
            m_waitingAlerts.push_back(std::move(session));
            return;
        }
        openSession(std::move(session));
    } else {
        SuonaFile(suono, SoundMode::Async);
        m_s.presenter.showMessageBox(
            displayMessage(testo, QChar(static_cast<char16_t>(m_settings.returnCharByte()))),
            product::titoloProgramma());
    }
}

void AppController::openSession(std::unique_ptr<AlertSession> session)
{
    AlertSession *raw = session.get();
    m_alerts.push_back(std::move(session));
    if (MemoRecord *memo = raw->memo())
        memo->window = raw;
    ++m_memoInVideo;
    m_s.presenter.openAlert(*raw);
    AggiornaIconaTray(+1);
}

void AppController::openWaitingAlerts()
{
    while (!m_waitingAlerts.empty() && !m_closingAll && m_memoInVideo <= maxMemoInVideo()) {
        std::unique_ptr<AlertSession> next = std::move(m_waitingAlerts.front());
        m_waitingAlerts.pop_front();
        openSession(std::move(next));
    }
}

int AppController::maxMemoInVideo()
{
    return onceForBatch(m_unshownDepth, m_batch.maxInVideo,
                        [this] { return m_settings.number(QStringLiteral("MaxMemoInVideo")); });
}

AlertSession *AppController::waitingSessionOf(const MemoRecord &memo) const
{
    for (const auto &s : m_waitingAlerts) {
        if (s->memo() == &memo)
            return s.get();
    }
    return nullptr;
}

void AppController::flushUnshown()
{
    if (m_unshown.isEmpty()) {
        m_unshown = {}; // and the room kept for it
        return;
    }
    qInfo().noquote() << QStringLiteral("ShowMemo : TOO MUCH MEMO IN VIDEO : %1 Memo listed in one window")
                             .arg(m_unshown.size());
    m_s.presenter.showUnshownMemos(std::exchange(m_unshown, {}));
}

AppController::UnshownBatch::UnshownBatch(AppController &c)
    : m_c(c)
{
    ++m_c.m_unshownDepth;
}

AppController::UnshownBatch::~UnshownBatch()
{
    if (--m_c.m_unshownDepth == 0) {
        m_c.m_batch = {};
        m_c.flushUnshown();
    }
}

std::vector<AlertSession *> AppController::alertSessions() const
{
    std::vector<AlertSession *> result;
    for (const auto &s : m_alerts)
        result.push_back(s.get());
    return result;
}

AlertSession *AppController::sessionOf(const MemoRecord &memo) const
{
    for (const auto &s : m_alerts) {
        if (s->memo() == &memo)
            return s.get();
    }
    return nullptr;
}

void AppController::showMemo(MemoRecord &memo, bool live)
{
    ShowMemo(QString(), QString(), QString(), false, memo.kind, &memo, live);
}

void AppController::raiseWindow(MemoRecord &memo)
{
    if (AlertSession *session = sessionOf(memo))
        m_s.presenter.raiseAlert(*session);
    else if (memo.hasWindow())
        m_s.presenter.raisePostIt(memo);
}

void AppController::closeWindow(MemoRecord &memo, bool animated)
{
    // A window that never opened goes without a trace: the Memo is being edited or deleted.
    auto waiting = std::find_if(m_waitingAlerts.begin(), m_waitingAlerts.end(),
                                [&](const auto &s) { return s->memo() == &memo; });
    if (waiting != m_waitingAlerts.end()) {
        m_untrustedShutdowns.erase(waiting->get());
        m_waitingAlerts.erase(waiting);
    }
    if (AlertSession *session = sessionOf(memo))
        session->closeByProgram(animated);
    else if (memo.hasWindow())
        m_s.presenter.closePostIt(memo, animated);
    memo.window = nullptr;
}

void AppController::alertClosed(AlertSession &session, bool animated)
{
    // The shutdown request below may run a modal countdown whose event loop ticks the monitor:
    // no closed session may be destroyed while this call is on the stack.
    ++m_alertDepth;
    const auto leave = qScopeGuard([this] { --m_alertDepth; });
    m_snoozeSweepDue = true; // a fired snooze copy without its window goes at the next tick
    auto it =
        std::find_if(m_alerts.begin(), m_alerts.end(), [&](const auto &s) { return s.get() == &session; });
    if (it == m_alerts.end())
        return;
    std::unique_ptr<AlertSession> owned = std::move(*it);
    m_alerts.erase(it);
    m_s.presenter.closeAlert(session, animated);
    --m_memoInVideo;
    AggiornaIconaTray(-1);
    openWaitingAlerts();
    // Counted before a shutdown request, so that the exit that follows saves it.
    if (session.saveFile())
        ++m_dataState.ModificheDB;
    bool shutdown = session.isShutdown() && session.tipoMemo() != MemoKind::Scaduto &&
                    session.tipoMemo() != MemoKind::Sconosciuto && session.allarme() && !session.postponed();
    if (const auto untrusted = m_untrustedShutdowns.find(&session); untrusted != m_untrustedShutdowns.end()) {
        const UntrustedShutdown pending = untrusted->second;
        m_untrustedShutdowns.erase(untrusted);
        if (shutdown)
            shutdown = confirmUntrusted(ControllerTexts::spegnimentoNonConsentito(session.testoMemo()),
                                        pending.changes, pending.entry, true);
    }
    // Destroyed later: the caller may still be inside the session.
    m_closedAlerts.push_back(std::move(owned));
    if (shutdown)
        richiestaSpegnimento();
}

void AppController::purgeClosedAlerts()
{
    if (m_alertDepth == 0)
        m_closedAlerts.clear();
}

void AppController::dropLostMemos()
{
    if (m_list.removals() == m_removalsSeenBySessions)
        return;
    m_removalsSeenBySessions = m_list.removals();
    // A Memo removed without closing its window first: the window lives on without it.
    for (const auto &session : m_waitingAlerts) {
        if (session->memo() && m_list.indexOf(session->memo()) < 0)
            session->forgetMemo();
    }
    for (const auto &session : m_alerts) {
        // A record of the list that does not point back at this window is a new one at the old
        // record's address.
        MemoRecord *memo = session->memo();
        if (memo && (m_list.indexOf(memo) < 0 || memo->window != static_cast<void *>(session.get())))
            session->forgetMemo();
    }
}

void AppController::detachAlertsFromList()
{
    // Alerts still waiting for a window (and any window left open) keep their texts, not their
    // records: the list is being replaced, and a record of the new list may take an old address.
    for (const auto &session : m_waitingAlerts)
        session->forgetMemo();
    for (const auto &session : m_alerts) {
        if (MemoRecord *memo = session->memo()) {
            memo->window = nullptr;
            session->forgetMemo();
        }
    }
}

bool AppController::deleteMemoFromAlert(MemoRecord &memo)
{
    // The question runs the event loop and the lock may reload an old list: the window's session
    // must outlive both, and the record is looked at again only while it is known to be the same.
    ++m_alertDepth;
    const auto leave = qScopeGuard([this] { --m_alertDepth; });
    const HeldMemo held(m_list, &memo);
    if (!held.get())
        return false;
    if (m_protection->refuse(ProtectedOperation::CancellaMemo))
        return false;
    if (m_s.prompter.question(ControllerTexts::cancellaMemo(), PromptButtons::OkCancel) != PromptAnswer::Ok)
        return false;
    if (!held.get()) {
        // The list changed while the question was up: the Memo asked about may be gone.
        m_s.prompter.inform(SharedDatabase::staleListText());
        return false;
    }
    if (!m_shared->acquire())
        return false;
    MemoRecord *target = held.get();
    if (!target) {
        m_shared->release();
        return false;
    }
    // The window lets go of the record before it goes, and closes afterwards (its close may ask
    // for the shutdown it stood for, whose countdown runs the event loop): the deletion is saved
    // by then.
    if (AlertSession *session = sessionOf(*target))
        session->forgetMemo();
    target->window = nullptr;
    m_list.remove(target);
    CercaProssimoMemo(true);
    saveDataFile();
    m_shared->release();
    return true;
}

bool AppController::snoozeFromAlert(MemoRecord &memo, int minutes)
{
    ++m_alertDepth;
    const auto leave = qScopeGuard([this] { --m_alertDepth; });
    if (minutes <= 0 || minutes > 7 * 24 * 60 || m_list.indexOf(&memo) < 0)
        return false;
    // A one-off copy at the new moment, kept in the data file so that a restart keeps it; the
    // Memo itself, and a recurring one's next occurrences, stay as they are. Its program ran (or
    // was refused) the first time; its shutdown order comes with it, trusted as the Memo's was.
    // Taken before anything may reload the list: the copy is a Memo of its own, so a reload under
    // the lock does not stop it.
    MemoRecord again = memo;
    const bool trustedShutdown =
        (memo.options() & MemoOption::ShutDown) != 0 && m_approved.approves(memo, ApprovedAction::Shutdown);
    if (m_protection->refuse(ProtectedOperation::NuovoMemo))
        return false;
    if (m_shared->lockForChange() == SharedDatabase::LockResult::Busy)
        return false;
    const qint64 due = msFromMoment(m_s.clock.now()) + qint64(minutes) * 60000;
    const qint64 minute = minuteOfMs(due);
    again.window = nullptr;
    again.enabled = true;
    again.kind = MemoKind::Singolo;
    again.setMoment(dateNumberFromMs(minute == due ? minute : minute + 60000), m_formats);
    again.field(MemoField::Programma).clear();
    // Marked as a snooze: shown once and then removed, never exported or printed as a Memo.
    again.field(MemoField::Opzioni) =
        QString::number((again.options() & ~MemoOption::ExeOnly) | MemoOption::Posposto);
    // It belongs to this station alone (this machine and this user), so a shared file, or a home
    // folder shared by two computers, does not show it elsewhere.
    if (const QString mark = marcaPostazione(); !mark.isEmpty())
        again.field(MemoField::Proprietario) = mark;
    if (trustedShutdown)
        m_approved.add(ApprovedCommands::entryOf(again, ApprovedAction::Shutdown));
    m_list.append(std::move(again));
    CercaProssimoMemo(true);
    saveDataFile();
    m_shared->release();
    return true;
}

void AppController::editMemoFromAlert(MemoRecord &memo)
{
    // The editor runs its own event loop: the window's session outlives it.
    ++m_alertDepth;
    const auto leave = qScopeGuard([this] { --m_alertDepth; });
    emit scrollToMemoRequested(&memo);
    m_commands->ActModificaSelezionatoExecute(&memo);
}

bool AppController::editMemo(MemoRecord *memo)
{
    if (!m_editor)
        return false;
    // The editor works on a Memo without its alert window.
    if (memo)
        closeWindow(*memo, true);
    const QScopedValueRollback<MemoRecord *> editing(m_editing, memo);
    return m_editor(memo);
}

bool AppController::noPostITDisabilitati() const
{
    return m_settings.valueForControl(ctl::cbNoPostITDisabilitati).toBool();
}

void AppController::ActTestExecute()
{
    ShowMemo(ControllerTexts::esempio(m_s.clock.now(), m_formats), QStringLiteral("internal"),
             QStringLiteral("Esempio.exe"), false, MemoKind::Giornaliero, nullptr, false);
}

void AppController::ActTestPostITExecute()
{
    ShowMemo(QString(), QStringLiteral("internal"), QStringLiteral("Esempio.exe"), false, MemoKind::PostIT,
             nullptr, false);
}

void AppController::ActCloseAllMemosExecute()
{
    m_closeAllEnabled = false;
    m_closingAll = true;
    m_commands->ChiudiFinestreMemo(MemoKind::TuttiIMemo, true);
    // Sample and holiday windows have no Memo: they close too.
    while (!m_alerts.empty())
        m_alerts.front()->closeByProgram(false);
    m_closingAll = false;
    m_closeAllEnabled = true;
    // Alerts still waiting for a window have not been seen yet: they open now.
    openWaitingAlerts();
}

void AppController::ActRidisegnaMemoExecute()
{
    for (const auto &s : m_alerts)
        m_s.presenter.redrawAlert(*s);
    for (MemoRecord &memo : m_list) {
        if (memo.hasWindow() && !sessionOf(memo))
            m_s.presenter.redrawPostIt(memo);
    }
}

} // namespace vorteka
