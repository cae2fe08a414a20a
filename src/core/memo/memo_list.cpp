#include "memo/memo_list.h"

#include <algorithm>

namespace vorteka {

MemoList::MemoList() = default;
MemoList::~MemoList() = default;
MemoList::MemoList(MemoList &&) noexcept = default;
MemoList &MemoList::operator=(MemoList &&) noexcept = default;

int MemoList::indexOf(const MemoRecord *memo) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].get() == memo)
            return static_cast<int>(i);
    }
    return -1;
}

MemoRecord *MemoList::NuovaRigaMemo(const Moment &now, const LocaleFormats &formats)
{
    return append(newMemoRecord(now, formats));
}

MemoRecord *MemoList::append(MemoRecord record)
{
    m_rows.push_back(std::make_unique<MemoRecord>(std::move(record)));
    return m_rows.back().get();
}

void MemoList::removeAt(int index)
{
    m_rows.erase(m_rows.begin() + index);
}

bool MemoList::remove(const MemoRecord *memo)
{
    const int index = indexOf(memo);
    if (index < 0)
        return false;
    removeAt(index);
    return true;
}

void MemoList::clear()
{
    m_rows.clear();
}

void MemoList::RiordinaMemo()
{
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const std::unique_ptr<MemoRecord> &a, const std::unique_ptr<MemoRecord> &b) {
                         return sortKeyOf(*a) < sortKeyOf(*b);
                     });
}

int MemoList::TrovaMemoStessaOra(int, const Moment &, const QString &, const LocaleFormats &) const
{
    return -1;
}

} // namespace vorteka
