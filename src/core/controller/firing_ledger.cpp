/*
 * Counts showings in a map keyed by minute and Memo text. The caller compares count with a Memo's
 * position among equals, records before showing, and prunes at each tick.
 */
#include "controller/firing_ledger.h"

#include "memo/memo_record.h"

namespace vorteka {

namespace {
constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;
}

QString FiringLedger::keyOf(const MemoRecord &memo)
{
    static constexpr int fields[] = {MemoField::Messaggio,    MemoField::Suono,    MemoField::Programma,
                                     MemoField::Opzioni,      MemoField::Quantita, MemoField::Unita,
                                     MemoField::Proprietario, MemoField::Categoria};
    QString key;
    for (int f : fields) {
        key += memo.field(f);
        // Also ends empty fields, so a value cannot pass for its neighbour's.
        key += QChar(0x1f); // keeps "ab"+"c" apart from "a"+"bc"
    }
    return key;
}

int FiringLedger::count(qint64 minuteMs, const QString &key) const
{
    // Looked up with find: asking adds no entry.
    const auto it = m_entries.find({minuteMs, key});
    return it == m_entries.end() ? 0 : it->second;
}

void FiringLedger::record(qint64 minuteMs, const QString &key)
{
    // A new entry starts at 0, so the first showing gives 1.
    ++m_entries[{minuteMs, key}];
}

void FiringLedger::prune(qint64 nowMs)
{
    const qint64 from = nowMs - kDayMs;
    const qint64 to = nowMs + kDayMs;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // Exactly 24 hours away is still kept.
        if (it->first.first < from || it->first.first > to)
            it = m_entries.erase(it);
        else
            ++it;
    }
}

} // namespace vorteka
