#pragma once

#include "util/timer.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace vorteka {

struct MemoRecord;
class AlertSession;

// What an alert window's options are, read from the settings when the window is built.
struct AlertOptions
{
    int ripetiSound = 10;             // seRipetiSound: seconds between repetitions and before auto-close
    int maxRepeat = 1;                // seMaxRepeat: times the sound is played in all
    bool closeMemo = false;           // cbCloseMemo
    bool closeAnimate = true;         // cbCloseAnimate
    bool screenCenter = false;        // cbScreenCenter
    bool magneticEdges = true;        // cbBordiMagnetici
    int transparency = 180;           // TBTrasparenzaMemo: opacity while the mouse is away
    int titoloMemo = 0;               // cmbTitoloMemo: 0 kind name, 1 category
    bool protectedMode = false;       // ModalitaProtetta: only "C&hiudi" works
    bool sharing = false;             // cbNotifica: moving a public Memo's window is then no change
    int defaultBackColour = 0xFFFFFF; // PanBackColor
    QChar returnChar = QChar(176);    // line-break marker of messages
    QString marcaPostazione;          // this station's mark
};

// What the session asks of the program around it (the application controller).
class AlertHost
{
public:
    virtual ~AlertHost() = default;
    // SuonaFile, asynchronous.
    virtual void playAlertSound(const QString &file) = 0;
    // "&Cancella": asks, makes the window forget the Memo, deletes the Memo and saves. True when it
    // was deleted. The list may change while it asks (the record may then be gone on return).
    virtual bool deleteMemoFromAlert(MemoRecord &memo) = 0;
    // The Memo's state changed (disabled, turned into a PostIT): the next-Memo search runs again.
    virtual void memoChangedFromAlert() = 0;
    // "&Modifica": opens the editor on the Memo (protected mode refuses there).
    virtual void editMemoFromAlert(MemoRecord &memo) = 0;
    // "&Posponi": the Memo is shown again after `minutes`, once. True when that was arranged. The
    // list may change meanwhile (a reload closes the window).
    virtual bool snoozeFromAlert(MemoRecord &, int) { return false; }
    // The window has closed: the session's end (counters, shutdown request, pending save). The
    // session is destroyed by the host afterwards.
    virtual void alertClosed(AlertSession &session, bool animated) = 0;
    // Where the session's timers come from.
    virtual TimerFactory &timers() { return eventLoopTimers(); }
};

// The alert window of one Memo (or of a sample or holiday notice) without its drawing: what it
// shows, its sound repetition and auto-close, the shutdown mark, its commands and its close.
// Its timers start when the window is shown; the widget only draws what they change.
class AlertSession
{
public:
    AlertSession(AlertHost &host, const AlertOptions &options, MemoRecord *memo, const QString &text,
                 const QString &program, bool live, bool holiday, int cascadeIndex);

    MemoRecord *memo() const { return m_memo; }
    const QString &testoMemo() const { return m_testo; }
    int tipoMemo() const { return m_tipo; }
    int opzioniMemo() const { return m_opzioni; }
    bool allarme() const { return m_allarme; }
    bool chiusuraConsentita() const { return m_chiusuraConsentita; }
    bool saveFile() const { return m_saveFile; }
    const QString &fileSuono() const { return m_fileSuono; }
    bool isShutdown() const;

    // What the window shows.
    QString title() const { return m_title; }
    // "Eseguo :" and the program's file name; empty when there is no program.
    QString programLabel() const { return m_programLabel; }
    int backgroundColour() const { return m_background; }
    bool isHoliday() const { return m_tipo == 23; }
    // The popup menu (and sbOpzioni) exists only for a window with a Memo.
    bool hasPopupMenu() const { return m_hadMemo; }
    // Which popup commands work: in protected mode only "C&hiudi".
    bool commandsEnabled() const { return !m_options.protectedMode; }
    bool screenCentred() const { return m_options.screenCenter; }
    // The cascade place of a window placed by the program (before the saved place is applied).
    QPoint cascadePosition() const { return m_cascade; }

    // Showing: returns the place of a window with a Memo (fields 7 and 8, negative or unreadable
    // as 0), or the cascade place; plays the sound once and starts the session's timers.
    QPoint shown();
    // Whether the window goes back to a place of its own: a Memo's window that was moved before
    // (fields 7 and 8 not both 0) and is not centred. Otherwise the program finds it a place.
    bool hasSavedPlace() const;
    // The window's place whenever it moves, written back to the Memo on close.
    void setPosition(const QPoint &position) { m_position = position; }
    QPoint position() const { return m_position; }

    // Magnetic edges while the window moves: within 20 pixels of an edge of the desktop it sticks
    // to it. Unchanged when the option is off.
    QPoint snapToEdges(const QPoint &position, const QSize &window, const QSize &desktop) const;

    // Opacity: raised to 255 while the mouse is over the window, back to TBTrasparenzaMemo when it
    // leaves; a closing window no longer reacts.
    int opacity() const { return m_mouseDentro ? 255 : m_options.transparency; }
    void mouseEntered();
    void mouseLeft();
    bool mouseDentro() const { return m_mouseDentro; }

    // TimerSound: whether the repetition still runs (from showing on), interval and handler.
    bool soundTimerActive() const { return m_soundTimerActive; }
    int soundIntervalMs() const;
    int repeatCount() const { return m_repeatCount; }
    void TimerSoundTimer();
    // Opening the popup menu stops the repetition and the auto-close for good.
    void popupOpened() { stopSound(); }

    // TimerChange (1 s) blinks the shutdown mark of a shutdown Memo; `changed` runs at each blink.
    bool changeTimerActive() const { return m_changeTimerActive; }
    bool shutdownMarkVisible() const { return m_shutdownMarkVisible; }
    void TimerChangeTimer();
    void onMarkChanged(std::function<void()> changed) { m_markChanged = std::move(changed); }

    // A close asked by the window system (Alt+F4, the window manager): refused unless allowed.
    bool requestClose();
    // Commands of the popup menu and of the close icon.
    void cmdCancella();
    void cmdDisabilita();
    void cmdModifica();
    void cmdToPostIt();
    void cmdChiudi();
    // Shows the Memo again in `minutes` and closes the window.
    void cmdPosponi(int minutes);
    // The program closes the window (editing, deleting, closing all, leaving).
    void closeByProgram(bool animated);
    bool closed() const { return m_closed; }
    // Closed by "Posponi": what the window stood for (its shutdown too) comes again later.
    bool postponed() const { return m_postponed; }
    // The Memo was removed from the list while the window was open: forget it (nothing is
    // written back on close).
    void forgetMemo() { m_memo = nullptr; }

private:
    void allowAndClose(bool animated);
    void stopSound();

    AlertHost &m_host;
    AlertOptions m_options;
    MemoRecord *m_memo;
    bool m_hadMemo = false;
    QString m_testo;
    QString m_title;
    QString m_programLabel;
    QString m_fileSuono;
    int m_tipo = 0;
    int m_opzioni = 0;
    int m_background;
    bool m_allarme;
    bool m_chiusuraConsentita = false;
    bool m_saveFile = false;
    bool m_closed = false;
    bool m_postponed = false;
    bool m_mouseDentro = false;
    bool m_soundTimerActive = false;
    bool m_changeTimerActive = false;
    bool m_shutdownMarkVisible = false;
    int m_repeatCount = 0;
    QPoint m_cascade;
    QPoint m_position;
    std::function<void()> m_markChanged;
    std::unique_ptr<Timer> m_soundTimer;
    std::unique_ptr<Timer> m_changeTimer;
};

} // namespace vorteka
