#pragma once

#include <QString>
#include <QtGlobal>

#include <map>
#include <utility>

namespace vorteka {

struct MemoRecord;

// The occurrences the monitor has shown, counted by minute and by what the Memo says (not by its
// address or its moment, which the firing changes). It keeps an occurrence from being shown twice
// when the Memo stays where it was: a kind without a step forward, a reload that brings back the
// state from before the firing was saved, the clock put back. Memo that say the same thing in one
// minute are told apart by their count: walking the minute's Memo in list order, the n-th with a
// key (from 0) is shown only when fewer than n + 1 were shown, so each of them is shown once.
class FiringLedger
{
public:
    // What identifies a Memo across a reload: its message, sound, program, options, recurrence,
    // owner and category; never its moment, kind or window place.
    static QString keyOf(const MemoRecord &memo);

    // How many Memo saying `key` were shown for the minute.
    int count(qint64 minuteMs, const QString &key) const;
    // One more was shown.
    void record(qint64 minuteMs, const QString &key);
    // Forgets what lies more than a day away from `nowMs` on either side: enough for any clock
    // correction, and the ledger stays small however long the program runs.
    void prune(qint64 nowMs);
    std::size_t size() const { return m_entries.size(); }

private:
    std::map<std::pair<qint64, QString>, int> m_entries;
};

} // namespace vorteka
