#pragma once

#include "util/clock.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

namespace vorteka {
struct LocaleFormats;
struct MemoRecord;
class MemoList;
class Prompter;
} // namespace vorteka

namespace vorteka::gui {

// One row of the kind combo: its caption and the kind stored in the Memo.
struct EditorKindRow
{
    const char *caption;
    int kind;
};
// The fifteen rows in the order the combo offers them (kind 2 is never offered).
const EditorKindRow *editorKindRows(int *count);
// The row showing `kind`; -1 when no row offers it.
int editorRowOfKind(int kind);

// Everything the editor dialog collects, independent of its widgets.
struct EditorValues
{
    int kind = 0;
    QDate date;
    QTime time;
    QString message; // with real line breaks
    QString sound;
    QString program;
    bool exeOnly = false;
    bool shutDown = false;
    bool onTop = false;
    bool privato = false;
    int priority = 1;
    int quantity = 1;
    int unit = 0;
    int colour = 0;
    QString category;
};

// The flags word of field 5: run-only, shutdown, on top and the priority bit.
int composeFlags(const EditorValues &values);

// The entries of the time popup: 48 half hours in the short time format, 00:30 first, 00:00 last.
QStringList timePopupEntries(const LocaleFormats &formats);

// Loads an existing Memo into the editor's values. `now` stands in for an unreadable moment.
EditorValues valuesFromMemo(const MemoRecord &memo, const Moment &now, const QString &marcaPostazione,
                            int panBackColor, QChar marker);

// Where the confirm checks leave the dialog.
enum class ConfirmOutcome { Accept, FocusMessage, FocusDate, FocusTime };

// The checks and questions of "&Conferma" in their order. `values` may change: a daily Memo whose
// later start was refused moves to today, a quantity below 1 becomes 1. `editedIndex` is the list
// position of the Memo being edited (-1 for a new one).
ConfirmOutcome confirmEditor(EditorValues &values, const Moment &now, const MemoList &list, int editedIndex,
                             const QString &marcaPostazione, const LocaleFormats &formats,
                             Prompter &prompter);

// Writes the values into a Memo: every field of a new Memo, and for an existing one all but the
// window place (fields 7, 8) and its number (field 14).
void writeValues(MemoRecord &memo, const EditorValues &values, bool isNew, const QString &marcaPostazione,
                 const LocaleFormats &formats, QChar marker);

} // namespace vorteka::gui
