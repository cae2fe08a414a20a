#pragma once

#include "memo/backup.h"
#include "memo/data_file.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace vorteka {

// The exchange file ".mex": an INI file with a section "INFO" (Type, Data, Version, TotalData) and
// one section "ITEM" + n per Memo, in list order, with the keys CHECKED, IMAGEINDEX, DATA, MEMO,
// SOUND, FILE, FLAGS, X, Y, UNIT, UNIT_TYPE, PREADV, IP, CAT.

// The most Memo an exchange file may announce: a larger TotalData is refused rather than filling
// memory with default Memo.
inline constexpr int MaxExchangeMemos = 1000000;

// The path with the extension ".mex" (replacing any other).
QString withMexExtension(const QString &path);

// The bytes of an exchange file holding the list, dated `today` (short date format).
QByteArray encodeExchangeFile(const MemoList &list, const QDate &today, const LocaleFormats &formats);

// SaveMemoUniversal: writes the list as an exchange file (atomically: a failed write leaves the
// file that was there). True when written; a failure is reported.
bool SaveMemoUniversal(const QString &path, const MemoList &list, DataFileEnv &env);
// LoadMemoUniversal: shows the file's date, version and count and, on Yes, adds its Memo (after
// emptying the list unless `append`). True when the user accepted and the file was read.
bool LoadMemoUniversal(const QString &path, MemoList &list, bool append, DataFileEnv &env);

// ActEsportaExecute with the chosen name: ".mex" in any case, asks before replacing a file, then
// SaveMemoUniversal and the confirmation. True when written.
bool ActEsportaExecute(BackupEnv &env, const QString &chosenPath);
// ActImportaExecute with the chosen name: ".mex" in any case; when the file exists, appends its
// Memo and offers to save the data file at once. True when Memo were imported.
bool ActImportaExecute(BackupEnv &env, const QString &chosenPath);
// The steps every import of a file shares: the write lock from the start (so a list another
// station saved is loaded first and the Memo are added to that one), `load` appending the file's
// Memo, the offer to save at once, the lock given back. True when `load` imported.
bool importUnderLock(BackupEnv &env, const QString &path, const std::function<bool()> &load);

namespace exchange_text {
QString loadError(const QString &path);
QString askImport(const QString &date, const QString &version, const QString &count);
QString askOverwrite(const QString &path);
QString exported(const QString &path);
QString askSaveImported(const QString &path);
} // namespace exchange_text

} // namespace vorteka
