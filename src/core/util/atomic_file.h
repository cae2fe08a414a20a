#pragma once

#include <QByteArray>
#include <QString>

namespace vorteka {

// Who may read a file the program writes.
enum class FileAccess {
    // A new file gets the usual 0666 less the umask; a replaced file keeps its permission bits
    // and, where the system allows, its group (a data file in a folder shared by a group).
    Shared,
    // Only the user: the file is 0600 whatever the umask and whatever it was before (settings,
    // the users file with its password hashes).
    Private,
};

// Replaces a file's content safely: writes a temporary file in the same folder, flushes and
// fsyncs it, renames it over the old file and fsyncs the folder. A symbolic link is written
// through to its target only when saveTargetOf allows it. On any failure the old file stays
// untouched, the temporary file is removed, false is returned and `error` (when given) gets the
// reason: the C library's text for the error, e.g. "No space left on device", or the sentence of
// a refused link. After a successful write, temporary files of this file's earlier saves that
// were killed half-way and are more than a day old are removed.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr,
                         FileAccess access = FileAccess::Shared);

// The permissions of a copy of a file: the copied file's read and write bits (never an execute,
// setuid, setgid or sticky bit) and its group. A copy whose group cannot be kept loses the group
// bits: it is never readable by more users than the file it copies.
struct FilePermissions
{
    unsigned mode = 0600;
    unsigned group = ~0u; // none: the folder's rules give the copy its group
};

// writeFileAtomically for a new copy of a file (a safety copy beside a data file): the copy has
// `like`'s permissions from its first byte on, whatever the umask.
bool writeCopyAtomically(const QString &path, const QByteArray &data, const FilePermissions &like,
                         QString *error = nullptr);

// Where a save to `path` lands. A name that is not a symbolic link is written in place. A link is
// followed only when it belongs to the user running the program and its target lies in a folder
// that user owns (checked at every step of a chain of links): a link planted by someone else in a
// shared folder must not redirect a save into the user's private files. Otherwise an empty string
// and, in `error`, a sentence for the user naming the path and the reason.
QString saveTargetOf(const QString &path, QString *error = nullptr);

// Where a read of `path` opens, by the rule of saveTargetOf: the program never reads through a
// link it would refuse to save through (another user's link in a shared folder may lead to a file
// only this user can read, whose bytes a later save or copy would hand over). The refusal says the
// file was not read.
QString readTargetOf(const QString &path, QString *error = nullptr);

// The sentence of a name that is a symbolic link where the program only creates files (the lock
// file of a shared data file).
QString symbolicLinkRefusedText(const QString &path);

// Creates a folder and any missing parents (these with the usual mode). A folder created here is
// 0700 whatever the umask (it holds the user's settings and password hashes); a folder that
// exists stays as it is.
bool createPrivateFolders(const QString &path);

} // namespace vorteka
