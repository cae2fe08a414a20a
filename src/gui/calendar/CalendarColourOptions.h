#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QPushButton;

namespace vorteka {
class SettingsModel;
}

namespace vorteka::gui {

// The calendar's colour options: six colour panels, the grid switch and "&Ripristina Predefiniti".
// Bound to the settings model; every change is written there and then `applied` runs (the
// calendar page's ApplicaColoriCalendario).
class CalendarColourOptions : public QWidget
{
    Q_OBJECT
public:
    CalendarColourOptions(SettingsModel &settings, QWidget *parent = nullptr);

    void setApplied(std::function<void()> applied) { m_applied = std::move(applied); }
    // Picks a colour (Windows value in and out, -1 for none); a colour dialog unless replaced.
    void setColourChooser(std::function<int(int)> chooser) { m_choose = std::move(chooser); }

    // Reads the controls back from the settings.
    void reload();
    void btnCalendarioRipristinaClick();

private:
    void paintPanel(QPushButton *panel);
    void apply();

    SettingsModel &m_settings;
    QList<QPushButton *> m_panels;
    QCheckBox *m_grid;
    std::function<void()> m_applied;
    std::function<int(int)> m_choose;
};

} // namespace vorteka::gui
