/*
 * Opens the PostIT notes, keeps at most one open per Memo and ties them to the controller. Opening
 * a note asks the look and text callbacks afresh, builds the window and records it both in a list
 * and under its Memo; later calls find it through noteOf, which also checks the Memo's own link.
 * Closed notes delete themselves, so both records hold QPointers and are tidied when a note is
 * destroyed. createControllerNotes supplies the callbacks through which a note deletes, edits or
 * disables its Memo.
 */
#include "gui/postit/PostItNotes.h"

#include "controller/app_controller.h"
#include "gui/desktop/DesktopWindows.h"
#include "memo/list_commands.h"
#include "memo/memo_list_model.h"
#include "settings/settings_model.h"
#include "shared/shared_database.h"
#include "util/prompt.h"
#include "views/postit_note.h"
#include "views/window_placement.h"

#include <QCoreApplication>

#include <memory>

namespace vorteka::gui {

namespace {

// Reads a colour stored as one number with red in the lowest byte, then green, then blue. For
// example 8454143 is 0x80FFFF, which gives red 255, green 255, blue 128. A missing or unreadable
// value gives the fallback.
QColor windowsColour(const QVariant &value, const QColor &fallback)
{
    bool ok = false;
    const int v = value.toInt(&ok);
    if (!ok)
        return fallback;
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// A note that was never moved keeps "0" in both fields (or nothing readable).
bool hasStoredPlace(const MemoRecord &memo)
{
    bool okLeft = false;
    bool okTop = false;
    const int left = memo.field(MemoField::Sinistra).trimmed().toInt(&okLeft);
    const int top = memo.field(MemoField::Alto).trimmed().toInt(&okTop);
    // One positive coordinate is enough: left 0 with top 40 is a stored place, left 0 with top 0
    // is not.
    return (okLeft && left > 0) || (okTop && top > 0);
}

} // namespace

// Starts from the defaults of PostItLook; a colour or font family that the settings do not give
// keeps its default.
PostItLook postItLookFrom(const SettingsModel &settings, bool protectedMode)
{
    PostItLook look;
    auto control = [&](const char *name) { return settings.valueForControl(QString::fromLatin1(name)); };
    look.normale = windowsColour(control(PostItKeys::ColorNormale), look.normale);
    look.importante = windowsColour(control(PostItKeys::ColorImportante), look.importante);
    look.speciale = windowsColour(control(PostItKeys::ColorSpeciale), look.speciale);
    look.text = windowsColour(control("PanTextColorIT"), look.text);
    look.border = windowsColour(control("PanBorderColorIT"), look.border);
    const QString family = control("cbFontNameIT").toString();
    if (!family.isEmpty())
        look.font.setFamily(family);
    bool ok = false;
    const int size = control("cbFontSizeIT").toString().trimmed().toInt(&ok);
    // An unreadable, zero or negative size becomes 8, since a font needs a positive point size.
    look.font.setPointSize(ok && size > 0 ? size : 8);
    look.font.setBold(control("sbBoldIT").toBool());
    look.font.setItalic(control("sbItalicIT").toBool());
    const QVariant alpha = control("TBTrasparenzaPostIT");
    // The limits keep a note from fading out of sight: 10 becomes 30 and 300 becomes 255. The 180
    // applies only when the setting is missing.
    look.alpha = alpha.isValid() ? qBound(30, alpha.toInt(), 255) : 180;
    look.magnetic = control("cbBordiMagneticiIT").toBool();
    look.closeAnimated = control("cbCloseAnimateIT").toBool();
    look.dropShadow = control("cbOmbraMemo").toBool();
    look.protectedMode = protectedMode;
    return look;
}

PostItNotes::PostItNotes(std::function<PostItLook()> look, PostItHost host,
                         std::function<QString(const MemoRecord *, const QString &)> text, QObject *parent)
    : QObject(parent)
    , m_look(std::move(look))
    , m_host(std::move(host))
    , m_text(std::move(text))
{
    // Notes may stay on top: the program's own dialogs must still open above them.
    desktop::keepDialogsAboveDesktopWindows();
}

PostItNotes::~PostItNotes()
{
    for (const QPointer<TFormPostIT> &note : std::as_const(m_notes)) {
        if (note)
            delete note.data();
    }
}

// A Memo whose note is already open gets that note brought forward, with its text unchanged.
// Without a Memo there is nothing to look up, so each call opens another note.
void PostItNotes::show(MemoRecord *memo, const QString &text)
{
    if (memo) {
        if (TFormPostIT *open = noteOf(*memo)) {
            open->bringForward();
            return;
        }
    }
    const QString composed = m_text ? m_text(memo, text) : text;
    // The note has no parent widget. It frees itself after closing, and the destructor above
    // deletes those still there.
    auto *note = new TFormPostIT(composed, memo, m_look ? m_look() : PostItLook(), m_host);
    m_notes.append(note);
    // This replaces the entry of an earlier note of the same Memo that has closed but is not yet
    // deleted.
    if (memo)
        m_byMemo.insert(memo, note);
    if (!memo || !hasStoredPlace(*memo)) {
        // A new note (or the sample) opens where it covers no other note, nor the desktop date,
        // the clock or an alert; the top-left corner first.
        QList<QRect> taken = desktop::desktopWindowFrames(desktop::DesktopWindowKind::Note, note);
        taken += desktop::desktopWindowFrames(desktop::DesktopWindowKind::Accessory);
        taken += desktop::desktopWindowFrames(desktop::DesktopWindowKind::Alert);
        // When no free place is found the note stays where its constructor put it.
        if (const auto place = freePlace(note->size(), desktop::pointerScreenArea(), taken))
            note->move(*place);
    }
    // By the time destroyed is emitted the QPointers to the note are already null, so removing the
    // null ones removes this note. The Memo's entry goes only if it is null too, because a newer
    // note may have taken it over. The Memo may be gone by now: its address serves as a key and is
    // not followed.
    connect(note, &QObject::destroyed, this, [this, memo] {
        m_notes.removeAll(QPointer<TFormPostIT>());
        if (memo && !m_byMemo.value(memo))
            m_byMemo.remove(memo);
    });
    note->show();
}

void PostItNotes::raise(MemoRecord &memo)
{
    if (TFormPostIT *note = noteOf(memo))
        note->bringForward();
}

void PostItNotes::close(MemoRecord &memo, bool animated)
{
    if (TFormPostIT *note = noteOf(memo)) {
        // Permission comes first, because closeEvent ignores a close that was not allowed.
        note->allowClose(animated);
        note->close();
    }
    memo.window = nullptr;
}

void PostItNotes::redraw(MemoRecord &memo)
{
    if (TFormPostIT *note = noteOf(memo))
        note->redraw();
}

TFormPostIT *PostItNotes::noteOf(const MemoRecord &memo) const
{
    // A note that has closed (its Memo's link cleared) but is not yet deleted does not count.
    TFormPostIT *note = m_byMemo.value(&memo).data();
    // Both links must agree, so a show that follows a close at once opens a new note instead of
    // raising the dying one.
    return (note != nullptr && memo.window == note) ? note : nullptr;
}

// Unlike noteOf, this can still include a note that has closed and is waiting for its deletion.
QList<TFormPostIT *> PostItNotes::notes() const
{
    QList<TFormPostIT *> result;
    for (const QPointer<TFormPostIT> &note : m_notes) {
        if (note)
            result.append(note);
    }
    return result;
}

// The callbacks keep plain pointers to the controller, the prompter and the clock, so all three
// must outlive the notes.
PostItNotes *createControllerNotes(AppController &controller, Prompter &prompter, const Clock &clock,
                                   QObject *parent)
{
    PostItHost host;
    AppController *c = &controller;
    Prompter *ask = &prompter;
    // The delete callback needs the PostItNotes object, which is built only after the host. This
    // shared holder is filled at the end, and its QPointer turns null if the notes are destroyed
    // first.
    auto notes = std::make_shared<QPointer<PostItNotes>>();
    host.deleteMemo = [c, ask, notes](MemoRecord &memo) {
        // The question runs the event loop and the lock may reload the list: the record is used
        // again only while it is known to be the same one.
        const HeldMemo held(c->list(), &memo);
        if (c->protection().refuse(ProtectedOperation::CancellaMemo))
            return;
        if (ask->question(QCoreApplication::translate("PostItNotes", "Si desidera cancellare questo PostIT?"),
                          PromptButtons::OkCancel) != PromptAnswer::Ok)
            return;
        // If the record vanished while the question was open, nothing is locked or deleted.
        if (!held.get() || !c->sharedDatabase().acquire())
            return;
        // The record is checked again after taking the lock; this early exit must give the lock
        // back.
        if (!held.get()) {
            c->sharedDatabase().release();
            return;
        }
        // The note goes first: it writes its position into the Memo, which is removed next.
        if (*notes)
            (*notes)->close(memo, false);
        c->list().remove(&memo);
        c->CercaProssimoMemo(true);
        c->refreshCalendar();
        // The file is saved while the lock is still held, so the release comes last.
        c->saveDataFile();
        c->sharedDatabase().release();
    };
    host.editMemo = [c](MemoRecord &memo) { c->editMemoFromAlert(memo); };
    host.disableMemo = [c](MemoRecord &memo) {
        memo.enabled = false;
        c->view().refreshRows();
    };
    host.pendingChange = [c] { c->addPendingChange(); };
    host.closeCountsAsChange = [c](const MemoRecord &memo) {
        // In shared mode only a note private to this station counts as a change of its own.
        const bool shared = c->settings().valueForControl(ctl::cbNotifica).toBool();
        // Outside shared mode every close counts; in shared mode the Memo's owner field must carry
        // this station's mark.
        return !shared || isOwnMark(memo.field(MemoField::Proprietario), c->marcaPostazione());
    };
    host.opened = [c] { c->noteOpened(); };
    host.closed = [c](MemoRecord *) { c->noteClosed(); };
    auto look = [c] { return postItLookFrom(c->settings(), c->protection().protetto()); };
    const Clock *now = &clock;
    auto text = [c, now](const MemoRecord *memo, const QString &given) {
        const bool compact = c->settings().valueForControl(ctl::cbPostITCompact).toBool();
        const bool noDate = c->settings().valueForControl(ctl::cbPostITNoDateTime).toBool();
        if (memo)
            return postItText(*memo, compact, noDate,
                              QChar(static_cast<char16_t>(c->settings().returnCharByte())));
        // Without a Memo the given text is shown as it is, and an empty one gives the sample text.
        if (!given.isEmpty())
            return given;
        return samplePostItText(now->now(), c->formats(), compact, noDate);
    };
    auto *result = new PostItNotes(look, host, text, parent);
    *notes = result;
    return result;
}

} // namespace vorteka::gui
