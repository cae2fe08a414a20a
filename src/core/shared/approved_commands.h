#pragma once

#include <QString>
#include <QStringList>

namespace vorteka {

class MemoList;
struct MemoRecord;

// What a Memo may do unasked: run its program, or shut the computer down.
enum class ApprovedAction { Program, Shutdown };

// The Memo this user trusts to run a program or to shut the computer down: kept in the user's own
// folder (mode 0600), never in the data file, which other stations can write.
// An entry covers one whole Memo (its message, sound, owner and category, its kind and step, its
// options, its command line and its schedule), never a text alone: another station that copies
// an approved command or shutdown into a Memo of its own, or changes when or how often it runs,
// is asked about again. The schedule is the moment approved and every moment the Memo's own steps
// lead to from it, so a Memo moved on by its own firing stays trusted.
// Lines of older versions (a bare command line, a shutdown entry without the schedule) are kept
// but trust nothing: such a Memo asks once more.
// The file is read at every question, so a line added by the command-line tool counts at once.
class ApprovedCommands
{
public:
    explicit ApprovedCommands(QString path = QString());

    void setPath(const QString &path) { m_path = path; }
    const QString &path() const { return m_path; }
    bool exists() const;

    // Whether the Memo, as it stands now, may do `action` unasked.
    bool approves(const MemoRecord &memo, ApprovedAction action) const;
    // For the question about a Memo not approved: what differs from the nearest entry for the same
    // command (or the same shutdown message), as names of the user's language; empty when no
    // entry is near.
    QStringList changesFor(const MemoRecord &memo, ApprovedAction action) const;

    // Adds the entry (nothing when it is empty or there already). False when it could not be saved.
    bool add(const QString &entry, QString *error = nullptr);
    // Several at once, one write.
    bool addAll(const QStringList &entries, QString *error = nullptr);

    // The entry approving the Memo, as it stands, for `action`.
    static QString entryOf(const MemoRecord &memo, ApprovedAction action);
    // The entries of what the Memo asks for (its program, its shutdown), of a whole list.
    static QStringList entriesOf(const MemoList &list);
    static QStringList entriesOf(const MemoRecord &memo);

    // Whether the data file at `path` can only have been written by this user: a regular file of
    // this user's that nobody else may write, in a folder of this user's that nobody else may
    // write. Only such a file's programs may be taken as the user's own.
    static bool writableOnlyByUser(const QString &path);

private:
    QStringList read() const;

    QString m_path;
};

// The file name in the user's folder.
inline constexpr char kApprovedCommandsFile[] = "ComandiConsentiti.lst";

} // namespace vorteka
