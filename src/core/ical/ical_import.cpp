// Reading the events and to-dos of an iCalendar file as Memo. A rule Vorteka can repeat becomes
// one Memo (or one per weekday); a rule with an end becomes its occurrences; anything else is
// left out and said so, never turned into something close to it.
#include "ical/icalendar.h"

#include "ical/ical_common.h"
#include "memo/recurrence.h"
#include "util/date_number.h"
#include "util/locale_formats.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <libical/ical.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace vorteka {

namespace {

// A rule with an end is imported as its occurrences, up to this many.
constexpr int kMaxOccurrences = 100;

struct ComponentFree
{
    void operator()(icalcomponent *c) const { icalcomponent_free(c); }
};

QString utf8(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// A field of a Memo is one line of the data file: a line break read from the file (an escaped
// "\n" in any text) becomes a blank there, so it becomes one here already.
QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString ruleText(icalrecurrencetype rule)
{
    char *text = icalrecurrencetype_as_string_r(&rule);
    const QString out = utf8(text);
    std::free(text);
    return out;
}

// The rule as the library writes it back, so two spellings of one rule compare equal.
QString normalisedRule(const QString &rule)
{
    if (rule.isEmpty())
        return rule;
    return ruleText(icalrecurrencetype_from_string(rule.toLatin1().constData()));
}

// How a time of the file becomes this machine's wall clock.
class TimeReader
{
public:
    TimeReader(icalcomponent *calendar, QTime allDayTime)
        : m_calendar(calendar)
        , m_allDayTime(allDayTime)
    {}

    // Nothing when the time is not a readable date. `tzid` is the property's TZID, if any.
    std::optional<Moment> local(icaltimetype t, const char *tzid)
    {
        if (icaltime_is_null_time(t) || !QDate::isValid(t.year, t.month, t.day))
            return std::nullopt;
        const QDate date(t.year, t.month, t.day);
        if (t.is_date)
            return makeMoment(date, m_allDayTime);
        const QTime time(t.hour, t.minute, std::min(t.second, 59));
        if (!time.isValid())
            return std::nullopt;
        icaltimezone *zone = const_cast<icaltimezone *>(t.zone);
        if (!zone && tzid && m_calendar)
            zone = icalcomponent_get_timezone(m_calendar, tzid);
        if (zone) {
            t.zone = zone;
            return wallClockOf(
                QDateTime::fromSecsSinceEpoch(icaltime_as_timet_with_zone(t, zone), Qt::LocalTime));
        }
        if (tzid) {
            const QTimeZone named = namedZone(QString::fromUtf8(tzid));
            if (named.isValid())
                return wallClockOf(QDateTime(date, time, named).toLocalTime());
            m_unknownZones.append(QString::fromUtf8(tzid));
        }
        return makeMoment(date, time);
    }

    // A rule's UNTIL as the wall clock its start is expanded on. RFC 5545 writes UNTIL in UTC
    // beside a start with a zone, while the start reaches the expansion as a plain wall-clock
    // time: compared as it is, an UNTIL east of Greenwich would cut the last occurrence.
    icaltimetype untilOnWallClock(icaltimetype until, icaltimetype start, const char *tzid) const
    {
        if (icaltime_is_null_time(until) || until.is_date || !icaltime_is_utc(until) ||
            icaltime_is_utc(start) || start.is_date)
            return until;
        icaltimezone *zone = const_cast<icaltimezone *>(start.zone);
        if (!zone && tzid && m_calendar)
            zone = icalcomponent_get_timezone(m_calendar, tzid);
        icaltimetype out;
        if (zone) {
            out = icaltime_convert_to_zone(until, zone);
        } else {
            const qint64 secs = icaltime_as_timet_with_zone(until, icaltimezone_get_utc_timezone());
            const QTimeZone named = tzid ? namedZone(QString::fromUtf8(tzid)) : QTimeZone();
            // An unknown zone and a floating start are this machine's wall clock, as local() takes them.
            const QDateTime at = named.isValid() ? QDateTime::fromSecsSinceEpoch(secs, named)
                                                 : QDateTime::fromSecsSinceEpoch(secs, Qt::LocalTime);
            out = icaltime_null_time();
            out.year = at.date().year();
            out.month = at.date().month();
            out.day = at.date().day();
            out.hour = at.time().hour();
            out.minute = at.time().minute();
            out.second = at.time().second();
        }
        out.zone = start.zone;
        out.is_date = 0;
        return out;
    }

    // TZIDs found neither in the file nor among the zones of this system: their times were taken
    // as local wall-clock times.
    QStringList takeUnknownZones()
    {
        QStringList out;
        out.swap(m_unknownZones);
        out.removeDuplicates();
        return out;
    }

private:
    static QTimeZone namedZone(const QString &id)
    {
        QTimeZone zone(id.toUtf8());
        if (zone.isValid())
            return zone;
        // Some peers write the Windows names of the zones.
        const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(id.toUtf8());
        return iana.isEmpty() ? QTimeZone() : QTimeZone(iana);
    }

    icalcomponent *m_calendar;
    QTime m_allDayTime;
    QStringList m_unknownZones;
};

const char *tzidOf(icalproperty *p)
{
    icalparameter *param = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
    return param ? icalparameter_get_tzid(param) : nullptr;
}

bool hasAny(const short *values)
{
    return values[0] != ICAL_RECURRENCE_ARRAY_MAX;
}

// The weekdays (Qt numbering, Monday 1) of a BYDAY list without positions; nothing when any
// entry has a position ("2MO", "-1FR").
std::optional<QList<int>> plainWeekdays(const icalrecurrencetype &rule)
{
    QList<int> days;
    for (int i = 0; i < ICAL_BY_DAY_SIZE && rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        if (icalrecurrencetype_day_position(rule.by_day[i]) != 0)
            return std::nullopt;
        const int sundayFirst = icalrecurrencetype_day_day_of_week(rule.by_day[i]); // 1 Sunday .. 7
        const int day = sundayFirst == 1 ? 7 : sundayFirst - 1;
        if (!days.contains(day))
            days.append(day);
    }
    return days;
}

struct Kind
{
    int kind = MemoKind::Singolo;
    int quantity = 0;
    int unit = -1;
};

Kind custom(int quantity, int unit)
{
    return Kind{MemoKind::Personalizzato, quantity, unit};
}

// The kind whose steps repeat an endless rule with no parts beyond those its start implies, when
// it lands on the same moments; nothing otherwise.
std::optional<Kind> kindOfRule(const icalrecurrencetype &rule, const Moment &start)
{
    if (hasAny(rule.by_second) || hasAny(rule.by_minute) || hasAny(rule.by_hour) || hasAny(rule.by_day) ||
        hasAny(rule.by_year_day) || hasAny(rule.by_week_no) || hasAny(rule.by_set_pos))
        return std::nullopt;
    const QDate date = start.date();
    const bool monthDayImplied =
        !hasAny(rule.by_month_day) || (rule.by_month_day[0] == date.day() && !hasAny(rule.by_month_day + 1));
    const bool monthImplied =
        !hasAny(rule.by_month) || (rule.by_month[0] == date.month() && !hasAny(rule.by_month + 1));
    const int interval = std::max<int>(1, rule.interval);
    int months = 0;
    switch (rule.freq) {
    case ICAL_MINUTELY_RECURRENCE:
        return hasAny(rule.by_month_day) || hasAny(rule.by_month)
                   ? std::nullopt
                   : std::optional(custom(interval, MemoUnit::Minuti));
    case ICAL_HOURLY_RECURRENCE:
        return hasAny(rule.by_month_day) || hasAny(rule.by_month)
                   ? std::nullopt
                   : std::optional(custom(interval, MemoUnit::Ore));
    case ICAL_DAILY_RECURRENCE:
        if (hasAny(rule.by_month_day) || hasAny(rule.by_month))
            return std::nullopt;
        return interval == 1 ? Kind{MemoKind::Giornaliero} : custom(interval, MemoUnit::Giorni);
    case ICAL_WEEKLY_RECURRENCE:
        if (hasAny(rule.by_month_day) || hasAny(rule.by_month))
            return std::nullopt;
        if (interval <= 2)
            return Kind{interval == 1 ? MemoKind::Settimanale : MemoKind::Quindicinale};
        return custom(7 * interval, MemoUnit::Giorni);
    case ICAL_MONTHLY_RECURRENCE:
        if (!monthDayImplied || hasAny(rule.by_month))
            return std::nullopt;
        months = interval;
        break;
    case ICAL_YEARLY_RECURRENCE:
        if (!monthDayImplied || !monthImplied)
            return std::nullopt;
        months = 12 * interval;
        break;
    default:
        return std::nullopt;
    }
    static const std::map<int, int> kinds = {
        {1, MemoKind::Mensile},        {2, MemoKind::Bimestrale}, {3, MemoKind::Trimestrale},
        {4, MemoKind::Quadrimestrale}, {6, MemoKind::Semestrale}, {12, MemoKind::Annuale},
        {24, MemoKind::Biennale},      {36, MemoKind::Triennale}, {48, MemoKind::Quadriennale},
    };
    const auto found = kinds.find(months);
    if (found == kinds.end())
        return std::nullopt;
    // From the 29th on, the rule skips a short month where Vorteka takes its last day: the same
    // only when the rule Vorteka would write is this plain one.
    MemoRecord probe;
    probe.kind = found->second;
    const ICalRecurrence own = iCalRecurrenceOf(probe, start);
    if (!own.extraMoments.isEmpty() || own.rule.contains(QLatin1String("BYMONTHDAY")))
        return std::nullopt;
    return Kind{found->second};
}

class EventReader
{
public:
    EventReader(const ICalendarImportOptions &options, const LocaleFormats &formats, ICalendarImport &out)
        : m_options(options)
        , m_formats(formats)
        , m_out(out)
        , m_fresh(newMemoRecord(options.now, formats))
    {}

    void read(icalcomponent *event, icalcomponent *calendar)
    {
        ++m_out.entries;
        m_event = event;
        TimeReader times(calendar, m_options.allDayTime);
        const QString summary = utf8(icalcomponent_get_summary(event)).trimmed();
        m_title = summary.isEmpty() ? QCoreApplication::translate("ICalImport", "(senza titolo)") : summary;

        icalproperty *dtstart = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
        if (!dtstart) {
            report(QString(), QCoreApplication::translate(
                                  "ICalImport", "non importato: manca la data di inizio (DTSTART)"));
            return;
        }
        const icaltimetype startTime = icalproperty_get_dtstart(dtstart);
        const std::optional<Moment> start = times.local(startTime, tzidOf(dtstart));
        if (!start || !isMemoDateNumber(dateNumberFromMoment(*start))) {
            report(QString(),
                   QCoreApplication::translate("ICalImport", "non importato: data di inizio non valida"));
            return;
        }
        m_when = start->toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        MemoRecord base = baseMemo(summary, *start);

        QList<Moment> extra;
        QList<qint64> excluded;
        for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
            const icaltimetype t = icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time;
            if (const std::optional<Moment> m = times.local(t, tzidOf(p)))
                extra.append(*m);
        }
        for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
            if (const std::optional<Moment> m = times.local(icalproperty_get_exdate(p), tzidOf(p)))
                excluded.append(msFromMoment(*m));
        }

        QList<icalproperty *> rules;
        for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p;
             p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY))
            rules.append(p);

        if (rules.size() > 1) {
            report(QString(), QCoreApplication::translate(
                                  "ICalImport", "non importato: più di una regola di ricorrenza (RRULE)"));
        } else if (rules.isEmpty()) {
            if (!ownKindFits(base, QString()))
                base.kind = MemoKind::Singolo;
            addSingles(base, QList<Moment>{*start} + extra, excluded, base.kind);
        } else {
            readRule(base, icalproperty_get_rrule(rules.first()), startTime, *start, extra, excluded, times,
                     tzidOf(dtstart));
        }
        for (const QString &zone : times.takeUnknownZones())
            report(QString(),
                   QCoreApplication::translate(
                       "ICalImport", "fuso orario «%1» sconosciuto: le ore sono prese come ore locali")
                       .arg(zone));
    }

