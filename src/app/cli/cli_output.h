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

} // namespace vorteka::cli
