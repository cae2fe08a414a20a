#pragma once

#include "settings/setting_controls.h"

#include "settings/settings_registry.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace vorteka {

// The values of every setting, held once for the whole program. Option pages bind their
// controls to it by object name; every other part reads it. A value class: copy it to compare or
// to keep a snapshot.
class SettingsModel
{
public:
    // Smallest size of the main window; stored bounds below it are raised to it.
    static constexpr int MinimumMainWidth = 640;
    static constexpr int MinimumMainHeight = 400;

    // All settings at their designed values.
    SettingsModel();

    // The value of section/key (bool, int, QString or double by the key's type); an invalid
    // QVariant for a key that is not in the registry.
    QVariant value(const QString &section, const QString &key) const;
    bool flag(const QString &key, const QString &sec = QLatin1String(section::Options)) const;
    int number(const QString &key, const QString &sec = QLatin1String(section::Options)) const;
    QString text(const QString &key, const QString &sec = QLatin1String(section::Options)) const;
    double real(const QString &key, const QString &sec = QLatin1String(section::Options)) const;

    // Sets a value, converted to the key's type and clamped to its range; a text that is not a
    // number leaves a numeric key unchanged. Returns true when the stored value changed (and
    // then calls the change callback). Unknown keys are ignored.
    bool setValue(const QString &section, const QString &key, const QVariant &value);
    bool setFlag(const QString &key, bool on) { return setValue(QLatin1String(section::Options), key, on); }
    bool setNumber(const QString &key, int v) { return setValue(QLatin1String(section::Options), key, v); }
    bool setText(const QString &key, const QString &v)
    {
        return setValue(QLatin1String(section::Options), key, v);
    }

    // Binding by the object name of a control.
    QVariant valueForControl(const QString &objectName) const;
    bool setValueForControl(const QString &objectName, const QVariant &value);
    // The same by a key of setting_controls.h, as code names them.
    QVariant valueForControl(ControlKey key) const { return valueForControl(QLatin1String(key.name)); }
    bool setValueForControl(ControlKey key, const QVariant &value)
    {
        return setValueForControl(QLatin1String(key.name), value);
    }

    // The designed value of a key, with the defaults that depend on the folders and the screen.
    QVariant designedValue(const QString &section, const QString &key) const;

    // The user's folder (CartellaUtente, with its final separator) gives the designed data,
    // network data and backup paths; keys still empty take them now.
    void setUserFolder(const QString &userFolder);
    // The designed clock position depends on the screen's width.
    void setScreenWidth(int width);

    // Widths of the columns of the memo list, one "ColWidth" + n key each.
    const QList<int> &columnWidths() const { return m_columnWidths; }
    void setColumnWidths(const QList<int> &widths);

    // The main window's toolbar and dock layout, saved as its state.
    const QByteArray &toolbarState() const { return m_toolbarState; }
    void setToolbarState(const QByteArray &state);

    // The line-break marker of memo messages as a byte (ReturnChar -80 is byte 176).
    unsigned char returnCharByte() const;

    // After a reset to the defaults the settings file is gone and must stay gone until the
    // program starts again: the windows that close on the way out then write nothing.
    void holdFileWrites() { m_fileWritesHeld = true; }
    bool fileWritesHeld() const { return m_fileWritesHeld; }

    // Called after every change with the definition of the key that changed.
    void setChangedCallback(std::function<void(const SettingDef &)> callback)
    {
        m_changed = std::move(callback);
    }

    bool operator==(const SettingsModel &other) const
    {
        return m_values == other.m_values && m_columnWidths == other.m_columnWidths &&
               m_toolbarState == other.m_toolbarState;
    }

    // Converts a raw value to what `def` holds, clamped; nullopt-like invalid QVariant when a
    // number is expected and the value is not one.
    static QVariant normalised(const SettingDef &def, const QVariant &value);

private:
    static QString id(const QString &section, const QString &key);

    QHash<QString, QVariant> m_values;
    QHash<QString, QVariant> m_designedOverrides;
    QList<int> m_columnWidths;
    QByteArray m_toolbarState;
    std::function<void(const SettingDef &)> m_changed;
    bool m_fileWritesHeld = false;
};

} // namespace vorteka
