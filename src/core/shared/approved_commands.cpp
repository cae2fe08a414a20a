#include "shared/approved_commands.h"

#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "util/atomic_file.h"

#include <QFile>
#include <QFileInfo>

namespace vorteka {

namespace {

// One entry a line; a line break inside an entry would split it, so it is kept as an escape.
QString encoded(const QString &entry)
{
    QString out = entry;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    out.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    out.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return out;
}

} // namespace

ApprovedCommands::ApprovedCommands(QString path)
    : m_path(std::move(path))
{}

bool ApprovedCommands::exists() const
{
    return !m_path.isEmpty() && QFileInfo::exists(m_path);
}

QStringList ApprovedCommands::read() const
{
    QFile file(m_path);
    if (m_path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

bool ApprovedCommands::contains(const QString &commandLine) const
{
    return !commandLine.isEmpty() && read().contains(encoded(commandLine));
}

bool ApprovedCommands::add(const QString &commandLine, QString *error)
{
    return addAll({commandLine}, error);
}

bool ApprovedCommands::addAll(const QStringList &commandLines, QString *error)
{
    if (m_path.isEmpty())
        return false;
    QStringList lines = read();
    const qsizetype before = lines.size();
    for (const QString &line : commandLines) {
        if (!line.isEmpty() && !lines.contains(encoded(line)))
            lines.append(encoded(line));
    }
    if (lines.size() == before && exists())
        return true;
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + '\n';
    // Only this user may read or change what this user lets Memo run: the file is 0600 from its
    // first byte, never readable by others in between.
    return writeFileAtomically(m_path, bytes, error, FileAccess::Private);
}

QString ApprovedCommands::shutdownEntry(const MemoRecord &memo)
{
    QString entry = QStringLiteral("#spegnimento");
    for (int f : {MemoField::Messaggio, MemoField::Suono, MemoField::Programma, MemoField::Proprietario,
                  MemoField::Categoria}) {
        entry += QChar(0x1f);
        entry += memo.field(f);
    }
    return entry;
}

QStringList ApprovedCommands::entriesOf(const MemoRecord &memo)
{
    QStringList entries;
    if (!memo.field(MemoField::Programma).trimmed().isEmpty())
        entries.append(memo.field(MemoField::Programma));
    if ((memo.options() & MemoOption::ShutDown) != 0)
        entries.append(shutdownEntry(memo));
    return entries;
}

QStringList ApprovedCommands::entriesOf(const MemoList &list)
{
    QStringList entries;
    for (const MemoRecord &memo : list)
        entries += entriesOf(memo);
    return entries;
}

} // namespace vorteka
