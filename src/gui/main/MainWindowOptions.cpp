// What a changed option does at once: the controller's handler of the control, and whichever
// part of the window shows or depends on it.
#include "gui/main/FileCommands.h"
#include "gui/main/MainWindow.h"
#include "gui/main/OptionEffects.h"

#include "controller/app_controller.h"
#include "gui/TaskbarHint.h"
#include "settings/settings_file.h"
#include "shared/shared_database.h"

namespace vorteka::gui {

// Runs for each change the binder reports, after createPages has connected it. The first chain
// picks at most one handler, while the tests after it are independent, so a single name can have
// several effects.
void MainWindow::optionChanged(const QString &name)
{
    // Read as a boolean for the check boxes; the numeric options that pass through here do not use
    // it.
    const bool value = m_c.settings().valueForControl(name).toBool();
    if (name == QLatin1String("cbAvviaAuto")) {
        m_c.cbAvviaAutoClick(value);
    } else if (name == QLatin1String("cbNotificaPopup")) {
        m_c.cbNotificaPopupClick(value);
    } else if (name == QLatin1String("cbIconCalendar")) {
        m_c.cbIconCalendarClick();
    } else if (name == QLatin1String("cbNascondiApplicazione")) {
        // A hidden window is left alone, as the taskbar hint concerns one that is showing.
        if (isVisible())
            setSkipTaskbar(this, hidesInTray());
    } else if (name == QLatin1String("cbNotifica")) {
        m_c.sharedDatabase().cbNotificaClick(value);
        m_files->updateControls();
    } else if (name == QLatin1String("cbNotificaErrori") || name == QLatin1String("seMonitorAttivoSec")) {
        m_c.sharedDatabase().cbNotificaMonitorAttivoClick();
    } else if (name == QLatin1String("cbNotificaSenzaVerificaData")) {
        m_c.sharedDatabase().cbNotificaSenzaVerificaDataClick();
    } else if (name == QLatin1String("cbCloseMemo") || name == QLatin1String("seRipetiSound")) {
        m_effects->checkCloseMemo();
    } else if (name == QLatin1String("cbOmbraMemo")) {
        // While the program is closing, the Memo windows are not closed and the list is not
        // filtered again from here.
        if (!m_closing) {
            m_c.commands().ChiudiFinestreMemo(MemoKind::TuttiIMemo, false);
            m_c.commands().AggiornaElencoFiltrato();
        }
    } else if (name == QLatin1String("cbIconeMenu")) {
        m_effects->applyMenuIcons();
    } else if (name == QLatin1String("cbTestiGrafici")) {
        m_effects->applyGraphicCaptions();
    } else if (name == QLatin1String("cbBackupAutomatico") ||
               name == QLatin1String("cbBackupAutomaticoGiornaliero")) {
        m_c.backupOptionsChanged();
        // Written at once, to the network settings file, without waiting for the general save.
        salvaImpostazioniRete(m_c.settings(), m_c.paths().network, m_prompter);
    }
    // Not part of the chain: PanBackColor sets the default colour and, as it begins with "Pan",
    // also refreshes the list's look below. The case counts, so panDeskTopColor does not match.
    if (name == QLatin1String("PanBackColor"))
        m_c.view().setDefaultColour(m_c.settings().valueForControl(name).toInt());
    if (name.startsWith(QLatin1String("cbShowGrid")) || name == QLatin1String("cbBarrePiatte") ||
        name.contains(QLatin1String("Griglia")) || name.startsWith(QLatin1String("Pan")))
        m_effects->applyListLook();
    // Passed on for every name; those that are not accessories match nothing there.
    accessoryOptionChanged(name);
    m_effects->applyPreviews();
}

} // namespace vorteka::gui
