#include "util/atomic_file.h"

namespace vorteka {

bool writeFileAtomically(const QString &, const QByteArray &, QString *)
{
    return false;
}

} // namespace vorteka
