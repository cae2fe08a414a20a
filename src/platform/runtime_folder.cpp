#include "platform/runtime_folder.h"

#include "platform/system_info.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace vorteka::platform {

bool ensurePrivateFolder(const QString &path, QString *error)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        if (error)
            *error = path + QStringLiteral(": ") + lastSystemErrorText();
        return false;
    }
    struct stat st
    {
    };
    if (::lstat(native.constData(), &st) != 0) {
        if (error)
            *error = path + QStringLiteral(": ") + lastSystemErrorText();
        return false;
    }
    // Someone else's folder (or a link planted in /tmp) would let them see or hijack our sockets.
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        if (error)
            *error = path + QStringLiteral(": not a private folder of this user");
        return false;
    }
    if ((st.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0) {
        if (error)
            *error = path + QStringLiteral(": ") + lastSystemErrorText();
        return false;
    }
    return true;
}

QString runtimeFolderFor(const QString &xdgRuntimeDir, const QString &tmpRoot, QString *error)
{
    // A relative XDG_RUNTIME_DIR is invalid by the base-directory rules and is ignored.
    if (!xdgRuntimeDir.isEmpty() && QDir::isAbsolutePath(xdgRuntimeDir)) {
        const QString path = QDir::cleanPath(xdgRuntimeDir) + QStringLiteral("/vorteka");
        if (ensurePrivateFolder(path, error))
            return path;
    }
    const QString path =
        QDir::cleanPath(tmpRoot) + QStringLiteral("/vorteka-") + QString::number(::geteuid());
    if (ensurePrivateFolder(path, error)) {
        if (error)
            error->clear();
        return path;
    }
    return QString();
}

QString runtimeFolder(QString *error)
{
    return runtimeFolderFor(qEnvironmentVariable("XDG_RUNTIME_DIR"), QStringLiteral("/tmp"), error);
}

} // namespace vorteka::platform
