// What the window shows of the controller's timed work: the tray icon's blinking (the window's
// own animation), the balloon the controller asks for, and the synchronisation panel. The timers
// of the rules themselves run in the controller.
#include "gui/main/MainWindow.h"
#include "gui/main/TrayIcon.h"

#include "controller/app_controller.h"

#include <QAction>
#include <QTimer>

namespace vorteka::gui {

void MainWindow::createBlinkTimer()
{
    m_blinkTimer = new QTimer(this);
}

void MainWindow::connectTray()
{
    connect(&m_c, &AppController::balloonRequested, this, &MainWindow::showBalloon);
    connect(m_blinkTimer, &QTimer::timeout, m_trayIcon, &TrayIcon::nextBlinkFrame);
    connect(&m_c, &AppController::startupFinished, this, &MainWindow::afterStartup);
    connect(&m_c, &AppController::listLoadingChanged, this, &MainWindow::followListLoading);
    connect(&m_c, &AppController::sharedStateChanged, this, &MainWindow::syncTick);
}

bool MainWindow::followBlinking()
{
    const TrayState &t = m_c.tray();
    if (t.alertIcons && t.blinking) {
        if (!m_blinkTimer->isActive())
            m_blinkTimer->start(t.blinkIntervalMs > 0 ? t.blinkIntervalMs : 400);
    } else {
        m_blinkTimer->stop();
    }
    return m_blinkTimer->isActive();
}

void MainWindow::syncTick()
{
    // The waiting panel and "&Salva Impostazioni" follow the shared database's state.
    m_syncPanel->setVisible(m_c.syncPanelVisible());
    if (QAction *save = action(QStringLiteral("ActSalvaImpostazioni")))
        save->setEnabled(m_c.saveSettingsEnabled());
}

void MainWindow::showBalloon(const QString &title, const QString &text)
{
    if (!m_trayIcon->icon()) {
        // No tray to show it: the cycle goes on as if it had been seen.
        m_c.balloonGone();
        return;
    }
    m_trayIcon->showMessage(title, text);
    m_c.balloonShown();
}

void MainWindow::balloonEnded()
{
    // A click on the balloon ends it early; the controller ends it after its time.
    if (m_c.balloonUp())
        m_c.balloonGone();
}

} // namespace vorteka::gui
