#include "util/ini_file.h"

namespace vorteka {

bool IniFile::load(const QString &, QString *)
{
    return true;
}
bool IniFile::save(const QString &, QString *) const
{
    return false;
}
void IniFile::parse(const QString &) {}
QString IniFile::toText() const
{
    return {};
}
QString IniFile::readString(const QString &, const QString &, const QString &defaultValue) const
{
    return defaultValue;
}
int IniFile::readInteger(const QString &, const QString &, int defaultValue) const
{
    return defaultValue;
}
bool IniFile::readBool(const QString &, const QString &, bool defaultValue) const
{
    return defaultValue;
}
double IniFile::readDouble(const QString &, const QString &, double defaultValue) const
{
    return defaultValue;
}
void IniFile::writeString(const QString &, const QString &, const QString &) {}
void IniFile::writeInteger(const QString &, const QString &, int) {}
void IniFile::writeBool(const QString &, const QString &, bool) {}
void IniFile::writeDouble(const QString &, const QString &, double, const LocaleFormats &) {}
bool IniFile::hasSection(const QString &) const
{
    return false;
}
bool IniFile::hasKey(const QString &, const QString &) const
{
    return false;
}
QStringList IniFile::sections() const
{
    return {};
}
QStringList IniFile::keys(const QString &) const
{
    return {};
}
void IniFile::removeKey(const QString &, const QString &) {}
void IniFile::removeSection(const QString &) {}
qsizetype IniFile::findSection(const QString &) const
{
    return -1;
}
qsizetype IniFile::sectionEnd(qsizetype) const
{
    return 0;
}
qsizetype IniFile::findKey(const QString &, const QString &) const
{
    return -1;
}

} // namespace vorteka