private:
    QString xValue(const char *name) const
    {
        for (icalproperty *p = icalcomponent_get_first_property(m_event, ICAL_X_PROPERTY); p;
             p = icalcomponent_get_next_property(m_event, ICAL_X_PROPERTY)) {
            if (qstrcmp(icalproperty_get_x_name(p), name) == 0)
                return oneLine(utf8(icalproperty_get_x(p)));
        }
        return QString();
    }

    bool hasX(const char *name) const
    {
        for (icalproperty *p = icalcomponent_get_first_property(m_event, ICAL_X_PROPERTY); p;
             p = icalcomponent_get_next_property(m_event, ICAL_X_PROPERTY)) {
            if (qstrcmp(icalproperty_get_x_name(p), name) == 0)
                return true;
        }
        return false;
    }

    // The Memo every one made from this event starts from. What the peer may have changed (the
    // moment, the text, the category) is read from the standard properties; a Vorteka field keeps
    // its exact text when the standard property still says the same.
    MemoRecord baseMemo(const QString &summary, const Moment &start)
    {
        MemoRecord memo = m_fresh;
        memo.enabled = true;
        memo.kind = MemoKind::Singolo;
        memo.setMoment(start, m_formats);
        m_vorteka = hasX(ical::kKind);

        const QString description = utf8(icalcomponent_get_description(m_event)).trimmed();
        QString text = description;
        if (description.isEmpty())
            text = summary;
        else if (!summary.isEmpty() && !description.startsWith(summary))
            text = summary + QLatin1Char('\n') + description;
        const QString exactText = xValue(ical::kMessage);
        if (!exactText.isEmpty() && displayMessage(exactText, m_options.marker) == text)
            memo.field(MemoField::Messaggio) = exactText;
        else if (!text.isEmpty())
            memo.field(MemoField::Messaggio) = storedMessage(text, m_options.marker);

        QStringList categories;
        for (icalproperty *p = icalcomponent_get_first_property(m_event, ICAL_CATEGORIES_PROPERTY); p;
             p = icalcomponent_get_next_property(m_event, ICAL_CATEGORIES_PROPERTY))
            categories.append(oneLine(utf8(icalproperty_get_categories(p))));
        // Several categories are one Vorteka category with commas, as the export wrote it.
        const QString exactCategory = xValue(ical::kCategory);
        const auto parts = [](const QStringList &list) {
            QStringList out;
            for (const QString &item : list)
                for (const QString &part : item.split(QLatin1Char(','), Qt::SkipEmptyParts))
                    out.append(part.trimmed());
            return out;
        };
        if (m_vorteka && parts(categories) == parts({exactCategory}))
            memo.field(MemoField::Categoria) = exactCategory;
        else if (!categories.isEmpty())
            memo.field(MemoField::Categoria) = categories.first().section(QLatin1Char(','), 0, 0).trimmed();

        if (!m_vorteka)
            return memo;
        memo.enabled = xValue(ical::kEnabled) != QLatin1String("0");
        bool ok = false;
        const int kind = xValue(ical::kKind).toInt(&ok);
        m_ownKind = ok ? kindFromFile(kind) : MemoKind::Sconosciuto;
        const std::pair<const char *, int> fields[] = {
            {ical::kSound, MemoField::Suono},        {ical::kProgram, MemoField::Programma},
            {ical::kOptions, MemoField::Opzioni},    {ical::kLeft, MemoField::Sinistra},
            {ical::kTop, MemoField::Alto},           {ical::kQuantity, MemoField::Quantita},
            {ical::kUnit, MemoField::Unita},         {ical::kColour, MemoField::Colore},
            {ical::kOwner, MemoField::Proprietario},
        };
        for (const auto &[name, field] : fields)
            memo.field(field) = xValue(name);
        // The exact moment stands while the peer left DTSTART where the export put it.
        const QString exactMoment = xValue(ical::kMoment);
        MemoRecord written = memo;
        written.kind = m_ownKind;
        written.field(MemoField::Data) = exactMoment;
        if (ical::exportedDtStart(written) != start)
            return memo;
        if (const std::optional<double> number = parseDateNumber(exactMoment)) {
            memo.setMoment(*number, m_formats);
            memo.field(MemoField::Data) = exactMoment.trimmed();
        } else if (momentUnreadable(exactMoment)) {
            memo.setUnreadableMoment(exactMoment);
        }
        return memo;
    }

    // A file written by Vorteka: its own kind stands while the peer left the rule as written.
    bool ownKindFits(MemoRecord &memo, const QString &rule) const
    {
        if (!m_vorteka)
            return false;
        MemoRecord probe = memo;
        probe.kind = m_ownKind;
        if (normalisedRule(iCalRecurrenceOf(probe, ical::exportedStart(memo.field(MemoField::Data))).rule) !=
            rule)
            return false;
        memo.kind = m_ownKind;
        return true;
    }

    void addSingles(const MemoRecord &base, QList<Moment> moments, const QList<qint64> &excluded, int kind)
    {
        std::sort(moments.begin(), moments.end());
        QList<qint64> seen = excluded;
        for (const Moment &m : moments) {
            const qint64 ms = msFromMoment(m);
            if (seen.contains(ms) || !isMemoDateNumber(dateNumberFromMoment(m)))
                continue;
            seen.append(ms);
            MemoRecord memo = base;
            memo.kind = kind;
            if (msFromMoment(ical::exportedStart(base.field(MemoField::Data))) != ms)
                memo.setMoment(m, m_formats);
            m_out.memos.push_back(std::move(memo));
        }
    }

    void addRepeating(const MemoRecord &base, const Moment &start, const Kind &kind)
    {
        MemoRecord memo = base;
        if (msFromMoment(ical::exportedStart(base.field(MemoField::Data))) != msFromMoment(start))
            memo.setMoment(start, m_formats);
        memo.kind = kind.kind;
        if (kind.kind == MemoKind::Personalizzato) {
            memo.field(MemoField::Quantita) = QString::number(kind.quantity);
            memo.field(MemoField::Unita) = QString::number(kind.unit);
        }
        m_out.memos.push_back(std::move(memo));
    }

    void readRule(MemoRecord &base, icalrecurrencetype rule, icaltimetype startTime, const Moment &start,
                  const QList<Moment> &extra, const QList<qint64> &excluded, TimeReader &times,
                  const char *tzid)
    {
        const QString text = ruleText(rule);
        if (ownKindFits(base, text)) {
            m_out.memos.push_back(base);
            return;
        }
        base.kind = MemoKind::Singolo;
        const bool finite = rule.count > 0 || !icaltime_is_null_time(rule.until);
        if (finite) {
            if (unboundedSteps(rule)) {
                report(text, QCoreApplication::translate(
                                 "ICalImport", "non importato: una regola più fitta di un giorno non può "
                                               "limitare i giorni (mesi, giorni del mese o dell'anno, "
                                               "settimane)"));
                return;
            }
            QList<Moment> moments{start};
            rule.until = times.untilOnWallClock(rule.until, startTime, tzid);
            icalrecur_iterator *it = icalrecur_iterator_new(rule, startTime);
            int steps = 0;
            bool spent = false;
            for (icaltimetype t = it ? icalrecur_iterator_next(it) : icaltime_null_time();
                 !icaltime_is_null_time(t) && moments.size() <= kMaxOccurrences;
                 t = icalrecur_iterator_next(it)) {
                if (!step(steps)) {
                    spent = true;
                    break;
                }
                // The start is counted once, whether or not the rule gives it again.
                if (const std::optional<Moment> m = times.local(t, tzid); m && *m != start)
                    moments.append(*m);
            }
            if (it)
                icalrecur_iterator_free(it);
            if (spent) {
                report(text, QCoreApplication::translate(
                                 "ICalImport", "non importato: le ricorrenze richiedono troppi calcoli"));
                return;
            }
            if (moments.size() > kMaxOccurrences) {
                report(text, QCoreApplication::translate("ICalImport", "non importato: più di %1 ricorrenze")
                                 .arg(kMaxOccurrences));
                return;
            }
            addSingles(base, moments + extra, excluded, MemoKind::Singolo);
            return;
        }
        if (!excluded.isEmpty()) {
            report(text, QCoreApplication::translate(
                             "ICalImport", "non importato: le eccezioni (EXDATE) di una ricorrenza senza "
                                           "fine non si possono ripetere in Vorteka"));
            return;
        }
        const std::size_t made = m_out.memos.size();
        if (const std::optional<Kind> kind = kindOfRule(rule, start)) {
            addRepeating(base, start, *kind);
            addSingles(base, extra, {}, MemoKind::Singolo);
            reportMovingTimes(rule, startTime, tzid, times, made, text);
            return;
        }
        if (splitWeekly(base, rule, startTime, start, times, tzid)) {
            addSingles(base, extra, {}, MemoKind::Singolo);
            reportMovingTimes(rule, startTime, tzid, times, made, text);
            return;
        }
        report(text, QCoreApplication::translate(
                         "ICalImport", "non importato: regola di ricorrenza senza equivalente in Vorteka"));
    }

    // A weekly rule on several weekdays: one weekly Memo per weekday, each from its first
    // occurrence; the start itself when the rule does not name its weekday (it still counts).
    bool splitWeekly(const MemoRecord &base, const icalrecurrencetype &rule, icaltimetype startTime,
                     const Moment &start, TimeReader &times, const char *tzid)
    {
        const std::optional<QList<int>> days = plainWeekdays(rule);
        if (rule.freq != ICAL_WEEKLY_RECURRENCE || !days || days->isEmpty() || hasAny(rule.by_month_day) ||
            hasAny(rule.by_month) || hasAny(rule.by_hour) || hasAny(rule.by_minute) ||
            hasAny(rule.by_second) || hasAny(rule.by_set_pos) || hasAny(rule.by_year_day) ||
            hasAny(rule.by_week_no))
            return false;
        const int interval = std::max<int>(1, rule.interval);
        const Kind kind = interval == 1   ? Kind{MemoKind::Settimanale}
                          : interval == 2 ? Kind{MemoKind::Quindicinale}
                                          : custom(7 * interval, MemoUnit::Giorni);
        std::map<int, Moment> first;
        icalrecur_iterator *it = icalrecur_iterator_new(rule, startTime);
        if (!it)
            return false;
        const int limit = 7 * (interval + 1);
        int seen = 0;
        int steps = 0;
        for (icaltimetype t = icalrecur_iterator_next(it);
             !icaltime_is_null_time(t) && seen < limit && first.size() < std::size_t(days->size()) &&
             step(steps);
             t = icalrecur_iterator_next(it), ++seen) {
            const std::optional<Moment> m = times.local(t, tzid);
            const int weekday = QDate(t.year, t.month, t.day).dayOfWeek();
            if (m && days->contains(weekday) && !first.count(weekday))
                first.emplace(weekday, *m);
        }
        icalrecur_iterator_free(it);
        if (first.size() != std::size_t(days->size()))
            return false;
        if (!days->contains(QDate(startTime.year, startTime.month, startTime.day).dayOfWeek()))
            addSingles(base, {start}, {}, MemoKind::Singolo);
        for (const auto &[weekday, moment] : first) {
            Q_UNUSED(weekday)
            addRepeating(base, moment, kind);
        }
        return true;
    }

    // An endless rule repeats on the wall clock of its own zone, a Memo on this machine's. Where
    // the two do not change their clocks together (an event in UTC, or in a zone with other
    // daylight-saving dates), the event's local time moves while the Memo's stays: no Memo can
    // follow that, so the first year of the event is compared with the Memo made from it, and the
    // first moment they part is reported.
    void reportMovingTimes(const icalrecurrencetype &rule, icaltimetype startTime, const char *tzid,
                           TimeReader &times, std::size_t made, const QString &text)
    {
        if (startTime.is_date || (!tzid && !startTime.zone && !icaltime_is_utc(startTime)))
            return; // all-day and floating events keep the local wall clock
        const std::optional<Moment> first = times.local(startTime, tzid);
        if (!first)
            return;
        const Moment end = first->addYears(1);
        constexpr int kMaxSteps = 20000; // a year of steps of half an hour
        std::set<qint64> ours;
        int steps = 0;
        for (std::size_t i = made; i < m_out.memos.size(); ++i) {
            const MemoRecord &memo = m_out.memos[i];
            double d = sortKeyOf(memo);
            for (int n = 0; n < kMaxSteps && momentFromDateNumber(d) <= end; ++n) {
                if (!step(steps)) {
                    reportUnchecked(text);
                    return;
                }
                ours.insert(msFromDateNumber(d));
                if (!ProssimaRicorrenza(memo, d))
                    break;
            }
        }
        icalrecur_iterator *it = icalrecur_iterator_new(rule, startTime);
        if (!it)
            return;
        int n = 0;
        steps = 0;
        for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t) && n < kMaxSteps;
             t = icalrecur_iterator_next(it), ++n) {
            if (!step(steps)) {
                reportUnchecked(text);
                break;
            }
            const std::optional<Moment> m = times.local(t, tzid);
            if (!m)
                continue;
            if (*m > end)
                break;
            if (!ours.count(msFromMoment(*m))) {
                report(text, QCoreApplication::translate(
                                 "ICalImport", "il fuso dell'evento e quello locale non cambiano l'ora "
                                               "insieme (ora legale): il %1 l'evento cade alle %2 ora "
                                               "locale, mentre il Memo resta all'ora dell'inizio")
                                 .arg(m->toString(QStringLiteral("dd/MM/yyyy")),
                                      m->toString(QStringLiteral("HH:mm"))));
                break;
            }
        }
        icalrecur_iterator_free(it);
    }

    void reportUnchecked(const QString &text)
    {
        report(text, QCoreApplication::translate("ICalImport",
                                                 "il confronto con l'ora legale locale non è stato fatto: il "
                                                 "file richiede troppi calcoli"));
    }

    // One step of a rule's expansion within the rule's and the file's budget: false when spent.
    bool step(int &ruleSteps)
    {
        if (ruleSteps >= ical_limits::kMaxRuleSteps || m_fileSteps >= ical_limits::kMaxFileSteps)
            return false;
        ++ruleSteps;
        ++m_fileSteps;
        return true;
    }

    // A rule finer than a day that also limits the days walks every second, minute or hour up to
    // the next day it allows, which may be centuries away or never (30 February): one step of the
    // library would then not end. Plain weekdays keep the walk within a week.
    static bool unboundedSteps(const icalrecurrencetype &rule)
    {
        if (rule.freq != ICAL_SECONDLY_RECURRENCE && rule.freq != ICAL_MINUTELY_RECURRENCE &&
            rule.freq != ICAL_HOURLY_RECURRENCE)
            return false;
        return hasAny(rule.by_month) || hasAny(rule.by_month_day) || hasAny(rule.by_year_day) ||
               hasAny(rule.by_week_no) || hasAny(rule.by_set_pos) || !plainWeekdays(rule);
    }

    void report(const QString &rule, const QString &what)
    {
        QString line = QStringLiteral("«") + m_title + QStringLiteral("»");
        if (!m_when.isEmpty())
            line += QCoreApplication::translate("ICalImport", " del %1").arg(m_when);
        if (!rule.isEmpty())
            line += QStringLiteral(" (") + rule + QStringLiteral(")");
        m_out.report.append(line + QStringLiteral(": ") + what);
    }

    const ICalendarImportOptions &m_options;
    const LocaleFormats &m_formats;
    ICalendarImport &m_out;
    const MemoRecord m_fresh;
    icalcomponent *m_event = nullptr;
    QString m_title;
    QString m_when;
    bool m_vorteka = false;
    int m_ownKind = MemoKind::Sconosciuto;
    int m_fileSteps = 0;
};

