#pragma once

#include <QString>

namespace vorteka {

// PercorsoDiRete: true for a path on a network file system (NFS, SMB/CIFS, sshfs and other
// network FUSE mounts, ...) according to the mount table, or for a "//host/share" path.
bool PercorsoDiRete(const QString &path);
// The same against a given mount table (the text of /proc/self/mountinfo).
bool PercorsoDiRete(const QString &path, const QString &mountInfo);

} // namespace vorteka
