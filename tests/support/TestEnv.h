#pragma once

#include <QString>

namespace vorteka::test {

// Root of this test process's private folders. HOME, XDG_CONFIG_HOME, XDG_DATA_HOME,
// XDG_CACHE_HOME, XDG_RUNTIME_DIR and TMPDIR all point below it, so no test can touch the
// real user's files or desktop autostart. Removed when the process ends.
QString sandboxRoot();

// A fresh, empty folder below the sandbox (unique per call).
QString freshDir(const QString &hint = QString());

// Writes bytes to a file (creating folders); returns the path. Fails the test on error.
QString writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// Folder of checked-in test fixtures.
QString dataPath(const QString &relative);

} // namespace vorteka::test
