// The interface's language (words, dates, standard dialogs) and the desktop's font for a face the
// system lacks.
#include "TestEnv.h"
#include "gui/DesktopLocale.h"
#include "settings/ui_language.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

// Only the first entry of the desktop's list decides: {"de-DE", "it-IT"} gives English although
// Italian comes second, while {"it_CH", "de"} gives Italian. The region is ignored, whether a
// hyphen or an underscore precedes it. An empty list and "C" both end in English, and an explicit
// choice wins over any desktop.
TEST(UiLanguage, AutomaticFollowsTheDesktopsFirstLanguageAndAChoiceOverridesIt)
{
    using vorteka::UiLanguage;
    const struct
    {
        UiLanguage choice;
        QStringList desktop;
        UiLanguage expected;
    } cases[] = {
        {UiLanguage::Automatic, {QStringLiteral("it-IT")}, UiLanguage::Italian},
        {UiLanguage::Automatic, {QStringLiteral("it")}, UiLanguage::Italian},
        {UiLanguage::Automatic, {QStringLiteral("it_CH"), QStringLiteral("de")}, UiLanguage::Italian},
        {UiLanguage::Automatic, {QStringLiteral("en-US")}, UiLanguage::English},
        {UiLanguage::Automatic, {QStringLiteral("de-DE"), QStringLiteral("it-IT")}, UiLanguage::English},
        {UiLanguage::Automatic, {QStringLiteral("C")}, UiLanguage::English},
        {UiLanguage::Automatic, {}, UiLanguage::English},
        {UiLanguage::Italian, {QStringLiteral("en-GB")}, UiLanguage::Italian},
        {UiLanguage::English, {QStringLiteral("it-IT")}, UiLanguage::English},
    };
    // The desktop list is added to the message because the loop has one EXPECT for the whole
    // table, and the list tells which row failed.
    for (const auto &c : cases)
        EXPECT_EQ(vorteka::resolveUiLanguage(c.choice, c.desktop), c.expected)
            << c.desktop.join(u',').toStdString();
}

TEST(UiLanguage, TheChoiceIsReadFromTheSettingsFileAndABadValueMeansAutomatic)
{
    const QString folder = vorteka::test::freshDir(QStringLiteral("language"));
    const struct
    {
        QByteArray ini;
        vorteka::UiLanguage expected;
    } cases[] = {
        {"[Options]\r\nLanguage=2\r\n", vorteka::UiLanguage::English},
        {"[Options]\r\nLanguage=1\r\n", vorteka::UiLanguage::Italian},
        {"[Options]\r\nLanguage=7\r\n", vorteka::UiLanguage::Automatic},
        {"[Options]\r\nLanguage=-1\r\n", vorteka::UiLanguage::Automatic},
        {"[Options]\r\nInterfaceStyle=x\r\n", vorteka::UiLanguage::Automatic},
    };
    for (const auto &c : cases) {
        // The rows share one path, so each read must see what was just written: after Language=2
        // gives English, Language=1 must give Italian, not the earlier answer.
        const QString path = vorteka::test::writeFile(folder + QStringLiteral("/VortEKA.ini"), c.ini);
        EXPECT_EQ(vorteka::languageChoiceIn(path), c.expected) << c.ini.constData();
    }
    // A file that does not exist counts the same as one without the key: Automatic, with no error
    // to handle.
    EXPECT_EQ(vorteka::languageChoiceIn(folder + QStringLiteral("/missing.ini")),
              vorteka::UiLanguage::Automatic);
}

// Words, dates and Qt's own buttons change together, and switching back leaves nothing behind.
TEST(UiLanguage, EnglishBringsItsWordsDatesAndStandardButtonsAndItalianTakesThemBack)
{
    // The language belongs to the whole process, so it is put back on every way out, including a
    // failed ASSERT and the GTEST_SKIP below, which both return early.
    const auto restore = qScopeGuard([] { vorteka::applyUiLanguage(vorteka::UiLanguage::Italian); });
    // A new box is built at each call, so its button is worded in the language in force at that
    // moment. The box is never shown, and the mnemonic mark is dropped so that "&Yes" compares as
    // "Yes".
    auto yesText = [] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Vorteka"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No);
        return box.button(QMessageBox::Yes)->text().remove(u'&');
    };
    // Day 15 cannot be a month, so the short form below shows without doubt which of the two comes
    // first.
    const QDate tuesday(2026, 12, 15);

    ASSERT_EQ(vorteka::applyUiLanguage(vorteka::UiLanguage::English), vorteka::UiLanguage::English);
    // The catalogue's key is the Italian text itself, so English needs an entry for it.
    EXPECT_EQ(QCoreApplication::translate("LanguageOption", "&Lingua"), QStringLiteral("&Language"));
    // A default-built QLocale takes the process's default locale, so this also checks that the
    // language switch replaced that default.
    EXPECT_EQ(QLocale().toString(tuesday, QStringLiteral("dddd d MMMM yyyy")),
              QStringLiteral("Tuesday 15 December 2026"));
    // English here writes the day first and the year in four digits; American English would put
    // the month first.
    EXPECT_EQ(QLocale().toString(tuesday, QLocale::ShortFormat), QStringLiteral("15/12/2026"));
    EXPECT_EQ(yesText(), QStringLiteral("Yes"));

    ASSERT_EQ(vorteka::applyUiLanguage(vorteka::UiLanguage::Italian), vorteka::UiLanguage::Italian);
    // With Italian the lookup must hand the key back unchanged. An English catalogue still
    // installed would go on answering "&Language".
    EXPECT_EQ(QCoreApplication::translate("LanguageOption", "&Lingua"), QStringLiteral("&Lingua"));
    EXPECT_EQ(QLocale().toString(tuesday, QStringLiteral("dddd d MMMM yyyy")),
              QStringLiteral("martedì 15 dicembre 2026"));
    // Qt's own button words come from its separate qtbase_it.qm, so only this last check depends
    // on it; everything above has already run.
    if (!QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).exists(QStringLiteral("qtbase_it.qm")))
        GTEST_SKIP() << "Qt's Italian texts are not installed";
    EXPECT_EQ(yesText(), QStringLiteral("Sì"));
}

TEST(DesktopLocale, MissingFaceIsDrawnInTheDesktopFontAndAnInstalledOneIsKept)
{
    const QString missing = QStringLiteral("Vorteka Missing Face");
    // The rest means something only if no installed family bears this name, so the test stops here
    // otherwise.
    ASSERT_FALSE(QFontDatabase::families().contains(missing));
    vorteka::gui::useDesktopFontFor(missing);
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // The desktop font may be asked for by an alias, so the comparison uses the family QFontInfo
    // says is really in use, and ignores case.
    EXPECT_TRUE(QFont::substitutes(missing).contains(QFontInfo(desktop).family(), Qt::CaseInsensitive))
        << QFont::substitutes(missing).join(u',').toStdString() << " / "
        << QFontInfo(desktop).family().toStdString();
    // Registering a substitute is not enough: this checks that asking for the missing face really
    // resolves to the desktop's family.
    EXPECT_EQ(QFontInfo(QFont(missing)).family(), QFontInfo(desktop).family());

    const QStringList installed = QFontDatabase::families();
    if (installed.isEmpty())
        GTEST_SKIP() << "no fonts installed";
    // An installed face must get no substitute.
    vorteka::gui::useDesktopFontFor(installed.constLast());
    EXPECT_TRUE(QFont::substitutes(installed.constLast()).isEmpty());
}

} // namespace
