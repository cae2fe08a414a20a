#pragma once

#include "memo/memo_list.h"
#include "util/clock.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vorteka {

struct LocaleFormats;

// One line of the period agenda: an occurrence of a Memo.
struct AgendaLine
{
    int kind = 0;          // the Memo's kind (its picture)
    double occurrence = 0; // the occurrence as a date-time number (sort value)
    QString data;          // "Oggi", or the date in the short date format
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

// The agenda window's refresh. Memo that are disabled, expired (2), PostIT (18), of unknown kind
// (20) or private to another station are left out. A single Memo, and a Memo whose kind has no
// period, gives one line when it falls on or before the end (one dated in the past too); a
// recurring Memo gives a line for each occurrence from today to the end.
Agenda computeAgenda(const MemoList &list, int days, const Moment &now, const QString &marcaPostazione,
                     const LocaleFormats &formats, QChar marker = QChar(DefaultReturnChar));

// The content of "Giornaliero.txt" for an agenda, lines ended by CR LF.
QString agendaText(const Agenda &agenda, const LocaleFormats &formats);

} // namespace vorteka
