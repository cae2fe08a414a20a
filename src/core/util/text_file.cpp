#include "util/text_file.h"

namespace vorteka {

QString decodeText(const QByteArray &)
{
    return {};
}
QString decodeWindows1252(const QByteArray &)
{
    return {};
}
QStringList splitLines(const QString &)
{
    return {};
}
bool readTextFile(const QString &, QString *, QString *)
{
    return false;
}
bool readTextLines(const QString &, QStringList *, QString *)
{
    return false;
}
QByteArray encodeLines(const QStringList &)
{
    return {};
}
bool writeTextFile(const QString &, const QStringList &, QString *)
{
    return false;
}

} // namespace vorteka
