#pragma once

#include "memo/memo_list.h"
#include "memo/recurrence.h"
#include "util/clock.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace vorteka {

struct LocaleFormats;

// One line of the period agenda: an occurrence of a Memo.
struct AgendaLine
{
    int kind = 0;          // the Memo's kind (its picture)
    double occurrence = 0; // the occurrence as a date-time number (sort value)
    QString data;          // "Oggi" (translated), or the date in the short date format
    QString orario;        // short time format
    QString giorno;        // long day name
    QString gg;            // whole days between now and the occurrence
    QString categoria;     // field 13
    QString messaggio;     // the message on one line
    const MemoRecord *memo = nullptr;
};

} // namespace vorteka

// Its members move by copying their bytes: a list of lines grows by reallocating, not copying them.
Q_DECLARE_TYPEINFO(vorteka::AgendaLine, Q_RELOCATABLE_TYPE);

namespace vorteka {

class AgendaLineTexts;

// The lines of an agenda, earliest first. A year of a long list is millions of lines, so each is
// kept as its occurrence and its Memo's slot in the walk (16 bytes), and made whole only when asked
// for, from the texts the walk made once per day, per time of day and per Memo. Those texts are the
// agenda's own copies: a Memo changed or deleted after its lines were made leaves them as they were.
class AgendaLines
{
public:
    qsizetype size() const { return static_cast<qsizetype>(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    AgendaLine at(qsizetype i) const;
    AgendaLine operator[](qsizetype i) const { return at(i); }
    AgendaLine constLast() const { return at(size() - 1); }
    // A line's sort value, without making its texts.
    double occurrence(qsizetype i) const { return m_entries[static_cast<std::size_t>(i)].occurrence; }

    // Yields each line by value.
    class const_iterator
    {
    public:
        AgendaLine operator*() const { return m_lines->at(m_index); }
        const_iterator &operator++()
        {
            ++m_index;
            return *this;
        }
        bool operator==(const const_iterator &other) const = default;

    private:
        friend class AgendaLines;
        const_iterator(const AgendaLines *lines, qsizetype index)
            : m_lines(lines)
            , m_index(index)
        {}
        const AgendaLines *m_lines;
        qsizetype m_index;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    friend class AgendaBuilder;
    struct Entry
    {
        double occurrence;
        quint32 slot;
    };
    std::vector<Entry> m_entries;
    std::shared_ptr<const AgendaLineTexts> m_texts; // shared by the copies of an agenda
};

// The agenda of a period: every occurrence of the enabled Memo from today to today + days.
struct Agenda
{
    QDate today;
    QDate end;
    int days = 0;
    AgendaLines lines; // earliest first
    QString caption;   // "Vorteka : Scadenze ..."
    QString status;    // "Nessun Impegno visualizzato" or "<n> Impegni visualizzati"
};

// Titles of the agenda's columns: "Data", "Orario", "Giorno", "GG", "Categoria",
// "Messaggio da Ricordare".
QStringList agendaColumnTitles();

// One occurrence of the agenda. `slot` numbers the Memo taking part (0 ... AgendaWalk::slotCount()),
// so that what is worked out once per Memo can be kept beside the walk.
struct AgendaOccurrence
{
    const MemoRecord *memo = nullptr;
    double occurrence = 0;
    int slot = 0;
};

// The occurrences of the agenda, earliest first, one at a time and without holding them. Memo that
// are disabled, expired (2), PostIT (18), of unknown kind (20) or private to another station are
// left out. A single Memo, and a Memo whose kind has no period, gives one occurrence when it falls
// on or before the end (one dated in the past too); a recurring Memo gives each occurrence from
// today to the end. Each Memo's occurrences already come in order, so the walk merges them by their
// next one; occurrences at the same moment come in list order. The list must stay unchanged while
// the walk is used.
class AgendaWalk
{
public:
    AgendaWalk(const MemoList &list, int days, const Moment &now, const QString &marcaPostazione);
    // Takes in no Memo yet: prepare() does, a batch at a time, for a caller that must not wait on
    // a long list at once. The Memo taking part are those of the list now, in its order now.
    struct Deferred
    {
    };
    AgendaWalk(const MemoList &list, int days, const Moment &now, const QString &marcaPostazione, Deferred);

    // Takes up to `memos` more Memo in; true once every Memo is in and the walk can start.
    bool prepare(qsizetype memos);
    bool isPrepared() const { return m_pending.empty(); }
    // The next occurrence; false once every occurrence was given. Prepares what is left first.
    bool next(AgendaOccurrence &out);
    int slotCount() const { return m_slots; }
    // Once prepared: about how many occurrences the walk gives (rarely fewer), to reserve room.
    qint64 sizeHint() const { return m_sizeHint; }
    QDate today() const { return m_today; }
    QDate end() const { return m_end; }
    int days() const { return m_days; }

private:
    // The heap holds only what orders the streams; the rest stays beside it, by slot.
    struct Next
    {
        double occurrence;
        int slot;
    };
    struct Stream
    {
        const MemoRecord *memo;
        RecurrencePeriod period; // none: a single occurrence
    };
    void replaceTop(Next next);

    std::vector<Next> m_heap;
    std::vector<Stream> m_streams;
    std::vector<const MemoRecord *> m_pending; // not taken in yet
    std::size_t m_taken = 0;                   // of m_pending
    QString m_marcaPostazione;
    QDate m_today;
    QDate m_end;
    qint64 m_endDay = 0;
    qint64 m_sizeHint = 0;
    int m_days = 0;
    int m_slots = 0;
};

// The texts of agenda lines. A day's date and weekday, and each time of day, are formatted once
// however many lines share them; a Memo's own texts once per Memo, from its record with its first
// line, and kept from then on.
class AgendaLineTexts
{
public:
    AgendaLineTexts(const AgendaWalk &walk, const Moment &now, const LocaleFormats &formats, QChar marker);
    ~AgendaLineTexts();
    AgendaLineTexts(const AgendaLineTexts &) = delete;
    AgendaLineTexts &operator=(const AgendaLineTexts &) = delete;

    // The line as the window and the JSON output show it.
    AgendaLine line(const AgendaOccurrence &occurrence);
    // Makes what the occurrence's line needs and is not made yet, so that line() below can make it.
    void remember(const AgendaOccurrence &occurrence);
    // A line remembered before, from the texts alone: its Memo's record is not read again.
    AgendaLine line(double occurrence, int slot) const;
    // The line of the text file in UTF-8, CR LF included, appended to `out`.
    void appendTextLine(const AgendaOccurrence &occurrence, QByteArray &out);

private:
    struct Cache;
    Cache *m_cache;
};

// The agenda window's refresh made a little at a time, so that a long agenda never holds the
// window up: each call adds lines, and the caption and status are set once the last line is in.
// The walk keeps pointers into the list, so the builder stops for good once a record may have
// gone (a removal, or a different number of Memo): stale() tells the owner to start a new one.
class AgendaBuilder
{
public:
    AgendaBuilder(const MemoList &list, int days, const Moment &now, const QString &marcaPostazione,
                  const LocaleFormats &formats, QChar marker = QChar(DefaultReturnChar));
    ~AgendaBuilder();
    AgendaBuilder(const AgendaBuilder &) = delete;
    AgendaBuilder &operator=(const AgendaBuilder &) = delete;

    // Adds up to `lines` lines, stopping sooner once about `budgetMs` milliseconds have gone by (a
    // negative budget has no limit); true once the agenda is complete. Taking a long list's Memo
    // into the walk is spread over the calls too: they may add no line until it is done.
    bool addLines(qsizetype lines, qint64 budgetMs = -1);
    // Completes the agenda.
    void finish() { addLines(std::numeric_limits<qsizetype>::max()); }
    bool isComplete() const;
    // The list lost or gained a Memo since the builder started: it adds nothing more.
    bool stale() const;
    // The lines so far; the caption and status once complete.
    const Agenda &agenda() const;
    Agenda take();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The agenda window's refresh: every line of the walk, with the window's caption and status.
Agenda computeAgenda(const MemoList &list, int days, const Moment &now, const QString &marcaPostazione,
                     const LocaleFormats &formats, QChar marker = QChar(DefaultReturnChar));

// The content of "Giornaliero.txt" for an agenda, lines ended by CR LF.
QString agendaText(const Agenda &agenda, const LocaleFormats &formats);

// The same content, written straight from a walk: handed to `sink` in UTF-8 blocks of about
// `blockBytes`, so the lines are never all held at once.
void writeAgendaText(AgendaWalk &walk, const Moment &now, const LocaleFormats &formats, QChar marker,
                     const std::function<void(const QByteArray &)> &sink, qsizetype blockBytes = 1 << 16);

// JSON of the agenda's lines: {"date", "time", "weekday", "days", "category", "message", "kind",
// "moment"}, the texts of the agenda's columns and the occurrence as a number. Written to `sink`
// in blocks as the walk goes, laid out as QJsonDocument's indented form of the whole array.
void writeAgendaJson(AgendaWalk &walk, AgendaLineTexts &texts,
                     const std::function<void(const QByteArray &)> &sink);

} // namespace vorteka
