#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace vorteka {
class Clock;
class SettingsModel;
} // namespace vorteka

namespace vorteka::gui {

class TFormClock;
class TFormDesktop;

// The main window's hold on the two desktop accessories: opens and closes them with their
// options and applies option changes to the open ones.
class DesktopAccessories : public QObject
{
    Q_OBJECT
public:
    DesktopAccessories(SettingsModel &settings, const Clock &clock, QObject *parent = nullptr);
    ~DesktopAccessories() override;

    // cbFormDesktopClick / cbFormClockClick with the state of their check box.
    void cbFormDesktopClick();
    void cbFormClockClick();
    // ActAggiornaDatarioExecute / cmbClockFaceChange on the open window.
    void ActAggiornaDatarioExecute();
    void cmbClockFaceChange();
    void clockColoursChanged();
    void FormDeskTopAlphaChange();
    void FormClockAlphaChange();
    // Closing the main window closes both.
    void closeAll();

    TFormDesktop *dateWindow() const;
    TFormClock *clockWindow() const;

    // ScriviFinestreDesktop.
    std::function<void()> writeDesktopSettings;
    std::function<QDateTime()> lastTick;
    std::function<QString()> trayHint;

signals:
    // The state of cbFormDesktop / cbFormClock changed from an accessory (double click, menu).
    void dateShownChanged(bool shown);
    void clockShownChanged(bool shown);
    void showMainRequested();
    void newMemoRequested();
    void newPostItRequested();
    void clockFaceChosen(int face);

private:
    SettingsModel &m_settings;
    const Clock &m_time;
    QPointer<TFormDesktop> m_date;
    QPointer<TFormClock> m_clock;
};

} // namespace vorteka::gui
