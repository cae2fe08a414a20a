/*
 * Creates, shows and closes the desktop date and clock windows according to the settings. The two
 * click methods read their setting and bring the window into line with it, whether the change came
 * from outside or from the window itself. The remaining calls pass changes on to a window if it
 * exists and otherwise do nothing.
 */
#include "gui/desktop/DesktopAccessories.h"

#include "gui/desktop/TFormClock.h"
#include "gui/desktop/TFormDesktop.h"
#include "settings/settings_model.h"

namespace vorteka::gui {

DesktopAccessories::DesktopAccessories(SettingsModel &settings, const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_time(clock)
{}

// The windows are created without being given this object as parent, so any still open are deleted
// here.
DesktopAccessories::~DesktopAccessories()
{
    delete m_date;
    delete m_clock;
}

TFormDesktop *DesktopAccessories::dateWindow() const
{
    return m_date;
}

TFormClock *DesktopAccessories::clockWindow() const
{
    return m_clock;
}

void DesktopAccessories::cbFormDesktopClick()
{
    if (m_settings.valueForControl(ctl::cbFormDesktop).toBool()) {
        if (!m_date) {
            auto *w = new TFormDesktop(m_settings, m_time);
            w->setAttribute(Qt::WA_DeleteOnClose);
            // writeDesktopSettings is looked up when a position is stored, not now, so it may be
            // assigned after the window is created.
            w->onPositionStored = [this] {
                if (writeDesktopSettings)
                    writeDesktopSettings();
            };
            // The setting must be cleared first: the nested call then takes the closing branch,
            // where a setting still true would show the window again. Delete-on-close defers the
            // deletion to the event loop, so the window outlives its own signal.
            connect(w, &TFormDesktop::switchOffRequested, this, [this] {
                m_settings.setValueForControl(ctl::cbFormDesktop, false);
                cbFormDesktopClick();
                emit dateShownChanged(false);
            });
            m_date = w;
        }
        m_date->show();
        m_date->raise();
    } else if (m_date) {
        m_date->close();
        // Cleared at once, although the deletion comes later, so that switching on again builds a
        // new window instead of using the closing one.
        m_date = nullptr;
    }
}

void DesktopAccessories::cbFormClockClick()
{
    if (m_settings.valueForControl(ctl::cbFormClock).toBool()) {
        if (!m_clock) {
            auto *w = new TFormClock(m_settings, m_time);
            w->setAttribute(Qt::WA_DeleteOnClose);
            // Copied once at creation, so replacing lastTick later does not reach an open clock.
            // The tray hint below is instead fetched anew on every call.
            if (lastTick)
                w->lastTick = lastTick;
            w->trayHint = [this] { return trayHint ? trayHint() : QString(); };
            w->onPositionStored = [this] {
                if (writeDesktopSettings)
                    writeDesktopSettings();
            };
            connect(w, &TFormClock::hideRequested, this, [this] {
                m_settings.setValueForControl(ctl::cbFormClock, false);
                cbFormClockClick();
                emit clockShownChanged(false);
            });
            connect(w, &TFormClock::showMainRequested, this, &DesktopAccessories::showMainRequested);
            connect(w, &TFormClock::newMemoRequested, this, &DesktopAccessories::newMemoRequested);
            connect(w, &TFormClock::newPostItRequested, this, &DesktopAccessories::newPostItRequested);
            connect(w, &TFormClock::faceChosen, this, &DesktopAccessories::clockFaceChosen);
            // Placed before the first show, so the clock does not appear elsewhere and then jump.
            w->placeInWorkArea();
            m_clock = w;
        }
        m_clock->show();
        m_clock->raise();
    } else if (m_clock) {
        m_clock->close();
        m_clock = nullptr;
    }
}

void DesktopAccessories::ActAggiornaDatarioExecute()
{
    if (m_date)
        m_date->ActAggiornaDatarioExecute();
}

void DesktopAccessories::cmbClockFaceChange()
{
    if (m_clock)
        m_clock->cmbClockFaceChange();
}

void DesktopAccessories::clockColoursChanged()
{
    if (m_clock)
        m_clock->coloursChanged();
}

void DesktopAccessories::FormDeskTopAlphaChange()
{
    if (m_date)
        m_date->setAlpha(m_settings.valueForControl(ctl::FormDeskTopAlpha).toInt());
}

void DesktopAccessories::FormClockAlphaChange()
{
    if (m_clock)
        m_clock->setAlpha(m_settings.valueForControl(ctl::FormClockAlpha).toInt());
}

// Closes both windows without clearing their settings here, unlike a switch-off from the window
// itself, and emits neither of the shown-changed signals.
void DesktopAccessories::closeAll()
{
    if (m_date)
        m_date->close();
    if (m_clock)
        m_clock->close();
    m_date = nullptr;
    m_clock = nullptr;
}

} // namespace vorteka::gui
