#include "util/text_file.h"

#include "util/atomic_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorteka {

namespace {

// Windows-1252 at 0x80-0x9F; the five bytes the code page leaves undefined keep their value.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QString decodeWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

QString decodeLine(QByteArrayView line)
{
    // A byte-order mark at the start of a line is a character of that line: only the file's own
    // leading one is dropped (decodeText).
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(line);
    if (!utf8.hasError())
        return text;
    return decodeWindows1252(line.toByteArray());
}

QString decodeText(const QByteArray &bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    {
        // The usual case: the whole file is UTF-8.
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString text = utf8.decode(view);
        if (!utf8.hasError())
            return text;
    }
    // CR and LF are the same bytes in both encodings and never part of a UTF-8 sequence.
    QString text;
    text.reserve(view.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < view.size(); ++i) {
        const char c = view.at(i);
        if (c != '\r' && c != '\n')
            continue;
        text += decodeLine(view.sliced(start, i - start));
        text += QLatin1Char(c);
        start = i + 1;
    }
    text += decodeLine(view.sliced(start));
    return text;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start));
            // CR LF is one line end; a CR alone ends its line without taking the next character.
            if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = ++i;
            continue;
        }
        ++i;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

QByteArrayView withoutByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

// A data file of a long list is thousands of page faults when read or written into fresh memory,
// a good part of the time of either. In large pages it is a few.
void inLargePages(QByteArray &buffer)
{
#ifdef MADV_HUGEPAGE
    constexpr qsizetype kWorthIt = 4 * 1024 * 1024;
    if (buffer.capacity() < kWorthIt)
        return;
    const long page = ::sysconf(_SC_PAGESIZE);
    if (page <= 0)
        return;
    const auto begin = reinterpret_cast<std::uintptr_t>(buffer.data());
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t last = (begin + static_cast<std::uintptr_t>(buffer.capacity())) / page * page;
    if (last > first)
        ::madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE); // only advice
#else
    Q_UNUSED(buffer);
#endif
}

namespace {

QString kindOfFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("TextFile", "una cartella");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("TextFile", "una pipe con nome");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("TextFile", "un dispositivo");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("TextFile", "un socket");
    return QCoreApplication::translate("TextFile", "un file di tipo sconosciuto");
}

QString notRegularText(const QString &path, mode_t mode)
{
    return QCoreApplication::translate(
               "TextFile",
               "Il file %1 non è un file ordinario ma %2: per sicurezza il programma non lo apre.")
        .arg(path, kindOfFile(mode));
}

bool failWith(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

bool failErrno(QString *error, int code)
{
    return failWith(error, QString::fromLocal8Bit(std::strerror(code)));
}

// Opens a file for reading by the rules of the header; -1 (and `error`) when it is refused or
// cannot be opened. `info` gets the opened file's own status.
int openForReading(const QString &path, ReadLinks links, struct stat *info, QString *error)
{
    for (int attempt = 0;; ++attempt) {
        QString target = path;
        if (links == ReadLinks::AsSaves) {
            QString refused;
            target = readTargetOf(path, &refused);
            if (target.isEmpty()) {
                failWith(error, refused);
                return -1;
            }
        }
        const QByteArray name = QFile::encodeName(target);
        // Looked at before it is opened: opening a device may do something by itself.
        struct stat entry
        {
        };
        if (::lstat(name.constData(), &entry) == 0 && !S_ISREG(entry.st_mode) && !S_ISLNK(entry.st_mode)) {
            failWith(error, notRegularText(path, entry.st_mode));
            return -1;
        }
        // Whatever is put at the name in the meantime: a named pipe must not block the open (a
        // pipe nobody writes would hold it for ever), a link must not be followed unchecked.
        const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            const int code = errno;
            if (code == ELOOP && links == ReadLinks::AsSaves && attempt < 3)
                continue; // a link appeared at the name: the rule decides again
            failErrno(error, code);
            return -1;
        }
        if (::fstat(fd, info) != 0) {
            const int code = errno;
            ::close(fd);
            failErrno(error, code);
            return -1;
        }
        if (!S_ISREG(info->st_mode)) {
            ::close(fd);
            failWith(error, notRegularText(path, info->st_mode));
            return -1;
        }
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0)
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        return fd;
    }
}

