/*
 * Holds the settings in memory, one value per registry entry, and decides what a raw value becomes
 * before it is stored. After construction, stored values change through setValue, which finds the
 * definition, converts and clamps with normalised, stores only a real difference and then calls
 * the change callback. Reads go through value, so an unknown key gives false, 0 or empty text in
 * the typed getters. Designed values that depend on the folder or screen lie in a second table
 * that takes precedence over the registry's defaults.
 */
#include "settings/settings_model.h"

#include "util/number_text.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace vorteka {

namespace {

// Designed widths of the memo list's columns.
const QList<int> kDesignedColumnWidths{70, 90, 110, 90, 300, 100};

// A real number loses its fraction toward zero, so 2.9 gives 2, but the text "2.9" gives no
// number, because text must be a whole decimal integer once trimmed.
std::optional<qint64> integerOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return static_cast<qint64>(value.toDouble());
    default:
        break;
    }
    bool ok = false;
    const qint64 n = value.toString().trimmed().toLongLong(&ok);
    if (ok)
        return n;
    return std::nullopt;
}

} // namespace

// Builds the map key from the registry's spelling, not the caller's, so "fontname" and "FontName"
// share one slot.
QString SettingsModel::id(const QString &section, const QString &key)
{
    const SettingDef *def = findSetting(section, key);
    return def ? QLatin1String(def->section) + QLatin1Char('/') + QLatin1String(def->key) : QString();
}

SettingsModel::SettingsModel()
    : m_columnWidths(kDesignedColumnWidths)
{
    // Defaults go in without passing normalised, so each must already have its key's type and lie
    // within its range.
    for (const SettingDef &def : settingsRegistry())
        m_values.insert(QLatin1String(def.section) + QLatin1Char('/') + QLatin1String(def.key),
                        def.defaultValue);
}

QVariant SettingsModel::normalised(const SettingDef &def, const QVariant &value)
{
    switch (def.type) {
    case SettingType::Bool: {
        if (value.typeId() == QMetaType::Bool)
            return value.toBool();
        // A nonzero number counts as true, so "-1" ticks the option, while the word "true" as text
        // is refused.
        const auto n = integerOf(value);
        return n ? QVariant(*n != 0) : QVariant();
    }
    case SettingType::Int:
    case SettingType::Color: {
        const auto n = integerOf(value);
        if (!n)
            return {};
        qint64 v = *n;
        // The key's own range comes first, so StartDelay 90 becomes 59; the int limits below then
        // cover keys without a range, where a plain cast could change the number.
        if (def.hasRange())
            v = std::clamp<qint64>(v, def.minimum, def.maximum);
        v = std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        return static_cast<int>(v);
    }
    case SettingType::Real: {
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int)
            return value.toDouble();
        const auto d = textToNumber(value.toString());
        return d ? QVariant(*d) : QVariant();
    }
    case SettingType::Text: {
        const QString s = value.toString();
        if (def.has(NumericText)) {
            bool ok = false;
            // The number only serves as a check; the setting stays text, so " 12 " is stored as
            // "12" and "12pt" is refused.
            s.trimmed().toInt(&ok);
            if (!ok)
                return {};
            return s.trimmed();
        }
        return s;
    }
    }
    return {};
}

QVariant SettingsModel::value(const QString &section, const QString &key) const
{
    return m_values.value(id(section, key));
}

bool SettingsModel::flag(const QString &key, const QString &sec) const
{
    return value(sec, key).toBool();
}

int SettingsModel::number(const QString &key, const QString &sec) const
{
    return value(sec, key).toInt();
}

QString SettingsModel::text(const QString &key, const QString &sec) const
{
    return value(sec, key).toString();
}

double SettingsModel::real(const QString &key, const QString &sec) const
{
    return value(sec, key).toDouble();
}

bool SettingsModel::setValue(const QString &section, const QString &key, const QVariant &value)
{
    const SettingDef *def = findSetting(section, key);
    if (!def)
        return false;
    const QVariant v = normalised(*def, value);
    if (!v.isValid())
        return false;
    QVariant &slot = m_values[id(section, key)];
    if (slot == v)
        return false;
    slot = v;
    // The slot is written first, so a callback that reads the model sees the new value.
    if (m_changed)
        m_changed(*def);
    return true;
}

QVariant SettingsModel::valueForControl(const QString &objectName) const
{
    const SettingDef *def = findSettingByControl(objectName);
    return def ? value(QLatin1String(def->section), QLatin1String(def->key)) : QVariant();
}

bool SettingsModel::setValueForControl(const QString &objectName, const QVariant &value)
{
    const SettingDef *def = findSettingByControl(objectName);
    return def && setValue(QLatin1String(def->section), QLatin1String(def->key), value);
}

QVariant SettingsModel::designedValue(const QString &section, const QString &key) const
{
    const SettingDef *def = findSetting(section, key);
    if (!def)
        return {};
    const QString k = id(section, key);
    return m_designedOverrides.contains(k) ? m_designedOverrides.value(k) : def->defaultValue;
}

void SettingsModel::setUserFolder(const QString &userFolder)
{
    const QString dataFile = userFolder + QStringLiteral("Memo.dat");
    const QString backup = userFolder + QStringLiteral("Memo.bck");
    const QString O = QLatin1String(section::Options);
    const struct
    {
        const char *key;
        QString path;
    } paths[] = {{"DataFile", dataFile}, {"DataFileNET", dataFile}, {"BackupFile", backup}};
    for (const auto &p : paths) {
        const QString key = QLatin1String(p.key);
        m_designedOverrides.insert(id(O, key), p.path);
        // Each call replaces the designed path, but a path the model already holds is kept, even
        // one taken from an earlier folder.
        if (text(key).isEmpty())
            setValue(O, key, p.path);
    }
}

void SettingsModel::setScreenWidth(int width)
{
    const QString sec = QLatin1String(section::FormClock);
    const QString key = QStringLiteral("ClockLeft");
    // Must be compared before the override is replaced. On a screen 1920 wide an untouched 924
    // becomes 1820, while a clock that was moved stays put.
    const bool atDesigned = value(sec, key) == designedValue(sec, key);
    m_designedOverrides.insert(id(sec, key), width - 100);
    if (atDesigned)
        setValue(sec, key, width - 100);
}

void SettingsModel::setColumnWidths(const QList<int> &widths)
{
    m_columnWidths = widths;
}

void SettingsModel::setToolbarState(const QByteArray &state)
{
    m_toolbarState = state;
}

unsigned char SettingsModel::returnCharByte() const
{
    // The mask keeps the low eight bits, which turns -80 into 256 - 80 = 176.
    return static_cast<unsigned char>(number(QStringLiteral("ReturnChar")) & 0xFF);
}

} // namespace vorteka
