/*
 * Checks that the option pages, the settings model and the rest of the program stay in step.
 * Controls are found by object name, and the same name is the key to their setting, so a test can
 * change one side and read the other. Further tests follow a setting to its effects: the saved
 * file, the preview and list colours, the window palette, the autostart entry and the restart
 * after a reset. Where an option asks a question, the answer is queued before the control is
 * touched, because the prompt runs inside that change.
 */
#include "main_window_fixture.h"

#include "gui/ColorButton.h"
#include "gui/OptionBinder.h"
#include "gui/OptionPages.h"
#include "memo/memo_list_model.h"
#include "settings/settings_registry.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

namespace vorteka::test {
namespace {

class OptionsTest : public MainWindowTest
{
protected:
    void SetUp() override { start(); }

    // Finds a control by object name and type. A wrong name or type records a failure and still
    // returns null, so a caller that must survive this checks the pointer itself.
    template<typename T>
    T *control(const char *name) const
    {
        auto *w = window->findChild<T *>(QLatin1String(name));
        // Not an ASSERT, because the fatal macros return without a value and this function has to
        // return one.
        EXPECT_TRUE(w) << name;
        return w;
    }
    // Reads the stored setting, not the control, so a test can tell whether a change really
    // arrived.
    QVariant model(const char *name) const { return ctrl->settings().valueForControl(QLatin1String(name)); }
};

// A change made in a control reaches the model by the control's object name, for every kind
// of control the pages hold.
TEST_F(OptionsTest, ControlsWriteTheirSettingByObjectName)
{
    struct Case
    {
        const char *name;
        // Each function casts the plain widget to the class it expects. The cast is unchecked, so
        // it must match the real class of the control with that name.
        std::function<void(QWidget *)> change;
        QVariant expected;
    };
    // The expected value is what the settings hold, which may differ from what is shown: choosing
    // "Sabbia" stores "Office XP", a font size is stored as the text "14", and the radio group
    // stores the position 0 of its first button. The cases that use click() toggle, so they expect
    // true because those options start off.
    const Case cases[] = {
        {"cbAudioOn", [](QWidget *w) { static_cast<QCheckBox *>(w)->setChecked(false); }, false},
        {"cbExitNoConfirm", [](QWidget *w) { static_cast<QCheckBox *>(w)->click(); }, true},
        {"csSecondi", [](QWidget *w) { static_cast<QSpinBox *>(w)->setValue(7); }, 7},
        {"csNotificaPopupMinuti", [](QWidget *w) { static_cast<QSpinBox *>(w)->setValue(1440); }, 1440},
        {"cbFontSize", [](QWidget *w) { static_cast<QComboBox *>(w)->setCurrentText(QStringLiteral("14")); },
         QStringLiteral("14")},
        {"cmbTitoloMemo", [](QWidget *w) { static_cast<QComboBox *>(w)->setCurrentIndex(1); }, 1},
        {"cmbInterfaccia",
         [](QWidget *w) { static_cast<QComboBox *>(w)->setCurrentText(QStringLiteral("Sabbia")); },
         QStringLiteral("Office XP")},
        {"sbItalic", [](QWidget *w) { static_cast<QToolButton *>(w)->click(); }, true},
        {"PanBackColor", [](QWidget *w) { static_cast<gui::ColorButton *>(w)->setColour(0x123456); },
         0x123456},
        {"TBTrasparenzaMemo", [](QWidget *w) { static_cast<QSlider *>(w)->setValue(100); }, 100},
        // Message boxes instead of the program's windows: their look can no longer be chosen.
        {"rdTipoFinestre", [](QWidget *w) { w->findChildren<QRadioButton *>().at(0)->setChecked(true); }, 0},
    };
    // The cases share one window and run in order. The radio group comes last because it disables
    // the controls for the look, which the cases before it still have to change.
    for (const Case &c : cases) {
        QWidget *w = control<QWidget>(c.name);
        ASSERT_TRUE(w);
        c.change(w);
        EXPECT_EQ(model(c.name), c.expected) << c.name;
    }
    // Depends on the last case above, which chose message boxes.
    EXPECT_FALSE(control<QWidget>("sbBold")->isEnabled());
}

TEST_F(OptionsTest, ModelChangesShowInTheControls)
{
    // The opposite direction: the model is written and the controls have to follow without any
    // further call.
    ctrl->settings().setValueForControl(QStringLiteral("cbAvviaAuto"), false);
    ctrl->settings().setValueForControl(QStringLiteral("seMaxRepeat"), 5);
    ctrl->settings().setValueForControl(QStringLiteral("cbFontNameIT"), QStringLiteral("DejaVu Serif"));
    EXPECT_FALSE(control<QCheckBox>("cbAvviaAuto")->isChecked());
    EXPECT_EQ(control<QSpinBox>("seMaxRepeat")->value(), 5);
    EXPECT_EQ(control<QComboBox>("cbFontNameIT")->currentText(), QStringLiteral("DejaVu Serif"));
    // Stored and shown names differ here too: the stored value selects the entry "Oliva".
    ctrl->settings().setValueForControl(QStringLiteral("cmbInterfaccia"),
                                        QStringLiteral("Office 2003 Olive"));
    EXPECT_EQ(control<QComboBox>("cmbInterfaccia")->currentText(), QStringLiteral("Oliva"));
}

TEST_F(OptionsTest, SpinBoxesKeepTheRangeOfTheirSetting)
{
    for (const char *name : {"csSecondi", "csRitardoAvvio", "csNotificaPopupMinuti", "seMonitorAttivoSec",
                             "csSalvataggioAutomaticoMinuti"}) {
        // The registry supplies the limits, so a range changed there has to reach the spin box
        // without an edit in this test.
        const SettingDef *def = findSettingByControl(QLatin1String(name));
        // Fatal, because def is dereferenced below and its limits mean something only when it has
        // a range.
        ASSERT_TRUE(def && def->hasRange()) << name;
        auto *spin = control<QSpinBox>(name);
        EXPECT_EQ(spin->minimum(), def->minimum) << name;
        EXPECT_EQ(spin->maximum(), def->maximum) << name;
    }
}

// Every check box of the option pages is a setting of the registry and carries its caption.
TEST_F(OptionsTest, EveryOptionCheckBoxIsABoundSettingWithACaption)
{
    const QList<QCheckBox *> boxes = window->pager()->findChildren<QCheckBox *>();
    // Guards the loop: with no boxes found it would check nothing and still pass.
    ASSERT_GT(boxes.size(), 30);
    for (QCheckBox *box : boxes) {
        EXPECT_TRUE(findSettingByControl(box->objectName())) << box->objectName().toStdString();
        EXPECT_TRUE(window->binder()->isBound(box->objectName())) << box->objectName().toStdString();
        EXPECT_FALSE(box->text().isEmpty()) << box->objectName().toStdString();
    }
    // text() keeps the ampersand that marks the Alt letter, so the expected captions contain it.
    EXPECT_EQ(control<QCheckBox>("cbNascondiApplicazione")->text(),
              QStringLiteral("&Nascondi dalla Barra Applicazioni"));
    EXPECT_EQ(control<QCheckBox>("cbAvviaAuto")->text(),
              QStringLiteral("A&vvia Automaticamente all'Accesso"));
}

TEST_F(OptionsTest, SaveSettingsWritesTheChangedOptionToTheFile)
{
    control<QCheckBox>("cbAudioOn")->setChecked(false);
    control<QSpinBox>("csSecondi")->setValue(12);
    // The changes above are in the model already; the file is expected to hold them once this
    // action has run.
    window->action(QStringLiteral("ActSalvaImpostazioni"))->trigger();
    QFile file(base() + QStringLiteral("VortEKA.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The file uses its own key names instead of the control names, and a switched-off option is
    // written as 0.
    EXPECT_TRUE(text.contains(QStringLiteral("AudioOn=0"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SamplingSec=12")));
    EXPECT_TRUE(text.contains(QStringLiteral("[Options]")));
    EXPECT_EQ(window->action(QStringLiteral("ActSalvaImpostazioni"))->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_S));
}

TEST_F(OptionsTest, AutomaticCloseWithoutARepeatTimeAsksForTenSeconds)
{
    // Creates the conflict under test: closing automatically makes no sense with a repeat time of
    // 0.
    control<QSpinBox>("seRipetiSound")->setValue(0);

    prompter.queue(PromptAnswer::Ok);
    control<QCheckBox>("cbCloseMemo")->setChecked(true);
    // Ok keeps the option and raises the time from 0 to 10, in the model and in the spin box
    // alike.
    EXPECT_EQ(model("seRipetiSound").toInt(), 10);
    EXPECT_EQ(control<QSpinBox>("seRipetiSound")->value(), 10);
    EXPECT_TRUE(model("cbCloseMemo").toBool());
    // One question so far: the program's own change of the time to 10 must not ask again.
    ASSERT_EQ(prompter.requests().size(), 1);
    EXPECT_TRUE(prompter.requests().first().text.startsWith(
        QStringLiteral("Per poter chiudere automaticamente la finestra del messaggio")));

    // Setting the time back to 0 asks again; Cancel unchecks the option.
    prompter.queue(PromptAnswer::Cancel);
    control<QSpinBox>("seRipetiSound")->setValue(0);
    EXPECT_FALSE(model("cbCloseMemo").toBool());
    EXPECT_FALSE(control<QCheckBox>("cbCloseMemo")->isChecked());
    // The count is cumulative, one for each conflict. Unticking the option after Cancel adds no
    // third question.
    EXPECT_EQ(prompter.requests().size(), 2);
}

TEST_F(OptionsTest, MemoPreviewFollowsFontButtonsAndColours)
{
    control<QToolButton>("sbBold")->setChecked(true);
    control<QToolButton>("sbItalic")->setChecked(true);
    // This text gives no size, and the preview is expected at 8 points.
    control<QComboBox>("cbFontSize")->setCurrentText(QStringLiteral("abc"));
    // The button takes the colour in the program's own number form, so the RGB value goes through
    // colorFromRgb; the preview then has to show pure green.
    control<gui::ColorButton>("PanBackColor")->setColour(colorFromRgb(0x00FF00));
    auto *preview = control<QLabel>("panAnteprima");
    EXPECT_TRUE(preview->font().bold());
    EXPECT_TRUE(preview->font().italic());
    EXPECT_EQ(preview->font().pointSize(), 8);
    EXPECT_EQ(preview->palette().color(QPalette::Window), QColor(0, 255, 0));
    // The list draws rows without a colour of their own in the new default colour.
    MemoRecord *memo = add(MemoKind::Singolo, clock.now().addDays(1), QStringLiteral("x"));
    // An empty colour field means that the row takes the default colour, which is the one set
    // above.
    memo->field(MemoField::Colore) = QString();
    rebuild();
    // Row 0 is the memo just added, as the fixture starts with an empty list.
    EXPECT_EQ(ctrl->view().index(0, 0).data(MemoListModel::ColourRole).toInt(), colorFromRgb(0x00FF00));
}

TEST_F(OptionsTest, CaptionsForScreenReadersFollowTheOption)
{
    auto *tutti = control<QToolButton>("btnTutti");
    auto *chooseSound = control<QAbstractButton>("btnScegliSound");
    // With the option on, picture buttons carry a caption as text; turning it off has to empty the
    // text again, so both directions are checked.
    control<QCheckBox>("cbTestiGrafici")->setChecked(true);
    EXPECT_EQ(tutti->text(), QStringLiteral("Visualizza tutti i Memo"));
    EXPECT_EQ(chooseSound->text(), QStringLiteral("Seleziona un File Audio WAV da disco"));
    control<QCheckBox>("cbTestiGrafici")->setChecked(false);
    EXPECT_TRUE(tutti->text().isEmpty());
    EXPECT_TRUE(chooseSound->text().isEmpty());
}

TEST_F(OptionsTest, StyleMenuAndComboAgree)
{
    auto *button = control<QToolButton>("AdvGlowMenuButtonInterfaccia");
    auto *combo = control<QComboBox>("cmbInterfaccia");
    // Stays null when no entry matches, and the assertion after the loop then stops the test
    // before the pointer is used.
    QAction *xp = nullptr;
    for (QAction *a : button->menu()->actions()) {
        // Shown names are plain words; the settings keep the values older files hold.
        EXPECT_FALSE(a->text().contains(QLatin1String("Office")) ||
                     a->text().contains(QLatin1String("Windows")))
            << a->text().toStdString();
        if (a->text() == QLatin1String("Avorio"))
            xp = a;
    }
    ASSERT_TRUE(xp);
    // From the menu to the rest: combo, button caption, check mark, stored value and palette all
    // have to follow the one trigger.
    xp->trigger();
    EXPECT_EQ(combo->currentText(), QStringLiteral("Avorio"));
    EXPECT_EQ(button->text(), QStringLiteral("Avorio"));
    EXPECT_TRUE(xp->isChecked());
    EXPECT_EQ(model("cmbInterfaccia").toString(), QStringLiteral("Windows XP"));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0xEC, 0xE9, 0xD8));
    // From the combo back to the menu button. "Cielo" is stored as "Office 2007 Luna", and the
    // window colour changes at once.
    combo->setCurrentText(QStringLiteral("Cielo"));
    EXPECT_EQ(model("cmbInterfaccia").toString(), QStringLiteral("Office 2007 Luna"));
    EXPECT_EQ(button->text(), QStringLiteral("Cielo"));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0xD5, 0xE4, 0xF2));
}

TEST_F(OptionsTest, FilePathsAreChosenOnlyWhileSharingIsOff)
{
    // Without a choice by the user the page shows the data file in the fixture's own folder.
    EXPECT_EQ(control<QLineEdit>("edDataFile")->text(), base() + QStringLiteral("Memo.dat"));
    EXPECT_TRUE(control<QWidget>("btnSelectDir")->isEnabled());
    // Sharing locks the paths of both the data file and the backup; switching it off has to
    // release them again.
    control<QCheckBox>("cbNotifica")->setChecked(true);
    for (const char *name : {"edDataFile", "btnSelectDir", "edBackupFile", "btnSelectDirBK"})
        EXPECT_FALSE(control<QWidget>(name)->isEnabled()) << name;
    control<QCheckBox>("cbNotifica")->setChecked(false);
    EXPECT_TRUE(control<QWidget>("btnSelectDirBK")->isEnabled());
}

TEST_F(OptionsTest, FontSizeCombosOfferTheSizesOfTheOptions)
{
    for (const char *name : {"cbFontSize", "cbFontSizeIT", "cmbGrigliaSize"}) {
        auto *combo = control<QComboBox>(name);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // Compares the order as well as the contents, so the three combos must list the sizes
        // exactly as fontSizes returns them.
        EXPECT_EQ(items, gui::OptionPages::fontSizes()) << name;
    }
    EXPECT_EQ(gui::OptionPages::fontSizes().first(), QStringLiteral("8"));
    EXPECT_EQ(gui::OptionPages::fontSizes().last(), QStringLiteral("72"));
}

} // namespace
} // namespace vorteka::test

