// What the options look like on the main window: the list, the previews, the menu bar's
// pictures, the graphic buttons' captions and the interface style's tints.
#include "gui/main/OptionEffects.h"

#include "gui/MemoListPage.h"
#include "gui/OptionPages.h"
#include "settings/settings_model.h"
#include "util/prompt.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>

namespace vorteka::gui {

// Carries option values from the settings model to the main window's widgets. Each apply method
// reads the current settings, or takes the style as an argument, and sets the look outright, so it
// can be called again after any change. Widgets on the option pages are looked up by object name
// and skipped when absent, whereas the window, the list and the menus are used unchecked and must
// be set. The settings and the prompter are held by reference and have to outlive this object.
// Only checkCloseMemo writes settings back.
OptionEffects::OptionEffects(SettingsModel &settings, Prompter &prompter, const Widgets &widgets)
    : m_settings(settings)
    , m_prompter(prompter)
    , m_w(widgets)
{}

void OptionEffects::checkCloseMemo()
{
    SettingsModel &s = m_settings;
    // There is nothing to ask when automatic closing is off or the time is already 1 or more. With
    // the option on, a time of 0 leads to the question and a time of 5 returns here.
    if (!s.valueForControl(ctl::cbCloseMemo).toBool() || s.valueForControl(ctl::seRipetiSound).toInt() >= 1)
        return;
    const QString text = QCoreApplication::translate(
        "OptionEffects",
        "Per poter chiudere automaticamente la finestra del messaggio dopo un certo periodo\n\noccorre "
        "impostare anche un tempo maggiore di '0' prima della chiusura finestra.\n\nSi desidera impostare "
        "automaticamente un tempo di 10 secondi dopo il quale\n\nla finestra sarà chiusa automaticamente ?");
    // Either answer leaves a consistent pair: Ok sets the time to 10, anything else switches the
    // option off. A further call then returns without asking.
    if (m_prompter.question(text, PromptButtons::OkCancel) == PromptAnswer::Ok)
        s.setValueForControl(ctl::seRipetiSound, 10);
    else
        s.setValueForControl(ctl::cbCloseMemo, false);
}

void OptionEffects::applyListLook()
{
    const SettingsModel &s = m_settings;
    QFont font(s.valueForControl(ctl::cmbGrigliaFont).toString());
    // The size is stored as text, and previewSize turns it into points, so the list and the
    // previews share one conversion.
    font.setPointSize(OptionPages::previewSize(s.valueForControl(ctl::cmbGrigliaSize).toString()));
    font.setBold(s.valueForControl(ctl::sbGrigliaBold).toBool());
    font.setItalic(s.valueForControl(ctl::sbGrigliaItalic).toBool());
    m_w.list->setLook(s.valueForControl(ctl::cbShowGrid).toBool(),
                      s.valueForControl(ctl::cbBarrePiatte).toBool(), font,
                      s.valueForControl(ctl::panGrigliaColoreFont).toInt());
}

void OptionEffects::applyPreviews()
{
    const SettingsModel &s = m_settings;
    // Shorthand that reads a setting by its control's name, which is why the keys below are plain
    // strings and must match the names the settings model knows.
    auto v = [&s](const char *name) { return s.valueForControl(QLatin1String(name)); };
    if (auto *memo = m_w.window->findChild<QLabel *>(QStringLiteral("panAnteprima")))
        OptionPages::applyPreview(memo, v("cbFontName").toString(), v("cbFontSize").toString(),
                                  v("sbBold").toBool(), v("sbItalic").toBool(), v("PanTextColor").toInt(),
                                  v("PanBackColor").toInt());
    // The second preview reads its own set of keys, and its background comes from the "normale"
    // colour alone.
    if (auto *note = m_w.window->findChild<QLabel *>(QStringLiteral("panAnteprimaIT")))
        OptionPages::applyPreview(note, v("cbFontNameIT").toString(), v("cbFontSizeIT").toString(),
                                  v("sbBoldIT").toBool(), v("sbItalicIT").toBool(),
                                  v("PanTextColorIT").toInt(), v("PanBkColorITnormale").toInt());
    // The look of the Memo windows is chosen only for the program's own windows.
    if (auto *group = m_w.window->findChild<QWidget *>(QStringLiteral("grpAspettoMemo")))
        group->setEnabled(v("rdTipoFinestre").toInt() == 1);
}

void OptionEffects::applyMenuIcons()
{
    // The four top entries of the menu bar get a picture beside their text, or none.
    const bool on = m_settings.valueForControl(ctl::cbIconeMenu).toBool();
    // Paired by position with m_w.menus: pictures[0] goes to menus[0] and so on. A change in the
    // number of menus must be made here, in the loop's bound and in Widgets::menus together.
    const QStyle::StandardPixmap pictures[] = {QStyle::SP_DirOpenIcon, QStyle::SP_ComputerIcon,
                                               QStyle::SP_FileDialogDetailedView,
                                               QStyle::SP_DialogHelpButton};
    // An empty QIcon removes a picture set earlier, so switching the option off needs no separate
    // step.
    for (int i = 0; i < 4; ++i)
        m_w.menus[i]->menuAction()->setIcon(on ? m_w.window->style()->standardIcon(pictures[i]) : QIcon());
    m_w.window->menuBar()->update();
}

void OptionEffects::applyGraphicCaptions()
{
    // Screen readers need a text on graphic buttons: with the option each shows its own hint.
    const bool on = m_settings.valueForControl(ctl::cbTestiGrafici).toBool();
    // These are object names, so renaming a button on an option page means changing its entry here
    // too; a name with no matching button is passed over.
    for (const char *name : {"btnTutti",
                             "btnScegliSound",
                             "btnPlaySound",
                             "btnAddSound",
                             "btnDeleteSound",
                             "btnScegliExe",
                             "btnExe",
                             "btnAdd",
                             "btnDel",
                             "sbBold",
                             "sbItalic",
                             "PanTextColor",
                             "PanBackColor",
                             "PanBorderColor",
                             "PanBkColorITnormale",
                             "PanBkColorITimportante",
                             "PanBkColorITspeciale",
                             "sbBoldIT",
                             "sbItalicIT",
                             "PanTextColorIT",
                             "PanBorderColorIT",
                             "sbGrigliaBold",
                             "sbGrigliaItalic"}) {
        auto *button = m_w.window->findChild<QAbstractButton *>(QLatin1String(name));
        if (!button)
            continue;
        // Checkable tool buttons carry a letter when captions are off, while the others go back to
        // having no text. The letter depends on the name: "sbBoldIT" contains "Bold" and asks for
        // styleInitial(false), "sbItalicIT" does not and asks for styleInitial(true).
        const bool toggle = qobject_cast<QToolButton *>(button) && button->isCheckable();
        if (on)
            button->setText(button->toolTip());
        else if (toggle)
            button->setText(OptionPages::styleInitial(!QLatin1String(name).contains(QLatin1String("Bold"))));
        else
            button->setText(QString());
    }
}

void OptionEffects::applyInterfaceStyle(const QString &style)
{
    if (!m_w.styleButton)
        return;
    // An empty name stands for the first style in the list, which must therefore not be empty.
    // Everything below works with the resolved name, so the caption, the tint and the menu's tick
    // agree.
    const QString shown = style.isEmpty() ? OptionPages::interfaceStyles().constFirst() : style;
    m_w.styleButton->setText(OptionPages::interfaceStyleCaption(shown));
    // Each style tints the window's bars and panels; an unknown name keeps the current look.
    static const QHash<QString, std::pair<QRgb, QRgb>> tints{
        {QStringLiteral("Office 2003 Blue"), {0xDDECFE, 0xC3DAF9}},
        {QStringLiteral("Office 2003 Classic"), {0xECE9D8, 0xD4D0C8}},
        {QStringLiteral("Office 2003 Olive"), {0xF3F2E7, 0xD9D9A7}},
        {QStringLiteral("Office 2003 Silver"), {0xEEEEF4, 0xDCDCE6}},
        {QStringLiteral("Office 2007 Luna"), {0xD5E4F2, 0xBFDBFF}},
        {QStringLiteral("Office 2007 Obsidian"), {0xC9CCD1, 0xB4B8BF}},
        {QStringLiteral("Office 2007 Silver"), {0xE9ECF0, 0xD6DBE2}},
        {QStringLiteral("Office XP"), {0xF5F4EA, 0xEBE9DB}},
        {QStringLiteral("Windows XP"), {0xECE9D8, 0xF4F3EE}},
    };
    if (const auto it = tints.constFind(shown); it != tints.cend()) {
        // Starting from the application's palette, not the window's present one, keeps an earlier
        // style's colours from carrying over; only the Window and Button roles are replaced.
        QPalette pal = QApplication::palette();
        // QColor::fromRgb ignores the alpha byte, so the six-digit values in the table give opaque
        // colours.
        pal.setColor(QPalette::Window, QColor::fromRgb(it->first));
        pal.setColor(QPalette::Button, QColor::fromRgb(it->second));
        m_w.window->setPalette(pal);
    }
    // Each action holds its style's name as data, and comparing all of them also clears the tick
    // of the previous style.
    for (QAction *a : m_w.styleGroup->actions())
        a->setChecked(a->data().toString() == shown);
    // With no style stored the first one is in use: the option page names it too (the stored
    // value stays empty until the user picks one).
    if (auto *combo = m_w.window->findChild<QComboBox *>(QStringLiteral("cmbInterfaccia"));
        combo && combo->currentIndex() < 0) {
        // With signals blocked, filling in the name is not announced as a choice by the user,
        // which keeps the stored value empty.
        const QSignalBlocker blocker(combo);
        // The style is looked up by the entries' data first and by their visible text second. If
        // neither matches, findText gives -1 and the box stays without a selection.
        const int index = combo->findData(shown);
        combo->setCurrentIndex(index >= 0 ? index : combo->findText(shown));
    }
}

} // namespace vorteka::gui
