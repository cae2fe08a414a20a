#pragma once

#include "controller/unshown_memos.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

namespace vorteka {

class AlertSession;
class ShutdownCountdown;
struct MemoRecord;

// Commands another program sends to the running main program over the command channel of the
// platform layer, which carries them as these numbers.
namespace ControlCommand {
inline constexpr quint32 Chiudi = 0x8193;
inline constexpr quint32 Mostra = 0x8195;
inline constexpr quint32 Nascondi = 0x8197;
inline constexpr quint32 ChiudiNoRestart = 0x819A;
} // namespace ControlCommand

// Built-in sounds.
inline constexpr int SuonoInformazioni = 1000; // about box
inline constexpr int SuonoRiserva = 1001;      // a Memo whose sound file is missing
inline constexpr int SuonoFestivita = 1002;    // holiday notice

enum class SoundMode {
    Async, // returns at once; plays along with the sounds still playing (several alerts at once)
    Sync,  // returns when the sound has ended (or after the service's time limit)
};

// Plays sounds; the rules of which sound to play (SuonaFile, SuonaRisorsa) live in the controller.
class SoundService
{
public:
    virtual ~SoundService() = default;
    // Nothing is played when the file cannot be (no audio output, unreadable file).
    virtual void playFile(const QString &path, SoundMode mode) = 0;
    // One of the built-in sounds; nothing for an unknown number.
    virtual void playResource(int number, SoundMode mode) = 0;
    virtual void stop() = 0;
};

// Starts a program with arguments, or opens a document: EseguiProgramma without its messages
// (the controller shows them, with errorText()). The command is split at the first separator into
// the file and its arguments; nothing ever passes through a shell.
class ProgramService
{
public:
    virtual ~ProgramService() = default;
    // False on failure, with the system's text for it in errorText().
    virtual bool run(const QString &command, const QString &separator) = 0;
    // The system's text for the last failure (may be empty).
    virtual QString errorText() const = 0;
};

// Powers the machine off: SpegniComputer without its message. False, with the reason, when refused.
class PowerService
{
public:
    virtual ~PowerService() = default;
    virtual bool powerOff(QString *reason) = 0;
};

class ScreenSaverService
{
public:
    virtual ~ScreenSaverService() = default;
    // FermaScreenSaver: ends a running screen saver (as user activity would). Nothing when none
    // runs or the desktop has no screen-saver service.
    virtual void FermaScreenSaver() = 0;
};

// The desktop auto-start entry (the controller's is "VortEKA", pointing to the starter).
class AutostartService
{
public:
    virtual ~AutostartService() = default;
    // ImpostaAvvioAutomatico. On: the entry starts `path` (empty: this program itself) at log-in.
    // Off: nothing of that name starts at log-in any more. Errors are silent for the callers; the
    // result says whether it worked.
    virtual bool ImpostaAvvioAutomatico(const QString &valueName, const QString &path, bool on) = 0;
};

// The desktop's notifications, raised beside alert windows when the options ask for them.
struct DesktopNotice
{
    QString summary;
    QString body;        // plain text
    QString actionLabel; // the one action offered: it brings the alert window to the front
};
class DesktopNotificationService
{
public:
    virtual ~DesktopNotificationService() = default;
    // Shows a notice; `activated` runs (on the event loop) each time the user picks its action.
    // Returns a handle for withdraw(), never 0.
    virtual quint64 notify(const DesktopNotice &notice, std::function<void()> activated) = 0;
    // Takes a notice away (its window closed); nothing when it is already gone.
    virtual void withdraw(quint64 handle) = 0;
    // Asks whether the desktop has a notification service; `answer` runs later with the result.
    virtual void probe(std::function<void(bool available)> answer) = 0;
};

// The windows of Memo, drawn by the GUI. Core decides what opens, closes and when.
class AlertPresenter
{
public:
    virtual ~AlertPresenter() = default;
    // Shows the alert window of a new session (without activating it) and calls session.shown()
    // as it appears. The window reads its texts and options from the session, calls its timers'
    // handlers and reports its position; it must drop the session when closeAlert() is called.
    virtual void openAlert(AlertSession &session) = 0;
    // The session has closed: the window goes away (with its closing animation when asked).
    virtual void closeAlert(AlertSession &session, bool animated) = 0;
    // The session is destroyed with the program's controller: nothing of it may open later.
    virtual void forgetAlert(AlertSession &) {}
    // Brings an open alert window to the front.
    virtual void raiseAlert(AlertSession &session) = 0;
    // Repaints an alert window and shows it without activation, size or move.
    virtual void redrawAlert(AlertSession &) {}
    // The plain message box used instead of alert windows; returns when it is dismissed.
    virtual void showMessageBox(const QString &text, const QString &caption) = 0;
    // Memo that fell due while every window the limit allows was open: one line each, listed in
    // one summary window (reused while it is open) so that none goes unseen.
    virtual void showUnshownMemos(UnshownMemos memos) = 0;

    // PostIT notes. With a Memo the note sets memo.window while it is open and tells the controller
    // (noteOpened/noteClosed, which count it among the windows on screen); without one it is the
    // sample note.
    virtual void showPostIt(MemoRecord *memo, const QString &text) = 0;
    virtual void raisePostIt(MemoRecord &memo) = 0;
    virtual void closePostIt(MemoRecord &memo, bool animated) = 0;
    virtual void redrawPostIt(MemoRecord &) {}

    // The modal countdown before a power-off: returns when the countdown window has closed.
    virtual void runShutdownCountdown(ShutdownCountdown &countdown) = 0;
};

} // namespace vorteka
