#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace vorteka {

// Sections of VortEKA.ini.
namespace section {
inline constexpr const char *MainForm = "MainForm19";
inline constexpr const char *Options = "Options";
inline constexpr const char *ColorTable = "ColorTable";
inline constexpr const char *Planner = "Planner";
inline constexpr const char *FormClock = "FORM_CLOCK";
inline constexpr const char *FormData = "FORM_DATA";
inline constexpr const char *HtmlPrefs = "HTMLPrefs";
inline constexpr const char *TodayForm = "TodayForm";
} // namespace section

enum class SettingType {
    Bool,  // written 1/0, any non-zero number reads as true
    Int,   // decimal integer
    Color, // Windows colour value 0x00BBGGRR, written as a decimal integer
    Text,  // free text
    Real,  // date-time number: days since 30/12/1899, either decimal separator accepted
};

// Which writers put a key into the file; a key can belong to several.
enum SettingFlag : unsigned {
    NoFlag = 0,
    ReadOnly = 1u << 0,      // read but never written (CheckUpdateEvery, AnimateMilliseconds, ReturnChar)
    FixedDefault = 1u << 1,  // read with its designed default, not with the current value
    SaveAll = 1u << 2,       // written by the save of all settings (ScriviImpostazioni)
    DesktopWriter = 1u << 3, // written by ScriviFinestreDesktop
    NetFile = 1u << 4,       // also read from and written to VortekaNET.ini
    NetOnly = 1u << 5,       // kept only in VortekaNET.ini
    NumericText = 1u << 6,   // text holding a number (font sizes): a non-number reads as the default
};

struct SettingDef
{
    const char *section;
    const char *key;
    SettingType type;
    QVariant defaultValue; // the designed value (bool, int, QString or double)
    const char *control;   // object name of the bound control, or empty
    unsigned flags = NoFlag;
    int minimum = 0; // range applies when minimum < maximum
    int maximum = 0;

    bool hasRange() const { return minimum < maximum; }
    bool has(SettingFlag f) const { return (flags & f) != 0; }
};

// Every setting of the program, in the order in which the file holds them.
const QList<SettingDef> &settingsRegistry();
// The definition of section/key, or nullptr.
const SettingDef *findSetting(const QString &section, const QString &key);
// The definition bound to a control's object name, or nullptr.
const SettingDef *findSettingByControl(const QString &objectName);

// Colours of the designed defaults are listed red-green-blue; the file and the model hold the
// Windows order, so red and blue change places.
constexpr int colorFromRgb(unsigned rgb)
{
    return static_cast<int>(((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu));
}
// The same exchange back: a Windows colour value to 0xRRGGBB.
constexpr unsigned rgbFromColor(int color)
{
    const auto c = static_cast<unsigned>(color);
    return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// Keys of the toolbar layout: the section names carry the product version; the layout itself is
// the main window's saved state as base64 under one key.
QString toolbarSection(const QString &productVersion);
QString toolbarDefaultSection(const QString &productVersion);
inline constexpr const char *ToolbarStateKey = "State";

// The key of the width of column n of the memo list.
QString columnWidthKey(int column);

} // namespace vorteka
