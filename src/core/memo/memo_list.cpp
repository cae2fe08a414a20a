#include "memo/memo_list.h"

#include <iterator>

#include "util/locale_formats.h"

#include <algorithm>

namespace vorteka {

MemoList::MemoList() = default;
MemoList::~MemoList() = default;
MemoList::MemoList(MemoList &&other) noexcept
    : m_rows(std::move(other.m_rows))
    , m_removals(other.m_removals)
{
    ++other.m_removals;
}

MemoList &MemoList::operator=(MemoList &&other) noexcept
{
    if (this != &other) {
        m_rows = std::move(other.m_rows);
        // Every old row is gone: a view of either list must see its pointers as stale.
        m_removals = std::max(m_removals, other.m_removals) + 1;
        ++other.m_removals;
    }
    return *this;
}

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

void MemoList::takeAll(MemoList &from)
{
    if (&from == this)
        return;
    if (m_rows.empty()) {
        m_rows.swap(from.m_rows);
    } else {
        m_rows.reserve(m_rows.size() + from.m_rows.size());
        std::move(from.m_rows.begin(), from.m_rows.end(), std::back_inserter(m_rows));
    }
    from.clear();
}

// Out of line on purpose: inlined into a long loop, GCC has been seen to drop the prefetches.
void MemoList::prefetchRecord(int index) const
{
    if (index >= 0 && index < size())
        prefetchRecordAt(m_rows.cbegin() + index);
}

void MemoList::prefetchField(int index, int field) const
{
    if (index >= 0 && index < size())
        __builtin_prefetch(m_rows[static_cast<std::size_t>(index)]->field(field).constData());
}

void MemoList::removeAt(int index)
{
    m_rows.erase(m_rows.begin() + index);
    ++m_removals;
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
    ++m_removals;
}

void MemoList::RiordinaMemo(std::vector<double> keys)
{
    // Keys are read once per row, not once per comparison: parsing dominates the sort otherwise.
    const bool given = keys.size() == m_rows.size();
    std::vector<std::pair<double, std::unique_ptr<MemoRecord>>> keyed;
    keyed.reserve(m_rows.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const double key = given ? keys[i] : sortKeyOf(*m_rows[i]);
        keyed.emplace_back(key, std::move(m_rows[i]));
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        m_rows[i] = std::move(keyed[i].second);
}

int MemoList::TrovaMemoStessaOra(int skip, const Moment &moment, const QString &marcaPostazione,
                                 const LocaleFormats &formats) const
{
    const QString date = formatShortDate(moment.date(), formats);
    const QString time = formatShortTime(moment.time(), formats);
    for (int i = 0; i < size(); ++i) {
        if (i == skip)
            continue;
        const MemoRecord &memo = *at(i);
        if (!memo.enabled || memo.kind == MemoKind::Scaduto || memo.kind == MemoKind::PostIT)
            continue;
        if (PrivatoAltrui(memo, marcaPostazione))
            continue;
        if (memo.caption == date && memo.field(MemoField::Ora) == time)
            return i;
    }
    return -1;
}

} // namespace vorteka
