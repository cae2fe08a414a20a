// The main window's timers. Each mirrors one of the controller's timer flags: the window starts
// and stops it as the controller's state says and forwards its ticks to the controller. The
// balloon's timer and the tray's blinking are here too.
#include "gui/main/MainWindow.h"
#include "gui/main/TrayIcon.h"

#include "controller/app_controller.h"
#include "shared/shared_database.h"

#include <QAction>
#include <QTimer>

namespace vorteka::gui {

// Creates the window's timers, wires them to the controller and starts or stops them as its state
// changes. connectTimers needs the objects built here, so creation comes first. Ticks flow from
// the timers into the controller, while the controller's signals flow back to set the refresh
// timer, show the balloon and run syncTick. syncTick reads the controller's state anew at each
// call, so it keeps no copy of it. The refresh, blink and monitor timers get no interval here
// because each receives one when it is started.
void MainWindow::createTimers()
{
    m_refreshTimer = new QTimer(this);
    m_popupTimer = new QTimer(this);
    m_popupTimer->setInterval(1000);
    m_blinkTimer = new QTimer(this);
    m_starterTimer = new QTimer(this);
    m_starterTimer->setSingleShot(true);
    m_starterTimer->setInterval(1000);
    m_syncTimer = new QTimer(this);
    m_syncTimer->setInterval(500);
    m_monitorTimer = new QTimer(this);
    m_autoSaveTimer = new QTimer(this);
    m_autoSaveTimer->setInterval(60000);
    m_balloonTimer = new QTimer(this);
    m_balloonTimer->setSingleShot(true);
    m_balloonTimer->setInterval(10000);
}

void MainWindow::connectTimers()
{
    // A zero interval would make QTimer fire on every pass of the event loop, so anything not
    // above 0 stops the timer. A new positive value restarts it with that period.
    connect(&m_c, &AppController::refreshTimerChanged, this, [this](bool active, int ms) {
        if (active && ms > 0)
            m_refreshTimer->start(ms);
        else
            m_refreshTimer->stop();
    });
    // The tick comes first, so that the status is updated after the controller has done its work.
    connect(m_refreshTimer, &QTimer::timeout, this, [this] {
        m_c.tick();
        updateStatus();
    });
    connect(&m_c, &AppController::balloonRequested, this, &MainWindow::showBalloon);
    connect(m_popupTimer, &QTimer::timeout, this, [this] { m_c.TimerPopupTimer(); });
    connect(m_blinkTimer, &QTimer::timeout, m_trayIcon, &TrayIcon::nextBlinkFrame);
    // The timer is single shot, so this pair runs once for each start, with the controller's step
    // ahead of the window's.
    connect(m_starterTimer, &QTimer::timeout, this, [this] {
        m_c.TimerStarterTimer();
        afterStartup();
    });
    connect(m_syncTimer, &QTimer::timeout, this, [this] { m_c.sharedDatabase().TimerSyncTimer(); });
    connect(m_monitorTimer, &QTimer::timeout, this,
            [this] { m_c.sharedDatabase().TimerMonitorTriggerTimer(); });
    connect(&m_c, &AppController::sharedStateChanged, this, &MainWindow::syncTick);
    connect(m_autoSaveTimer, &QTimer::timeout, this, [this] { m_c.TimerAutoSaveTimer(); });
    connect(m_balloonTimer, &QTimer::timeout, this, &MainWindow::balloonEnded);
}

void MainWindow::startStartupTimers()
{
    m_popupTimer->start();
    m_starterTimer->start();
}

void MainWindow::stopTimersOnClose()
{
    m_refreshTimer->stop();
    m_starterTimer->stop();
    m_autoSaveTimer->stop();
    m_syncTimer->stop();
    m_monitorTimer->stop();
    m_blinkTimer->stop();
}

// Returns whether the timer was running, and the caller hands that value to resumeRefresh so that
// a pause never starts a timer that was already stopped.
bool MainWindow::pauseRefresh()
{
    const bool wasRunning = m_refreshTimer->isActive();
    m_refreshTimer->stop();
    return wasRunning;
}

void MainWindow::resumeRefresh(bool wasRunning)
{
    // start() without an argument keeps the last interval: a timer started with 5000 and then
    // paused resumes with a full 5000 ms.
    if (wasRunning)
        m_refreshTimer->start();
}

bool MainWindow::followBlinking()
{
    const TrayState &t = m_c.tray();
    if (t.alertIcons && t.blinking) {
        // A running timer is left alone, since start() would begin the wait again and frequent
        // calls could hold back the next frame. An interval of 0 or less becomes 400 ms.
        if (!m_blinkTimer->isActive())
            m_blinkTimer->start(t.blinkIntervalMs > 0 ? t.blinkIntervalMs : 400);
    } else {
        m_blinkTimer->stop();
    }
    return m_blinkTimer->isActive();
}

void MainWindow::syncTick()
{
    // The shared database's timers and waiting panel follow the controller's state.
    m_syncPanel->setVisible(m_c.syncPanelVisible());
    if (m_c.syncTimerActive()) {
        if (!m_syncTimer->isActive())
            m_syncTimer->start();
    } else {
        m_syncTimer->stop();
    }
    updateSharingTimers();
    if (QAction *save = action(QStringLiteral("ActSalvaImpostazioni")))
        save->setEnabled(m_c.saveSettingsEnabled());
}

void MainWindow::updateSharingTimers()
{
    if (m_c.monitorTriggerActive() && m_c.monitorTriggerIntervalMs() > 0) {
        // The interval is compared as well: running at 2000 with 5000 now wanted restarts the
        // timer, while 5000 against 5000 lets the current wait go on.
        if (!m_monitorTimer->isActive() || m_monitorTimer->interval() != m_c.monitorTriggerIntervalMs())
            m_monitorTimer->start(m_c.monitorTriggerIntervalMs());
    } else {
        m_monitorTimer->stop();
    }
    if (m_c.autoSaveTimerActive()) {
        if (!m_autoSaveTimer->isActive())
            m_autoSaveTimer->start();
    } else {
        m_autoSaveTimer->stop();
    }
}

void MainWindow::showBalloon(const QString &title, const QString &text)
{
    if (!m_trayIcon->icon()) {
        // No tray to show it: the cycle goes on as if it had been seen.
        m_c.balloonGone();
        return;
    }
    m_balloonUp = true;
    m_trayIcon->showMessage(title, text);
    m_c.balloonShown();
    // Starting again while a balloon is up gives the newer one its full 10 seconds.
    m_balloonTimer->start();
}

void MainWindow::balloonEnded()
{
    // The flag lets one balloon be reported gone only once, however often this is called; a call
    // with no balloon up does nothing.
    if (!m_balloonUp)
        return;
    m_balloonUp = false;
    m_balloonTimer->stop();
    m_c.balloonGone();
}

} // namespace vorteka::gui
