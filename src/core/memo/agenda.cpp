/*
 * Merges the occurrences of many Memo into one agenda in time order and renders it as window
 * lines, fixed-width text or JSON. AgendaWalk makes each admitted Memo a stream holding just its
 * next occurrence, and a heap yields the earliest. AgendaLineTexts keeps the texts that repeat
 * between lines, by Memo slot, day and time of day. AgendaBuilder runs a walk in batches and
 * stores only a moment and a slot per line, while the two writers pass lines straight to a sink. A
 * text cache must be made from a prepared walk, because the slots number its entries.
 */
#include "memo/agenda.h"

#include "memo/recurrence.h"
#include "util/date_format.h"
#include "util/date_number.h"
#include "util/locale_formats.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace vorteka {

namespace {

constexpr qint64 kMsPerDay = 86400000;

// Today's date text: the window shows it in the interface's language, while "Giornaliero.txt" and
// the JSON listing keep the Italian word that readers of those files expect.
const char *const kOggi = "Oggi";

QString todayShown()
{
    return QCoreApplication::translate("Agenda", "Oggi");
}

QString dateForFile(const QString &shown)
{
    // Today is recognised by its translated text, so the line's date has to be the one todayShown
    // gave, in the same language.
    return shown == todayShown() ? QString::fromLatin1(kOggi) : shown;
}

// printf's "%W.Ws" (right-aligned) and "%-W.Ws" (left-aligned): cut to the width, then padded.
QString column(const QString &text, int width, bool leftAligned)
{
    // Cut first, because the Qt padding calls do not shorten a longer text by default. With width
    // 5, "9:30" right-aligned becomes " 9:30"; with width 10, "Casa" left-aligned gets six spaces
    // after it.
    const QString cut = text.left(width);
    return leftAligned ? cut.leftJustified(width, QLatin1Char(' '))
                       : cut.rightJustified(width, QLatin1Char(' '));
}

const QString &eol()
{
    static const QString text = QStringLiteral("\r\n");
    return text;
}

QString rule()
{
    return QString(94, QLatin1Char('-'));
}

QString textHead(const QDate &today, const QDate &end, int days, const LocaleFormats &formats)
{
    QString out;
    out += rule() + eol();
    // A period names both ends in short form; with days 0 the single day is written in the long
    // date format instead.
    if (days > 0) {
        out += QStringLiteral("Vorteka - Elenco impegni dal giorno ") + formatShortDate(today, formats) +
               QStringLiteral(" al giorno ") + formatShortDate(end, formats) + eol();
    } else {
        out += QStringLiteral("Vorteka - Elenco impegni del giorno ") +
               formatDateTime(QStringLiteral("dddddd"), makeMoment(today), formats) + eol();
    }
    out += rule() + eol();
    out += QStringLiteral("Data       Ora   Giorno     Periodicità  GG   Categoria  Impegno") + eol();
    out += QStringLiteral("---------- ----- ---------- ------------ ---- ---------- "
                          "--------------------------------------") +
           eol();
    return out;
}

// A snooze copy is the Memo once more, not an engagement of its own: the agenda, printed or
// written to a file, leaves it out.
bool leftOut(const MemoRecord &memo, const QString &marcaPostazione)
{
    return !memo.enabled || memo.kind == MemoKind::Scaduto || memo.kind == MemoKind::PostIT ||
           memo.kind == MemoKind::Sconosciuto || memo.isSnoozeCopy() || PrivatoAltrui(memo, marcaPostazione);
}

// Earlier occurrence first; at the same moment the Memo earlier in the list.
template<typename H>
bool later(const H &a, const H &b)
{
    // The standard heap functions keep the largest element in front, so ordering by "later" puts
    // the earliest there. The slot settles ties: of two Memo at 09:00 in slots 2 and 5, slot 2
    // comes first, which keeps the order of the list.
    return a.occurrence > b.occurrence || (a.occurrence == b.occurrence && a.slot > b.slot);
}

} // namespace