QString tooLargeText()
{
    return QCoreApplication::translate("TextFile",
                                       "il file è troppo grande: non può essere un file di questo programma");
}

// Reads up to `maxBytes` bytes of a file. `whole`: a longer file is refused; otherwise the rest
// is left unread.
bool readBytes(const QString &path, qint64 maxBytes, bool whole, ReadLinks links, QByteArray *out,
               QString *error, FilePermissions *permissions)
{
    struct stat info
    {
    };
    const int fd = openForReading(path, links, &info, error);
    if (fd < 0)
        return false;
    // No file this program reads comes anywhere near the limit: one that claims to be larger is
    // refused before a byte is read, so a planted giant (or a sparse file) costs nothing.
    if (whole && info.st_size > maxBytes) {
        ::close(fd);
        return failWith(
            error,
            QCoreApplication::translate(
                "TextFile", "il file è troppo grande (%1 MB): non può essere un file di questo programma")
                .arg(info.st_size / (1024 * 1024)));
    }
    QByteArray bytes;
    // One read into a buffer of the file's size; a file that grows is read on in blocks, never
    // past the limit (one byte beyond it tells that there is more).
    const qint64 limit = maxBytes + 1;
    if (info.st_size > 0) {
        bytes.reserve(static_cast<qsizetype>(std::min<qint64>(info.st_size + 1, limit)));
        inLargePages(bytes);
    }
    while (bytes.size() < limit) {
        if (bytes.capacity() == bytes.size())
            bytes.reserve(static_cast<qsizetype>(std::min<qint64>(bytes.size() * 2 + 65536, limit)));
        const qsizetype size = bytes.size();
        const qsizetype room =
            static_cast<qsizetype>(std::min<qint64>(bytes.capacity() - size, limit - size));
        bytes.resize(size + room);
        const ssize_t n = ::read(fd, bytes.data() + size, static_cast<size_t>(room));
        bytes.resize(size + (n > 0 ? n : 0));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int code = errno;
            ::close(fd);
            return failErrno(error, code);
        }
        if (n == 0)
            break;
    }
    ::close(fd);
    if (bytes.size() > maxBytes) {
        if (whole)
            return failWith(error, tooLargeText());
        bytes.truncate(static_cast<qsizetype>(maxBytes));
    }
    if (permissions)
        *permissions =
            FilePermissions{static_cast<unsigned>(info.st_mode & 07777), static_cast<unsigned>(info.st_gid)};
    if (out)
        *out = std::move(bytes);
    return true;
}

} // namespace

bool readFileBytes(const QString &path, QByteArray *out, QString *error, FilePermissions *permissions)
{
    return readBytes(path, kMaxTextFileBytes, true, ReadLinks::AsSaves, out, error, permissions);
}

bool readFileStart(const QString &path, qint64 maxBytes, QByteArray *bytes, QString *error, ReadLinks links)
{
    return readBytes(path, std::max<qint64>(maxBytes, 0), false, links, bytes, error, nullptr);
}

QString specialFileText(const QString &path)
{
    struct stat entry
    {
    };
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &entry) != 0 ||
        S_ISREG(entry.st_mode) || S_ISLNK(entry.st_mode))
        return QString();
    return notRegularText(path, entry.st_mode);
}

bool readTextFile(const QString &path, QString *text, QString *error)
{
    QByteArray bytes;
    if (!readFileBytes(path, &bytes, error))
        return false;
    if (text)
        *text = decodeText(bytes);
    return true;
}

bool readTextLines(const QString &path, QStringList *lines, QString *error)
{
    QString text;
    if (!readTextFile(path, &text, error))
        return false;
    if (lines)
        *lines = splitLines(text);
    return true;
}

QByteArray encodeLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

bool writeTextFile(const QString &path, const QStringList &lines, QString *error)
{
    return writeFileAtomically(path, encodeLines(lines), error);
}

} // namespace vorteka
