#include "platform/runtime_folder.h"

#include "platform/system_info.h"
#include "util/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vorteka::platform {

static_assert(sizeof(sockaddr_un{}.sun_path) >= kMaxRuntimeFolderBytes + 1 + kLongestRuntimeSocketName + 1);

namespace {

QString refuse(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return QString();
}

QString refuseWithSystemError(QString *error, const QString &path)
{
    return refuse(error, path + QStringLiteral(": ") + lastSystemErrorText());
}

bool fitsSocketAddress(const QString &folder)
{
    return QFile::encodeName(folder).size() <= kMaxRuntimeFolderBytes;
}

// The computer's name as part of a file name.
QString hostPart(const QString &hostName)
{
    QString out;
    for (const QChar c : hostName.left(64)) {
        const bool plain = (c.unicode() < 128 && c.isLetterOrNumber()) || c == u'-' || c == u'.' || c == u'_';
        out += plain ? c : QLatin1Char('_');
    }
    return out.isEmpty() || out == QLatin1String(".") || out == QLatin1String("..")
               ? QStringLiteral("localhost")
               : out;
}

// What a link names, as written in it; empty when `path` is not a readable link.
QString linkContent(const QByteArray &path)
{
    QByteArray buffer(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.constData(), buffer.data(), static_cast<size_t>(buffer.size()));
    if (n <= 0 || n >= buffer.size())
        return QString();
    buffer.truncate(n);
    return QFile::decodeName(buffer);
}

// The folder behind `link`, a link in the user's own cache folder, for a cache folder whose path
// is too long for a socket's address. The folder it names is taken when it is (or can be made
// again, after /tmp was emptied) a private folder of this user. Otherwise (no link yet, or the
// name was taken by somebody else meanwhile) a new folder with an unguessable name is made in
// tmpRoot and the link is set to it: created where there is none, so that of two programs
// starting together both end up with the first one's folder; replaced only when stale.
QString linkedFolder(const QString &link, const QString &tmpRoot, QString *error)
{
    const QByteArray linkName = QFile::encodeName(link);
    QString made;
    for (int attempt = 0; attempt < 4; ++attempt) {
        bool stale = false;
        struct stat st
        {
        };
        if (::lstat(linkName.constData(), &st) == 0) {
            if (!S_ISLNK(st.st_mode))
                return refuse(error, link + QStringLiteral(": not a link to a private folder of this user"));
            const QString target = linkContent(linkName);
            if (QDir::isAbsolutePath(target) && fitsSocketAddress(target) && ensurePrivateFolder(target)) {
                if (!made.isEmpty() && made != target)
                    ::rmdir(QFile::encodeName(made).constData());
                if (error)
                    error->clear();
                return target;
            }
            stale = true;
        } else if (errno != ENOENT) {
            return refuseWithSystemError(error, link);
        }

        if (!made.isEmpty())
            ::rmdir(QFile::encodeName(made).constData());
        QByteArray pattern = QFile::encodeName(QDir::cleanPath(tmpRoot) + QStringLiteral("/vorteka-") +
                                               QString::number(::geteuid()) + QStringLiteral("-XXXXXX"));
        if (!::mkdtemp(pattern.data()))
            return refuseWithSystemError(error, QFile::decodeName(pattern));
        made = QFile::decodeName(pattern);
        if (!fitsSocketAddress(made)) {
            ::rmdir(pattern.constData());
            return refuse(error, made + QStringLiteral(": path too long for a local socket"));
        }
        if (!stale) {
            if (::symlink(pattern.constData(), linkName.constData()) != 0 && errno != EEXIST) {
                const QString reason = refuseWithSystemError(error, link);
                ::rmdir(pattern.constData());
                return reason;
            }
            continue; // read back: ours, or the one another program made first
        }
        const QByteArray fresh = linkName + ".new-" + QByteArray::number(::getpid());
        ::unlink(fresh.constData());
        if (::symlink(pattern.constData(), fresh.constData()) != 0 ||
            ::rename(fresh.constData(), linkName.constData()) != 0) {
            const QString reason = refuseWithSystemError(error, link);
            ::unlink(fresh.constData());
            ::rmdir(pattern.constData());
            return reason;
        }
    }
    return refuse(error, link + QStringLiteral(": not a link to a private folder of this user"));
}

} // namespace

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

QString runtimeFolderFor(const RuntimePlaces &places, QString *error)
{
    // A relative XDG_RUNTIME_DIR is invalid by the base-directory rules and is ignored.
    if (!places.xdgRuntimeDir.isEmpty() && QDir::isAbsolutePath(places.xdgRuntimeDir)) {
        const QString path = QDir::cleanPath(places.xdgRuntimeDir) + QStringLiteral("/vorteka");
        if (!fitsSocketAddress(path))
            refuse(error, path + QStringLiteral(": path too long for a local socket"));
        else if (ensurePrivateFolder(path, error))
            return path;
    }
    if (places.cacheRoot.isEmpty() || !QDir::isAbsolutePath(places.cacheRoot))
        return refuse(error, QStringLiteral("no runtime folder and no cache folder of this user"));
    const QString cacheRoot = QDir::cleanPath(places.cacheRoot);
    // The user's own folders are made 0700, as the base-directory rules ask.
    if (!createPrivateFolders(cacheRoot))
        return refuseWithSystemError(error, cacheRoot);
    const QString path = cacheRoot + QStringLiteral("/vorteka-") + hostPart(places.hostName);
    if (!fitsSocketAddress(path))
        return linkedFolder(path, places.tmpRoot, error);
    if (!ensurePrivateFolder(path, error))
        return QString();
    if (error)
        error->clear();
    return path;
}

QString runtimeFolder(QString *error)
{
    return runtimeFolderFor({qEnvironmentVariable("XDG_RUNTIME_DIR"),
                             QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation),
                             QStringLiteral("/tmp"), QSysInfo::machineHostName()},
                            error);
}

} // namespace vorteka::platform
