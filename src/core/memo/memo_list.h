#pragma once

#include "memo/memo_record.h"

#include <memory>
#include <vector>

namespace vorteka {

// The master list of Memo (lvElenco), in chronological order once sorted. Records live on the
// heap, so a MemoRecord* stays valid while the list is sorted or other rows are removed; it dies
// with its own removal. Positions are 0-based.
class MemoList
{
public:
    MemoList();
    ~MemoList();
    MemoList(const MemoList &) = delete;
    MemoList &operator=(const MemoList &) = delete;
    MemoList(MemoList &&) noexcept;
    MemoList &operator=(MemoList &&) noexcept;

    int size() const { return static_cast<int>(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    MemoRecord *at(int index) const { return m_rows.at(static_cast<std::size_t>(index)).get(); }
    MemoRecord &operator[](int index) const { return *at(index); }
    // Position of a record of this list, -1 when it is not one.
    int indexOf(const MemoRecord *memo) const;

    // NuovaRigaMemo: appends a new row with the defaults of a new Memo (newMemoRecord).
    MemoRecord *NuovaRigaMemo(const Moment &now, const LocaleFormats &formats);
    // Appends a finished record (loaders, imports, copies); returns the stored row.
    MemoRecord *append(MemoRecord record);
    // Moves every record of `from` to the end of this list, each staying where it lives in
    // memory; `from` ends empty.
    void takeAll(MemoList &from);
    void removeAt(int index);
    // Removes a record of this list; false when it is not one.
    bool remove(const MemoRecord *memo);
    // Removes every row for which `pred(const MemoRecord &)` is true, keeping the order of the rest.
    template<typename Pred>
    int removeIf(Pred pred);
    void clear();

    // Grows with every removal of a row: holders of MemoRecord* (the view) compare it to know
    // that their pointers may be stale until they rebuild.
    quint64 removals() const { return m_removals; }

    // A list read or caught up in no order lies in memory in another order than it is walked: a
    // long walk at row `index` asks for the record a few rows ahead (kRecordsAhead) and for the
    // moment of a nearer one (kTextsAhead), so that it does not wait for each in turn; a walk
    // that reads other texts asks for them with prefetchField. Rows past the end are ignored.
    // The iterator does this by itself.
    static constexpr int kRecordsAhead = 8;
    static constexpr int kTextsAhead = 4;
    void readAhead(int index) const;
    void prefetchField(int index, int field) const;

    // RiordinaMemo's sort: ascending by field 6 (unreadable reads as 0), stable, so Memo at the
    // same moment keep their relative order. `keys`, when it has a key for every row, holds
    // sortKeyOf of each row as it stands (a pass over the list that read them already).
    void RiordinaMemo(std::vector<double> keys = {});

    // TrovaMemoStessaOra: the first Memo other than the one at `skip` (-1 skips none) that is
    // enabled, neither kind 2 nor 18, not PrivatoAltrui, and whose date text and field 0 equal
    // `moment` in the short date and short time formats; -1 when none.
    int TrovaMemoStessaOra(int skip, const Moment &moment, const QString &marcaPostazione,
                           const LocaleFormats &formats) const;

    // Iteration over the records, reading ahead as readAhead does.
    class const_iterator
    {
    public:
        using Base = std::vector<std::unique_ptr<MemoRecord>>::const_iterator;
        const_iterator(Base it, Base end)
            : m_it(it)
            , m_end(end)
        {}
        MemoRecord &operator*() const { return **m_it; }
        MemoRecord *operator->() const { return m_it->get(); }
        const_iterator &operator++()
        {
            ++m_it;
            readAheadAt(m_it, m_end);
            return *this;
        }
        bool operator==(const const_iterator &other) const { return m_it == other.m_it; }
        bool operator!=(const const_iterator &other) const { return m_it != other.m_it; }

    private:
        Base m_it;
        Base m_end;
    };
    const_iterator begin() const { return const_iterator(m_rows.cbegin(), m_rows.cend()); }
    const_iterator end() const { return const_iterator(m_rows.cend(), m_rows.cend()); }

private:
    using Row = std::vector<std::unique_ptr<MemoRecord>>::const_iterator;
    static void readAheadAt(Row row, Row end);

    std::vector<std::unique_ptr<MemoRecord>> m_rows;
    quint64 m_removals = 0;
};

// A record kept across a call that may change the list: a modal question runs the event loop, the
// shared lock reloads an old list, a save under the save lock reloads it too. Once a row has been
// removed, the address may already belong to a new record, so being found in the list proves
// nothing: the record is known to be the same only while no row has been removed since.
class HeldMemo
{
public:
    HeldMemo(const MemoList &list, MemoRecord *memo)
        : m_list(&list)
        , m_memo(list.indexOf(memo) >= 0 ? memo : nullptr)
        , m_removals(list.removals())
    {}
    // The record, or nullptr when it is not one of the list or may have gone since.
    MemoRecord *get() const { return m_list->removals() == m_removals ? m_memo : nullptr; }

private:
    const MemoList *m_list;
    MemoRecord *m_memo;
    quint64 m_removals;
};

template<typename Pred>
int MemoList::removeIf(Pred pred)
{
    const auto before = m_rows.size();
    std::erase_if(m_rows, [&](const std::unique_ptr<MemoRecord> &row) { return pred(*row); });
    const auto removed = before - m_rows.size();
    if (removed > 0)
        ++m_removals;
    return static_cast<int>(removed);
}

} // namespace vorteka
