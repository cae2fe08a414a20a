#include "controller/alert_session.h"
#include "util/screen_edges.h"

#include "memo/memo_record.h"

#include <QFileInfo>

#include <QCoreApplication>
#include <algorithm>

namespace vorteka {

namespace {

// The shutdown mark blinks once a second.
constexpr int ChangeIntervalMs = 1000;

// A saved window edge: a whole number, anything else (or a negative one) counts as 0.
int savedEdge(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value > 0 ? value : 0;
}

// Only the file name is shown, of the program part of "program|arguments".
QString programFileName(const QString &program)
{
    const QString file = program.section(QLatin1Char('|'), 0, 0).trimmed();
    return QFileInfo(file).fileName();
}

} // namespace

AlertSession::AlertSession(AlertHost &host, const AlertOptions &options, MemoRecord *memo,
                           const QString &text, const QString &program, bool live, bool holiday,
                           int cascadeIndex)
    : m_host(host)
    , m_options(options)
    , m_memo(memo)
    , m_hadMemo(memo != nullptr)
    , m_background(options.defaultBackColour)
    , m_allarme(live)
    , m_soundTimer(host.timers().make())
    , m_changeTimer(host.timers().make())
{
    m_soundTimer->onTimeout([this] { TimerSoundTimer(); });
    m_changeTimer->onTimeout([this] { TimerChangeTimer(); });
    m_cascade = QPoint(4 * cascadeIndex, 4 * cascadeIndex);
    m_position = m_cascade;
    if (holiday) {
        m_tipo = MemoKind::Festivo;
        m_title = QCoreApplication::translate("AlertSession", "Festività");
    }
    QString programText = program;
    if (memo) {
        m_opzioni = memo->options() & 31;
        m_tipo = memo->kind;
        m_fileSuono = memo->field(MemoField::Suono);
        programText = memo->field(MemoField::Programma);
        m_background = memo->colour(options.defaultBackColour);
        if (m_tipo != MemoKind::Festivo && options.titoloMemo == 1)
            m_title = memo->field(MemoField::Categoria);
    }
    if (!programText.trimmed().isEmpty())
        m_programLabel =
            QCoreApplication::translate("AlertSession", "Eseguo :") + programFileName(programText);
    // Stored line breaks are pairs of markers; a lone marker stays visible.
    m_testo = displayMessage(text, options.returnChar);
    if (m_tipo != MemoKind::Festivo && (options.titoloMemo == 0 || !memo))
        m_title = memo ? kindNameOf(*memo) : NomiTipo(m_tipo);
    if (isShutdown())
        m_changeTimerActive = true;
    if (isShutdown() || options.ripetiSound > 0) {
        m_soundTimerActive = true;
        m_repeatCount = 0;
    }
}

bool AlertSession::isShutdown() const
{
    return (m_opzioni & MemoOption::ShutDown) != 0;
}

int AlertSession::soundIntervalMs() const
{
    return std::max(1, m_options.ripetiSound) * 1000;
}

QPoint AlertSession::shown()
{
    if (m_memo && !m_options.screenCenter)
        m_position =
            QPoint(savedEdge(m_memo->field(MemoField::Sinistra)), savedEdge(m_memo->field(MemoField::Alto)));
    m_host.playAlertSound(m_fileSuono);
    if (m_soundTimerActive && !m_closed)
        m_soundTimer->start(soundIntervalMs());
    if (m_changeTimerActive && !m_closed)
        m_changeTimer->start(ChangeIntervalMs);
    return m_position;
}

bool AlertSession::hasSavedPlace() const
{
    return m_memo && !m_options.screenCenter &&
           (savedEdge(m_memo->field(MemoField::Sinistra)) > 0 ||
            savedEdge(m_memo->field(MemoField::Alto)) > 0);
}

QPoint AlertSession::snapToEdges(const QPoint &position, const QSize &window, const QSize &desktop) const
{
    if (!m_options.magneticEdges)
        return position;
    return vorteka::snapToEdges(position, window, QRect(QPoint(), desktop));
}

void AlertSession::mouseEntered()
{
    if (!m_chiusuraConsentita)
        m_mouseDentro = true;
}

void AlertSession::mouseLeft()
{
    if (!m_chiusuraConsentita)
        m_mouseDentro = false;
}

void AlertSession::TimerSoundTimer()
{
    if (!m_soundTimerActive || m_closed)
        return;
    ++m_repeatCount;
    if (m_repeatCount < m_options.maxRepeat) {
        m_host.playAlertSound(m_fileSuono);
        return;
    }
    stopSound();
    // A shutdown Memo always closes by itself; an expired one never does.
    if (m_allarme && m_tipo != MemoKind::Scaduto && (m_options.closeMemo || isShutdown()))
        allowAndClose(m_options.closeAnimate);
}

void AlertSession::stopSound()
{
    m_soundTimerActive = false;
    m_soundTimer->stop();
}

void AlertSession::TimerChangeTimer()
{
    m_shutdownMarkVisible = !m_shutdownMarkVisible;
    if (m_markChanged)
        m_markChanged();
}

bool AlertSession::requestClose()
{
    if (!m_chiusuraConsentita || m_closed)
        return false;
    allowAndClose(m_options.closeAnimate);
    return true;
}

void AlertSession::cmdCancella()
{
    if (!m_memo || !commandsEnabled() || m_closed)
        return;
    // The host asks, takes the lock and makes this window let go of the record before it goes.
    // Whatever happens meanwhile (a reload of the list closes this window and forgets its Memo),
    // nothing of the record is kept here across the call.
    if (m_host.deleteMemoFromAlert(*m_memo) && !m_closed) {
        // Deleted: the window closes without its record, nothing is written back.
        m_memo = nullptr;
        allowAndClose(m_options.closeAnimate);
    }
}

void AlertSession::cmdDisabilita()
{
    if (!m_memo || !commandsEnabled() || m_closed)
        return;
    m_memo->enabled = false;
    m_saveFile = true;
    m_host.memoChangedFromAlert();
    allowAndClose(m_options.closeAnimate);
}

void AlertSession::cmdModifica()
{
    if (!m_memo || m_closed)
        return;
    // Protected mode is refused by the editor path with its message.
    m_host.editMemoFromAlert(*m_memo);
}

void AlertSession::cmdToPostIt()
{
    if (!m_memo || !commandsEnabled() || m_closed)
        return;
    m_memo->kind = MemoKind::PostIT;
    m_memo->field(MemoField::Opzioni) = QString::number(MemoOption::PriorityNormale | MemoOption::OnTop);
    m_saveFile = true;
    allowAndClose(m_options.closeAnimate);
    m_host.memoChangedFromAlert();
}

void AlertSession::cmdPosponi(int minutes)
{
    if (!m_memo || !commandsEnabled() || m_closed || minutes <= 0)
        return;
    // Set first: a reload while the host works closes this window, and its shutdown is then
    // postponed with it, not asked for.
    m_postponed = true;
    const bool snoozed = m_host.snoozeFromAlert(*m_memo, minutes);
    if (m_closed)
        return;
    m_postponed = snoozed;
    if (snoozed)
        allowAndClose(m_options.closeAnimate);
}

void AlertSession::cmdChiudi()
{
    if (!m_closed)
        allowAndClose(m_options.closeAnimate);
}

void AlertSession::closeByProgram(bool animated)
{
    if (!m_closed)
        allowAndClose(animated && m_options.closeAnimate);
}

void AlertSession::allowAndClose(bool animated)
{
    m_chiusuraConsentita = true;
    m_closed = true;
    m_mouseDentro = false;
    stopSound();
    m_changeTimerActive = false;
    m_changeTimer->stop();
    if (m_memo) {
        m_memo->field(MemoField::Sinistra) = QString::number(m_position.x());
        m_memo->field(MemoField::Alto) = QString::number(m_position.y());
        if (m_memo->window == this)
            m_memo->window = nullptr;
        const QString owner = m_memo->field(MemoField::Proprietario);
        // Moving the window of a public Memo of a shared database is no change of it.
        if (!m_options.sharing || isOwnMark(owner, m_options.marcaPostazione))
            m_saveFile = true;
        m_memo = nullptr;
    }
    m_host.alertClosed(*this, animated);
}

} // namespace vorteka
