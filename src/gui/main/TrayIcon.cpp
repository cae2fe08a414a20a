// The tray icon: its picture and tip from the controller's tray state, the blinking alert frames,
// the balloon, and the menu whose entries mirror the window's commands.
#include "gui/main/TrayIcon.h"

#include "controller/app_controller.h"
#include "gui/TrayPictures.h"
#include "util/product.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

namespace vorteka::gui {

namespace {

// A tray entry shows its command as it is now; it runs only while the tray answers the mouse.
void mirrorCommand(QAction *entry, const QAction *command, bool responsive)
{
    entry->setText(command->text());
    entry->setStatusTip(command->statusTip());
    entry->setCheckable(command->isCheckable());
    entry->setChecked(command->isChecked());
    entry->setVisible(command->isVisible());
    entry->setEnabled(responsive && command->isEnabled());
}

} // namespace

TrayIcon::TrayIcon(AppController &controller, QWidget &window)
    : QObject(&window)
    , m_c(controller)
{
    m_menu = new QMenu(&window);
    m_menu->setObjectName(QStringLiteral("AdvPopupMenuIcon"));
    // Filled by fillMenu; looked at again whenever the panel opens it.
    connect(m_menu, &QMenu::aboutToShow, this, &TrayIcon::syncEntries);
    // A tray that comes up after the program (a desktop still starting) is joined when it appears;
    // only platforms without any window system have none.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return;
    m_tray = new QSystemTrayIcon(TrayPictures::idleIcon(TrayPictures::MonitoraggioSpento), &window);
    m_tray->setObjectName(QStringLiteral("CoolTrayIcon1"));
    m_tray->setContextMenu(m_menu);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (!m_c.tray().responsive)
            return;
        if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
            emit openRequested();
    });
    connect(m_tray, &QSystemTrayIcon::messageClicked, this, &TrayIcon::messageClicked);
}

void TrayIcon::fillMenu(const QList<QAction *> &commands)
{
    // The entries are the tray's own copies of the window's commands: the panel draws this menu
    // outside the program's modal windows, so while the tray must not answer the mouse (start-up,
    // the exit question, the countdown, the editor, other modal windows) its entries are disabled
    // without touching the window's menus.
    m_menu->clear();
    m_entries.clear();
    for (QAction *command : commands) {
        if (!command) {
            m_menu->addSeparator();
            continue;
        }
        auto *entry = new QAction(m_menu);
        m_menu->addAction(entry);
        m_entries.append(std::make_pair(entry, QPointer<QAction>(command)));
        connect(entry, &QAction::triggered, this, [this, target = QPointer<QAction>(command)] {
            if (target && m_c.tray().responsive && target->isEnabled())
                target->trigger();
            syncEntries();
        });
        connect(command, &QAction::changed, entry,
                [entry, command, this] { mirrorCommand(entry, command, m_c.tray().responsive); });
        mirrorCommand(entry, command, m_c.tray().responsive);
    }
}

void TrayIcon::syncEntries()
{
    const bool responsive = m_c.tray().responsive;
    for (const auto &[entry, command] : std::as_const(m_entries)) {
        if (command)
            mirrorCommand(entry, command, responsive);
        else
            entry->setVisible(false);
    }
}

void TrayIcon::showState(const TrayState &state, bool blinking)
{
    m_picture = state.alertIcons ? -1 : state.icon;
    if (!m_tray)
        return;
    // Every change goes to the desktop's tray over the window system: send only what changed,
    // so the monitor's ticks cost the tray nothing.
    if (!blinking && m_shownIcon != m_picture) {
        m_tray->setIcon(state.alertIcons ? alertFrame(0) : TrayPictures::idleIcon(state.icon));
        m_shownIcon = m_picture;
    }
    const QString tip = state.tip.isEmpty() ? product::titoloProgramma() : state.tip;
    if (tip != m_tray->toolTip())
        m_tray->setToolTip(tip);
}

void TrayIcon::nextBlinkFrame()
{
    m_blinkFrame = (m_blinkFrame + 1) % TrayPictures::AlertFrameCount;
    if (m_tray)
        m_tray->setIcon(alertFrame(m_blinkFrame));
    m_shownIcon = NoIcon; // the next state shows its own picture again
}

const QIcon &TrayIcon::alertFrame(int frame)
{
    QIcon &icon = m_alertFrames.at(static_cast<std::size_t>(frame));
    if (icon.isNull())
        icon = TrayPictures::alertIcon(frame);
    return icon;
}

void TrayIcon::showMessage(const QString &title, const QString &text)
{
    if (m_tray)
        m_tray->showMessage(title, text, QSystemTrayIcon::Information, 10000);
}

void TrayIcon::setVisible(bool visible)
{
    if (m_tray)
        m_tray->setVisible(visible);
}

} // namespace vorteka::gui
