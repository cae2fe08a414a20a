#pragma once

#include "memo/memo_list.h"

#include <QString>
#include <QStringList>

namespace vorteka {

// The recovery files of a data file ("Memo_recupero_<date>_<time>.dat" beside it, named by
// recoveryPathFor) hold the list of a run that could not open the data file. Their Memo join the
// list again once the data file can be used; the file is then set aside, never deleted.

// Every recovery file of `dataFile` in its folder, oldest first.
QStringList recoveryFilesOf(const QString &dataFile);

// Appends to `added` a copy of each Memo of `from` that is not equal in content (enabled mark,
// kind, moment and every stored field) to one of `list` or of `added`. Each Memo there stands for
// one Memo of `from` at most, so two equal Memo of a file are both kept unless both are there
// already. Returns how many were added.
int addMemoNotIn(const MemoList &from, const MemoList &list, MemoList &added);

// The name a merged recovery file is kept under: its own name followed by ".unito" (a number
// before it when that name is taken). No start-up looks for that name.
QString setAsidePathFor(const QString &recoveryFile);
// Renames a merged recovery file to setAsidePathFor; the new path, or empty when it stayed.
QString setAsideRecoveryFile(const QString &recoveryFile);

namespace recovery_text {
// The data file can be used again: its Memo joined the list, which is saved to it; `keptAs` the
// recovery files set aside (none when the run had written none).
QString recoveryEnded(const QString &dataFile, const QStringList &keptAs);
// Recovery files found beside the data file at start-up were merged into it and set aside.
QString recoveryMerged(const QString &dataFile, const QStringList &keptAs);
} // namespace recovery_text

} // namespace vorteka
