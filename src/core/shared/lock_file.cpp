#include "shared/lock_file.h"

#include "util/atomic_file.h"
#include "util/date_format.h"
#include "util/text_file.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace vorteka {

namespace {
constexpr qsizetype kMaxLockLine = 510;
// A byte-order mark and four lines of 510 characters of at most three bytes each, with their line
// ends: what lies beyond is never looked at.
constexpr qint64 kMaxLockBytes = 3 + 4 * (kMaxLockLine * 3 + 2);
} // namespace

QString lockPathFor(const QString &dataFile)
{
    const qsizetype slash = dataFile.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = dataFile.lastIndexOf(QLatin1Char('.'));
    if (dot > slash + 1)
        return dataFile.left(dot) + QStringLiteral(".xpx");
    return dataFile + QStringLiteral(".xpx");
}

QString lockMomentText(const Moment &moment, const LocaleFormats &formats)
{
    return formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), moment, formats);
}

QStringList splitLockLines(const QString &text)
{
    QStringList lines;
    QString line;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << line;
            line.clear();
            ++i;
            // Only the LF of a CR LF pair is skipped: a lone CR must not eat the next character.
            if (c == QLatin1Char('\r') && i < n && text[i] == QLatin1Char('\n'))
                ++i;
            continue;
        }
        line += c;
        ++i;
        if (line.size() == kMaxLockLine && i < n && text[i] != QLatin1Char('\r') &&
            text[i] != QLatin1Char('\n')) {
            lines << line;
            line.clear();
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

bool ScriviFileBlocco(const QString &lockPath, const QString &stationName, const Moment &now,
                      const QString &computerName, const QString &operation, const LocaleFormats &formats,
                      QString *error)
{
    if (error)
        error->clear();
    const QByteArray content = QStringList{stationName, lockMomentText(now, formats), computerName, operation}
                                   .join(QLatin1Char('\n'))
                                   .toUtf8();
    // O_CREAT|O_EXCL: of two stations creating it at once, exactly one succeeds. Neither follows
    // a symbolic link at the name (O_NOFOLLOW says so outright).
    const int fd = ::open(QFile::encodeName(lockPath).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int code = errno;
        if (error && code != EEXIST)
            *error = QString::fromLocal8Bit(std::strerror(code));
        // A link or a special file (a named pipe, a folder) planted at the lock's name is no
        // holder to wait for: say what is there.
        if (error && code == EEXIST && QFileInfo(lockPath).isSymLink())
            *error = symbolicLinkRefusedText(lockPath);
        else if (error && code == EEXIST)
            *error = specialFileText(lockPath);
        return false;
    }
    qsizetype done = 0;
    int code = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.constData() + done, static_cast<size_t>(content.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            code = n < 0 ? errno : EIO;
            break;
        }
        done += n;
    }
    if (::close(fd) != 0 && code == 0)
        code = errno;
    if (code != 0) {
        ::unlink(QFile::encodeName(lockPath).constData());
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(code));
        return false;
    }
    return true;
}

bool LeggiFileBlocco(const QString &lockPath, QStringList *lines)
{
    lines->clear();
    // A link at the lock's name is not read through: its target is none of the lock's business.
    // Nor is anything but a regular file read (a named pipe there would block the program), nor
    // more than the four lines can take.
    QByteArray bytes;
    if (!readFileStart(lockPath, kMaxLockBytes, &bytes, nullptr, ReadLinks::Never))
        return false;
    QStringList all = splitLockLines(decodeText(bytes));
    while (all.size() < 4)
        all << QString();
    *lines = all.mid(0, 4);
    return true;
}

bool RimuoviFileBlocco(const QString &lockPath)
{
    if (!QFileInfo::exists(lockPath))
        return false;
    QFile::remove(lockPath);
    return true;
}

} // namespace vorteka
