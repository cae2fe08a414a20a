#pragma once

#include "memo/memo_list.h"
#include "util/atomic_file.h"
#include "util/clock.h"
#include "util/locale_formats.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace vorteka {

class Prompter;
class WriteLock;

// The Memo data file ("Memo.dat"): the current layout (signature "VORTEKA_LV_19") and the older
// layouts it still reads. Files are written in UTF-8 with CR LF line ends and read as UTF-8 or,
// when the bytes are not valid UTF-8, as Windows-1252 (files of Windows installations).

// Default Memo background colour (PanBackColor, white) as a Windows colour value.
inline constexpr int DefaultPanBackColor = 0xFFFFFF;

enum class DataFileLayout {
    Empty,    // no line at all
    V19,      // "VORTEKA_LV_19"
    V14,      // "VORTEKA_LV_14"
    V13,      // "VORTEKA_LV_13" (kinds 8 to 16 one lower than today's)
    V12,      // "VORTEKA_LV_12"
    NoHeader, // the oldest files: the first line is already the first Memo's enabled line
};

// The layout named by a file's first line (compared without regard to case).
DataFileLayout layoutOfFirstLine(const QString &line);

// What a reader needs to turn lines into records.
struct DataFileReadOptions
{
    LocaleFormats formats;                  // rebuilds the date texts and field 6
    Moment now;                             // unreadable moments read as now (LeggiDataMemo)
    int panBackColor = DefaultPanBackColor; // colour "0" or empty in version 19
};

// A data file as read, whatever its layout.
struct DataFileContents
{
    DataFileLayout layout = DataFileLayout::Empty;
    int declaredCount = 0; // the count line (layouts with a header), else the Memo read
    MemoList memos;
    // False when the file ended before the count it declares, broke off inside a Memo, or holds
    // lines after the last Memo read: the next save would drop what could not be read.
    bool complete = true;
    // The file's own bytes and permissions, kept by readDataFile only where a copy of it is made
    // (an older layout, a file not read whole): the copy is of what was read, never of whatever
    // the name leads to by then.
    QByteArray source;
    FilePermissions sourcePermissions;
};

// Reads the lines of a data file of any layout. Each Memo's lines are read by position: a field
// may begin with "#" or be of any length. Never writes anything.
DataFileContents parseDataFile(const QStringList &lines, const DataFileReadOptions &options);
// Reads and parses a file by the reading rules of util/text_file.h; nothing when it cannot be read
// or is refused (`error` gets the system's text or the reason).
std::optional<DataFileContents> readDataFile(const QString &path, const DataFileReadOptions &options,
                                             QString *error = nullptr);

// The bytes of a version-19 file holding the list, in list order.
QByteArray encodeDataFile(const MemoList &list);

// State shared by every save and load of the running program.
struct DataFileState
{
    QString dataFilePath;            // only a save to this path clears ModificheDB
    int ModificheDB = 0;             // changes not yet written; the monitor tick saves while > 0
    bool SalvataggioInCorso = false; // a save or load is running
    QDateTime DataFileMemo;          // GetDateFromFile: the data file's time after our last load/save
    QString unreadableReported;      // the unreadable moments last reported: a reload of the same
                                     // ones does not report them again
    QString failingSavePath;         // the data file's save failed and was reported; not repeated
                                     // until a save succeeds
    QString recoveryPath;            // the data file could not be opened at start-up: the list is
                                     // saved here until the data file can be used again
};

// What saves and loads need besides a path and a list. Nothing here is global.
struct DataFileEnv
{
    Prompter &prompter;
    const Clock &clock;
    const LocaleFormats &formats;
    DataFileState &state;
    WriteLock *lock = nullptr; // the shared write lock; none when sharing is off
    int panBackColor = DefaultPanBackColor;
    bool notificaErrori = false; // cbNotificaErrori: also show the system's text of errors
    int writerWaitMs = 4000;     // how long a save waits for another writer of the same file

    DataFileReadOptions readOptions() const;
};

// Same file? Paths are compared after making them absolute and clean.
bool sameFilePath(const QString &a, const QString &b);
// The same file on disk: the same device and inode when both exist (whatever links or spellings
// lead there), else the same canonical folder and name.
bool sameFileOnDisk(const QString &a, const QString &b);
// The path a file is known by between programs: canonical folder and name (the folder need not
// hold the file yet).
QString canonicalDataFilePath(const QString &path);
// The path with its extension replaced (or added), as the Windows ChangeFileExt: "x/Memo.dat",
// ".bck" -> "x/Memo.bck".
QString replaceExtension(const QString &path, const QString &extension);

// NewSaveFile: writes the whole list to `path` in version 19, atomically: a failed save leaves the
// previous file as it was and is reported. A save of the data file clears ModificheDB only when
// it reached the disk. The writers' OS lock of `path` (util/file_lock.h) is held for the write,
// inside the shared write lock; a write-protected file is refused, never replaced. True when
// written.
bool NewSaveFile(const QString &path, const MemoList &list, DataFileEnv &env);

// The recovery file of a data file that cannot be opened: "Memo_recupero_<date>_<time>.dat" beside
// it.
QString recoveryPathFor(const QString &dataFile, const Moment &now);

// NewCaricaListaAllarmi19: loads a data file into the list (emptied first with `clear`, else the
// Memo are appended; with `ask` and without `clear` the user confirms first). Older layouts are
// converted: safety copies "_14.bck" / ".bck" beside the file, then the file is loaded; versions
// 12 and older are also rewritten in version 19. A file that could not be read whole is loaded as
// far as it goes and a copy of it is kept beside it, so nothing is lost when it is saved over.
// True when Memo were loaded (false: missing file, a running save, refused question).
bool NewCaricaListaAllarmi19(const QString &path, MemoList &list, bool clear, bool ask, DataFileEnv &env);
// The same with the file already read by readDataFile with env.readOptions() (on another thread,
// while the window went on answering). The caller makes sure the file has not changed since. A
// file in an older layout is read again here, as its conversion rewrites it.
bool NewCaricaListaAllarmi19(const QString &path, MemoList &list, bool clear, bool ask, DataFileEnv &env,
                             DataFileContents &&preread);

// Tells the user, in one message, which Memo of `list` from position `from` on (those just read
// from `path`) have a moment that cannot be read: they are kept as written and never go off. The
// same Memo are not reported twice in a row (a shared file reloaded after each save elsewhere).
void reportUnreadableMoments(const QString &path, const MemoList &list, int from, DataFileEnv &env);

// Texts of the loader and writer, shared with the tests.
namespace datafile_text {
QString conversion19(const QString &copyPath);
QString conversion13(const QString &copyPath);
QString conversion12(const QString &copyPath);
QString copyMade(const QString &copyPath);
QString askLoad(int count);
QString loadCaption();
QString unreadableMoments(const QString &path, int count, const QStringList &memos);
QString saveFailed(const QString &path);
QString databaseBusy();
QString fileInUse(const QString &path);
QString readOnlyFile(const QString &path);
QString openFailed(const QString &path, const QString &reason, const QString &recoveryPath);
QString damagedKept(const QString &path, const QString &copyPath);
QString damagedNotKept(const QString &path, const QString &copyPath, const QString &error);
} // namespace datafile_text

} // namespace vorteka