AgendaLine AgendaLines::at(qsizetype i) const
{
    // The line is built anew on each call from the stored moment and slot. The index is not
    // checked, so it has to be within the list.
    const Entry &entry = m_entries[static_cast<std::size_t>(i)];
    return m_texts->line(entry.occurrence, static_cast<int>(entry.slot));
}

QStringList agendaColumnTitles()
{
    return {QCoreApplication::translate("Agenda", "Data"),
            QCoreApplication::translate("Agenda", "Orario"),
            QCoreApplication::translate("Agenda", "Giorno"),
            QCoreApplication::translate("Agenda", "GG"),
            QCoreApplication::translate("Agenda", "Categoria"),
            QCoreApplication::translate("Agenda", "Messaggio da Ricordare")};
}

AgendaWalk::AgendaWalk(const MemoList &list, int days, const Moment &now, const QString &marcaPostazione)
    : AgendaWalk(list, days, now, marcaPostazione, Deferred{})
{
    prepare(std::numeric_limits<qsizetype>::max());
}

// The end day is included: with days 7 and today 1 March the walk runs to 8 March, eight calendar
// days, and with days 0 it covers today alone. Nothing is examined yet; prepare does that.
AgendaWalk::AgendaWalk(const MemoList &list, int days, const Moment &now, const QString &marcaPostazione,
                       Deferred)
    : m_marcaPostazione(marcaPostazione)
    , m_today(now.date())
    , m_end(m_today.addDays(days))
    , m_endDay(dayNumberOf(m_end))
    , m_days(days)
{
    // The records themselves, not their positions: a sort between batches changes no pointer.
    m_pending.reserve(static_cast<std::size_t>(list.size()));
    // Addresses are kept here and later in the streams, so the records must stay alive for as long
    // as the walk is used.
    for (const MemoRecord &memo : list)
        m_pending.push_back(&memo);
}

// Takes up to `memos` more records and returns true once all have been examined and the heap is
// ready. It can be called again and resumes at m_taken; with nothing pending it returns true at
// once.
bool AgendaWalk::prepare(qsizetype memos)
{
    if (m_pending.empty())
        return true;
    const qint64 today = dayNumberOf(m_today);
    // The batch is limited to what is left before it is added, so the largest qsizetype does not
    // overflow. With 2500 records and batches of 1024, stop is 1024, then 2048, then 2500, and the
    // third call completes the work.
    const std::size_t stop = m_taken + static_cast<std::size_t>(std::min<qsizetype>(
                                           memos, static_cast<qsizetype>(m_pending.size() - m_taken)));
    for (; m_taken < stop; ++m_taken) {
        const MemoRecord &memo = *m_pending[m_taken];
        // Tested once for each Memo, before it gets a slot; the later steps do not ask again.
        if (leftOut(memo, m_marcaPostazione))
            continue;
        double occurrence = LeggiDataMemo(memo.field(MemoField::Data), Moment());
        if (occurrence == kUnreadableMomentNumber)
            continue; // a moment that cannot be read has no occurrence in any period
        const RecurrencePeriod period = periodOf(memo);
        const bool recurring = memo.kind != MemoKind::Singolo && period.hasPeriod();
        // A recurring Memo may have begun years ago, so it is moved straight to its first
        // occurrence from today's midnight on, not stepped there one line at a time.
        if (recurring)
            occurrence = firstOccurrenceFrom(memo, occurrence, today * kMsPerDay);
        // Whole days are compared, so an occurrence at 23:59 of the last day still belongs to the
        // period.
        if (dayOfMs(msFromDateNumber(occurrence)) > m_endDay)
            continue;
        // The slot is the index of the stream pushed just below; the two pushes have to stay
        // paired, or a heap entry would lead to another Memo.
        m_heap.push_back(Next{occurrence, m_slots++});
        m_streams.push_back(Stream{&memo, recurring ? period : RecurrencePeriod()});
    }
    if (m_taken < m_pending.size())
        return false;
    // An empty m_pending is what marks the walk as prepared. The heap is ordered only now, once,
    // because the entries were appended in list order and next relies on the heap rule.
    m_pending = {};
    m_taken = 0;
    std::make_heap(m_heap.begin(), m_heap.end(), later<Next>);
    // Each stream's count to the end: exact for fixed steps, a little over for months (28 days
    // each at most).
    const qint64 endMs = (m_endDay + 1) * kMsPerDay;
    for (const Next &entry : m_heap) {
        const RecurrencePeriod &period = m_streams[static_cast<std::size_t>(entry.slot)].period;
        // endMs is the first millisecond after the last day. For a daily Memo at 09:00 today and
        // days 7, the span is 7 days and 15 hours less a millisecond, which divides to 7, so the
        // count is 8 with the first occurrence.
        const qint64 span = std::max<qint64>(0, endMs - 1 - msFromDateNumber(entry.occurrence));
        qint64 count = 1;
        if (period.type == RecurrencePeriod::Type::Fixed && period.ms > 0)
            count += span / period.ms;
        else if (period.type == RecurrencePeriod::Type::Months && period.months > 0)
            count += span / (28 * kMsPerDay) / period.months + 1;
        m_sizeHint += count;
    }
    return true;
}

