#pragma once

#include "memo/agenda.h"
#include "memo/memo_record.h"
#include "util/clock.h"
#include "util/locale_formats.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace vorteka::cli {

// JSON: an array of {"enabled", "kind", "caption", "fields": [15 texts]}, one per Memo.
QByteArray memosJson(const QList<const MemoRecord *> &memos);
// JSON of the next Memo: {"memo": memo object or null, "text": nextMemoText}.
QByteArray nextJson(const MemoRecord *memo, const Moment &now, const LocaleFormats &formats);

// The Memo as aligned columns under the labels of the list view, one line per Memo.
QString memoTable(const QList<const MemoRecord *> &memos, QChar marker);

// The status bar's text of CercaProssimoMemo: "Prossimo Memo : " + "Oggi" or the date + " alle " +
// the time, or "Nessun MEMO DISPONIBILE". Always in Italian: it is the "text" of the JSON.
QString nextMemoText(const MemoRecord *memo, const Moment &now, const LocaleFormats &formats);
// The same line in the interface's language, for the terminal.
QString nextMemoLine(const MemoRecord *memo, const Moment &now, const LocaleFormats &formats);

// A text read from a file, as the terminal is to show it. The terminal would obey a control
// character (a new window title, a cleared screen, a write to the clipboard), so each one is
// shown as an escape instead: "\x1b" for C0 and DEL, "\u009b" for C1. Tabs, letters of every
// script and all other text stay as they are; with keepLineBreaks so do LF and CR LF.
QString terminalText(const QString &text, bool keepLineBreaks = false);
// The same for UTF-8 text made of whole lines, line ends kept: the agenda's blocks as they stream.
QByteArray terminalLines(const QByteArray &utf8);

} // namespace vorteka::cli
