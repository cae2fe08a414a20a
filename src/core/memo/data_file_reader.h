#pragma once

#include "memo/data_file.h"

#include <QByteArrayView>

#include <array>
#include <memory>

namespace vorteka {

// The text fields of a version-19 Memo, in the order of their lines after the enabled, kind and
// moment lines.
inline constexpr int kFieldsV19[] = {MemoField::Messaggio,    MemoField::Suono,    MemoField::Programma,
                                     MemoField::Opzioni,      MemoField::Sinistra, MemoField::Alto,
                                     MemoField::Quantita,     MemoField::Unita,    MemoField::Colore,
                                     MemoField::Proprietario, MemoField::Categoria};

// One Memo as it lies in a data file: what picks and orders Memo is read (enabled, kind, moment);
// every other field is still the bytes of its line, decoded only when a record is made of it.
struct MemoLines
{
    bool enabled = true;
    int kind = MemoKind::Scaduto; // a Memo broken off before its kind keeps a new row's kind
    bool hasMoment = false;       // false: broken off before its moment (a new row's moment, now)
    double moment = 0;
    // The moment's line when it already reads exactly as the number is written back, or the text
    // of an unreadable moment, kept as written; else empty.
    QByteArrayView momentText;
    // The moment names no moment a Memo may hold (momentUnreadable): `moment` is
    // kUnreadableMomentNumber. In the oldest layout `momentTime` is the time line that goes with
    // the date line in `momentText`.
    bool unreadableMoment = false;
    QByteArrayView momentTime;
    // The lines of the text fields, by field position; empty: the new row's value stays.
    std::array<QByteArrayView, MemoField::Count> fields{};
};

// Reads the bytes of a data file (any layout; a leading byte-order mark already taken away) in one
// pass, a Memo at a time, by the same rules as parseDataFile. The bytes must outlive the reader and
// every MemoLines it gave.
class DataFileReader
{
public:
    DataFileReader(QByteArrayView bytes, const DataFileReadOptions &options);
    ~DataFileReader();
    DataFileReader(const DataFileReader &) = delete;
    DataFileReader &operator=(const DataFileReader &) = delete;

    DataFileLayout layout() const { return m_layout; }
    // The count line of layouts with a header; for files without one, the Memo read so far.
    int declaredCount() const;
    // The next Memo; false at the end of the list.
    bool next(MemoLines &memo);
    // After next() returned false: whether the whole file was read (see DataFileContents).
    bool complete() const;

    // The record of a Memo, as the loader makes it. Date texts are formatted once per day and per
    // time of day, and shared between the records that show them.
    MemoRecord record(const MemoLines &memo) const;
    // The text of one field line (UTF-8, else Windows-1252).
    static QString text(QByteArrayView line);

private:
    struct State;
    std::unique_ptr<State> m_state;
    DataFileLayout m_layout = DataFileLayout::Empty;
};

// parseDataFile over the bytes of a file (leading byte-order mark already taken away).
DataFileContents parseDataFile(QByteArrayView bytes, const DataFileReadOptions &options);

// The next due Memo of a data file as the main program would find it after loading it, catching
// up and sorting the list (nextDueIndex), without making a record of any other Memo. The clock
// is read at the same steps as there: `options.now` for reading, `catchUpNow` for the catch-up,
// `now` for the search. `complete` tells whether the file was read whole.
std::optional<MemoRecord> nextDueInFile(QByteArrayView bytes, const DataFileReadOptions &options,
                                        const Moment &catchUpNow, const Moment &now,
                                        const QString &marcaPostazione, bool *complete = nullptr);

} // namespace vorteka