// The earliest stream's entry gives way to `next`: the hole goes down to a leaf along the earlier
// children, then `next` rises to its place. A stream's next occurrence mostly belongs low in the
// heap, so this costs about half the comparisons of sifting it down from the top.
void AgendaWalk::replaceTop(Next next)
{
    // Children of position i are at 2i+1 and 2i+2. With 9, 10, 12 in the heap and 11 as the new
    // entry, 10 moves up into the top and the hole goes to position 1. The parent 10 is not later
    // than 11, so 11 stays there and the heap reads 10, 11, 12.
    const std::size_t size = m_heap.size();
    std::size_t hole = 0;
    for (std::size_t child = 1; child < size; child = 2 * hole + 1) {
        // The second child exists only when child + 1 is inside the heap; at the end of the heap a
        // node can have just one.
        if (child + 1 < size && later(m_heap[child], m_heap[child + 1]))
            ++child;
        m_heap[hole] = m_heap[child];
        hole = child;
    }
    while (hole > 0) {
        const std::size_t parent = (hole - 1) / 2;
        if (!later(m_heap[parent], next))
            break;
        m_heap[hole] = m_heap[parent];
        hole = parent;
    }
    m_heap[hole] = next;
}

// Hands out the earliest occurrence and puts the same stream's following one in its place. Returns
// false, with `out` untouched, when no stream is left. A Memo thus has at most one entry in the
// heap, however many lines it gives.
bool AgendaWalk::next(AgendaOccurrence &out)
{
    if (!isPrepared())
        prepare(std::numeric_limits<qsizetype>::max());
    if (m_heap.empty())
        return false;
    const Next top = m_heap.front();
    const Stream &stream = m_streams[static_cast<std::size_t>(top.slot)];
    out = AgendaOccurrence{stream.memo, top.occurrence, top.slot};
    if (stream.period.hasPeriod()) {
        const double next = stepOccurrence(stream.period, top.occurrence, 1);
        // A step that does not move forward is the calendar's end: never loop.
        if (next > top.occurrence && dayOfMs(msFromDateNumber(next)) <= m_endDay) {
            replaceTop(Next{next, top.slot});
            return true;
        }
    }
    // The stream is used up: the last entry leaves the end of the heap and is placed again from
    // the top. If it was the only one, it was the stream just handed out and nothing is put back.
    const Next last = m_heap.back();
    m_heap.pop_back();
    if (!m_heap.empty())
        replaceTop(last);
    return true;
}

// The texts shared by many lines, each made at its first use: per Memo, per day, per time of day
// and per kind. A year of a daily Memo needs its message prepared once and its time once.
struct AgendaLineTexts::Cache
{
    // A Memo's texts, taken from its record with its first line.
    struct Memo
    {
        const MemoRecord *record = nullptr; // none yet
        int kind = 0;
        QString category;
        QString message;
        QByteArray tail; // the text file's category and message columns, line end included
    };
    struct Day
    {
        QString data;
        QString giorno;
        QByteArray columns[2]; // the date's and the weekday's columns
    };
    struct Time
    {
        QString text;
        QByteArray column;
    };

