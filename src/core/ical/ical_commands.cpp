// The export and import commands of iCalendar files, built like those of the exchange file: the
// same questions, the same write lock, the same save.
#include "ical/icalendar.h"

#include "memo/backup.h"
#include "memo/exchange.h"
#include "memo/store_interfaces.h"
#include "util/atomic_file.h"
#include "util/prompt.h"
#include "util/text_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>

namespace vorteka {

bool isICalendarPath(const QString &path)
{
    return path.endsWith(QLatin1String(".ics"), Qt::CaseInsensitive);
}

QString withIcsExtension(const QString &path)
{
    return isICalendarPath(path) ? path : replaceExtension(path, QStringLiteral(".ics"));
}

bool esportaICalendar(BackupEnv &env, const QString &chosenPath, QChar marker)
{
    const QString path = withIcsExtension(chosenPath);
    Prompter &prompter = env.file.prompter;
    // The question names the path with its .ics ending, so the file asked about is the one that
    // would be replaced. A refusal ends the export without a message.
    if (QFileInfo::exists(path) &&
        prompter.question(exchange_text::askOverwrite(path), PromptButtons::YesNo) != PromptAnswer::Yes)
        return false;
    // The guard puts back the flag's earlier value on each way out, and holds it raised while the
    // closing message is shown.
    const QScopedValueRollback<bool> running(env.file.state.SalvataggioInCorso, true);
    if (!writeFileAtomically(path, encodeICalendar(env.list, env.file.clock.now(), marker))) {
        prompter.error(exchange_text::loadError(path));
        return false;
    }
    prompter.inform(exchange_text::exported(path));
    return true;
}

namespace {

// Nothing comes back for a file that cannot be opened or exceeds kMaxTextFileBytes, tested before
// any content is loaded. An empty file gives an empty array, which still goes to the decoder.
std::optional<QByteArray> readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxTextFileBytes)
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll returns what it got before an error, so without this test a cut-off file would pass
    // for a whole calendar.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// Reads and, on the user's Yes, appends: the lock is already held.
bool importLocked(BackupEnv &env, const QString &path, QChar marker, QTime allDayTime,
                  const ICalendarDecoder &decode)
{
    Prompter &prompter = env.file.prompter;
    const QScopedValueRollback<bool> running(env.file.state.SalvataggioInCorso, true);
    const std::optional<QByteArray> bytes = readWhole(path);
    if (!bytes) {
        prompter.error(exchange_text::loadError(path));
        return false;
    }
    ICalendarImportOptions options;
    options.now = env.file.clock.now();
    options.marker = marker;
    options.allDayTime = allDayTime;
    ICalendarImport read = decode ? decode(*bytes, options, env.file.formats)
                                  : decodeICalendar(*bytes, options, env.file.formats);
    // Tested before `readable`: a cancelled decodeICalendar returns a fresh result carrying only
    // this flag, which is not a file to complain about.
    if (read.cancelled)
        return false;
    if (!read.readable) {
        prompter.error(ical_text::unreadable(path, read.refused));
        return false;
    }
    const int memos = static_cast<int>(read.memos.size());
    // Up to this point the list is untouched, so a No leaves nothing to undo.
    if (prompter.question(
            ical_text::askImport(read.entries, memos, static_cast<int>(read.report.size()), read.overLimit),
            PromptButtons::YesNo) != PromptAnswer::Yes)
        return false;
    // The records are moved out, so the contents of read.memos must not be used after this loop.
    for (MemoRecord &memo : read.memos)
        env.list.append(std::move(memo));
    if (!read.report.isEmpty())
        prompter.warn(ical_text::notImported(read.report));
    return true;
}

} // namespace

bool importaICalendar(BackupEnv &env, const QString &chosenPath, QChar marker, QTime allDayTime,
                      const ICalendarDecoder &decode)
{
    // Calendars are often saved under other endings: a file that exists is read as it is named.
    const QString path = QFileInfo(chosenPath).isFile() ? chosenPath : withIcsExtension(chosenPath);
    // Reached with a missing path only when the .ics form does not exist either: for a missing
    // "agenda.txt", "agenda.ics" is tried first.
    if (!QFileInfo::exists(path))
        return false;
    // The lambda captures by reference, so importUnderLock has to run it before returning.
    return importUnderLock(env, path, [&] { return importLocked(env, path, marker, allDayTime, decode); });
}

namespace ical_text {

// `memos` can exceed `events`: a rule that ends after 10 daily occurrences is one event but 10
// Memo. `left` counts report lines, and one event can give several.
QString askImport(int events, int memos, int left, int overLimit)
{
    QString text = QCoreApplication::translate("ICalCommands", "Eventi e attività presenti nel file : %1\n\n"
                                                               "Memo che saranno creati : %2")
                       .arg(events)
                       .arg(memos);
    if (left > 0)
        text += QCoreApplication::translate("ICalCommands",
                                            "\n\nVoci non importate o importate con modifiche : %1")
                    .arg(left);
    // The entry that overran the limit is counted here too, since its Memo were taken back whole.
    if (overLimit > 0)
        text += QCoreApplication::translate("ICalCommands",
                                            "\n\nVoci non lette perché un'importazione crea al massimo %1 "
                                            "memo : %2")
                    .arg(ical_limits::kMaxMemos)
                    .arg(overLimit);
    return text + QCoreApplication::translate("ICalCommands",
                                              "\n\nI memo saranno aggiunti ai memo presenti nel database.\n\n"
                                              "Si desidera importare questi dati ?");
}

QString notImported(const QStringList &lines)
{
    return QCoreApplication::translate("ICalCommands",
                                       "Alcune voci del file non sono state importate così come sono:\n\n%1")
        .arg(lines.join(QLatin1Char('\n')));
}

QString unreadable(const QString &path, const QString &why)
{
    const QString text =
        QCoreApplication::translate("ICalCommands", "Il file :\n\n%1\n\nnon è un file iCalendar leggibile.")
            .arg(path);
    // `why` is filled when the nesting is too deep. It is joined after arg(), so a "%1" inside it
    // stays as it is.
    return why.isEmpty() ? text : text + QStringLiteral("\n\n") + why;
}

} // namespace ical_text

} // namespace vorteka
