#pragma once

#include "gui/calendar/PlannerWidget.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimeEdit;

namespace vorteka {
class Prompter;
class SettingsModel;
} // namespace vorteka

namespace vorteka::gui {

// "Impostazioni Planner": scale, unit, working hours and colours of the main planner, tried on a
// preview planner with sample items; OK copies them to the main planner and saves them.
class TFormOpzioniPlanner : public QDialog
{
    Q_OBJECT
public:
    TFormOpzioniPlanner(PlannerWidget *mainPlanner, SettingsModel &settings, Prompter &prompter,
                        QWidget *parent = nullptr);

    void setHelp(std::function<void(const QString &)> help) { m_help = std::move(help); }
    // Picks a colour (current colour in, the choice or an invalid colour out); a dialog unless replaced.
    void setColourChooser(std::function<QColor(const QColor &)> chooser)
    {
        m_chooseColour = std::move(chooser);
    }

    PlannerWidget *preview() const { return m_preview; }
    // The settings file whose Planner section OK and the defaults write at once (none: not written).
    void setSettingsFile(const QString &path) { m_settingsFile = path; }

    // Copies the main planner's display into the preview and the controls.
    void loadFromMain();
    void sbScalaChange();
    void LUComboUnitaChange();
    void AdvSpinEditChange();
    void cbVisualizzaSoloLavoroClick();
    void cbPosizionaOrarioClick();
    void cbMostraMemoEsempioClick();
    void btnReimpostaClick();
    void btnDefaultClick();
    void btnOkClick();

private:
    int slotsPerHour() const;
    void chooseColour(QPushButton *button, QColor PlannerDisplay::*member);
    void paintSwatch(QPushButton *button, const QColor &colour);
    void applyWorkingHours();
    void writePlannerSection();

    PlannerWidget *m_main;
    SettingsModel &m_settings;
    Prompter &m_prompter;
    PlannerWidget *m_preview;
    QLabel *m_labScala;
    QScrollBar *m_scala;
    QComboBox *m_unita;
    QCheckBox *m_esempio, *m_intestazione, *m_soloLavoro, *m_posiziona;
    QTimeEdit *m_start, *m_end;
    QPushButton *m_riposo, *m_lavoro, *m_oraAttuale, *m_linee;
    QString m_settingsFile;
    bool m_loading = false;
    std::function<void(const QString &)> m_help;
    std::function<QColor(const QColor &)> m_chooseColour;
};

} // namespace vorteka::gui