    // The division rounds up so that a partly filled block counts: 2500 slots give 3523 / 1024 = 3
    // blocks, and 1024 slots give exactly one. The pointers stay null until a Memo of that block
    // arrives.
    Cache(const LocaleFormats &lineFormats, QChar lineMarker, const Moment &now, int slotCount)
        : formats(lineFormats)
        , marker(lineMarker)
        , nowMs(msFromMoment(now))
        , today(dayNumberOf(now.date()))
        , memoBlocks(static_cast<std::size_t>((slotCount + kMemoBlock - 1) / kMemoBlock))
    {}

    // Only for a slot already filled through memo(): the block pointer is not checked. Slot 2500
    // is entry 452 of block 2.
    const Memo &slot(int number) const
    {
        return memoBlocks[static_cast<std::size_t>(number / kMemoBlock)][number % kMemoBlock];
    }

    Memo &memo(const AgendaOccurrence &o)
    {
        std::unique_ptr<Memo[]> &block = memoBlocks[static_cast<std::size_t>(o.slot / kMemoBlock)];
        if (!block)
            block = std::make_unique<Memo[]>(kMemoBlock);
        Memo &m = block[o.slot % kMemoBlock];
        // The texts are copied at the Memo's first line, so later changes to the record do not
        // show in them.
        if (!m.record) {
            m.record = o.memo;
            m.kind = o.memo->kind;
            m.category = o.memo->field(MemoField::Categoria);
            m.message = singleLineMessage(o.memo->field(MemoField::Messaggio), marker);
        }
        return m;
    }

    static const QByteArray &tail(Memo &m)
    {
        // Empty means not made yet; a finished tail has at least its padding and line end, so the
        // test cannot mistake one for the other.
        if (m.tail.isEmpty())
            m.tail = (column(m.category, 10, true) + QLatin1Char(' ') + column(m.message, 55, true) + eol())
                         .toUtf8();
        return m.tail;
    }

    Day makeDay(qint64 number) const
    {
        const QDate date = momentFromMs(number * kMsPerDay).date();
        Day made;
        // Today has two texts: the translated word for the window and the fixed Italian one in the
        // file column, where it is padded to "      Oggi".
        made.data = number == today ? todayShown() : formatShortDate(date, formats);
        made.giorno = formats.dayName(date, true);
        made.columns[0] =
            column(number == today ? QString::fromLatin1(kOggi) : made.data, 10, false).toUtf8();
        made.columns[1] = column(made.giorno, 10, true).toUtf8();
        return made;
    }

    // The lines come in order, so a day's lines follow one another: the last day is at hand.
    const Day &dayOf(qint64 ms)
    {
        // The starting value of lastDay is no real day number, so the first call goes through the
        // lookup.
        const qint64 number = dayOfMs(ms);
        if (number != lastDay) {
            lastDay = number;
            const auto it = dayIndex.constFind(number);
            if (it != dayIndex.cend()) {
                lastDayIndex = *it;
            } else {
                lastDayIndex = static_cast<qsizetype>(days.size());
                // Growing the vector can move its elements. A reference returned by dayOf is
                // therefore good only until the next call, and lastDayIndex is kept as an index,
                // not a pointer.
                days.push_back(makeDay(number));
                dayIndex.insert(number, lastDayIndex);
            }
        }
        return days[static_cast<std::size_t>(lastDayIndex)];
    }

    static qint64 msOfDay(qint64 ms) { return ms - dayOfMs(ms) * kMsPerDay; }

    const Time &timeOf(qint64 ms)
    {
        // The key leaves the date out, so 09:00 on different days shares one entry, with key
        // 32400000. The returned reference must not be kept past the next insertion.
        auto it = times.find(msOfDay(ms));
        if (it == times.end()) {
            const QString text = formatShortTime(momentFromMs(ms).time(), formats);
            it = times.insert(msOfDay(ms), {text, column(text, 5, false).toUtf8()});
        }
        return *it;
    }

