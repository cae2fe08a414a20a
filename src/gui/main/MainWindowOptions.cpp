// What a changed option does at once: the controller's handlers of the option pages' controls,
// and the looks the window takes from the options (list, previews, menu pictures, captions,
// interface style).
#include "gui/main/FileCommands.h"
#include "gui/main/MainWindow.h"

#include "controller/app_controller.h"
#include "gui/MemoListPage.h"
#include "gui/OptionPages.h"
#include "gui/TaskbarHint.h"
#include "settings/settings_file.h"
#include "util/prompt.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>

namespace vorteka::gui {

void MainWindow::optionChanged(const QString &name)
{
    const bool value = m_c.settings().valueForControl(name).toBool();
    if (name == QLatin1String("cbAvviaAuto")) {
        m_c.cbAvviaAutoClick(value);
    } else if (name == QLatin1String("cbNotificaPopup")) {
        m_c.cbNotificaPopupClick(value);
    } else if (name == QLatin1String("cbIconCalendar")) {
        m_c.cbIconCalendarClick();
    } else if (name == QLatin1String("cbNascondiApplicazione")) {
        if (isVisible())
            setSkipTaskbar(this, hidesInTray());
    } else if (name == QLatin1String("cbNotifica")) {
        m_c.sharedDatabase().cbNotificaClick(value);
        m_files->updateControls();
    } else if (name == QLatin1String("cbNotificaErrori") || name == QLatin1String("seMonitorAttivoSec")) {
        m_c.sharedDatabase().cbNotificaMonitorAttivoClick();
    } else if (name == QLatin1String("cbNotificaSenzaVerificaData")) {
        m_c.sharedDatabase().cbNotificaSenzaVerificaDataClick();
    } else if (name == QLatin1String("cbCloseMemo") || name == QLatin1String("seRipetiSound")) {
        checkCloseMemo();
    } else if (name == QLatin1String("cbOmbraMemo")) {
        if (!m_closing) {
            m_c.commands().ChiudiFinestreMemo(MemoKind::TuttiIMemo, false);
            m_c.commands().AggiornaElencoFiltrato();
        }
    } else if (name == QLatin1String("cbIconeMenu")) {
        applyMenuIcons();
    } else if (name == QLatin1String("cbTestiGrafici")) {
        applyGraphicCaptions();
    } else if (name == QLatin1String("cbBackupAutomatico") ||
               name == QLatin1String("cbBackupAutomaticoGiornaliero")) {
        m_c.backupOptionsChanged();
        updateSharingTimers();
        salvaImpostazioniRete(m_c.settings(), m_c.paths().network, m_prompter);
    }
    if (name == QLatin1String("PanBackColor"))
        m_c.view().setDefaultColour(m_c.settings().valueForControl(name).toInt());
    if (name.startsWith(QLatin1String("cbShowGrid")) || name == QLatin1String("cbBarrePiatte") ||
        name.contains(QLatin1String("Griglia")) || name.startsWith(QLatin1String("Pan")))
        applyListLook();
    accessoryOptionChanged(name);
    applyPreviews();
}

void MainWindow::checkCloseMemo()
{
    SettingsModel &s = m_c.settings();
    if (!s.valueForControl(QStringLiteral("cbCloseMemo")).toBool() ||
        s.valueForControl(QStringLiteral("seRipetiSound")).toInt() >= 1)
        return;
    const QString text = QStringLiteral(
        "Per poter chiudere automaticamente la finestra del messaggio dopo un certo periodo\n\noccorre "
        "impostare anche un tempo maggiore di '0' prima della chiusura finestra.\n\nSi desidera impostare "
        "automaticamente un tempo di 10 secondi dopo il quale\n\nla finestra sarà chiusa automaticamente ?");
    if (m_prompter.question(text, PromptButtons::OkCancel) == PromptAnswer::Ok)
        s.setValueForControl(QStringLiteral("seRipetiSound"), 10);
    else
        s.setValueForControl(QStringLiteral("cbCloseMemo"), false);
}

void MainWindow::applyListLook()
{
    const SettingsModel &s = m_c.settings();
    QFont font(s.valueForControl(QStringLiteral("cmbGrigliaFont")).toString());
    font.setPointSize(
        OptionPages::previewSize(s.valueForControl(QStringLiteral("cmbGrigliaSize")).toString()));
    font.setBold(s.valueForControl(QStringLiteral("sbGrigliaBold")).toBool());
    font.setItalic(s.valueForControl(QStringLiteral("sbGrigliaItalic")).toBool());
    m_listPage->setLook(s.valueForControl(QStringLiteral("cbShowGrid")).toBool(),
                        s.valueForControl(QStringLiteral("cbBarrePiatte")).toBool(), font,
                        s.valueForControl(QStringLiteral("panGrigliaColoreFont")).toInt());
}

void MainWindow::applyPreviews()
{
    const SettingsModel &s = m_c.settings();
    auto v = [&s](const char *name) { return s.valueForControl(QLatin1String(name)); };
    if (auto *memo = findChild<QLabel *>(QStringLiteral("panAnteprima")))
        OptionPages::applyPreview(memo, v("cbFontName").toString(), v("cbFontSize").toString(),
                                  v("sbBold").toBool(), v("sbItalic").toBool(), v("PanTextColor").toInt(),
                                  v("PanBackColor").toInt());
    if (auto *note = findChild<QLabel *>(QStringLiteral("panAnteprimaIT")))
        OptionPages::applyPreview(note, v("cbFontNameIT").toString(), v("cbFontSizeIT").toString(),
                                  v("sbBoldIT").toBool(), v("sbItalicIT").toBool(),
                                  v("PanTextColorIT").toInt(), v("PanBkColorITnormale").toInt());
    // The look of the Memo windows is chosen only for the program's own windows.
    if (auto *group = findChild<QWidget *>(QStringLiteral("grpAspettoMemo")))
        group->setEnabled(v("rdTipoFinestre").toInt() == 1);
}

void MainWindow::applyMenuIcons()
{
    // The four top entries of the menu bar get a picture beside their text, or none.
    const bool on = m_c.settings().valueForControl(QStringLiteral("cbIconeMenu")).toBool();
    const QStyle::StandardPixmap pictures[] = {QStyle::SP_DirOpenIcon, QStyle::SP_ComputerIcon,
                                               QStyle::SP_FileDialogDetailedView,
                                               QStyle::SP_DialogHelpButton};
    for (int i = 0; i < 4; ++i)
        m_menus[i]->menuAction()->setIcon(on ? style()->standardIcon(pictures[i]) : QIcon());
    menuBar()->update();
}

void MainWindow::applyGraphicCaptions()
{
    // Screen readers need a text on graphic buttons: with the option each shows its own hint.
    const bool on = m_c.settings().valueForControl(QStringLiteral("cbTestiGrafici")).toBool();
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
        auto *button = findChild<QAbstractButton *>(QLatin1String(name));
        if (!button)
            continue;
        const bool toggle = qobject_cast<QToolButton *>(button) && button->isCheckable();
        if (on)
            button->setText(button->toolTip());
        else if (toggle)
            button->setText(QLatin1String(name).contains(QLatin1String("Bold")) ? QStringLiteral("G")
                                                                                : QStringLiteral("C"));
        else
            button->setText(QString());
    }
}

void MainWindow::applyInterfaceStyle(const QString &style)
{
    if (!m_styleButton)
        return;
    const QString shown = style.isEmpty() ? OptionPages::interfaceStyles().constFirst() : style;
    m_styleButton->setText(OptionPages::interfaceStyleCaption(shown));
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
        QPalette pal = QApplication::palette();
        pal.setColor(QPalette::Window, QColor::fromRgb(it->first));
        pal.setColor(QPalette::Button, QColor::fromRgb(it->second));
        setPalette(pal);
    }
    for (QAction *a : m_styleGroup->actions())
        a->setChecked(a->data().toString() == shown);
    // With no style stored the first one is in use: the option page names it too (the stored
    // value stays empty until the user picks one).
    if (auto *combo = findChild<QComboBox *>(QStringLiteral("cmbInterfaccia"));
        combo && combo->currentIndex() < 0) {
        const QSignalBlocker blocker(combo);
        const int index = combo->findData(shown);
        combo->setCurrentIndex(index >= 0 ? index : combo->findText(shown));
    }
}

} // namespace vorteka::gui
