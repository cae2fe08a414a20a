/*
 * Opens the planner options dialog over a main planner that shows 9:00 to 17:00 in 15-minute
 * units, and drives its controls by object name. Edits appear in the dialog's own preview first;
 * the main planner, the settings model and the settings file follow on OK or on the defaults
 * button. Questions go to the scripted prompter, so an answer is queued before the click that
 * asks. The dialog is given its file path before those buttons are clicked, because both write to
 * it at once.
 */
#include "gui/calendar/PlannerSettings.h"
#include "gui/calendar/PlannerWidget.h"
#include "gui/calendar/TFormOpzioniPlanner.h"

#include "TestEnv.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "settings/settings_registry.h"
#include "util/prompt.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimeEdit>

using namespace vorteka;
using namespace vorteka::gui;

namespace {
struct PlannerOptionsTest : ::testing::Test
{
    PlannerOptionsTest()
    {
        PlannerDisplay d;
        d.unit = 15;
        // Hours are counted in units from midnight: with 15-minute units 9:00 is 9 * 4 = 36 and
        // 17:00 is 17 * 4 = 68.
        d.activeStart = 9 * 4;
        d.activeEnd = 17 * 4;
        // With the display range equal to the active range, the dialog opens with its
        // working-hours-only box ticked.
        d.displayStart = d.activeStart;
        d.displayEnd = d.activeEnd;
        d.scale = 80;
        main.setDisplay(d);
    }
    template<typename T>
    T *child(QDialog &dialog, const char *name)
    {
        T *w = dialog.findChild<T *>(QLatin1String(name));
        // ASSERT_NE needs a function returning void, so a missing widget is reported here by its
        // name and null is returned.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Each test builds its dialog as a local, so the dialog is destroyed before these three
    // objects it refers to.
    PlannerWidget main;
    SettingsModel settings;
    ScriptedPrompter prompter;
};
} // namespace

TEST_F(PlannerOptionsTest, OpensOnTheMainPlannerAndOkAppliesAndSaves)
{
    TFormOpzioniPlanner dialog(&main, settings, prompter);
    const QString file = vorteka::test::freshDir() + "/VortEKA.ini";
    dialog.setSettingsFile(file);
    EXPECT_EQ(child<QComboBox>(dialog, "LUComboUnita")->currentText(), "15");
    EXPECT_EQ(child<QTimeEdit>(dialog, "AdvSpinEditStart")->time(), QTime(9, 0));
    EXPECT_EQ(child<QTimeEdit>(dialog, "AdvSpinEditEnd")->time(), QTime(17, 0));
    EXPECT_TRUE(child<QCheckBox>(dialog, "cbVisualizzaSoloLavoro")->isChecked());
    EXPECT_EQ(child<QLabel>(dialog, "labScala")->text(), "Scala Visualizzazione (80%)");
    EXPECT_EQ(dialog.preview()->items().size(), 15); // as many samples as the unit

    // Live preview: a 30-minute unit keeps the hours; the scale and the working hours follow.
    child<QComboBox>(dialog, "LUComboUnita")->setCurrentText("30");
    // The slot numbers halve as the unit doubles: 36 becomes 18 and 68 becomes 34, still 9:00 and
    // 17:00.
    EXPECT_EQ(dialog.preview()->display().activeStart, 18);
    EXPECT_EQ(dialog.preview()->display().activeEnd, 34);
    child<QScrollBar>(dialog, "sbScala")->setValue(120);
    child<QTimeEdit>(dialog, "AdvSpinEditEnd")->setTime(QTime(19, 0));
    // 19:00 in half-hour units is 19 * 2 = 38.
    EXPECT_EQ(dialog.preview()->display().activeEnd, 38);
    EXPECT_EQ(dialog.preview()->display().displayEnd, 38); // only working hours shown
    EXPECT_EQ(main.display().unit, 15);                    // nothing reaches the main planner yet
    child<QCheckBox>(dialog, "cbVisualizzaSoloLavoro")->click();
    EXPECT_EQ(dialog.preview()->display().displayStart, 0);
    EXPECT_EQ(dialog.preview()->display().displayEnd, 49);

    child<QPushButton>(dialog, "btnOk")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(main.display().unit, 30);
    EXPECT_EQ(main.display().scale, 120);
    EXPECT_EQ(loadPlannerDisplay(settings), main.display());
    // ... and in the settings file at once.
    SettingsModel reread;
    // The second model starts without the edited values, so a match with the main planner shows
    // that they came from the file.
    ASSERT_TRUE(caricaPlanner(reread, file, prompter));
    EXPECT_EQ(loadPlannerDisplay(reread), main.display());
}

TEST_F(PlannerOptionsTest, ResetAsksFirstAndDefaultsRestoreEightToTwenty)
{
    TFormOpzioniPlanner dialog(&main, settings, prompter);
    const QString file = vorteka::test::freshDir() + "/VortEKA.ini";
    dialog.setSettingsFile(file);
    child<QScrollBar>(dialog, "sbScala")->setValue(150);
    prompter.queue(PromptAnswer::No);
    child<QPushButton>(dialog, "btnReimposta")->click();
    EXPECT_EQ(dialog.preview()->display().scale, 150);
    prompter.queue(PromptAnswer::Yes);
    child<QPushButton>(dialog, "btnReimposta")->click();
    // 80 is the scale the fixture gave the main planner, so Yes drops the edit to 150 that No had
    // kept.
    EXPECT_EQ(dialog.preview()->display().scale, 80);
    EXPECT_EQ(prompter.requests().at(0).text, "Si desidera reimpostare tutti i parametri ?");

    child<QPushButton>(dialog, "btnDefault")->click();
    // The defaults reach the main planner without a click on OK.
    EXPECT_EQ(main.display(), PlannerDisplay());
    EXPECT_EQ(child<QTimeEdit>(dialog, "AdvSpinEditStart")->time(), QTime(8, 0));
    EXPECT_EQ(child<QTimeEdit>(dialog, "AdvSpinEditEnd")->time(), QTime(20, 0));
    EXPECT_EQ(child<QComboBox>(dialog, "LUComboUnita")->currentText(), "30");
    // The stored defaults are the designed ones of the settings file.
    const SettingsModel designed;
    EXPECT_EQ(loadPlannerDisplay(settings), loadPlannerDisplay(designed));
    EXPECT_TRUE(vorteka::test::readFile(file).contains("PlannerDisplayScale=50")); // written at once

    child<QPushButton>(dialog, "btnAnnulla")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}
