#pragma once

#include <QString>

namespace vorteka {

// The countdown before a power-off (the window "TFormShutdown" without its drawing). The window
// calls tick() every second and the buttons' handlers; when finished() it closes, and
// shutDown() is the answer.
class ShutdownCountdown
{
public:
    ShutdownCountdown(int timeoutSeconds, bool protectedMode);

    static QString message();                              // Label1
    int maximum() const { return m_timeout; }              // ProgressBar's range is 0..maximum
    int progress() const { return m_progress; }            // ProgressBar's position
    int secondsShown() const { return m_shown; }           // panSecs
    bool cancelEnabled() const { return m_cancelEnabled; } // btnAnnulla
    bool finished() const { return m_finished; }
    bool shutDown() const { return m_shutDown; }

    // TimerCount.
    void tick();
    // btnAnnulla: refused in protected mode.
    void annulla();
    // btnSpegni.
    void spegniAdesso();
    // Closed any other way: no shutdown.
    void closedOtherwise();

private:
    int m_timeout;
    int m_counter;
    int m_progress = 0;
    int m_shown;
    bool m_cancelEnabled;
    bool m_finished = false;
    bool m_shutDown = false;
};

} // namespace vorteka
