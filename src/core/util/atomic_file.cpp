#include "util/atomic_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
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

// Whether a link is refused for a save or for a read: the user is told which did not happen.
enum class LinkUse { Save, Read };

QString linkOfOtherUserText(const QString &path, LinkUse use)
{
    if (use == LinkUse::Read)
        return QCoreApplication::translate(
                   "AtomicFile", "Il file %1 è un collegamento simbolico creato da un altro utente: per "
                                 "sicurezza il programma non lo segue e il file non è stato letto.")
            .arg(path);
    return QCoreApplication::translate(
               "AtomicFile", "Il file %1 è un collegamento simbolico creato da un altro utente: per "
                             "sicurezza il programma non lo segue e il file non è stato scritto.")
        .arg(path);
}

QString linkOutsideText(const QString &path, const QString &target, LinkUse use)
{
    if (use == LinkUse::Read)
        return QCoreApplication::translate(
                   "AtomicFile", "Il file %1 è un collegamento simbolico verso %2, che si trova in una "
                                 "cartella che non appartiene a questo utente: per sicurezza il "
                                 "programma non lo segue e il file non è stato letto.")
            .arg(path, target);
    return QCoreApplication::translate(
               "AtomicFile", "Il file %1 è un collegamento simbolico verso %2, che si trova in una "
                             "cartella che non appartiene a questo utente: per sicurezza il programma "
                             "non lo segue e il file non è stato scritto.")
        .arg(path, target);
}

QString refuse(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return QString();
}

QString refuseErrno(QString *error, int code)
{
    if (error)
        *error = errnoText(code);
    return QString();
}

} // namespace

QString symbolicLinkRefusedText(const QString &path)
{
    return QCoreApplication::translate(
               "AtomicFile", "Il file %1 è un collegamento simbolico: per sicurezza il programma non lo "
                             "segue e non crea il file.")
        .arg(path);
}

namespace {

QString linkTargetOf(const QString &path, QString *error, LinkUse use)
{
    if (path.isEmpty())
        return refuseErrno(error, ENOENT);
    const uid_t me = ::geteuid();
    QString current = QFileInfo(path).absoluteFilePath();
    // Resolved here, one link at a time, because the kernel's protection of links in shared
    // sticky folders only covers links it follows itself.
    for (int hops = 0; hops < 40; ++hops) {
        const QByteArray name = QFile::encodeName(current);
        struct stat entry
        {
        };
        if (::lstat(name.constData(), &entry) != 0 || !S_ISLNK(entry.st_mode))
            return current;
        if (entry.st_uid != me)
            return refuse(error, linkOfOtherUserText(path, use));
        QByteArray buffer(PATH_MAX, '\0');
        const ssize_t n = ::readlink(name.constData(), buffer.data(), static_cast<size_t>(buffer.size()));
        if (n < 0)
            return refuseErrno(error, errno);
        if (n >= buffer.size())
            return refuseErrno(error, ENAMETOOLONG);
        buffer.truncate(n);
        QString target = QFile::decodeName(buffer);
        if (!target.startsWith(QLatin1Char('/')))
            target = QFileInfo(current).absolutePath() + QLatin1Char('/') + target;
        const qsizetype slash = target.lastIndexOf(QLatin1Char('/'));
        const QString folder = slash == 0 ? QStringLiteral("/") : target.left(slash);
        const QString leaf = target.mid(slash + 1);
        // The folder as the kernel sees it: ".." after a link inside the target means what the
        // system makes of it, not what a textual clean-up would.
        char *real = ::realpath(QFile::encodeName(folder).constData(), nullptr);
        if (!real)
            return refuseErrno(error, errno);
        const QByteArray realFolder(real);
        std::free(real);
        struct stat owner
        {
        };
        if (::stat(realFolder.constData(), &owner) != 0)
            return refuseErrno(error, errno);
        if (owner.st_uid != me)
            return refuse(error, linkOutsideText(path, target, use));
        current = QFile::decodeName(realFolder == "/" ? QByteArray() : realFolder) + QLatin1Char('/') + leaf;
    }
    return refuseErrno(error, ELOOP);
}

} // namespace

QString saveTargetOf(const QString &path, QString *error)
{
    return linkTargetOf(path, error, LinkUse::Save);
}

QString readTargetOf(const QString &path, QString *error)
{
    return linkTargetOf(path, error, LinkUse::Read);
}

bool createPrivateFolders(const QString &path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString folder;
    for (const QString &part : parts) {
        folder += QLatin1Char('/') + part;
        const QByteArray name = QFile::encodeName(folder);
        const bool last = folder.size() == clean.size();
        if (::mkdir(name.constData(), last ? 0700 : 0777) == 0) {
            // The umask may take bits away, never add them: the mode is set exactly.
            if (last && ::chmod(name.constData(), 0700) != 0)
                return false;
            continue;
        }
        if (errno != EEXIST && !QFileInfo(folder).isDir())
            return false;
    }
    return QFileInfo(clean).isDir();
}

static bool writeAtomically(const QString &path, const QByteArray &data, QString *error, FileAccess access,
                            const FilePermissions *like)
{
    if (path.isEmpty())
        return fail(error, ENOENT);
    QString refused;
    const QString target = saveTargetOf(path, &refused);
    if (target.isEmpty()) {
        if (error)
            *error = refused;
        return false;
    }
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
        // A copy is never readable by more users than its original, not even while it is written.
        const mode_t mode = like ? (like->mode & 0666) : access == FileAccess::Private ? 0600 : 0666;
        fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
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
    if (like) {
        mode_t mode = like->mode & 0666;
        // The group the new file got (ours, or the folder's) may not be the copied file's.
        struct stat made
        {
        };
        if (like->group != ~0u && (::fstat(fd, &made) != 0 || made.st_gid != like->group) &&
            ::fchown(fd, static_cast<uid_t>(-1), static_cast<gid_t>(like->group)) != 0)
            mode &= ~mode_t(0070); // not in the copied file's group: no group reads it
        if (::fchmod(fd, mode) != 0)
            return abandon(errno);
    } else if (access == FileAccess::Private) {
        if (::fchmod(fd, 0600) != 0)
            return abandon(errno);
    } else if (hadOld) {
        // In a folder shared by a group, the other members must still read and write the file.
        if (old.st_gid != ::getegid() && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
            // Not a member of that group: the folder's own rules give the new file its group.
        }
        // The permission bits only: a set-user-ID, set-group-ID or sticky bit on the old file is
        // not carried over to what this program wrote.
        if (::fchmod(fd, old.st_mode & 0777) != 0)
            return abandon(errno);
    }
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

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error, FileAccess access)
{
    return writeAtomically(path, data, error, access, nullptr);
}

bool writeCopyAtomically(const QString &path, const QByteArray &data, const FilePermissions &like,
                         QString *error)
{
    return writeAtomically(path, data, error, FileAccess::Shared, &like);
}

} // namespace vorteka
