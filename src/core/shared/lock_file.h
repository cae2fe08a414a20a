#pragma once

#include "util/clock.h"
#include "util/locale_formats.h"

#include <QString>
#include <QStringList>

namespace vorteka {

// The write lock of a shared data file: a small text file beside it (extension ".xpx") holding
// four lines: station name, moment of creation, computer name, operation.

// The lock file of a data file: its path with the extension replaced by ".xpx".
QString lockPathFor(const QString &dataFile);

// The moment of line 2: "dd/mm/yyyy hh:nn" with the system's date and time separators.
QString lockMomentText(const Moment &moment, const LocaleFormats &formats = currentFormats());

// LeggiRigaTesto over a whole text: CR or LF ends a line (a LF right after a CR belongs to it); a
// line longer than 510 characters is cut there and the rest is the next line; the text after the
// last line end is a line of its own.
QStringList splitLockLines(const QString &text);

// ScriviFileBlocco: creates the lock file with an exclusive create (never over an existing one)
// and writes the four lines, joined by LF, in one write. False when it could not be created or
// written (a half-written file is removed); then `error` (when given) gets the system's reason,
// except when a regular file was there already (another holder): then it is left empty. A symbolic
// link or a special file (named pipe, folder, ...) at the name is no holder: `error` says what is
// there.
bool ScriviFileBlocco(const QString &lockPath, const QString &stationName, const Moment &now,
                      const QString &computerName, const QString &operation,
                      const LocaleFormats &formats = currentFormats(), QString *error = nullptr);

// LeggiFileBlocco: the first four lines (missing ones empty); false when the file is missing or
// cannot be opened, or when the name is a symbolic link (never read through) or anything but a
// regular file (a named pipe is never waited on).
bool LeggiFileBlocco(const QString &lockPath, QStringList *lines);

// RimuoviFileBlocco: deletes the file if it exists; true when a file was there.
bool RimuoviFileBlocco(const QString &lockPath);

} // namespace vorteka
