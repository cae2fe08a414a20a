/*
 * Writes a moment into a Memo's caption and fields, reusing texts already formatted for the same
 * day or time of day. One object serves a whole loop: setMoment splits the number into day and
 * time, and each part is formatted only when its cache lacks it.
 */
#include "memo/moment_texts.h"

#include "util/date_number.h"
#include "util/locale_formats.h"
#include "util/number_text.h"

#include <QHash>

namespace vorteka {

struct MomentTexts::Cache
{
    // Held by reference, so the formats must outlive this object.
    const LocaleFormats &formats;
    QHash<qint64, std::pair<QString, QString>> days; // date text and day name, by day
    QHash<qint64, QString> times;                    // time text, by millisecond of the day
};

MomentTexts::MomentTexts(const LocaleFormats &formats)
    : m_cache(new Cache{formats, {}, {}})
{}

MomentTexts::~MomentTexts()
{
    delete m_cache;
}

void MomentTexts::setMoment(MemoRecord &memo, double dateNumber, const QString &written)
{
    if (!dateNumberInRange(dateNumber)) {
        memo.setMoment(dateNumber, m_cache->formats);
        return;
    }
    constexpr qint64 kMsPerDay = 86400000;
    const qint64 ms = msFromDateNumber(dateNumber);
    // Division truncates toward zero, so a negative remainder takes off one more day: ms -1 gives
    // day -1 and time of day 86399999, not day 0 and -1.
    const qint64 day = ms / kMsPerDay - (ms % kMsPerDay < 0 ? 1 : 0);
    auto d = m_cache->days.find(day);
    if (d == m_cache->days.end()) {
        const QDate date = momentFromMs(day * kMsPerDay).date();
        d = m_cache->days.insert(
            day, {formatShortDate(date, m_cache->formats), m_cache->formats.dayName(date, true)});
    }
    const qint64 ofDay = ms - day * kMsPerDay;
    auto t = m_cache->times.find(ofDay);
    if (t == m_cache->times.end())
        t = m_cache->times.insert(ofDay, formatShortTime(momentFromMs(ms).time(), m_cache->formats));
    memo.caption = d->first;
    memo.field(MemoField::Ora) = *t;
    memo.field(MemoField::Giorno) = d->second;
    memo.field(MemoField::Data) = written.isEmpty() ? numberToText(dateNumber, m_cache->formats) : written;
}

} // namespace vorteka
