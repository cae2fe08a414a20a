#include "util/atomic_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorteka {

namespace {

QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

bool fail(QString *error, int code)
{
    if (error)
        *error = errnoText(code);
    return false;
}

bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// The final target of a path that is a symbolic link (so the link stays a link), else the path.
QString resolveTarget(const QString &path)
{
    QString target = path;
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        target = info.symLinkTarget();
    }
    return target;
}

// Temporary files of saves that were killed half-way (power loss, SIGKILL) would pile up beside
// the file. Only old ones are removed: on a shared folder a young one may be another station's
// save in progress.
void removeStaleTemporaries(const QFileInfo &target)
{
    constexpr qint64 staleAfterSecs = 24 * 60 * 60;
    const QDir folder = target.absoluteDir();
    const QString prefix = QLatin1Char('.') + target.fileName() + QStringLiteral(".tmp-");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QFileInfoList candidates =
        folder.entryInfoList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &candidate : candidates) {
        if (candidate.fileName().startsWith(prefix) &&
            candidate.lastModified().toUTC().secsTo(now) > staleAfterSecs)
            QFile::remove(candidate.absoluteFilePath());
    }
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error)
{
    if (path.isEmpty())
        return fail(error, ENOENT);
    const QString target = resolveTarget(path);
    const QFileInfo info(target);
    const QByteArray finalName = QFile::encodeName(info.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(info.absolutePath());

    struct stat old
    {
    };
    const bool hadOld = ::stat(finalName.constData(), &old) == 0;

    // A fresh name beside the target: same file system, so the rename is atomic.
    QByteArray tempName;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tempName = folder + "/." + QFile::encodeName(info.fileName()) + ".tmp-" +
                   QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return fail(error, errno);
    }
    if (fd < 0)
        return fail(error, EEXIST);

    auto abandon = [&](int code) {
        ::close(fd);
        ::unlink(tempName.constData());
        return fail(error, code);
    };
    if (!writeAll(fd, data.constData(), data.size()))
        return abandon(errno);
    if (hadOld && ::fchmod(fd, old.st_mode & 07777) != 0)
        return abandon(errno);
    if (::fsync(fd) != 0)
        return abandon(errno);
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(tempName.constData());
        return fail(error, code);
    }
    if (::rename(tempName.constData(), finalName.constData()) != 0) {
        const int code = errno;
        ::unlink(tempName.constData());
        return fail(error, code);
    }
    // Make the rename itself durable. Some file systems cannot sync a folder (EINVAL): the
    // content is on disk then, and the rename is as durable as that file system allows.
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        const int rc = ::fsync(dirFd);
        const int code = errno;
        ::close(dirFd);
        if (rc != 0 && code != EINVAL && code != EROFS)
            return fail(error, code);
    }
    removeStaleTemporaries(info);
    return true;
}

} // namespace vorteka
