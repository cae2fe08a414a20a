#pragma once

#include <QString>

namespace vorteka::platform {

// The longest name a program gives an entry of the runtime folder that is a local socket
// ("cmd-<pid>-<n>.sock"), and so the longest path of the folder itself: a socket's whole path
// must fit the 108 bytes of a local socket's address, its final NUL included.
inline constexpr int kLongestRuntimeSocketName = 32;
inline constexpr int kMaxRuntimeFolderBytes = 108 - 1 - 1 - kLongestRuntimeSocketName;

// The per-user private folder shared by the programs for their instance locks and command
// sockets, the first of:
// - $XDG_RUNTIME_DIR/vorteka, the session's own folder;
// - without one, "vorteka-<host>" in the user's cache folder ($XDG_CACHE_HOME or ~/.cache): in the
//   user's home no other user can take the name first, as anyone can in /tmp; one per computer,
//   as a home may be shared by several;
// - when that path is too long for a socket's address, the same name in the cache folder is a
//   link to a folder with an unguessable name in /tmp, made by the first program that needs it.
// A folder is created with mode 0700 and accepted only when it is a real directory (not a link)
// owned by this user; one that was wider is narrowed to 0700. Returns the path without a
// trailing "/", or an empty text with the reason in *error.
QString runtimeFolder(QString *error = nullptr);

// Where runtimeFolderFor looks: the session's folder (may be empty), the user's cache folder, the
// shared temporary folder ("/tmp") and this computer's name.
struct RuntimePlaces
{
    QString xdgRuntimeDir;
    QString cacheRoot;
    QString tmpRoot;
    QString hostName;
};

// The same rule with explicit places.
QString runtimeFolderFor(const RuntimePlaces &places, QString *error = nullptr);

// Makes `path` a private folder as described above. False with the reason on failure.
bool ensurePrivateFolder(const QString &path, QString *error = nullptr);

} // namespace vorteka::platform
