#include "gui/editor/MemoEditor.h"

#include "controller/app_controller.h"
#include "gui/editor/TFormModifica.h"
#include "memo/list_commands.h"
#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "settings/settings_model.h"
#include "util/prompt.h"
#include "views/list_editor.h"

#include <QCoreApplication>
#include <QFont>

#include <optional>

namespace vorteka::gui {

namespace {

QFont fontFrom(const SettingsModel &s, const char *name, const char *size, const char *bold,
               const char *italic)
{
    QFont font(s.valueForControl(QLatin1String(name)).toString());
    bool ok = false;
    const int points = s.valueForControl(QLatin1String(size)).toString().toInt(&ok);
    font.setPointSize(ok && points > 0 ? points : 8);
    font.setBold(s.valueForControl(QLatin1String(bold)).toBool());
    font.setItalic(s.valueForControl(QLatin1String(italic)).toBool());
    return font;
}

} // namespace

EditorContext editorContext(const MemoEditorHost &host)
{
    AppController &c = *host.controller;
    const SettingsModel &s = c.settings();
    EditorContext ctx;
    ctx.clock = host.clock;
    ctx.formats = &c.formats();
    ctx.prompter = host.prompter;
    ctx.calendar = host.calendar;
    ctx.list = &c.list();
    ctx.marcaPostazione = c.marcaPostazione();
    ctx.sounds = c.favourites().sounds;
    ctx.programs = c.favourites().programs;
    ctx.categories = host.categories ? host.categories() : loadCategories(c.paths().categories);
    if (host.defaultCategory)
        ctx.defaultCategory = host.defaultCategory();
    ctx.panBackColor = s.valueForControl(ctl::PanBackColor).toInt();
    ctx.postItColours[0] = s.valueForControl(ctl::PanBkColorITnormale).toInt();
    ctx.postItColours[1] = s.valueForControl(ctl::PanBkColorITimportante).toInt();
    ctx.postItColours[2] = s.valueForControl(ctl::PanBkColorITspeciale).toInt();
    ctx.memoFont = fontFrom(s, "cbFontName", "cbFontSize", "sbBold", "sbItalic");
    ctx.postItFont = fontFrom(s, "cbFontNameIT", "cbFontSizeIT", "sbBoldIT", "sbItalicIT");
    ctx.soundFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/Suoni");
    ctx.textButtons = s.valueForControl(ctl::cbTestiGrafici).toBool();
    AppController *controller = host.controller;
    ctx.playSound = [controller](const QString &file) { controller->SuonaFile(file, SoundMode::Sync); };
    ctx.runProgram = [controller](const QString &command) {
        return controller->EseguiProgramma(command, false, QStringLiteral("|"));
    };
    return ctx;
}

bool runMemoEditor(const MemoEditorHost &host, MemoRecord *memo)
{
    AppController &c = *host.controller;
    MemoList &list = c.list();
    if (memo && list.indexOf(memo) < 0)
        return false;
    const QChar marker(static_cast<char16_t>(c.settings().returnCharByte()));
    const Moment now = host.clock->now();

    // No Memo fires while the dialog is open, and the tray does not answer the mouse.
    const bool monitorWasActive = c.ticking();
    c.setTicking(false);
    const bool trayWasResponsive = c.tray().responsive;
    c.setTrayResponsive(false);

    bool confirmed = false;
    // The dialog runs the event loop: a reload of the shared file meanwhile frees the record, and a
    // record of the new list may take its address.
    const HeldMemo held(list, memo);
    {
        TFormModifica dialog(editorContext(host), host.parent);
        const bool wasPostIt = memo && memo->kind == MemoKind::PostIT;
        if (memo) {
            dialog.setExistingMemo(list.indexOf(memo), memo->number(),
                                   memoValuesOf(*memo, now, c.marcaPostazione(),
                                                c.settings().valueForControl(ctl::PanBackColor).toInt(),
                                                marker));
        } else {
            NewMemoPreset preset;
            if (host.preset)
                std::swap(preset, *host.preset);
            dialog.setNewMemo(preset.kind, preset.date.value_or(now.date()),
                              preset.time.value_or(QTime(now.time().hour(), now.time().minute())));
        }
        confirmed = (host.runDialog ? host.runDialog(dialog) : dialog.exec()) == QDialog::Accepted;
        // The list may have changed while the dialog was open (a reload of the shared file).
        if (memo && !held.get())
            memo = nullptr;
        if (confirmed) {
            const MemoValues values = dialog.values();
            MemoRecord *target = memo;
            std::optional<MemoRecord> before;
            if (target) {
                before = *target;
                before->window = nullptr;
                writeMemoValues(*target, values, false, c.marcaPostazione(), c.formats(), marker);
            } else {
                target = addMemo(list, values, host.clock->now(), c.formats(), c.marcaPostazione(), marker);
            }
            if (target && before) {
                c.approveEditedMemo(*before, *target);
            } else if (target) {
                c.approveMemoActions(*target); // a Memo the user made here
            } else {
                host.prompter->error(
                    QCoreApplication::translate("MemoEditor", "Errore nell'Inserimento del nuovo Memo!"));
            }
            // The search with catch-up moves a recurring Memo entered with a past start to its next
            // occurrence and makes a past single one expired, as the confirm question announced.
            // Its sorting rebuilds the filtered view, which puts an edited PostIT back on the
            // desktop, and it refreshes the calendar page.
            c.CercaProssimoMemo(true);
            c.saveDataFile();
        } else if (wasPostIt && memo && (memo->enabled || !c.noPostITDisabilitati())) {
            c.showMemo(*memo, false);
        }
    }
    c.setTicking(monitorWasActive);
    c.setTrayResponsive(trayWasResponsive);
    return confirmed;
}

} // namespace vorteka::gui