    // Counts full periods of 24 hours from now, not calendar days: seen at 10:00, tomorrow at
    // 09:00 is 23 hours away and gives 0, tomorrow at 10:00 gives 1. The absolute value covers an
    // occurrence earlier than now, which a walk from today's midnight can hold.
    qint64 gg(qint64 ms) const { return std::llabs(ms - nowMs) / kMsPerDay; }

    AgendaLine make(double occurrence, qint64 ms, const Memo &m, const QString &data, const QString &orario,
                    const QString &giorno) const
    {
        AgendaLine line;
        line.kind = m.kind;
        line.occurrence = occurrence;
        line.data = data;
        line.orario = orario;
        line.giorno = giorno;
        line.gg = QString::number(gg(ms));
        line.categoria = m.category;
        line.messaggio = m.message;
        // The texts in the line are its own, but this is a pointer into the Memo list and holds
        // only while that record exists.
        line.memo = m.record;
        return line;
    }

    const LocaleFormats formats; // a copy: the texts may outlive whoever made them
    QChar marker;
    qint64 nowMs;
    qint64 today;
    // By slot, in blocks made as their first Memo comes: making a long list's slots at once held
    // the window up (the memory is new to the process, and each page of it costs a fault).
    static constexpr int kMemoBlock = 1024;
    std::vector<std::unique_ptr<Memo[]>> memoBlocks;
    std::vector<Day> days;
    QHash<qint64, qsizetype> dayIndex; // by day number, into days
    qint64 lastDay = std::numeric_limits<qint64>::min();
    qsizetype lastDayIndex = 0;
    QHash<qint64, Time> times; // by millisecond of the day
    std::array<QByteArray, MemoKind::Count> kinds;
};

// Takes the number of slots from the walk at this moment. On a walk still being prepared the table
// would be too small for the Memo that follow.
AgendaLineTexts::AgendaLineTexts(const AgendaWalk &walk, const Moment &now, const LocaleFormats &formats,
                                 QChar marker)
    : m_cache(new Cache(formats, marker, now, walk.slotCount()))
{}

AgendaLineTexts::~AgendaLineTexts()
{
    delete m_cache;
}

AgendaLine AgendaLineTexts::line(const AgendaOccurrence &o)
{
    const qint64 ms = msFromDateNumber(o.occurrence);
    const Cache::Memo &memo = m_cache->memo(o);
    const Cache::Day &day = m_cache->dayOf(ms);
    return m_cache->make(o.occurrence, ms, memo, day.data, m_cache->timeOf(ms).text, day.giorno);
}

// Fills the cache for this occurrence without building a line, so that the const overload of line
// can make it later from the moment and the slot alone, without reading the record.
void AgendaLineTexts::remember(const AgendaOccurrence &o)
{
    const qint64 ms = msFromDateNumber(o.occurrence);
    m_cache->memo(o);
    m_cache->dayOf(ms);
    m_cache->timeOf(ms);
}

// Reads the cache and adds nothing to it. The Memo's slot must have been filled before, by
// remember or by a line already made; a day or time not found is simply worked out again and not
// stored.
AgendaLine AgendaLineTexts::line(double occurrence, int slot) const
{
    const Cache &cache = *m_cache;
    const qint64 ms = msFromDateNumber(occurrence);
    const Cache::Memo &memo = cache.slot(slot);
    const auto time = cache.times.constFind(Cache::msOfDay(ms));
    const QString orario =
        time != cache.times.cend() ? time->text : formatShortTime(momentFromMs(ms).time(), cache.formats);
    const auto day = cache.dayIndex.constFind(dayOfMs(ms));
    if (day != cache.dayIndex.cend()) {
        const Cache::Day &texts = cache.days[static_cast<std::size_t>(*day)];
        return cache.make(occurrence, ms, memo, texts.data, orario, texts.giorno);
    }
    const Cache::Day texts = cache.makeDay(dayOfMs(ms));
    return cache.make(occurrence, ms, memo, texts.data, orario, texts.giorno);
}

