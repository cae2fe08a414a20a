#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace vorteka {

struct MemoRecord;

// The Memo listed in the summary window because no window of their own could open. Each keeps a
// share of its texts, and its line ("date time  message", on one line) is made when it is read:
// a catch-up of a long list lists tens of thousands, and making every line up front cost a third
// of the showing.
class UnshownMemos
{
public:
    // The Memo as it is now; `marker` is the character that stands for a line break in its message.
    void addMemo(const MemoRecord &memo, QChar marker);
    // A message that is not a Memo's.
    void addText(const QString &text);
    void append(UnshownMemos &&other);
    void reserve(qsizetype count) { m_entries.reserve(static_cast<std::size_t>(count)); }

    qsizetype size() const { return static_cast<qsizetype>(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    QString line(qsizetype index) const;
    QStringList lines() const;

private:
    struct Entry
    {
        QString caption;
        QString time;
        QString message;
        QChar marker;
        bool memo;
    };
    std::vector<Entry> m_entries;
};

} // namespace vorteka
