// The INI reader behind VortEKA.ini, VortekaNET.ini and MemoUsers.ini, and the settings readers on
// top of it. Saving must give back what was read, and a value written must read back after a
// save and a reload.
#include "fuzz_support.h"

#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "util/ini_file.h"
#include "util/text_file.h"

using namespace vorteka;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    IniFile ini;
    ini.parse(decodeText(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size))));
    const QString text = ini.toText();
    IniFile reread;
    reread.parse(text);
    VORTEKA_FUZZ_CHECK(reread.toText() == text, QString());

    const QStringList sections = ini.sections();
    for (const QString &section : sections) {
        VORTEKA_FUZZ_CHECK(ini.hasSection(section), section);
        const QStringList keys = ini.keys(section);
        for (const QString &key : keys) {
            VORTEKA_FUZZ_CHECK(ini.hasKey(section, key), section + QLatin1Char('/') + key);
            (void)ini.readInteger(section, key, 7);
            (void)ini.readDouble(section, key, 7.5);
            (void)ini.readBool(section, key, true);
        }
        if (section.trimmed().isEmpty())
            continue;
        // A changed key and a new one, then save and reload: both read back.
        IniFile edited;
        edited.parse(text);
        if (!keys.isEmpty())
            edited.writeString(section, keys.first(), QStringLiteral(" cambiato "));
        edited.writeInteger(section, QStringLiteral("ChiaveNuova"), -42);
        IniFile saved;
        saved.parse(edited.toText());
        if (!keys.isEmpty())
            VORTEKA_FUZZ_CHECK(saved.readString(section, keys.first()) == QLatin1String("cambiato"),
                               section + QLatin1Char('/') + keys.first());
        VORTEKA_FUZZ_CHECK(saved.readInteger(section, QStringLiteral("ChiaveNuova"), 0) == -42, section);
    }

    // The settings readers take every value from the file: ranges and types are theirs to keep.
    SettingsModel model;
    leggiImpostazioni(model, ini);
    leggiPlanner(model, ini);
    leggiPreferenzeReport(model, ini);
    leggiFinestraOggi(model, ini);
    leggiImpostazioniRete(model, ini);
    leggiBarreStrumenti(model, ini, QStringLiteral("1.0.0"));
    applicaControlliAvvio(model);
    return 0;
}
