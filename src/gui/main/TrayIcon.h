#pragma once

// The program's tray icon: its picture (idle or blinking alert frames), its tip, its menu of
// entries mirroring the window's commands, and its balloon messages.

#include "gui/TrayPictures.h"

#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <utility>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace vorteka {
class AppController;
struct TrayState;
} // namespace vorteka

namespace vorteka::gui {

class TrayIcon : public QObject
{
    Q_OBJECT
public:
    // The icon and its menu are children of `window`; there is no icon on platforms without any
    // window system.
    TrayIcon(AppController &controller, QWidget &window);

    QSystemTrayIcon *icon() const { return m_tray; }
    QMenu *menu() const { return m_menu; }
    // The picture shown now (its index in the idle list, -1 while alert frames blink).
    int picture() const { return m_picture; }

    // The menu's entries stand for `commands`, a null entry for a separator.
    void fillMenu(const QList<QAction *> &commands);
    // Every entry shows its command as it is now.
    void syncEntries();
    // Shows the controller's tray state; while `blinking` the frames are drawn by nextBlinkFrame.
    void showState(const TrayState &state, bool blinking);
    void nextBlinkFrame();
    void showMessage(const QString &title, const QString &text);
    void setVisible(bool visible);

signals:
    // The user asked for the main window (a click while the tray answers the mouse).
    void openRequested();
    void messageClicked();

private:
    const QIcon &alertFrame(int frame);

    AppController &m_c;
    QSystemTrayIcon *m_tray = nullptr;
    QMenu *m_menu = nullptr;
    // The menu's entries and the window's commands they stand for.
    QList<std::pair<QAction *, QPointer<QAction>>> m_entries;
    int m_blinkFrame = 0;
    // The blinking frames, drawn once: redrawn at every size for every frame, blinking cost more
    // than everything else the program does while alert windows wait.
    std::array<QIcon, TrayPictures::AlertFrameCount> m_alertFrames;
    int m_picture = -1;
    static constexpr int NoIcon = -2;
    int m_shownIcon = NoIcon; // the picture last given to the tray (-1: the first alert frame)
};

} // namespace vorteka::gui
