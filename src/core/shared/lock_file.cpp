#include "shared/lock_file.h"

#include "util/date_format.h"
#include "util/text_file.h"

#include <QFile>
#include <QFileInfo>

namespace vorteka {

namespace {
constexpr qsizetype kMaxLockLine = 510;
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
                      const QString &computerName, const QString &operation, const LocaleFormats &formats)
{
    const QByteArray content = QStringList{stationName, lockMomentText(now, formats), computerName, operation}
                                   .join(QLatin1Char('\n'))
                                   .toUtf8();
    QFile file(lockPath);
    // NewOnly is O_CREAT|O_EXCL: of two stations creating it at once, exactly one succeeds.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const bool written = file.write(content) == content.size() && file.flush();
    file.close();
    if (!written) {
        file.remove();
        return false;
    }
    return true;
}

bool LeggiFileBlocco(const QString &lockPath, QStringList *lines)
{
    lines->clear();
    QFile file(lockPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QStringList all = splitLockLines(decodeText(file.readAll()));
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
