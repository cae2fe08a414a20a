#pragma once

// iCalendar (RFC 5545) files: every Memo as a VEVENT that other calendars understand, and the
// events and to-dos of other calendars as Memo. The library that reads and writes the format is
// an implementation detail of this folder: nothing here names it.

#include "memo/memo_record.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>
#include <vector>

namespace vorteka {

class MemoList;
struct BackupEnv;
struct LocaleFormats;

// How a peer must repeat a Memo to land on exactly the moments Vorteka's own steps give: a rule
// (an RRULE value, empty for a Memo that does not repeat), the DTSTART to write with it, which is
// always a moment of the rule, and the moments the rule cannot say (RDATE). The start differs
// from the Memo's own moment only for monthly and yearly Memo past the 28th, whose day drifts down
// with short months: the rule then starts on the first moment of the final day, and the moments
// before it, the Memo's own among them, are the extra moments.
struct ICalRecurrence
{
    QString rule;
    Moment start;
    QList<Moment> extraMoments;
};
ICalRecurrence iCalRecurrenceOf(const MemoRecord &memo, const Moment &start);

// The file's bytes: one VEVENT per Memo of the list, in list order, stamped `now`. Messages are
// shown with line breaks where `marker` pairs stand.
QByteArray encodeICalendar(const MemoList &list, const Moment &now, QChar marker);

struct ICalendarImportOptions
{
    Moment now; // fills the fields of a new Memo
    QChar marker = QChar(DefaultReturnChar);
    QTime allDayTime = QTime(9, 0); // the time of day given to an all-day event
    // Told the events read and the events in all, before each event; false stops the reading
    // (ICalendarImport::cancelled). Called on the thread that decodes.
    std::function<bool(int read, int total)> progress;
};

// What one import may cost: a hostile file is read within these, and what lies beyond them is
// left out and said so.
namespace ical_limits {
inline constexpr int kMaxDepth = 8;              // components inside components (BEGIN..END)
inline constexpr int kMaxLineBytes = 256 * 1024; // one content line, unfolded
inline constexpr int kMaxRuleSteps = 50000;      // steps of one rule's expansion
inline constexpr int kMaxFileSteps = 500000;     // steps of every rule of the file together
inline constexpr int kMaxMemos = 10000;          // Memo one import makes
} // namespace ical_limits

struct ICalendarImport
{
    bool readable = false;         // false: not an iCalendar file at all
    bool cancelled = false;        // the progress callback stopped it: nothing read
    QString refused;               // why a file was not read at all, when it was not
    int entries = 0;               // events and to-dos found
    int overLimit = 0;             // of them, left unread: their Memo would pass ical_limits::kMaxMemos
    std::vector<MemoRecord> memos; // what they became, in file order
    QStringList report;            // one line (Italian) per event left out, or read with a change
};

// Reads an iCalendar file. Runs nothing: a program named by the file is only a field of a Memo,
// which, like every Memo that did not come from this user, asks before it runs.
ICalendarImport decodeICalendar(const QByteArray &bytes, const ICalendarImportOptions &options,
                                const LocaleFormats &formats);

// Whether a path names an iCalendar file (".ics", any letter case), and the path given that
// extension.
bool isICalendarPath(const QString &path);
QString withIcsExtension(const QString &path);

// The export command with the chosen name: ".ics" in any case, asks before replacing a file,
// writes it atomically and confirms. True when written.
bool esportaICalendar(BackupEnv &env, const QString &chosenPath, QChar marker);
// The import command (the chosen file, or the same name with ".ics" when that one does not
// exist): reads the file, asks as the exchange import asks, appends the Memo, lists
// what was left out, and offers to save the data file at once, all under the write lock. True
// when Memo were added.
// `decode` runs decodeICalendar (the GUI runs it on another thread, with a progress window); a
// cancelled decoding ends the command with nothing asked and nothing added.
using ICalendarDecoder =
    std::function<ICalendarImport(const QByteArray &, const ICalendarImportOptions &, const LocaleFormats &)>;
bool importaICalendar(BackupEnv &env, const QString &chosenPath, QChar marker, QTime allDayTime = QTime(9, 0),
                      const ICalendarDecoder &decode = {});

namespace ical_text {
QString askImport(int events, int memos, int left, int overLimit = 0);
QString notImported(const QStringList &lines);
QString unreadable(const QString &path, const QString &why = QString());
} // namespace ical_text

} // namespace vorteka
