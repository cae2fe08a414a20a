#include "util/text_file.h"

#include "util/atomic_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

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

bool readFileBytes(const QString &path, QByteArray *out, QString *error)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    auto fail = [&](int code) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(code));
        return false;
    };
    if (fd < 0)
        return fail(errno);
    // No file this program reads comes anywhere near this size: refused before a byte is read,
    // so a planted giant (or a sparse file) costs nothing.
    struct stat info
    {
    };
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > kMaxTextFileBytes) {
        ::close(fd);
        if (error)
            *error =
                QCoreApplication::translate(
                    "TextFile", "il file è troppo grande (%1 MB): non può essere un file di questo programma")
                    .arg(info.st_size / (1024 * 1024));
        return false;
    }
    QByteArray bytes;
    // One read into a buffer of the file's size; a file that is not regular (or grows) is read on
    // in blocks.
    if (S_ISREG(info.st_mode) && info.st_size > 0) {
        bytes.reserve(static_cast<qsizetype>(info.st_size) + 1);
        inLargePages(bytes);
    }
    for (;;) {
        if (bytes.capacity() == bytes.size())
            bytes.reserve(bytes.size() * 2 + 65536);
        const qsizetype room = bytes.capacity() - bytes.size();
        const qsizetype size = bytes.size();
        bytes.resize(size + room);
        const ssize_t n = ::read(fd, bytes.data() + size, static_cast<size_t>(room));
        bytes.resize(size + (n > 0 ? n : 0));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int code = errno;
            ::close(fd);
            return fail(code);
        }
        if (n == 0)
            break;
        // A file that grows while it is read (a device, a pipe) is held to the same limit.
        if (bytes.size() > kMaxTextFileBytes) {
            ::close(fd);
            if (error)
                *error = QCoreApplication::translate(
                    "TextFile", "il file è troppo grande: non può essere un file di questo programma");
            return false;
        }
    }
    ::close(fd);
    if (out)
        *out = std::move(bytes);
    return true;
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
