// What a Memo or the user makes the computer do: sounds, programs (only trusted ones run
// unasked), the shutdown and its countdown, and the favourite sounds and programs.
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

void AppController::SuonaFile(const QString &name, SoundMode mode)
{
    if (!m_settings.valueForControl(ctl::cbAudioOn).toBool())
        return;
    if (name == QLatin1String("0")) {
        m_s.sound.stop();
        return;
    }
    if (!name.isEmpty() && QFileInfo(name).isFile()) {
        m_s.sound.playFile(name, mode);
        return;
    }
    if (m_settings.valueForControl(ctl::cbUseInternalAudio).toBool())
        SuonaRisorsa(SuonoRiserva, SoundMode::Async);
}

void AppController::SuonaRisorsa(int number, SoundMode mode)
{
    if (!m_settings.valueForControl(ctl::cbAudioOn).toBool())
        return;
    if (number == 0)
        m_s.sound.stop();
    else
        m_s.sound.playResource(number, mode);
}

bool AppController::EseguiProgramma(const QString &command, bool showErrors, const QString &separator)
{
    if (m_s.programs.run(command, separator))
        return true;
    if (showErrors) {
        const QString reason = m_s.programs.errorText();
        if (!reason.isEmpty())
            m_s.prompter.inform(reason, m_setup.programPath);
        m_s.prompter.warn(ControllerTexts::verificareFile(command), m_setup.programPath);
    }
    return false;
}

bool AppController::SpegniComputer()
{
    QString reason;
    if (m_s.power.powerOff(&reason))
        return true;
    m_s.prompter.error(ControllerTexts::spegnimentoImpossibile(), m_setup.programPath);
    return false;
}

void AppController::runMemoProgram(const MemoRecord *memo, const QString &commandLine,
                                   const QString &memoText)
{
    // Trust covers the whole Memo as it was approved: the same command in a Memo another station
    // wrote, or at a moment or step the user never approved, asks.
    if (memo && m_approved.approves(*memo, ApprovedAction::Program)) {
        EseguiProgramma(commandLine, false, QStringLiteral("|"));
        return;
    }
    // Asked once the firing is over, so that a question left open holds up no other Memo; the
    // alert is shown meanwhile. Without an answer nothing runs. The Memo is taken as it fired:
    // "always" approves that Memo, whatever a reload does to the record meanwhile.
    PendingCommand pending{commandLine, memoText, QString(), QStringList()};
    if (memo) {
        pending.entry = ApprovedCommands::entryOf(*memo, ApprovedAction::Program);
        pending.changes = m_approved.changesFor(*memo, ApprovedAction::Program);
    }
    m_pendingCommands.append(std::move(pending));
    if (m_pendingCommands.size() == 1)
        QMetaObject::invokeMethod(this, &AppController::askPendingCommands, Qt::QueuedConnection);
}

void AppController::askPendingCommands()
{
    if (m_askingCommands)
        return;
    const QScopedValueRollback<bool> asking(m_askingCommands, true);
    while (!m_pendingCommands.isEmpty()) {
        const PendingCommand pending = m_pendingCommands.takeFirst();
        if (m_closed)
            continue;
        if (confirmUntrusted(ControllerTexts::comandoNonConsentito(pending.commandLine, pending.memoText),
                             pending.changes, pending.entry, false))
            EseguiProgramma(pending.commandLine, true, QStringLiteral("|"));
    }
}

bool AppController::confirmUntrusted(const QString &text, const QStringList &changes, const QString &entry,
                                     bool shutdown)
{
    PromptRequest request;
    request.text =
        changes.isEmpty() ? text : ControllerTexts::consensoCambiato(changes) + QStringLiteral("\n\n") + text;
    request.icon = PromptIcon::Warning;
    request.buttons = PromptButtons::YesNoCancel;
    request.buttonTexts = {
        shutdown ? QCoreApplication::translate("AppController", "&Spegni")
                 : QCoreApplication::translate("AppController", "&Esegui"),
        shutdown ? QCoreApplication::translate("AppController", "Consenti &sempre questo spegnimento")
                 : QCoreApplication::translate("AppController", "Consenti &sempre questo comando"),
        shutdown ? QCoreApplication::translate("AppController", "&Non spegnere")
                 : QCoreApplication::translate("AppController", "&Non eseguire")};
    request.defaultButton = 2;
    switch (m_s.prompter.ask(request)) {
    case PromptAnswer::Yes:
        return true;
    case PromptAnswer::No: // "always"
        if (!entry.isEmpty() && !m_approved.add(entry))
            qWarning().noquote() << QStringLiteral("vorteka: cannot write ") + m_approved.path();
        return true;
    default:
        return false;
    }
}