namespace vorteka::test {
namespace {

TEST_F(OptionsTest, StartWithTheDesktopWritesAndRemovesTheAutostartEntry)
{
    // A check box signals only a real change, so it is cleared first; otherwise ticking it below
    // might do nothing.
    control<QCheckBox>("cbAvviaAuto")->setChecked(false);
    EXPECT_FALSE(autostart.isAutostartEnabled(QStringLiteral("VortEKA")));
    control<QCheckBox>("cbAvviaAuto")->setChecked(true);
    // The fake platform keeps the entries in a map, so no real desktop session is touched.
    ASSERT_TRUE(autostart.userEntries.contains(QStringLiteral("VortEKA")));
    // The entry starts the starter, never the main program itself.
    EXPECT_TRUE(
        autostart.userEntries.value(QStringLiteral("VortEKA")).endsWith(QStringLiteral("vorteka-start")));

    // "Termina Vorteka NoRestart" from the control utility unticks the option and removes the entry.
    ctrl->handleCommand(ControlCommand::ChiudiNoRestart);
    EXPECT_FALSE(autostart.isAutostartEnabled(QStringLiteral("VortEKA")));
    EXPECT_FALSE(control<QCheckBox>("cbAvviaAuto")->isChecked());
}

TEST_F(OptionsTest, ResetToDefaultsDeletesTheSettingsAndRestartsTheProgram)
{
    // Saves first so that the file exists; without it the later check for its removal would prove
    // nothing.
    window->action(QStringLiteral("ActSalvaImpostazioni"))->trigger();
    const QString settingsFile = base() + QStringLiteral("VortEKA.ini");
    ASSERT_TRUE(QFile::exists(settingsFile));

    prompter.queue(PromptAnswer::No);
    window->action(QStringLiteral("ActReimpostaTutto"))->trigger();
    EXPECT_TRUE(QFile::exists(settingsFile));
    // An empty value means that no restart has been asked for, so a refused reset leaves both the
    // file and the running program alone.
    EXPECT_TRUE(window->restartProgram().isEmpty());

    prompter.queue(PromptAnswer::Yes);
    window->action(QStringLiteral("ActReimpostaTutto"))->trigger();
    // Lets events still queued by the action run before the results are read.
    settle();
    EXPECT_FALSE(QFile::exists(settingsFile));
    EXPECT_FALSE(window->restartProgram().isEmpty());
    // The reset also sets the exit code, which is read here while the controller still exists.
    EXPECT_EQ(ctrl->exitCode(), 1);
    // Leaving does not write the settings back.
    EXPECT_FALSE(QFile::exists(settingsFile));
}

} // namespace
} // namespace vorteka::test

