/*
 * Turns the stored language choice into a concrete language and makes it take effect for the whole
 * process. The choice read from the settings file goes to applyUiLanguage(), which resolves it
 * against the desktop's languages, sets the default locale and loads the matching translators. The
 * result and the installed translators stay in file-level state, so a later call can replace them.
 */
#include "settings/ui_language.h"

#include "settings/settings_registry.h"
#include "util/ini_file.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>
#include <QTranslator>

#include <utility>

namespace vorteka {

namespace {

UiLanguage g_active = UiLanguage::Italian;
QList<QTranslator *> g_installed;

void installCatalogue(const QLocale &locale, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    // A catalogue that can't be loaded or installed is dropped silently, leaving those texts in
    // their source language.
    if (!translator->load(locale, name, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return;
    }
    g_installed.append(translator);
}

} // namespace

UiLanguage resolveUiLanguage(UiLanguage choice, const QStringList &desktopLanguages)
{
    if (choice != UiLanguage::Automatic)
        return choice;
    // Only the first wish counts: a desktop set to German with Italian as a fallback still gets
    // English, the language every other desktop without a catalogue gets.
    const QString first = desktopLanguages.value(0).toLower();
    // The separator is part of the test so that a longer code such as "ita" doesn't match;
    // "it_IT.UTF-8" does. An empty list gives an empty string, hence English.
    const bool italian = first == QLatin1String("it") || first.startsWith(QLatin1String("it-")) ||
                         first.startsWith(QLatin1String("it_"));
    return italian ? UiLanguage::Italian : UiLanguage::English;
}

QLocale uiLocale(UiLanguage language)
{
    return language == UiLanguage::English ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                           : QLocale(QLocale::Italian, QLocale::Italy);
}

UiLanguage languageChoiceIn(const QString &settingsFile)
{
    IniFile ini;
    if (settingsFile.isEmpty() || !ini.load(settingsFile))
        return UiLanguage::Automatic;
    const int value = ini.readInteger(QLatin1String(section::Options), QStringLiteral("Language"), 0);
    // The bounds are the first and last enumerators, so a language added after English must move
    // the upper one. A stored 3 now reads as Automatic.
    if (value < static_cast<int>(UiLanguage::Automatic) || value > static_cast<int>(UiLanguage::English))
        return UiLanguage::Automatic;
    return static_cast<UiLanguage>(value);
}

UiLanguage applyUiLanguage(UiLanguage choice)
{
    for (QTranslator *translator : std::as_const(g_installed)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    g_installed.clear();
    QStringList desktop = QLocale::system().uiLanguages();
    // A language named for this program alone comes before the desktop's (scripts, tests).
    const QString own = qEnvironmentVariable("VORTEKA_LANGUAGE");
    // Put first because only the first entry is considered; an explicit choice still overrides it.
    if (!own.isEmpty())
        desktop.prepend(own);
    g_active = resolveUiLanguage(choice, desktop);
    const QLocale locale = uiLocale(g_active);
    QLocale::setDefault(locale);
    if (g_active == UiLanguage::English)
        installCatalogue(locale, QStringLiteral("vorteka"), QStringLiteral(":/i18n"));
    // Qt's own texts (Yes/No/Cancel, the file dialog); English ones are built in.
    if (g_active == UiLanguage::Italian)
        installCatalogue(locale, QStringLiteral("qtbase"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return g_active;
}

UiLanguage activeUiLanguage()
{
    return g_active;
}

} // namespace vorteka
