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
void MemoList::readAheadAt(Row row, Row end)
{
    const auto left = end - row;
    if (left > kRecordsAhead) {
        const char *record = reinterpret_cast<const char *>((row + kRecordsAhead)->get());
        for (std::size_t at = 0; at < sizeof(MemoRecord); at += 64)
            __builtin_prefetch(record + at);
    }
    if (left > kTextsAhead)
        __builtin_prefetch((row + kTextsAhead)->get()->field(MemoField::Data).constData());
}

void MemoList::readAhead(int index) const
{
    if (index >= 0 && index < size())
        readAheadAt(m_rows.cbegin() + index, m_rows.cend());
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
    const std::size_t n = m_rows.size();
    // Keys are read once per row, not once per comparison: parsing dominates the sort otherwise.
    if (keys.size() != n) {
        keys.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            keys[i] = sortKeyOf(*m_rows[i]);
    }
    // The list is sorted after every change, so it mostly holds a few runs in order (a Memo
    // added at the end, those a firing moved on): the runs are merged, a pass for each doubling,
    // instead of sorting the whole list again. Merging neighbours keeps equal keys in order.
    std::vector<std::size_t> runs{0};
    for (std::size_t i = 1; i < n; ++i)
        if (keys[i] < keys[i - 1])
            runs.push_back(i);
    if (runs.size() == 1)
        return;
    runs.push_back(n);
    std::vector<std::pair<double, std::unique_ptr<MemoRecord>>> keyed;
    keyed.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        keyed.emplace_back(keys[i], std::move(m_rows[i]));
    const auto byKey = [](const auto &a, const auto &b) { return a.first < b.first; };
    if (runs.size() > n / 8) {
        std::stable_sort(keyed.begin(), keyed.end(), byKey);
    } else {
        while (runs.size() > 2) {
            std::vector<std::size_t> merged;
            merged.reserve(runs.size() / 2 + 2);
            std::size_t r = 0;
            for (; r + 2 < runs.size(); r += 2) {
                std::inplace_merge(keyed.begin() + static_cast<std::ptrdiff_t>(runs[r]),
                                   keyed.begin() + static_cast<std::ptrdiff_t>(runs[r + 1]),
                                   keyed.begin() + static_cast<std::ptrdiff_t>(runs[r + 2]), byKey);
                merged.push_back(runs[r]);
            }
            if (r + 2 == runs.size())
                merged.push_back(runs[r]); // an odd run waits for the next pass
            merged.push_back(n);
            runs = std::move(merged);
        }
    }
    for (std::size_t i = 0; i < n; ++i)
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