namespace vorteka::test {
namespace {

// "&Test Condivisione di Rete" tries the folder of the data file shown on the page; the address
// beside it is the station's mark for private Memo.
TEST_F(MainWindowTest, NetworkTestTriesTheShownDataFolderAndTheAddressIsTheStationMark)
{
    start();
    // A folder other than the fixture's own, so finding it in the question proves that the path
    // came from the page and not from the loaded data file.
    const QString folder = freshDir(QStringLiteral("shared"));
    window->findChild<QLineEdit *>(QStringLiteral("edDataFile"))
        ->setText(folder + QStringLiteral("/Memo.dat"));
    auto *test = window->findChild<QPushButton *>(QStringLiteral("btnTestRete"));
    ASSERT_TRUE(test);
    EXPECT_EQ(test->text(), QStringLiteral("&Test Condivisione di Rete"));
    // Drops whatever start-up may have asked, so the count below covers this click alone.
    prompter.clear();
    prompter.queue(PromptAnswer::Yes);
    test->click();
    // One question, answered with Yes, and then the message of success.
    ASSERT_EQ(prompter.requests().size(), 2);
    EXPECT_TRUE(prompter.requests().first().text.contains(folder));
    EXPECT_TRUE(prompter.requests().last().text.startsWith(QStringLiteral("Complimenti!")));
    // The button has to be usable again once the test is over.
    EXPECT_TRUE(test->isEnabled());

    auto *address = window->findChild<QToolButton *>(QStringLiteral("stIPLocale"));
    ASSERT_TRUE(address);
    // The address given to the controller by start in the fixture.
    EXPECT_EQ(address->text(), QStringLiteral("192.168.1.10"));
    EXPECT_EQ(address->toolTip(), QStringLiteral("Indirizzo IP Locale, cliccare qui per aggiornare"));
}

} // namespace
} // namespace vorteka::test
