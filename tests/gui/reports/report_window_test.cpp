/*
 * Exercises the report window against an in-memory settings model, a memo list and scripted
 * answers. Choices travel from the settings into the widgets when a window is built, and back into
 * the settings when it closes or a colour changes; generate() turns them into an HTML file.
 * Widgets are looked up by object name, so renaming one in the form breaks these tests. Answers to
 * questions have to be queued before the call that asks them.
 */
#include "gui/ColorButton.h"
#include "gui/reports/TFormTabulato.h"

#include "TestEnv.h"
#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "settings/settings_model.h"
#include "settings/settings_registry.h"
#include "util/locale_formats.h"
#include "util/prompt.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

using namespace vorteka;
using namespace vorteka::gui;

namespace {

// Section names for the settings calls below. Mind the argument order: setValue() and
// designedValue() take the section first, while number() and text() take the key first.
const QString H = QLatin1String(section::HtmlPrefs);
const QString C = QLatin1String(section::ColorTable);

// Owns everything a window points to, so it is declared before the window. Two windows built from
// one fixture share its settings, which is how saved choices are seen to come back.
struct Fixture
{
    SettingsModel settings;
    MemoList list;
    ScriptedPrompter prompter;
    QStringList opened;

    // Each call makes a new program folder, so a second window finds no files of the first and can
    // take over its choices through the settings alone.
    TFormTabulato::Inputs inputs()
    {
        TFormTabulato::Inputs in;
        in.settings = &settings;
        in.list = &list;
        in.context.now = makeMoment(QDate(2026, 3, 5), QTime(9, 0));
        in.context.formats = LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
        in.context.prompter = &prompter;
        in.context.mainCaption = QStringLiteral("Vorteka");
        in.context.open = [this](const QString &p) { opened << p; };
        in.categories = {QStringLiteral("Memo"), QStringLiteral("Lavoro")};
        in.currentCategory = QStringLiteral("Lavoro");
        in.programFolder = test::freshDir() + QLatin1Char('/');
        in.showColoursTip = [] {};
        return in;
    }
};

// Reports a missing widget by name. EXPECT_NE is used because the fatal ASSERT macros work only in
// functions returning void.
template<typename T>
T *child(QWidget &w, const char *name)
{
    auto *c = w.findChild<T *>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

TEST(ReportWindow, OpensWithDefaultsAndSavesTheChoicesOnClose)
{
    Fixture f;
    f.settings.setValue(H, QStringLiteral("HTMLTypeToPrint"), 40); // outside 0..22: all kinds
    {
        // The inner scope destroys this window before the next one is built, so the values checked
        // afterwards cannot come from live widgets.
        TFormTabulato window(f.inputs());
        EXPECT_TRUE(window.windowTitle().endsWith(QLatin1String(" - Generazione Tabulato")));
        EXPECT_EQ(child<QComboBox>(window, "ComboTipo")->currentData().toInt(), MemoKind::TuttiIMemo);
        EXPECT_TRUE(child<QLineEdit>(window, "edFileName")->text().endsWith(QLatin1String("/tabulato.htm")));
        EXPECT_EQ(child<QComboBox>(window, "cmbFiltroCategoria")->currentText(), QStringLiteral("Lavoro"));
        // The start date comes from context.now, fixed at 5 March 2026, and not from the system
        // date.
        EXPECT_EQ(child<QDateEdit>(window, "dtpDataInizio")->date(), QDate(2026, 3, 5));
        // Period, text and category are enabled only with their "no filter" box off.
        auto *whole = child<QCheckBox>(window, "cbElencoIntero");
        EXPECT_FALSE(child<QDateEdit>(window, "dtpDataFine")->isEnabled());
        whole->setChecked(false);
        EXPECT_TRUE(child<QDateEdit>(window, "dtpDataFine")->isEnabled());
        EXPECT_FALSE(child<QLineEdit>(window, "edFiltro")->isEnabled());
        child<QCheckBox>(window, "cbFiltro")->setChecked(false);
        EXPECT_TRUE(child<QLineEdit>(window, "edFiltro")->isEnabled());
        // Nothing has been generated yet, so there is no report to show; the button is enabled
        // after generate().
        EXPECT_FALSE(child<QPushButton>(window, "sbShow")->isEnabled());

        child<QDateEdit>(window, "dtpDataInizio")->setDate(QDate(2026, 1, 2));
        child<QLineEdit>(window, "edFiltro")->setText(QStringLiteral("dentista"));
        child<QCheckBox>(window, "cbSuono")->setChecked(true);
        // The entry is found by its stored kind, not by position, so the test holds even if the
        // order of the list changes.
        child<QComboBox>(window, "ComboTipo")
            ->setCurrentIndex(child<QComboBox>(window, "ComboTipo")->findData(MemoKind::Mensile));
        // Closing through reject() saves as well: dismissing the window does not discard the
        // choices.
        window.reject();
    }
    TFormTabulato again(f.inputs());
    const ReportOptions o = again.options();
    EXPECT_FALSE(o.wholeList);
    EXPECT_EQ(o.start, QDate(2026, 1, 2));
    EXPECT_EQ(o.textFilter, QStringLiteral("dentista"));
    EXPECT_TRUE(o.suono);
    EXPECT_EQ(o.kind, MemoKind::Mensile);
    // The filter text is stored under the key HTMLFiler, spelled just so; a different spelling
    // would no longer find values already saved.
    EXPECT_EQ(f.settings.text(QStringLiteral("HTMLFiler"), H), QStringLiteral("dentista"));
}

TEST(ReportWindow, ColourPanelsFeedTheTableAndABlackTableIsRestored)
{
    Fixture f;
    // Zero is black and triggers the reset. The monthly colour is deliberately neither black nor
    // expected to be the default, so its return to the designed value shows that the whole table
    // is replaced, not just the black entry.
    f.settings.setValue(C, QStringLiteral("COLOR_SINGLE"), 0);
    f.settings.setValue(C, QStringLiteral("COLOR_MONTHLY"), 0x123456);
    TFormTabulato window(f.inputs());
    // The black colour of kind 0 puts back every default on opening.
    EXPECT_EQ(f.settings.number(QStringLiteral("COLOR_SINGLE"), C),
              f.settings.designedValue(C, QStringLiteral("COLOR_SINGLE")).toInt());
    EXPECT_EQ(f.settings.number(QStringLiteral("COLOR_MONTHLY"), C),
              f.settings.designedValue(C, QStringLiteral("COLOR_MONTHLY")).toInt());
    // The panel shows the restored colour too, so the table has to be repaired before the panels
    // are filled from it.
    EXPECT_EQ(window.colourPanel(MemoKind::Mensile)->colour(),
              f.settings.designedValue(C, QStringLiteral("COLOR_MONTHLY")).toInt());

    window.colourPanel(MemoKind::Annuale)->setColour(0x00AA5500);
    // The signal is emitted by hand in place of a user picking a colour; the window answers by
    // writing the value to the settings at once, without waiting for the close.
    emit window.colourPanel(MemoKind::Annuale)->colourChanged(0x00AA5500);
    EXPECT_EQ(f.settings.number(QStringLiteral("COLOR_YEARLY"), C), 0x00AA5500);
}

TEST(ReportWindow, GenerateWritesTheReportAndEnablesShow)
{
    Fixture f;
    MemoRecord m = newMemoRecord(makeMoment(QDate(2026, 3, 5), QTime(9, 0)), LocaleFormats::system());
    m.field(MemoField::Messaggio) = QStringLiteral("Perché <no>");
    f.list.append(m);
    TFormTabulato window(f.inputs());
    // The .txt ending is chosen to be replaced: uscita.txt becomes uscita.htm, and the name field
    // must then show the path really written.
    const QString target = test::freshDir() + QStringLiteral("/uscita.txt");
    child<QLineEdit>(window, "edFileName")->setText(target);
    // Queued before generate(), which asks during the call whether to open the report; Yes leads
    // to the single entry in opened.
    f.prompter.queue(PromptAnswer::Yes); // open it
    const QString path = window.generate();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(path.endsWith(QLatin1String("/uscita.htm")));
    EXPECT_EQ(child<QLineEdit>(window, "edFileName")->text(), path);
    EXPECT_TRUE(child<QPushButton>(window, "sbShow")->isEnabled());
    EXPECT_EQ(f.opened, QStringList{path});
    // Decoded as UTF-8, so the accented letter in the message also checks the encoding of the
    // file.
    const QString html = QString::fromUtf8(test::readFile(path));
    EXPECT_TRUE(html.contains(QStringLiteral("Perché &lt;no&gt;")));
    // The title field only invites a title: left empty, the report carries none of its hint.
    auto *title = child<QLineEdit>(window, "edTitolo");
    EXPECT_TRUE(title->text().isEmpty());
    EXPECT_EQ(title->placeholderText(), QStringLiteral("Scrivere il titolo del tabulato qui"));
    EXPECT_FALSE(html.contains(QStringLiteral("Scrivere il titolo"))) << html.toStdString();

    title->setText(QStringLiteral("Impegni di marzo"));
    ASSERT_FALSE(window.generate().isEmpty());
    // The name field already holds the .htm path, so the second run writes to the same file and
    // path is still the one to read.
    EXPECT_TRUE(QString::fromUtf8(test::readFile(path)).contains(QStringLiteral("Impegni di marzo")));
}

} // namespace

namespace {

TEST(ReportWindow, ColourPanelsShowTheirCaptionOnlyForScreenReaders)
{
    // Both modes need a new window because graphicTexts is handed over at construction. The
    // tooltip stays the same in both, so the name of the colour remains available when the panel
    // itself shows no text.
    for (const bool on : {false, true}) {
        Fixture f;
        TFormTabulato::Inputs in = f.inputs();
        in.graphicTexts = on;
        TFormTabulato window(std::move(in));
        EXPECT_EQ(window.colourPanel(MemoKind::PostIT)->text(),
                  on ? QStringLiteral("Memo PostIT") : QString());
        EXPECT_EQ(window.colourPanel(MemoKind::PostIT)->toolTip(), QStringLiteral("Memo PostIT"));
    }
}

} // namespace
