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
        key += QChar(0x1f); // keeps "ab"+"c" apart from "a"+"bc"
    }
    return key;
}

bool FiringLedger::contains(qint64 minuteMs, const QString &key) const
{
    return m_entries.count({minuteMs, key}) != 0;
}

void FiringLedger::record(qint64 minuteMs, const QString &key)
{
    m_entries.insert({minuteMs, key});
}

void FiringLedger::prune(qint64 nowMs)
{
    const qint64 from = nowMs - kDayMs;
    const qint64 to = nowMs + kDayMs;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->first < from || it->first > to)
            it = m_entries.erase(it);
        else
            ++it;
    }
}

} // namespace vorteka
