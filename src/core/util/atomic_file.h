#pragma once

#include <QByteArray>
#include <QString>

namespace vorteka {

// Replaces a file's content safely: writes a temporary file in the same folder, flushes and
// fsyncs it, renames it over the old file and fsyncs the folder. The new file keeps the old
// file's permission bits (a new file gets the usual 0666 less the umask); a symbolic link is
// written through to its target. On any failure the old file stays untouched, the temporary
// file is removed, false is returned and `error` (when given) gets the C library's text for the
// error, e.g. "No space left on device". After a successful write, temporary files of this
// file's earlier saves that were killed half-way and are more than a day old are removed.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr);

} // namespace vorteka
