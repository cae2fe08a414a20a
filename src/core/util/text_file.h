#pragma once

#include "util/atomic_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vorteka {

// Decodes the bytes of a text file line by line (a leading byte-order mark is dropped): a line of
// valid UTF-8 as UTF-8, any other line as Windows-1252. A file shared with a Windows station may
// hold lines of both: one such line must not turn the accents of every other line into mojibake.
// Line ends are kept as they are.
QString decodeText(const QByteArray &bytes);
// One line (no line end in it): UTF-8 when valid, otherwise Windows-1252.
QString decodeLine(QByteArrayView line);
// Windows-1252 alone (bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D, which the code page leaves undefined,
// map to the same code point).
QString decodeWindows1252(const QByteArray &bytes);

// Splits text into lines. A line ends at CR LF, at LF alone or at CR alone (a CR never swallows
// the character after it unless that is LF). A line end at the very end does not start another
// line; a last line without a line end is kept. Empty text gives no lines. Lines of any length
// are kept whole.
QStringList splitLines(const QString &text);

// The largest text file read: a Memo list of a million Memo is far smaller.
inline constexpr qint64 kMaxTextFileBytes = qint64(1) << 30;

// Every read of a file follows the writer's rules (util/atomic_file.h): a symbolic link is read
// through only where a save would follow it (readTargetOf), and only a regular file is read. A
// named pipe, a device, a socket or a folder is refused at once with a sentence saying so: it
// could block the program or pour out data without end. Size limits count the bytes as they are
// read, whatever the file claims.

// Reads a whole file as it is. On failure returns false and sets `error` as readTextFile does.
// `permissions` (when given) gets the file's own, as a copy of it should have them.
bool readFileBytes(const QString &path, QByteArray *bytes, QString *error = nullptr,
                   FilePermissions *permissions = nullptr);

// How a read treats a symbolic link at the file's name.
enum class ReadLinks {
    AsSaves, // followed where a save would follow it
    Never,   // never (the lock file of a data file, which the program only ever creates itself)
};
// The first `maxBytes` bytes of a file at most; the rest is left unread. Otherwise as
// readFileBytes.
bool readFileStart(const QString &path, qint64 maxBytes, QByteArray *bytes, QString *error = nullptr,
                   ReadLinks links = ReadLinks::AsSaves);

// The sentence of a name that is there but is no regular file (a folder, a named pipe, a device, a
// socket): the program does not open it. Empty for a regular file, a symbolic link or no file.
QString specialFileText(const QString &path);
// Asks for large pages under a buffer of several megabytes whose room is reserved and still
// unwritten: fresh memory otherwise faults in a page at a time as it is first written.
void inLargePages(QByteArray &buffer);
// The bytes after a leading UTF-8 byte-order mark (the bytes themselves when there is none).
QByteArrayView withoutByteOrderMark(QByteArrayView bytes);

// Reads a whole file and decodes it (decodeText). On failure returns false and sets `error`
// (when given) to the C library's text for the error, or to the reason the file is refused (a link
// or a kind of file the program does not read, a file above kMaxTextFileBytes).
bool readTextFile(const QString &path, QString *text, QString *error = nullptr);
// readTextFile + splitLines.
bool readTextLines(const QString &path, QStringList *lines, QString *error = nullptr);

// The lines in UTF-8, each followed by CR LF (files travel to and from Windows installations).
QByteArray encodeLines(const QStringList &lines);
// Writes encodeLines(lines) through writeFileAtomically (util/atomic_file.h).
bool writeTextFile(const QString &path, const QStringList &lines, QString *error = nullptr);

} // namespace vorteka
