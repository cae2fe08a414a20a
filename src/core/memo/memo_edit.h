#pragma once

// Creating and changing a Memo: the values a user sets, the checks they must pass, the questions
// of a confirm and the record they are written into. The editor, the command line and the
// command channel all go through here.

#include "util/clock.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>
#include <span>

namespace vorteka {

struct LocaleFormats;
struct MemoRecord;
class MemoList;
class Prompter;

// One row of the kind list: its caption and the kind stored in the Memo.
struct MemoKindRow
{
    const char *caption;
    int kind;
};
// The fifteen kinds a Memo can be given, in the order they are offered (the expired kind is
// never offered: it is what a past single Memo becomes).
std::span<const MemoKindRow> memoKindRows();
// The row offering `kind`; -1 when none does.
int memoKindRowOf(int kind);
// The kind by its caption ("Settimanale", any case) or its number; only the kinds offered.
std::optional<int> memoKindFromText(const QString &text);

// Everything a user sets on a Memo, independent of how it was collected.
struct MemoValues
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
int memoFlags(const MemoValues &values);

// Which checks run. Values from outside (the command line, the command channel) pass all of
// them. The editor's widgets already bound date, time, kind and interval, an edited Memo keeps
// the colour it has, and its users have always been free to confirm a text of blanks or of any
// length, a program of blanks run without an alert, and fields with control characters: it runs
// only the checks marked for it.
enum class MemoChecks { Strict, Editor };

// The first check the values fail, in words for the user; empty when they pass.
QString memoProblem(const MemoValues &values, MemoChecks checks);

// Where the confirm leaves the editor.
enum class ConfirmOutcome { Accept, FocusMessage, FocusDate, FocusTime };

// The editor's confirm: its checks, then its questions, in their order. `values` may change: a
// daily Memo whose later start was refused moves to today, a quantity below 1 becomes 1.
// `editedIndex` is the list position of the Memo being edited (-1 for a new one).
ConfirmOutcome confirmMemo(MemoValues &values, const Moment &now, const MemoList &list, int editedIndex,
                           const QString &marcaPostazione, const LocaleFormats &formats, Prompter &prompter);

// An existing Memo's values. `now` stands in for an unreadable moment, `panBackColor` for an
// unreadable colour.
MemoValues memoValuesOf(const MemoRecord &memo, const Moment &now, const QString &marcaPostazione,
                        int panBackColor, QChar marker);

// Writes the values into a Memo: every field of a new Memo, and for an existing one all but the
// window place (fields 7, 8) and its number (field 14).
void writeMemoValues(MemoRecord &memo, const MemoValues &values, bool isNew, const QString &marcaPostazione,
                     const LocaleFormats &formats, QChar marker);

// A new Memo with these values at the end of the list (the caller sorts, searches the next Memo
// and saves); null when the list has no room for it.
MemoRecord *addMemo(MemoList &list, const MemoValues &values, const Moment &now, const LocaleFormats &formats,
                    const QString &marcaPostazione, QChar marker);

} // namespace vorteka
