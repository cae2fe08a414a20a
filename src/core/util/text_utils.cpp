#include "util/text_utils.h"

namespace vorteka {

QString trimBlanks(const QString &text)
{
    return text;
}
double TestoInNumero(const QString &)
{
    return 0;
}
QString Maiuscole(const QString &text, int)
{
    return text;
}
QString SostituisciCarattere(const QString &text, QChar, const QString &)
{
    return text;
}
QString CarattereInAcapo(const QString &text, QChar)
{
    return text;
}
QString NomeConData(const QString &, const QString &, const QString &, bool, bool, const Moment &)
{
    return {};
}
QString NumeroIntero(double, const LocaleFormats &)
{
    return {};
}
int ScambiaRossoBlu(int colour)
{
    return colour;
}
int Massimo(int a, int b)
{
    return a > b ? a : b;
}
void OraFormattata(QString &, const QString &, const Moment &, const LocaleFormats &) {}

} // namespace vorteka
