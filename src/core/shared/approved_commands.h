#pragma once

#include <QString>
#include <QStringList>

namespace vorteka {

class MemoList;
struct MemoRecord;

// The command lines this user trusts a Memo to run, and the shutdown Memo this user set: kept in
// the user's own folder (mode 0600), never in the data file, which other stations can write.
// A Memo's program is run at its minute only when its exact line ("program|arguments") is here;
// any other (written by another station, imported, restored from another machine) asks first.
// The file is read at every question, so a line added by the command-line tool counts at once.
class ApprovedCommands
{
public:
    explicit ApprovedCommands(QString path = QString());

    void setPath(const QString &path) { m_path = path; }
    const QString &path() const { return m_path; }
    bool exists() const;

    bool contains(const QString &commandLine) const;
    // Adds the line (nothing when it is empty or there already). False when it could not be saved.
    bool add(const QString &commandLine, QString *error = nullptr);
    // Several at once, one write: the lines of the user's own list when there is no file yet.
    bool addAll(const QStringList &commandLines, QString *error = nullptr);

    // The shutdown order of a Memo, as an entry of the list: what the Memo says, not where it is.
    static QString shutdownEntry(const MemoRecord &memo);
    // The programs and shutdown orders of a list (what the user's own data file held before the
    // list existed).
    static QStringList entriesOf(const MemoList &list);
    static QStringList entriesOf(const MemoRecord &memo);

private:
    QStringList read() const;

    QString m_path;
};

// The file name in the user's folder.
inline constexpr char kApprovedCommandsFile[] = "ComandiConsentiti.lst";

} // namespace vorteka
