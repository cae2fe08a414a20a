#include "shared/approved_commands.h"

#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "memo/recurrence.h"
#include "util/atomic_file.h"
#include "util/date_number.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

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

QString decoded(const QString &line)
{
    QString out;
    out.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c != QLatin1Char('\\') || i + 1 == line.size()) {
            out += c;
            continue;
        }
        const QChar next = line.at(++i);
        out += next == QLatin1Char('n')   ? QChar(QLatin1Char('\n'))
               : next == QLatin1Char('r') ? QChar(QLatin1Char('\r'))
                                          : next;
    }
    return out;
}

constexpr char16_t kSeparator = 0x1f;

// The parts of a whole-Memo entry, in this order.
enum Part {
    Tag,
    Action,
    Kind,
    Quantity,
    Unit,
    Options,
    MomentPart,
    Message,
    Sound,
    Program,
    Owner,
    Category,
    PartCount
};

// A field as one part: the separator inside a field must not split it.
QString partText(const QString &field)
{
    QString out = field;
    out.replace(QLatin1Char('%'), QStringLiteral("%25"));
    out.replace(QChar(kSeparator), QStringLiteral("%1F"));
    return out;
}

QStringList partsOf(const MemoRecord &memo, ApprovedAction action)
{
    QStringList parts(PartCount);
    parts[Tag] = QStringLiteral("#memo");
    parts[Action] =
        action == ApprovedAction::Program ? QStringLiteral("programma") : QStringLiteral("spegnimento");
    // The values the recurrence and the alert read, not their texts: a text the program reads the
    // same way is the same Memo.
    parts[Kind] = QString::number(memo.kind);
    parts[Quantity] = QString::number(memo.quantity());
    parts[Unit] = QString::number(memo.unit());
    parts[Options] = QString::number(memo.options());
    // Milliseconds since the day numbers' start; an unreadable moment only as its exact text.
    const std::optional<double> moment = parseDateNumber(memo.field(MemoField::Data));
    parts[MomentPart] = moment && dateNumberInRange(*moment)
                            ? QString::number(msFromDateNumber(*moment))
                            : QLatin1Char('?') + partText(memo.field(MemoField::Data));
    parts[Message] = partText(memo.field(MemoField::Messaggio));
    parts[Sound] = partText(memo.field(MemoField::Suono));
    parts[Program] = partText(memo.field(MemoField::Programma));
    parts[Owner] = partText(memo.field(MemoField::Proprietario));
    parts[Category] = partText(memo.field(MemoField::Categoria));
    return parts;
}

// Whether the Memo's current moment is the approved one or one its own steps lead to from it (its
// kind and step are the approved ones: the caller compared them).
bool scheduleReaches(const MemoRecord &memo, const QString &approved, const QString &current)
{
    if (approved == current)
        return true;
    bool approvedOk = false;
    bool currentOk = false;
    const qint64 from = approved.toLongLong(&approvedOk);
    const qint64 now = current.toLongLong(&currentOk);
    if (!approvedOk || !currentOk || now < from || !periodOf(memo).hasPeriod())
        return false;
    return msFromDateNumber(firstOccurrenceFrom(memo, dateNumberFromMs(from), now)) == now;
}

// The whole-Memo entries of a list file, each split into its parts; older lines are left out.
QList<QStringList> memoEntries(const QStringList &lines, ApprovedAction action)
{
    const QString tag = QStringLiteral("#memo");
    const QString name =
        action == ApprovedAction::Program ? QStringLiteral("programma") : QStringLiteral("spegnimento");
    QList<QStringList> entries;
    for (const QString &line : lines) {
        if (!line.startsWith(tag))
            continue;
        QStringList parts = decoded(line).split(QChar(kSeparator));
        if (parts.size() == PartCount && parts.at(Tag) == tag && parts.at(Action) == name)
            entries.append(std::move(parts));
    }
    return entries;
}

