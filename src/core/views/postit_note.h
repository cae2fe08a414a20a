#pragma once

#include "util/screen_edges.h"

#include "memo/memo_record.h"
#include "util/clock.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace vorteka {

struct LocaleFormats;

// The text a PostIT note shows for a Memo: with `noDateTime` the message alone, otherwise the
// date and time of the Memo over the message; `compact` drops the blank lines around it. Line-break
// markers become line breaks.
QString postItText(const MemoRecord &memo, bool compact, bool noDateTime,
                   QChar marker = QChar(DefaultReturnChar));

// The text of the sample note shown by "&Visualizza un Esempio".
QString samplePostItText(const Moment &now, const LocaleFormats &formats, bool compact, bool noDateTime);

// Priority 1..3 of a note from its options word (1 unless exactly one priority bit is set).
int notePriority(int options);
// The options word of a note: the priority's bit, plus 4 when on top.
int noteOptions(int priority, bool onTop);

// Where a note of `size` opens: the stored left/top (fields 7 and 8, 0 when not a number),
// negative values as 0, pulled back so that the whole note lies on `screen`.
QPoint notePosition(const MemoRecord &memo, const QSize &size, const QRect &screen);

// Options of the notes' look kept in the settings.
namespace PostItKeys {
inline constexpr const char *ColorNormale = "PanBkColorITnormale";
inline constexpr const char *ColorImportante = "PanBkColorITimportante";
inline constexpr const char *ColorSpeciale = "PanBkColorITspeciale";
} // namespace PostItKeys
// The settings control holding the background colour of a priority (1..3).
QString priorityColourControl(int priority);

} // namespace vorteka
