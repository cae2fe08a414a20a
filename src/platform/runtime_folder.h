#pragma once

#include <QString>

namespace vorteka::platform {

// The per-user private folder shared by the programs for their instance locks and command
// sockets: $XDG_RUNTIME_DIR/vorteka, or /tmp/vorteka-<uid> when XDG_RUNTIME_DIR is unset or
// unusable. It is created with mode 0700; an existing folder is accepted only when it is a real
// directory (not a link) owned by this user, and is narrowed to 0700 when it was wider.
// Returns the path without a trailing "/", or an empty text with the reason in *error.
QString runtimeFolder(QString *error = nullptr);

// The same rule with explicit inputs (xdgRuntimeDir may be empty; tmpRoot stands for "/tmp").
QString runtimeFolderFor(const QString &xdgRuntimeDir, const QString &tmpRoot, QString *error = nullptr);

// Makes `path` a private folder as described above. False with the reason on failure.
bool ensurePrivateFolder(const QString &path, QString *error = nullptr);

} // namespace vorteka::platform