// A single Memo expires once it has fired: the same Memo, moved on by its own firing (an expired
// one never runs a program or shuts down at a minute, but "Posponi" on its alert copies it).
bool sameKind(const QString &approved, const QString &current)
{
    return approved == current ||
           (approved == QString::number(MemoKind::Singolo) && current == QString::number(MemoKind::Scaduto));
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

bool ApprovedCommands::approves(const MemoRecord &memo, ApprovedAction action) const
{
    const QStringList parts = partsOf(memo, action);
    for (const QStringList &entry : memoEntries(read(), action)) {
        bool same = true;
        for (int i = 0; i < PartCount && same; ++i)
            same = i == MomentPart ||
                   (i == Kind ? sameKind(entry.at(i), parts.at(i)) : entry.at(i) == parts.at(i));
        if (same && scheduleReaches(memo, entry.at(MomentPart), parts.at(MomentPart)))
            return true;
    }
    return false;
}

QStringList ApprovedCommands::changesFor(const MemoRecord &memo, ApprovedAction action) const
{
    const QStringList parts = partsOf(memo, action);
    QStringList best;
    bool found = false;
    for (const QStringList &entry : memoEntries(read(), action)) {
        // Near: the same command, or the same message.
        if (entry.at(Program) != parts.at(Program) && entry.at(Message) != parts.at(Message))
            continue;
        QStringList changes;
        const auto differs = [&](std::initializer_list<int> of) {
            for (int i : of) {
                if (entry.at(i) != parts.at(i))
                    return true;
            }
            return false;
        };
        const bool stepChanged = !sameKind(entry.at(Kind), parts.at(Kind)) || differs({Quantity, Unit});
        if (stepChanged || !scheduleReaches(memo, entry.at(MomentPart), parts.at(MomentPart)))
            changes.append(QCoreApplication::translate("ApprovedCommands", "momento"));
        if (stepChanged)
            changes.append(QCoreApplication::translate("ApprovedCommands", "ripetizione"));
        if (differs({Options}))
            changes.append(QCoreApplication::translate("ApprovedCommands", "opzioni"));
        if (differs({Program}))
            changes.append(QCoreApplication::translate("ApprovedCommands", "comando"));
        if (differs({Message}))
            changes.append(QCoreApplication::translate("ApprovedCommands", "messaggio"));
        if (differs({Sound}))
            changes.append(QCoreApplication::translate("ApprovedCommands", "suono"));
        if (differs({Owner}))
            changes.append(QCoreApplication::translate("ApprovedCommands", "proprietario"));
        if (differs({Category}))
            changes.append(QCoreApplication::translate("ApprovedCommands", "categoria"));
        if (!found || changes.size() < best.size()) {
            best = changes;
            found = true;
        }
    }
    return best;
}

bool ApprovedCommands::add(const QString &entry, QString *error)
{
    return addAll({entry}, error);
}

bool ApprovedCommands::addAll(const QStringList &entries, QString *error)
{
    if (m_path.isEmpty())
        return false;
    QStringList lines = read();
    const qsizetype before = lines.size();
    for (const QString &line : entries) {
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

QString ApprovedCommands::entryOf(const MemoRecord &memo, ApprovedAction action)
{
    return partsOf(memo, action).join(QChar(kSeparator));
}

QStringList ApprovedCommands::entriesOf(const MemoRecord &memo)
{
    QStringList entries;
    if (!memo.field(MemoField::Programma).trimmed().isEmpty())
        entries.append(entryOf(memo, ApprovedAction::Program));
    if ((memo.options() & MemoOption::ShutDown) != 0)
        entries.append(entryOf(memo, ApprovedAction::Shutdown));
    return entries;
}

QStringList ApprovedCommands::entriesOf(const MemoList &list)
{
    QStringList entries;
    for (const MemoRecord &memo : list)
        entries += entriesOf(memo);
    return entries;
}

bool ApprovedCommands::writableOnlyByUser(const QString &path)
{
    constexpr mode_t othersWrite = S_IWGRP | S_IWOTH;
    const uid_t user = ::geteuid();
    struct stat file = {};
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    if (::lstat(name.constData(), &file) != 0 || !S_ISREG(file.st_mode) || file.st_uid != user ||
        (file.st_mode & othersWrite) != 0)
        return false;
    // Whoever may write the folder may put another file in its place.
    struct stat folder = {};
    const QByteArray folderName = QFile::encodeName(QFileInfo(path).absolutePath());
    return ::stat(folderName.constData(), &folder) == 0 && S_ISDIR(folder.st_mode) && folder.st_uid == user &&
           (folder.st_mode & othersWrite) == 0;
}

} // namespace vorteka
