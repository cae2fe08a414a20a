// Writing the Memo list as an iCalendar file.
#include "ical/icalendar.h"

#include "ical/ical_common.h"
#include "memo/memo_list.h"
#include "util/date_number.h"

#include <QFileInfo>
#include <QUrl>
#include <QUuid>

#include <libical/ical.h>

#include <cstdlib>
#include <memory>

namespace vorteka {

namespace {

struct ComponentFree
{
    // Freeing a component also frees the properties and components added to it, so one owner at
    // the root is enough.
    void operator()(icalcomponent *c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// Memo moments have no zone: written as floating times, read by every peer as its own wall clock.
icaltimetype floatingTime(const Moment &moment)
{
    icaltimetype t = icaltime_null_time();
    t.year = moment.date().year();
    t.month = moment.date().month();
    t.day = moment.date().day();
    t.hour = moment.time().hour();
    t.minute = moment.time().minute();
    t.second = moment.time().second();
    return t;
}

// DTSTAMP has to be in UTC. With a local zone one hour ahead, 00:30 on 1 May becomes 23:30 on 30
// April, so the date is converted along with the time; the zone set on the result makes the
// library write the closing Z.
icaltimetype utcTime(const Moment &wallClock)
{
    const QDateTime utc = QDateTime(wallClock.date(), wallClock.time(), Qt::LocalTime).toUTC();
    icaltimetype t = floatingTime(utc);
    t.zone = icaltimezone_get_utc_timezone();
    return t;
}

void addText(icalcomponent *event, const char *name, const QString &value)
{
    // An absent property reads back as an empty string in the importer's xValue, so leaving it out
    // loses nothing.
    if (value.isEmpty())
        return;
    icalproperty *p = icalproperty_new_x(value.toUtf8().constData());
    icalproperty_set_x_name(p, name);
    icalcomponent_add_property(event, p);
}

void addAlarm(icalcomponent *event, icalproperty_action action, const QString &description,
              const QString &sound)
{
    icalcomponent *alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(action));
    // A trigger of zero seconds goes off at the event's start.
    icalcomponent_add_property(alarm, icalproperty_new_trigger(icaltriggertype_from_int(0)));
    if (action == ICAL_ACTION_DISPLAY)
        icalcomponent_add_property(alarm, icalproperty_new_description(description.toUtf8().constData()));
    // A relative sound name gives no file URL a peer could follow; the alarm then goes without an
    // attachment, and the name still travels in X-VORTEKA-SOUND.
    if (action == ICAL_ACTION_AUDIO && QFileInfo(sound).isAbsolute()) {
        icalattach *attach = icalattach_new_from_url(QUrl::fromLocalFile(sound).toEncoded().constData());
        icalcomponent_add_property(alarm, icalproperty_new_attach(attach));
        // The property holds its own reference, so the one from creation is given up here.
        icalattach_unref(attach);
    }
    icalcomponent_add_component(event, alarm);
}

// Only a Memo that would open its window here alerts the peer: not a disabled one, a note, an
// expired or unknown one, one whose moment cannot be read, nor one that only runs its program.
bool alerts(const MemoRecord &memo)
{
    return memo.enabled && memo.kind != MemoKind::Scaduto && memo.kind != MemoKind::PostIT &&
           memo.kind != MemoKind::Sconosciuto && (memo.options() & MemoOption::ExeOnly) == 0 &&
           !momentUnreadable(memo);
}

// Builds one VEVENT, owned by whoever receives it. The UID is new on each call, so two exports of
// one Memo carry different ones.
icalcomponent *eventOf(const MemoRecord &memo, const Moment &now, QChar marker)
{
    icalcomponent *event = icalcomponent_new_vevent();
    const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@vorteka");
    icalcomponent_add_property(event, icalproperty_new_uid(uid.toUtf8().constData()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(utcTime(now)));

    const ICalRecurrence recurrence =
        iCalRecurrenceOf(memo, ical::exportedStart(memo.field(MemoField::Data)));
    // The rule counts from DTSTART, so the start computed with it is written, even where it
    // differs from the Memo's own moment.
    icalcomponent_add_property(event, icalproperty_new_dtstart(floatingTime(recurrence.start)));

    const QString text = displayMessage(memo.field(MemoField::Messaggio), marker);
    // For a message of two lines, "Dentist" and "bring card", SUMMARY is "Dentist" and DESCRIPTION
    // the whole text. The importer relies on this: a description that begins with the summary is
    // taken alone, so the first line is not doubled.
    const QString summary = text.section(QLatin1Char('\n'), 0, 0);
    icalcomponent_add_property(event, icalproperty_new_summary(summary.toUtf8().constData()));
    icalcomponent_add_property(event, icalproperty_new_description(text.toUtf8().constData()));
    if (!memo.field(MemoField::Categoria).isEmpty())
        icalcomponent_add_property(
            event, icalproperty_new_categories(memo.field(MemoField::Categoria).toUtf8().constData()));
    if (!memo.isPublic())
        icalcomponent_add_property(event, icalproperty_new_class(ICAL_CLASS_PRIVATE));

    if (!recurrence.rule.isEmpty()) {
        icalrecurrencetype rule = icalrecurrencetype_from_string(recurrence.rule.toLatin1().constData());
        icalcomponent_add_property(event, icalproperty_new_rrule(rule));
        for (const Moment &m : recurrence.extraMoments) {
            icaldatetimeperiodtype rdate{};
            rdate.time = floatingTime(m);
            // A null period marks the value as a plain date-time.
            rdate.period = icalperiodtype_null_period();
            icalcomponent_add_property(event, icalproperty_new_rdate(rdate));
        }
    }

    if (alerts(memo)) {
        addAlarm(event, ICAL_ACTION_DISPLAY, summary.isEmpty() ? QStringLiteral("Memo") : summary, QString());
        if (!memo.field(MemoField::Suono).isEmpty())
            addAlarm(event, ICAL_ACTION_AUDIO, QString(), memo.field(MemoField::Suono));
    }

    addText(event, ical::kEnabled, memo.enabled ? QStringLiteral("1") : QStringLiteral("0"));
    // Always written, as its presence is what tells the importer that the event came from here.
    addText(event, ical::kKind, QString::number(memo.kind));
    // These go out as stored, beside the standard properties. The importer uses the exact message,
    // moment or category only while the standard one still agrees with it, so a change made by the
    // peer wins.
    const std::pair<const char *, int> fields[] = {
        {ical::kMoment, MemoField::Data},        {ical::kMessage, MemoField::Messaggio},
        {ical::kSound, MemoField::Suono},        {ical::kProgram, MemoField::Programma},
        {ical::kOptions, MemoField::Opzioni},    {ical::kLeft, MemoField::Sinistra},
        {ical::kTop, MemoField::Alto},           {ical::kQuantity, MemoField::Quantita},
        {ical::kUnit, MemoField::Unita},         {ical::kColour, MemoField::Colore},
        {ical::kOwner, MemoField::Proprietario}, {ical::kCategory, MemoField::Categoria},
    };
    for (const auto &[name, field] : fields)
        addText(event, name, memo.field(field));
    return event;
}

} // namespace

QByteArray encodeICalendar(const MemoList &list, const Moment &now, QChar marker)
{
    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Vorteka//Vorteka per Linux//IT"));
    for (const MemoRecord &memo : list) {
        // A snooze copy is the same Memo once more, due again on this station only.
        if (!memo.isSnoozeCopy())
            icalcomponent_add_component(calendar.get(), eventOf(memo, now, marker));
    }
    // This variant hands over a malloc'ed string: it is copied into the byte array, then released
    // with free.
    char *text = icalcomponent_as_ical_string_r(calendar.get());
    QByteArray bytes(text);
    std::free(text);
    return bytes;
}

} // namespace vorteka