void AppController::approveMemoActions(const MemoRecord &memo)
{
    const QStringList entries = ApprovedCommands::entriesOf(memo);
    if (!entries.isEmpty() && !m_approved.addAll(entries))
        qWarning().noquote() << QStringLiteral("vorteka: cannot write ") + m_approved.path();
}

void AppController::approveEditedMemo(const MemoRecord &before, const MemoRecord &after)
{
    // Confirming a Memo is no answer to a question nobody asked: only what the user typed or
    // chose here (a new command, the shutdown turned on) is trusted, and what was trusted before
    // the change stays so. Any other program or shutdown asks at its minute.
    QStringList entries;
    const QString &program = after.field(MemoField::Programma);
    if (!program.trimmed().isEmpty() && (program != before.field(MemoField::Programma) ||
                                         m_approved.approves(before, ApprovedAction::Program)))
        entries.append(ApprovedCommands::entryOf(after, ApprovedAction::Program));
    if ((after.options() & MemoOption::ShutDown) != 0 &&
        ((before.options() & MemoOption::ShutDown) == 0 ||
         m_approved.approves(before, ApprovedAction::Shutdown)))
        entries.append(ApprovedCommands::entryOf(after, ApprovedAction::Shutdown));
    if (!entries.isEmpty() && !m_approved.addAll(entries))
        qWarning().noquote() << QStringLiteral("vorteka: cannot write ") + m_approved.path();
}

void AppController::richiestaSpegnimento()
{
    // Shutdown Memo closing together give one countdown: a request during it joins it.
    if (m_countdownRunning)
        return;
    const QScopedValueRollback<bool> running(m_countdownRunning, true);
    const int timeout = m_settings.number(QStringLiteral("ShutDownTimeOut"));
    if (timeout <= 0) {
        if (SpegniComputer())
            m_uscitaForzata = true;
        return;
    }
    m_tray.responsive = false;
    emit trayChanged();
    ShutdownCountdown countdown(timeout, m_session.modalitaProtetta, m_s.timers);
    m_s.presenter.runShutdownCountdown(countdown);
    // The answer lives in the countdown: a cancelled one leaves the program as it was.
    if (countdown.shutDown() && SpegniComputer()) {
        m_uscitaForzata = true;
        m_richiestaUscita = true;
        requestClose();
    }
    m_tray.responsive = true;
    emit trayChanged();
}

bool AppController::addFavouriteSound(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    m_favourites.sounds.append(path);
    return true;
}

bool AppController::addFavouriteProgram(const QString &command)
{
    if (!QFileInfo(command).isFile()) {
        PromptRequest request;
        request.text = ControllerTexts::programmaMancante(command);
        request.icon = PromptIcon::Warning;
        request.buttons = PromptButtons::OkCancel;
        if (m_s.prompter.ask(request) != PromptAnswer::Ok)
            return false;
    }
    m_favourites.programs.append(command);
    return true;
}

bool AppController::playFavouriteSound(const QString &path)
{
    const QString full = QFileInfo(path).absoluteFilePath();
    if (!QFileInfo(full).isFile()) {
        m_s.prompter.error(ControllerTexts::fileAudioMancante(full));
        return false;
    }
    SuonaFile(full, SoundMode::Async);
    return true;
}

bool AppController::runFavouriteProgram(const QString &command)
{
    if (command.isEmpty())
        return false;
    if (EseguiProgramma(command, true, QStringLiteral("|")))
        return true;
    m_s.prompter.warn(ControllerTexts::erroreEsecuzione(command));
    return false;
}

} // namespace vorteka
