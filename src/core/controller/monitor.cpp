// The monitor: the tick, the next-Memo search, firing every Memo of a minute once, and the catch-up
// of the minutes the program could not show.
#include "controller/app_controller.h"

#include "controller/controller_texts.h"
#include "controller/shutdown_countdown.h"
#include "memo/recovery_files.h"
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
#include <QSet>

#include <QCoreApplication>
#include <algorithm>
#include <exception>
#include <map>
#include <utility>

namespace vorteka {

namespace {

// How late a tick may come, beyond its interval, for the program to count as there all along.
constexpr qint64 kTickGraceMs = 30000;

bool sameDisplayFormats(const LocaleFormats &a, const LocaleFormats &b)
{
    return a.shortDateFormat == b.shortDateFormat && a.shortTimeFormat == b.shortTimeFormat &&
           a.dateSeparator == b.dateSeparator && a.timeSeparator == b.timeSeparator;
}

} // namespace

void AppController::setRefreshActive(bool active)
{
    // Without an interval (before start-up gives one) the tick's timer would spin; after the
    // close it has nothing left to do.
    if (active && (m_refreshIntervalMs <= 0 || m_closed))
        active = false;
    if (!active)
        m_refreshTimer->stop();
    else if (!m_refreshTimer->isActive())
        m_refreshTimer->start(m_refreshIntervalMs);
}

DataFileEnv AppController::dataEnv()
{
    DataFileEnv env{m_s.prompter, m_s.clock, m_formats, m_dataState};
    // Saves use the save lock: an old list is brought up to date under the lock, never refused.
    env.lock = m_shared->sharingOn() ? &m_shared->saveLock() : nullptr;
    env.panBackColor = m_settings.valueForControl(ctl::PanBackColor).toInt();
    env.notificaErrori = m_settings.valueForControl(ctl::cbNotificaErrori).toBool();
    return env;
}

bool AppController::saveDataFile()
{
    // Whoever asked for it (the editor, the command channel, a delete, a snooze), a save that did
    // not reach the disk leaves the change pending: the tick tries again, and so does the exit,
    // whatever the option of saving at the exit says.
    const bool saved = writeDataFile();
    m_saveRefused = !saved && m_listLoaded;
    if (m_saveRefused && m_dataState.ModificheDB <= 0)
        m_dataState.ModificheDB = 1;
    return saved;
}

bool AppController::writeDataFile()
{
    if (!m_listLoaded)
        return false;
    if (!m_dataState.recoveryPath.isEmpty() && !mergeRecoveryFiles()) {
        // The data file still cannot be used: the list goes to this station's own recovery file,
        // with no shared lock (it guards the data file) and nothing reloaded.
        DataFileEnv env = dataEnv();
        env.lock = nullptr;
        if (!NewSaveFile(m_dataState.recoveryPath, m_list, env))
            return false;
        m_dataState.ModificheDB = 0;
        return true;
    }
    if (m_recoveryMergeDue && mergeRecoveryFiles())
        return true;
    DataFileEnv env = dataEnv();
    return NewSaveFile(m_dataState.dataFilePath, m_list, env);
}

namespace {

// A data file that can be used again: missing (the save creates it) or a file that opens.
bool dataFileUsable(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    QFile file(path);
    return info.isFile() && file.open(QIODevice::ReadOnly);
}

} // namespace

bool AppController::mergeRecoveryFiles()
{
    const QString path = m_dataState.dataFilePath;
    const QString ownRecovery = m_dataState.recoveryPath;
    const bool leaving = !ownRecovery.isEmpty();
    // A message box of the save below runs the event loop, and with it the tick.
    if (m_mergingRecovery || !m_listLoaded || (leaving ? !dataFileUsable(path) : !m_recoveryMergeDue))
        return false;
    const QScopedValueRollback<bool> merging(m_mergingRecovery, true);
    // The shared lock is held from the read of the data file to its save: no station writes
    // between them.
    if (!m_shared->tryLockQuietly())
        return false;
    const auto unlock = qScopeGuard([this] { m_shared->release(); });
    DataFileEnv env = dataEnv();
    MemoList added;
    if (leaving) {
        // The Memo of the data file were never loaded in this run. The loader converts an old
        // layout and keeps a copy of a damaged file before the save below writes over it.
        if (QFileInfo::exists(path)) {
            MemoList fromFile;
            if (!NewCaricaListaAllarmi19(path, fromFile, true, false, env)) {
                const std::optional<DataFileContents> empty = readDataFile(path, env.readOptions());
                if (!empty || empty->layout != DataFileLayout::Empty)
                    return false;
            }
            addMemoNotIn(fromFile, m_list, added);
        }
    } else if (m_shared->sharingOn() && m_shared->fileChangedOnDisk()) {
        return false; // another station saved: the change detection brings the list up to date first
    }
    // This run's own recovery file holds an earlier state of the list itself: it is set aside,
    // not merged. Any other one holds Memo of another run.
    QStringList merged;
    for (const QString &file : recoveryFilesOf(path)) {
        if (leaving && sameFileOnDisk(file, ownRecovery))
            continue;
        std::optional<DataFileContents> contents = readDataFile(file, env.readOptions());
        if (!contents)
            continue; // left where it is, for a later start
        addMemoNotIn(contents->memos, m_list, added);
        merged << file;
    }
    if (leaving && QFileInfo::exists(ownRecovery))
        merged.prepend(ownRecovery);

    // Saved together; when the save fails the list is as it was, and nothing is set aside.
    QSet<const MemoRecord *> joined;
    for (const MemoRecord &memo : added)
        joined.insert(&memo);
    m_list.takeAll(added);
    m_dataState.recoveryPath.clear();
    if (!NewSaveFile(path, m_list, env)) {
        m_list.removeIf([&joined](const MemoRecord &memo) { return joined.contains(&memo); });
        m_dataState.recoveryPath = ownRecovery;
        return false;
    }
    // Our own save, under our lock: no news to the change detection, even within the same
    // millisecond as the state it replaced.
    m_shared->GetDateFromFile();
    m_recoveryMergeDue = false;
    QStringList keptAs;
    for (const QString &file : merged) {
        const QString kept = setAsideRecoveryFile(file);
        if (!kept.isEmpty())
            keptAs << kept;
    }
    if (leaving)
        m_s.prompter.inform(recovery_text::recoveryEnded(path, keptAs));
    else if (!keptAs.isEmpty())
        m_s.prompter.inform(recovery_text::recoveryMerged(path, keptAs));
    updateAutoSaveTimer();
    if (!joined.isEmpty()) {
        // Sorted and searched again once the running save (perhaps the monitor tick's) is over.
        QMetaObject::invokeMethod(
            this, [this] { rebuildViews(); }, Qt::QueuedConnection);
    }
    return true;
}

bool AppController::saveIfPending()
{
    if (m_dataState.ModificheDB <= 0)
        return true;
    return saveDataFile();
}

bool AppController::searchIsStale() const
{
    // Rows removed since the search: the position may name another Memo now.
    return m_list.removals() != m_removalsAtSearch ||
           (m_prossimo >= 0 && (m_prossimo >= m_list.size() || m_list.at(m_prossimo) != m_prossimoMemo));
}

void AppController::refreshTexts(const Moment &now)
{
    m_status.pOra = formatShortTime(now.time(), m_formats);
    QString day = Maiuscole(formatDateTime(QStringLiteral("dddd, dd mmmm yyyy"), now, m_formats), 1);
    const QString names = m_holidays.holidayNames(now.date());
    if (!names.isEmpty())
        day += QLatin1Char(' ') + names;
    m_status.labDataOraFesta = day;
}

void AppController::tick()
{
    purgeClosedAlerts();
    if (m_closed)
        return;
    // Whatever changed the backup options (a reloaded settings file too), the minute follows.
    updateAutoSaveTimer();
    dropLostMemos();
    const Moment now = m_s.clock.now();

    // A modal message box of a firing runs the event loop, and with it this tick: the Memo being
    // shown, and those after it in the same minute, are left to the firing that is under way.
    if (m_firing) {
        refreshTexts(now);
        return;
    }
    if (removeUsedSnoozes())
        CercaProssimoMemo(true);
    else if (searchIsStale())
        CercaProssimoMemo(false);

    const LocaleFormats current = m_formatsSource();
    if (!sameDisplayFormats(current, m_formats)) {
        m_formats = current;
        setCurrentFormats(current);
        AggiornaFormatiData();
    }
    refreshTexts(now);

    // The minute's Memo fire before anything of the new day: the day-change work runs a catch-up
    // and may enable every Memo, and neither may change what was due at 00:00.
    const bool fired = m_monitoring && fireDue(now);
    m_lastTickAt = now;
    m_pastShownAt = Moment(); // whatever fell due since the past Memo were shown was looked at now
    m_ledger.prune(msFromMoment(now));

    // The day is compared with the last tick's, not with the last search's: a search just after
    // midnight must not hide the change of day.
    if (now.date() != m_lastTickDay) {
        m_lastTickDay = now.date();
        if (m_settings.valueForControl(ctl::cbAttivaTutto).toBool())
            m_commands->ActEnableAllExecute(true);
        emit calendarTodayRequested(now.date());
        NotificaFestivita(m_settings.valueForControl(ctl::cbNotificaFestivi).toBool(), now.date());
        CercaProssimoMemo(true);
        AggiornaIconaTray(0);
    } else if (fired) {
        CercaProssimoMemo(true);
    } else if (searchIsStale()) {
        CercaProssimoMemo(false);
    }
    m_ultimoControllo = now;

    // Recovery files are merged as soon as the data file can be used: with nothing pending too.
    if (recoveryPending())
        mergeRecoveryFiles();
    if (m_dataState.ModificheDB > 0)
        saveAfterTick();
}

bool AppController::removeUsedSnoozes()
{
    // Not while something up the stack holds a record: an alert command, or the editor.
    if (!m_listLoaded || m_alertDepth > 0)
        return false;
    // A snooze copy is there to be shown once: fired (the firing, or the catch-up of a minute the
    // program missed, made it expired) and with its window closed, it goes. Another station's
    // copies are left to that station.
    // A copy becomes one to remove only through a search (its firing, a catch-up, a load, an
    // edit) or a closed window: the walk over the list waits for one of those, not every tick.
    if (!m_snoozeSweepDue)
        return false;
    const QString marca = marcaPostazione();
    bool held = false;
    const int removed = m_list.removeIf([&](const MemoRecord &memo) {
        if (memo.kind != MemoKind::Scaduto || !memo.isSnoozeCopy() || PrivatoAltrui(memo, marca))
            return false;
        const bool free = !memo.hasWindow() && &memo != m_editing && !waitingSessionOf(memo);
        held = held || !free;
        return free;
    });
    m_snoozeSweepDue = held;
    if (removed == 0)
        return false;
    ++m_dataState.ModificheDB;
    return true;
}

void AppController::saveAfterTick()
{
    // A shared file is written in the tick's own turn, before another station's save can be
    // taken in over the Memo this tick moved on.
    if (!m_options.tickSaveOnLaterTurn || m_shared->sharingOn()) {
        saveDataFile();
        return;
    }
    if (std::exchange(m_tickSaveDue, true))
        return;
    runOnLaterTurn(this, [this] {
        // Closing saved it already, whatever the option of saving at the exit says.
        if (std::exchange(m_tickSaveDue, false) && !m_closed && m_dataState.ModificheDB > 0)
            saveDataFile();
    });
}

qint64 AppController::liveWindowStart(const Moment &now) const
{
    // Ticks a few seconds apart mean the program was there all along: a Memo whose minute ended
    // just before this tick (added in its last second, or a tick delayed by a busy moment) still
    // fires live. A longer gap (sleep, a stopped program) or a clock put back does not count.
    const qint64 nowMs = msFromMoment(now);
    const qint64 gap = nowMs - msFromMoment(m_lastTickAt);
    const qint64 normalGap = std::max(m_refreshIntervalMs, 1000) + kTickGraceMs;
    if (m_lastTickAt.isValid() && gap >= 0 && gap <= normalGap)
        return minuteOfMs(msFromMoment(m_lastTickAt));
    return minuteOfMs(nowMs);
}

Moment AppController::searchMoment(const Moment &now) const
{
    // While monitoring, a search never expires or moves a Memo the tick has not looked at yet:
    // past is judged from the minute of the last tick, so whatever became due since is still
    // fired (or shown as missed) by the next tick.
    Moment past = now;
    if (m_monitoring && m_lastTickAt.isValid() && m_lastTickAt < now)
        past = m_lastTickAt;
    // The past Memo were just shown (start-up, a return from sleep): one whose minute ended since
    // was not among them, and is left to the tick rather than caught up unseen.
    if (m_pastShownAt.isValid() && m_pastShownAt < past)
        past = m_pastShownAt;
    return past;
}

bool AppController::dueForShowing(const MemoRecord &memo, const QString &marca) const
{
    return memo.enabled && memo.kind != MemoKind::Scaduto && memo.kind != MemoKind::PostIT &&
           !PrivatoAltrui(memo, marca);
}

bool AppController::fireDue(const Moment &now)
{
    if (m_prossimo < 0)
        return false;
    const qint64 nowMinute = minuteOfMs(msFromMoment(now));
    const qint64 liveFrom = liveWindowStart(now);
    const QString marca = marcaPostazione();

    // The list is sorted: everything due up to this minute follows the next due Memo, up to the
    // first that is still ahead. Those whose minute came while the program could not show them
    // are shown once, not live; those of the minutes the program was there for fire, all of them.
    struct Due
    {
        MemoRecord *memo;
        QString moment;
        qint64 minute;
        QString key;
        bool live;
    };
    std::vector<Due> batch;
    // Memo of one minute that say the same thing are counted in list order: the n-th fires when
    // fewer than n + 1 of them were shown, so every one of them fires once, and a reload that brings
    // them back fires none again.
    std::map<std::pair<qint64, QString>, int> seen;
    for (int i = m_prossimo; i < m_list.size(); ++i) {
        MemoRecord *memo = m_list.at(i);
        const qint64 minute = minuteOfMs(msFromDateNumber(LeggiDataMemo(memo->field(MemoField::Data), now)));
        if (minute > nowMinute)
            break;
        if (!dueForShowing(*memo, marca))
            continue;
        QString key = FiringLedger::keyOf(*memo);
        const int n = seen[{minute, key}]++;
        if (n < m_ledger.count(minute, key))
            continue;
        batch.push_back({memo, memo->field(MemoField::Data), minute, std::move(key), minute >= liveFrom});
    }
    if (batch.empty())
        return false;

    setRefreshActive(false);
    const QScopedValueRollback<bool> firing(m_firing, true);
    const UnshownBatch unshown(*this);
    const quint64 removals = m_list.removals();
    // A modal message box runs the event loop: skip what was removed or changed meanwhile. After a
    // removal, an address in the list may be a new record's: it is taken for the same Memo only
    // if it still says the same thing at the same moment. What is skipped is not counted, so the
    // next tick fires it if it is still due.
    auto gone = [&](const Due &due) {
        if (m_list.removals() != removals &&
            (m_list.indexOf(due.memo) < 0 || FiringLedger::keyOf(*due.memo) != due.key))
            return true;
        return due.memo->field(MemoField::Data) != due.moment;
    };
    for (const Due &due : batch) {
        if (gone(due))
            continue;
        m_ledger.record(due.minute, due.key);
        try {
            ShowMemo(QString(), QString(), QString(), false, due.memo->kind, due.memo, due.live);
            // It moves on once, and only if nothing else moved it meanwhile.
            if (!gone(due))
                advanceFired(*due.memo, now);
        } catch (const std::exception &) {
            // A failure of one firing must not stop the others, nor the monitor.
        }
    }
    return true;
}

void AppController::advanceFired(MemoRecord &memo, const Moment &)
{
    if (memo.kind == MemoKind::Singolo)
        memo.kind = MemoKind::Scaduto;
    const std::optional<double> current = parseDateNumber(memo.field(MemoField::Data));
    if (!current)
        return;
    double next = *current;
    if (ProssimaRicorrenza(memo, next))
        memo.setMoment(next, m_formats);
}

int AppController::CercaProssimoMemo(bool riordina)
{
    const Moment now = m_s.clock.now();
    m_ultimoControllo = now;
    m_prossimo = -1;
    m_prossimoMemo = nullptr;
    dropLostMemos();
    m_snoozeSweepDue = true;
    setRefreshActive(false);
    try {
        const Moment past = searchMoment(now);
        if (riordina) {
            std::vector<double> keys;
            AllineaMemoScaduti(m_list, past, m_formats, &keys);
            m_commands->RiordinaMemo(std::move(keys));
        }
        m_prossimo = nextDueIndex(m_list, past, marcaPostazione());
    } catch (const std::exception &) {
        m_prossimo = -1;
    }
    m_removalsAtSearch = m_list.removals();
    m_prossimoMemo = m_prossimo >= 0 ? m_list.at(m_prossimo) : nullptr;

    refreshTexts(now);
    const QString today = formatShortDate(now.date(), m_formats);
    if (m_prossimoMemo) {
        const Moment next = momentFromDateNumber(LeggiDataMemo(m_prossimoMemo->field(MemoField::Data), now));
        const QString when = next.date() == now.date() ? QCoreApplication::translate("AppController", "Oggi")
                                                       : formatShortDate(next.date(), m_formats);
        const QString at = formatShortTime(next.time(), m_formats);
        // Whole sentences: the order of day and time may differ between languages.
        m_tray.tip = QCoreApplication::translate("AppController", "-Vorteka-\n%1\nProssimo:\n%2 alle %3")
                         .arg(today, when, at);
        m_status.nextMemoText =
            QCoreApplication::translate("AppController", "Prossimo Memo : %1 alle %2").arg(when, at);
        m_status.nextMessage = m_prossimoMemo->field(MemoField::Messaggio);
        m_status.kindPicture = m_prossimoMemo->kind;
    } else {
        m_tray.tip =
            QCoreApplication::translate("AppController", "-Vorteka-\n%1\nNessun MEMO DISPONIBILE").arg(today);
        m_status.nextMemoText = QCoreApplication::translate("AppController", "Nessun MEMO DISPONIBILE");
        m_status.nextMessage.clear();
        m_status.kindPicture = MemoKind::NessunMemo;
    }
    if (!m_monitoring) {
        m_tray.tip = QCoreApplication::translate("AppController", "Vorteka - NON ATTIVO!");
        m_status.nextMemoText = QCoreApplication::translate("AppController", "NON ATTIVO!");
    }
    emit statusChanged();
    emit trayChanged();
    requestCalendarRefresh();
    // The tick runs again once start-up has given it an interval, monitoring or not.
    setRefreshActive(true);
    return m_prossimo;
}

void AppController::ActMonitoraggioExecute()
{
    if (!m_monitoring) {
        m_monitoring = true;
        // Memo passed while monitoring was off are caught up without being shown: the monitor
        // starts from this minute.
        m_lastTickAt = m_s.clock.now();
        CercaProssimoMemo(true);
        m_status.monitorHint =
            QCoreApplication::translate("AppController", "Disattiva il Monitoraggio Allarmi");
        AggiornaIconaTray(0);
        emit statusChanged();
        return;
    }
    if (m_protection->refuse(ProtectedOperation::DisattivaMonitoraggio))
        return;
    m_monitoring = false;
    m_status.monitorHint = QCoreApplication::translate("AppController", "Attiva il Monitoraggio Allarmi");
    m_status.nextMemoText = QCoreApplication::translate("AppController", "NON ATTIVO!");
    m_status.kindPicture = MemoKind::NessunMemo;
    m_status.nextMessage.clear();
    m_tray.tip = QCoreApplication::translate("AppController", "Vorteka - NON ATTIVO!");
    AggiornaIconaTray(0);
    emit statusChanged();
    PromptRequest request;
    request.text = ControllerTexts::monitoraggioDisattivato();
    m_s.prompter.ask(request);
}

void AppController::ActMostraMemoExecute()
{
    if (m_prossimo < 0 || searchIsStale())
        return;
    MemoRecord *memo = m_list.at(m_prossimo);
    emit scrollToMemoRequested(memo);
    if (memo->enabled)
        ShowMemo(QString(), QString(), QString(), false, memo->kind, memo, false);
}

void AppController::AggiornaIconaTray(int change)
{
    m_finestreAperte += change;
    if (m_finestreAperte <= 0) {
        m_tray.alertIcons = false;
        m_tray.blinking = false;
        if (!m_monitoring)
            m_tray.icon = 32;
        else if (m_settings.valueForControl(ctl::cbIconCalendar).toBool())
            m_tray.icon = m_s.clock.now().date().day();
        else
            m_tray.icon = 0;
    } else {
        m_tray.alertIcons = true;
        m_tray.blinkIntervalMs = 400;
        m_tray.blinking = true;
    }
    emit trayChanged();
}

bool AppController::NotificaFestivita(bool show, const QDate &day)
{
    const QString names = m_holidays.holidayNames(day);
    if (names.isEmpty())
        return false;
    if (show) {
        ShowMemo(QCoreApplication::translate("AppController", "\n%1\n\nOggi è : %2\n")
                     .arg(formatShortDate(day, m_formats), names),
                 QString(), QString(), false, MemoKind::Festivo, nullptr, false);
        SuonaRisorsa(SuonoFestivita, SoundMode::Async);
    }
    return true;
}

void AppController::MostraMemoScaduti()
{
    const Moment now = m_s.clock.now();
    const QString marca = marcaPostazione();
    const bool hideDisabled = noPostITDisabilitati();
    const UnshownBatch unshown(*this);
    m_pastShownAt = now;
    const qint64 pastBefore = pastThresholdMs(now); // as MemoPassato judges, once for the list
    // Most of a long list may be past and listed in the summary: room for them all at once, not
    // grown step by step through fresh memory (room never used costs no memory).
    m_unshown.reserve(m_list.size());
    try {
        // Positions, not iterators: showing a Memo never changes the list, but stay safe.
        for (int i = 0; i < m_list.size(); ++i) {
            m_list.readAhead(i);
            MemoRecord *memo = m_list.at(i);
            if (PrivatoAltrui(*memo, marca))
                continue;
            if (memo->kind == MemoKind::PostIT) {
                if (memo->hasWindow())
                    raiseWindow(*memo);
                else if (memo->enabled || !hideDisabled)
                    ShowMemo(QString(), QString(), QString(), false, memo->kind, memo, false);
            } else if (memo->isSnoozeCopy() && memo->kind == MemoKind::Scaduto) {
                continue; // shown once already: the tick removes it
            } else if (memo->enabled &&
                       msFromDateNumber(LeggiDataMemo(memo->field(MemoField::Data), now)) < pastBefore) {
                ShowMemo(QString(), QString(), QString(), false, memo->kind, memo, false);
                ++m_dataState.ModificheDB;
            }
        }
    } catch (const std::exception &) {
    }
}

void AppController::AggiornaFormatiData()
{
    const Moment now = m_s.clock.now();
    m_ultimoControllo = now;
    refreshTexts(now);
    try {
        for (MemoRecord &memo : m_list)
            memo.refreshDateTexts(now, m_formats);
    } catch (const std::exception &) {
    }
    CercaProssimoMemo(true);
}

} // namespace vorteka
