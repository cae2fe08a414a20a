#include "memo/agenda.h"

#include "memo/recurrence.h"
#include "util/date_format.h"
#include "util/date_number.h"
#include "util/locale_formats.h"

#include <algorithm>
#include <cstdlib>

namespace vorteka {

namespace {

constexpr qint64 kMsPerDay = 86400000;

// printf's "%W.Ws" (right-aligned) and "%-W.Ws" (left-aligned): cut to the width, then padded.
QString column(const QString &text, int width, bool leftAligned)
{
    const QString cut = text.left(width);
    return leftAligned ? cut.leftJustified(width, QLatin1Char(' '))
                       : cut.rightJustified(width, QLatin1Char(' '));
}

} // namespace

QStringList agendaColumnTitles()
{
    return {QStringLiteral("Data"), QStringLiteral("Orario"),    QStringLiteral("Giorno"),
            QStringLiteral("GG"),   QStringLiteral("Categoria"), QStringLiteral("Messaggio da Ricordare")};
}

Agenda computeAgenda(const MemoList &list, int days, const Moment &now, const QString &marcaPostazione,
                     const LocaleFormats &formats, QChar marker)
{
    Agenda agenda;
    agenda.days = days;
    agenda.today = now.date();
    agenda.end = agenda.today.addDays(days);
    const qint64 today = dayNumberOf(agenda.today);
    const qint64 endDay = dayNumberOf(agenda.end);
    const qint64 nowMs = msFromMoment(now);

    auto addLine = [&](const MemoRecord &memo, double occurrence, const QString &message) {
        const qint64 ms = msFromDateNumber(occurrence);
        const Moment moment = momentFromMs(ms);
        AgendaLine line;
        line.kind = memo.kind;
        line.occurrence = occurrence;
        line.data = dayOfMs(ms) == today ? QStringLiteral("Oggi") : formatShortDate(moment.date(), formats);
        line.orario = formatShortTime(moment.time(), formats);
        line.giorno = formats.dayName(moment.date(), true);
        line.gg = QString::number(std::llabs(ms - nowMs) / kMsPerDay);
        line.categoria = memo.field(MemoField::Categoria);
        line.messaggio = message;
        line.memo = &memo;
        agenda.lines.append(line);
    };

    for (const MemoRecord &memo : list) {
        if (!memo.enabled || memo.kind == MemoKind::Scaduto || memo.kind == MemoKind::PostIT ||
            memo.kind == MemoKind::Sconosciuto || PrivatoAltrui(memo, marcaPostazione))
            continue;
        double occurrence = parseDateNumber(memo.field(MemoField::Data)).value_or(0.0);
        const QString message = singleLineMessage(memo.field(MemoField::Messaggio), marker);
        const bool recurring = memo.kind != MemoKind::Singolo && periodOf(memo).hasPeriod();
        if (!recurring) {
            if (dayOfMs(msFromDateNumber(occurrence)) <= endDay)
                addLine(memo, occurrence, message);
            continue;
        }
        occurrence = firstOccurrenceFrom(memo, occurrence, today * kMsPerDay);
        while (dayOfMs(msFromDateNumber(occurrence)) <= endDay) {
            addLine(memo, occurrence, message);
            const double next = stepOccurrence(memo, occurrence, 1);
            if (next <= occurrence)
                break; // the calendar's end: never loop
            occurrence = next;
        }
    }

    std::stable_sort(agenda.lines.begin(), agenda.lines.end(),
                     [](const AgendaLine &a, const AgendaLine &b) { return a.occurrence < b.occurrence; });

    const QString todayText = formatShortDate(agenda.today, formats);
    agenda.caption = days > 0 ? QStringLiteral("Vorteka : Scadenze dal Giorno ") + todayText +
                                    QStringLiteral(" al giorno ") + formatShortDate(agenda.end, formats)
                              : QStringLiteral("Vorteka : Scadenze del Giorno ") + todayText;
    agenda.status = agenda.lines.isEmpty()
                        ? QStringLiteral("Nessun Impegno visualizzato")
                        : QString::number(agenda.lines.size()) + QStringLiteral(" Impegni visualizzati");
    return agenda;
}

QString agendaText(const Agenda &agenda, const LocaleFormats &formats)
{
    const QString eol = QStringLiteral("\r\n");
    const QString rule = QString(94, QLatin1Char('-'));
    QString out;
    out += rule + eol;
    if (agenda.days > 0) {
        out += QStringLiteral("Vorteka - Elenco impegni dal giorno ") +
               formatShortDate(agenda.today, formats) + QStringLiteral(" al giorno ") +
               formatShortDate(agenda.end, formats) + eol;
    } else {
        out += QStringLiteral("Vorteka - Elenco impegni del giorno ") +
               formatDateTime(QStringLiteral("dddddd"), makeMoment(agenda.today), formats) + eol;
    }
    out += rule + eol;
    out += QStringLiteral("Data       Ora   Giorno     Periodicità  GG   Categoria  Impegno") + eol;
    out += QStringLiteral("---------- ----- ---------- ------------ ---- ---------- "
                          "--------------------------------------") +
           eol;
    for (const AgendaLine &line : agenda.lines) {
        out += column(line.data, 10, false) + QLatin1Char(' ') + column(line.orario, 5, false) +
               QLatin1Char(' ') + column(line.giorno, 10, true) + QLatin1Char(' ') +
               column(NomiTipo(line.kind), 12, true) + QLatin1Char(' ') + column(line.gg, 4, true) +
               QLatin1Char(' ') + column(line.categoria, 10, true) + QLatin1Char(' ') +
               column(line.messaggio, 55, true) + eol;
    }
    out += rule + eol;
    return out;
}

} // namespace vorteka
