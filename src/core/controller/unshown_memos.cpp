/*
 * Keeps the parts of each summary line in the order they were added and joins them on demand:
 * line() formats one entry afresh on every call, and lines() calls it for the whole list.
 */
#include "controller/unshown_memos.h"

#include "memo/memo_record.h"

#include <iterator>

namespace vorteka {

void UnshownMemos::addMemo(const MemoRecord &memo, QChar marker)
{
    m_entries.push_back({memo.caption, memo.field(MemoField::Ora),
                         markedMessage(memo, memo.field(MemoField::Messaggio)), marker, true});
}

void UnshownMemos::addText(const QString &text)
{
    m_entries.push_back({QString(), QString(), text, QChar(DefaultReturnChar), false});
}

void UnshownMemos::append(UnshownMemos &&other)
{
    if (m_entries.empty()) {
        m_entries = std::move(other.m_entries);
    } else {
        m_entries.insert(m_entries.end(), std::make_move_iterator(other.m_entries.begin()),
                         std::make_move_iterator(other.m_entries.end()));
    }
    // Moving from the elements leaves `other` with as many hollow entries, so it is emptied
    // explicitly after either branch.
    other.m_entries.clear();
}

QString UnshownMemos::line(qsizetype index) const
{
    // at() throws on an index outside the list, a negative one included, since it becomes a huge
    // size_t.
    const Entry &entry = m_entries.at(static_cast<size_t>(index));
    const QString message = singleLineMessage(entry.message, entry.marker);
    if (!entry.memo)
        return message;
    QString line;
    line.reserve(entry.caption.size() + 1 + entry.time.size() + 2 + message.size());
    line += entry.caption;
    line += QLatin1Char(' ');
    line += entry.time;
    line += QLatin1String("  ");
    line += message;
    return line;
}

QStringList UnshownMemos::lines() const
{
    QStringList result;
    result.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        result.append(line(i));
    return result;
}

} // namespace vorteka