// Appends one finished line as UTF-8 bytes. The columns come from the cache already cut and
// padded, so only the day count is formatted for each line. Widths and order have to match
// agendaText, which gives the same layout as a QString.
void AgendaLineTexts::appendTextLine(const AgendaOccurrence &o, QByteArray &out)
{
    const qint64 ms = msFromDateNumber(o.occurrence);
    Cache::Memo &memo = m_cache->memo(o);
    const Cache::Day &day = m_cache->dayOf(ms);
    // The kind is used as an index without a check, so it has to lie between 0 and MemoKind::Count
    // - 1.
    QByteArray &kind = m_cache->kinds[static_cast<std::size_t>(memo.kind)];
    if (kind.isEmpty())
        kind = column(NomiTipoFile(memo.kind), 12, true).toUtf8();
    // "%-4.4s" of the day count: its first four digits, padded.
    char digits[24];
    const auto [end, ec] = std::to_chars(std::begin(digits), std::end(digits), m_cache->gg(ms));
    const qsizetype length = std::min<qsizetype>(end - digits, 4);

    const QByteArray &date = day.columns[0];
    const QByteArray &time = m_cache->timeOf(ms).column;
    const QByteArray &weekday = day.columns[1];
    const QByteArray &tail = m_cache->tail(memo);
    // Written straight into the block's reserved room.
    const qsizetype start = out.size();
    // The 9 stands for four separating spaces plus five bytes for the day count and the space
    // after it. The other sizes are asked from the arrays and not assumed from the widths, because
    // a letter such as "ì" takes two bytes in UTF-8.
    out.resize(start + date.size() + time.size() + weekday.size() + kind.size() + tail.size() + 9);
    char *p = out.data() + start;
    auto put = [&p](const char *data, qsizetype size) {
        std::memcpy(p, data, static_cast<std::size_t>(size));
        p += size;
    };
    put(date.constData(), date.size());
    *p++ = ' ';
    put(time.constData(), time.size());
    *p++ = ' ';
    put(weekday.constData(), weekday.size());
    *p++ = ' ';
    put(kind.constData(), kind.size());
    *p++ = ' ';
    put(digits, length);
    // Fills the count up to five bytes: 7 is one digit and four spaces, while 12345 is cut to
    // "1234" and followed by one space. The padding also supplies the separator before the
    // category.
    std::memset(p, ' ', static_cast<std::size_t>(5 - length));
    p += 5 - length;
    put(tail.constData(), tail.size());
}

// All that an unfinished agenda needs between two calls: the walk, the texts, the lines so far,
// and the list's removal count and size from the start, which tell whether the walk's record
// pointers can still be followed.
struct AgendaBuilder::State
{
    State(const MemoList &memoList, int days, const Moment &moment, const QString &marcaPostazione,
          const LocaleFormats &lineFormats, QChar lineMarker)
        : list(memoList)
        , removals(memoList.removals())
        , size(memoList.size())
        , formats(lineFormats)
        , now(moment)
        , marker(lineMarker)
        , walk(memoList, days, moment, marcaPostazione, AgendaWalk::Deferred{})
    {
        agenda.days = days;
        agenda.today = walk.today();
        agenda.end = walk.end();
    }

    // One batch of work: Memo taken into the walk, or up to `lines` lines; false once complete.
    bool step(qsizetype lines)
    {
        // A batch spent on preparation adds no line but still returns true, so the caller comes
        // back and can look at its clock in between.
        if (!walk.isPrepared()) {
            constexpr qsizetype kMemoBatch = 1024;
            walk.prepare(kMemoBatch);
            return true;
        }
        // Made here and not in the constructor, because the number of slots is known only after
        // the last Memo has been taken in.
        if (!texts) {
            texts = std::make_shared<AgendaLineTexts>(walk, now, formats, marker);
            agenda.lines.m_texts = texts;
            // Room for the lines at once: growing a vector of millions of lines copies them.
            constexpr qint64 kMostReserved = 1 << 23;
            // The hint is an estimate, so the reservation is capped at 8388608 entries; a longer
            // agenda still works and lets the vector grow.
            agenda.lines.m_entries.reserve(
                static_cast<std::size_t>(std::min(walk.sizeHint(), kMostReserved)));
        }
        AgendaOccurrence occurrence;
        for (qsizetype i = 0; i < lines; ++i) {
            if (!walk.next(occurrence)) {
                close();
                return false;
            }
            // The Memo's texts are taken now, while its record is surely there.
            texts->remember(occurrence);
            // Only the moment and the slot are stored; the line itself is made when
            // AgendaLines::at asks for it.
            agenda.lines.m_entries.push_back({occurrence.occurrence, static_cast<quint32>(occurrence.slot)});
        }
        return true;
    }

