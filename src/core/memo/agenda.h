#pragma once

#include "memo/memo_list.h"
#include "memo/recurrence.h"
#include "util/clock.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>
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

// The agenda of a period: every occurrence of the enabled Memo from today to today + days.
struct Agenda
{
    QDate today;
    QDate end;
    int days = 0;
    QList<AgendaLine> lines; // earliest first
    QString caption;         // "Vorteka : Scadenze ..."
    QString status;          // "Nessun Impegno visualizzato" or "<n> Impegni visualizzati"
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

    // The next occurrence; false once every occurrence was given.
    bool next(AgendaOccurrence &out);
    int slotCount() const { return m_slots; }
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
    QDate m_today;
    QDate m_end;
    qint64 m_endDay = 0;
    int m_days = 0;
    int m_slots = 0;
};

// The texts of agenda lines. A day's date and weekday, and each time of day, are formatted once
// however many lines share them; a Memo's own texts once per Memo.
class AgendaLineTexts
{
public:
    AgendaLineTexts(const AgendaWalk &walk, const Moment &now, const LocaleFormats &formats, QChar marker);
    ~AgendaLineTexts();
    AgendaLineTexts(const AgendaLineTexts &) = delete;
    AgendaLineTexts &operator=(const AgendaLineTexts &) = delete;

    // The line as the window and the JSON output show it.
    AgendaLine line(const AgendaOccurrence &occurrence);
    // The line of the text file in UTF-8, CR LF included, appended to `out`.
    void appendTextLine(const AgendaOccurrence &occurrence, QByteArray &out);

private:
    struct Cache;
    Cache *m_cache;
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
