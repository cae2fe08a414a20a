#include "util/locale_formats.h"

namespace vorteka {

LocaleFormats LocaleFormats::fromLocale(const QLocale &)
{
    return {};
}

LocaleFormats LocaleFormats::system()
{
    return fromLocale(QLocale::system());
}

QString LocaleFormats::dayName(const QDate &, bool) const
{
    return {};
}

namespace {
LocaleFormats &current()
{
    static LocaleFormats formats = LocaleFormats::system();
    return formats;
}
} // namespace

const LocaleFormats &currentFormats()
{
    return current();
}

void setCurrentFormats(const LocaleFormats &formats)
{
    current() = formats;
}

QString formatShortDate(const QDate &, const LocaleFormats &)
{
    return {};
}
QString formatShortTime(const QTime &, const LocaleFormats &)
{
    return {};
}
QString formatLongTime(const QTime &, const LocaleFormats &)
{
    return {};
}
std::optional<QDate> parseDateLenient(const QString &, const LocaleFormats &, int)
{
    return std::nullopt;
}
std::optional<QDate> parseDateLenient(const QString &, const LocaleFormats &)
{
    return std::nullopt;
}
std::optional<QTime> parseTimeLenient(const QString &, const LocaleFormats &)
{
    return std::nullopt;
}

} // namespace vorteka