// Depth is bounded by screenLines.
void readComponents(icalcomponent *parent, icalcomponent *calendar, EventReader &reader, ICalendarImport &out,
                    bool &readable, const std::function<bool(int, int)> &progress, int total)
{
    const icalcomponent_kind kind = icalcomponent_isa(parent);
    if (kind == ICAL_VCALENDAR_COMPONENT) {
        readable = true;
        calendar = parent;
    }
    if (kind == ICAL_VEVENT_COMPONENT || kind == ICAL_VTODO_COMPONENT) {
        readable = true;
        // Past the cap, the events left are counted, not read: the import keeps the file's
        // beginning, whole events only.
        if (out.overLimit > 0) {
            ++out.entries;
            ++out.overLimit;
            return;
        }
        if (out.cancelled)
            return;
        if (progress && !progress(out.entries, total)) {
            out.cancelled = true;
            return;
        }
        const std::size_t memos = out.memos.size();
        const qsizetype lines = out.report.size();
        reader.read(parent, calendar);
        if (out.memos.size() > std::size_t(ical_limits::kMaxMemos)) {
            out.memos.resize(memos);
            out.report.resize(lines);
            out.overLimit = 1;
        }
        return;
    }
    if (kind != ICAL_VCALENDAR_COMPONENT && kind != ICAL_XROOT_COMPONENT)
        return;
    // Children are collected first: reading one walks its own properties, not this list.
    QList<icalcomponent *> children;
    for (icalcomponent *c = icalcomponent_get_first_component(parent, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(parent, ICAL_ANY_COMPONENT))
        children.append(c);
    for (icalcomponent *c : children)
        readComponents(c, calendar, reader, out, readable, progress, total);
}

// The content lines of the file as the parser may read them: a line longer than
// ical_limits::kMaxLineBytes once unfolded is left out (the parser grows such a line slowly), and
// nesting deeper than ical_limits::kMaxDepth refuses the whole file (the components are freed
// depth first). False when refused.
bool screenLines(const QByteArray &text, QByteArray &kept, ICalendarImport &out)
{
    kept.reserve(text.size());
    int depth = 0;
    int lineNumber = 0;
    qsizetype at = 0;
    while (at < text.size()) {
        // One content line: a physical line and the folded ones after it (led by a blank or tab).
        const qsizetype begin = at;
        const int firstLine = ++lineNumber;
        qsizetype unfolded = 0;
        QByteArray head; // the unfolded line's first bytes, enough to tell BEGIN and END
        for (;;) {
            qsizetype end = text.indexOf('\n', at);
            end = end < 0 ? text.size() : end + 1;
            const qsizetype from = at == begin ? at : at + 1; // a fold's leading blank is not content
            qsizetype to = end;
            while (to > from && (text.at(to - 1) == '\n' || text.at(to - 1) == '\r'))
                --to;
            unfolded += to - from;
            if (head.size() < 8)
                head += text.mid(from, std::min<qsizetype>(8 - head.size(), to - from));
            at = end;
            if (at >= text.size() || (text.at(at) != ' ' && text.at(at) != '\t'))
                break;
            ++lineNumber;
        }
        if (unfolded > ical_limits::kMaxLineBytes) {
            out.report.append(
                QCoreApplication::translate("ICalImport", "riga %1: più lunga di %2 byte, ignorata")
                    .arg(firstLine)
                    .arg(ical_limits::kMaxLineBytes));
            continue;
        }
        const QByteArray word = head.toUpper();
        if (word.startsWith("BEGIN:VE") || word.startsWith("BEGIN:VT"))
            ++out.entries; // a first count, for the progress only
        if (word.startsWith("BEGIN:") && ++depth > ical_limits::kMaxDepth) {
            out.refused =
                QCoreApplication::translate("ICalImport", "Riga %1: componenti annidati oltre %2 livelli.")
                    .arg(firstLine)
                    .arg(ical_limits::kMaxDepth);
            return false;
        }
        if (word.startsWith("END:") && depth > 0)
            --depth;
        kept += text.mid(begin, at - begin);
    }
    return true;
}

// A time zone changes its offset once or twice a year: a VTIMEZONE whose rules repeat more often
// would have the library list every change from 1970 on, minute by minute. Such a zone is taken
// out before any time is read; times naming it are then read as times of an unknown zone.
void dropRestlessZones(icalcomponent *parent, ICalendarImport &out)
{
    QList<icalcomponent *> zones;
    for (icalcomponent *c = icalcomponent_get_first_component(parent, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(parent, ICAL_ANY_COMPONENT)) {
        if (icalcomponent_isa(c) == ICAL_VCALENDAR_COMPONENT) {
            dropRestlessZones(c, out);
            continue;
        }
        if (icalcomponent_isa(c) != ICAL_VTIMEZONE_COMPONENT)
            continue;
        bool restless = false;
        for (icalcomponent *part = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT);
             part && !restless; part = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT)) {
            for (icalproperty *p = icalcomponent_get_first_property(part, ICAL_RRULE_PROPERTY);
                 p && !restless; p = icalcomponent_get_next_property(part, ICAL_RRULE_PROPERTY)) {
                const icalrecurrencetype rule = icalproperty_get_rrule(p);
                restless = rule.freq != ICAL_YEARLY_RECURRENCE && rule.freq != ICAL_MONTHLY_RECURRENCE;
            }
        }
        if (restless)
            zones.append(c);
    }
    for (icalcomponent *zone : zones) {
        icalproperty *id = icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY);
        out.report.append(QCoreApplication::translate(
                              "ICalImport", "fuso orario «%1» non usato: le sue regole cambiano l'ora più "
                                            "di una volta al mese")
                              .arg(utf8(id ? icalproperty_get_tzid(id) : nullptr)));
        icalcomponent_remove_component(parent, zone);
        icalcomponent_free(zone);
    }
}

} // namespace

ICalendarImport decodeICalendar(const QByteArray &bytes, const ICalendarImportOptions &options,
                                const LocaleFormats &formats)
{
    ICalendarImport out;
    // A malformed line becomes an error property of its component, never an abort.
    icalerror_set_errors_are_fatal(0);
    const QByteArray text = bytes.left(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0'));
    QByteArray kept;
    const bool screened = screenLines(text, kept, out);
    const int total = std::exchange(out.entries, 0);
    if (!screened) {
        out.report.clear();
        return out;
    }
    std::unique_ptr<icalcomponent, ComponentFree> root(icalparser_parse_string(kept.constData()));
    icalerror_clear_errno();
    if (!root)
        return out;
    dropRestlessZones(root.get(), out);
    EventReader reader(options, formats, out);
    readComponents(root.get(), nullptr, reader, out, out.readable, options.progress, total);
    if (out.cancelled) {
        ICalendarImport none;
        none.cancelled = true;
        return none;
    }
    return out;
}

} // namespace vorteka