    void close()
    {
        // Caption and status exist only from here on, since the number of lines is not known
        // before the walk has ended.
        complete = true;
        const QString todayText = formatShortDate(agenda.today, formats);
        agenda.caption =
            agenda.days > 0
                ? QCoreApplication::translate("Agenda", "Vorteka : Scadenze dal Giorno %1 al giorno %2")
                      .arg(todayText, formatShortDate(agenda.end, formats))
                : QCoreApplication::translate("Agenda", "Vorteka : Scadenze del Giorno %1").arg(todayText);
        agenda.status =
            agenda.lines.isEmpty()
                ? QCoreApplication::translate("Agenda", "Nessun Impegno visualizzato")
                : QCoreApplication::translate("Agenda", "%1 Impegni visualizzati").arg(agenda.lines.size());
    }

    // A changed removal count or size stops the work, because the walk still holds addresses of
    // the list's records and one of them may be gone.
    bool canStep() const { return !complete && list.removals() == removals && list.size() == size; }

    const MemoList &list;
    const quint64 removals;
    const int size;
    const LocaleFormats formats;
    const Moment now;
    const QChar marker;
    AgendaWalk walk;
    std::shared_ptr<AgendaLineTexts> texts; // once the walk knows its Memo; the lines share it
    Agenda agenda;
    bool complete = false;
};

AgendaBuilder::AgendaBuilder(const MemoList &list, int days, const Moment &now,
                             const QString &marcaPostazione, const LocaleFormats &formats, QChar marker)
    : m_state(std::make_unique<State>(list, days, now, marcaPostazione, formats, marker))
{}

AgendaBuilder::~AgendaBuilder() = default;

// Adds up to `lines` more lines and returns true once the agenda is complete. A negative budget
// means no time limit; with a budget of 0 one batch is still done, so repeated calls always make
// progress while the list is unchanged.
bool AgendaBuilder::addLines(qsizetype lines, qint64 budgetMs)
{
    // The clock is read once per batch: a line takes about a microsecond.
    constexpr qsizetype kLineBatch = 128;
    QElapsedTimer timer;
    if (budgetMs >= 0)
        timer.start();
    // Asking for the largest qsizetype means "all": the sum is replaced by that limit where it
    // would overflow.
    const qsizetype target = lines < std::numeric_limits<qsizetype>::max() - m_state->agenda.lines.size()
                                 ? m_state->agenda.lines.size() + lines
                                 : std::numeric_limits<qsizetype>::max();
    while (m_state->canStep() && m_state->agenda.lines.size() < target) {
        // The last batch is shortened to the target: 300 lines are made as 128, 128 and 44.
        // Reaching the target does not complete the agenda even if no occurrence is left; the next
        // call finds the end and closes it.
        if (!m_state->step(std::min(kLineBatch, target - m_state->agenda.lines.size())))
            break;
        if (budgetMs >= 0 && timer.elapsed() >= budgetMs)
            break;
    }
    return m_state->complete;
}

bool AgendaBuilder::isComplete() const
{
    return m_state->complete;
}

bool AgendaBuilder::stale() const
{
    // Unfinished and unable to go on: the lines made so far stay as they are, and a full agenda
    // needs a new builder.
    return !m_state->complete && !m_state->canStep();
}

const Agenda &AgendaBuilder::agenda() const
{
    return m_state->agenda;
}

Agenda AgendaBuilder::take()
{
    // Moves the agenda out, so the builder's own copy should not be read afterwards. The lines
    // share ownership of their texts and stay usable without the builder.
    return std::move(m_state->agenda);
}

Agenda computeAgenda(const MemoList &list, int days, const Moment &now, const QString &marcaPostazione,
                     const LocaleFormats &formats, QChar marker)
{
    AgendaBuilder builder(list, days, now, marcaPostazione, formats, marker);
    builder.finish();
    return builder.take();
}

