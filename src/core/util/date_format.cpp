#include "util/date_format.h"

namespace vorteka {

QString formatDateTime(const QString &, const Moment &, const LocaleFormats &)
{
    return {};
}

} // namespace vorteka
