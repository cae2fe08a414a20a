#pragma once

// The looks the main window takes from the options (the list, the option pages' previews, the
// menu bar's pictures, the captions of graphic buttons, the interface style) and the question
// that closing Memo windows by themselves asks.

#include <QString>

class QActionGroup;
class QMainWindow;
class QMenu;
class QToolButton;

namespace vorteka {
class Prompter;
class SettingsModel;
} // namespace vorteka

namespace vorteka::gui {

class MemoListPage;

class OptionEffects
{
public:
    // The window's widgets the options change; the option pages are found among its children.
    struct Widgets
    {
        QMainWindow *window = nullptr;
        MemoListPage *list = nullptr;
        QMenu *menus[4] = {};
        QToolButton *styleButton = nullptr;
        QActionGroup *styleGroup = nullptr;
    };

    OptionEffects(SettingsModel &settings, Prompter &prompter, const Widgets &widgets);

    void checkCloseMemo();
    void applyListLook();
    void applyPreviews();
    void applyMenuIcons();
    void applyGraphicCaptions();
    void applyInterfaceStyle(const QString &style);

private:
    SettingsModel &m_settings;
    Prompter &m_prompter;
    Widgets m_w;
};

} // namespace vorteka::gui