QString agendaText(const Agenda &agenda, const LocaleFormats &formats)
{
    QString out = textHead(agenda.today, agenda.end, agenda.days, formats);
    // The rows are 112 characters wide, 106 for the seven columns and six spaces, so they run past
    // the rule of 94. A translated "today" is turned back into the fixed word.
    for (const AgendaLine &line : agenda.lines) {
        out += column(dateForFile(line.data), 10, false) + QLatin1Char(' ') + column(line.orario, 5, false) +
               QLatin1Char(' ') + column(line.giorno, 10, true) + QLatin1Char(' ') +
               column(NomiTipoFile(line.kind), 12, true) + QLatin1Char(' ') + column(line.gg, 4, true) +
               QLatin1Char(' ') + column(line.categoria, 10, true) + QLatin1Char(' ') +
               column(line.messaggio, 55, true) + eol();
    }
    out += rule() + eol();
    return out;
}

// Sends the listing to the sink in blocks, so a long agenda is not held in memory as a whole. The
// same buffer is reused, so the sink has to write or copy the bytes before it returns.
void writeAgendaText(AgendaWalk &walk, const Moment &now, const LocaleFormats &formats, QChar marker,
                     const std::function<void(const QByteArray &)> &sink, qsizetype blockBytes)
{
    AgendaLineTexts texts(walk, now, formats, marker);
    QByteArray block = textHead(walk.today(), walk.end(), walk.days(), formats).toUtf8();
    // The size is tested after a line has been added, so a block may pass blockBytes by part of a
    // line; the spare 1024 bytes take it without a new allocation.
    block.reserve(blockBytes + 1024);
    AgendaOccurrence occurrence;
    while (walk.next(occurrence)) {
        texts.appendTextLine(occurrence, block);
        if (block.size() >= blockBytes) {
            sink(block);
            block.resize(0); // keeps its capacity for the next block
        }
    }
    // The closing rule is sent even when the walk gave nothing, so an empty agenda still produces
    // its head and its end.
    block += (rule() + eol()).toUtf8();
    sink(block);
}

// Writes the occurrences as one JSON array, block by block. `texts` has to come from the same
// walk, because an occurrence's slot is looked up in it.
void writeAgendaJson(AgendaWalk &walk, AgendaLineTexts &texts,
                     const std::function<void(const QByteArray &)> &sink)
{
    // Each line is one object laid out by Qt itself, so escapes and numbers read as before; it only
    // moves one level in, as inside the array.
    constexpr qsizetype kBlock = 1 << 16;
    QByteArray block("[\n");
    bool first = true;
    AgendaOccurrence occurrence;
    while (walk.next(occurrence)) {
        const AgendaLine line = texts.line(occurrence);
        const QJsonObject object{{QStringLiteral("date"), dateForFile(line.data)},
                                 {QStringLiteral("time"), line.orario},
                                 {QStringLiteral("weekday"), line.giorno},
                                 {QStringLiteral("days"), line.gg},
                                 {QStringLiteral("category"), line.categoria},
                                 {QStringLiteral("message"), line.messaggio},
                                 {QStringLiteral("kind"), line.kind},
                                 {QStringLiteral("moment"), line.occurrence}};
        QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Indented);
        // Qt ends the object with a newline; it is removed so that the comma of the next object
        // follows the brace directly.
        if (text.endsWith('\n'))
            text.chop(1);
        if (!first)
            block += ",\n";
        // Stays false after a block has been sent, so the comma is written across block limits
        // too.
        first = false;
        block += "    ";
        // Line breaks inside a message are escaped in JSON, so the only newlines replaced here are
        // those of the layout.
        block += text.replace("\n", "\n    ");
        if (block.size() >= kBlock) {
            sink(block);
            block.resize(0);
        }
    }
    // With no line the result is "[", a newline and "]", a valid empty array; otherwise the last
    // object first needs its own line end.
    block += first ? "]\n" : "\n]\n";
    sink(block);
}

} // namespace vorteka
