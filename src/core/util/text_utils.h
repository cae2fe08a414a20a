#pragma once

#include "util/clock.h"
#include "util/locale_formats.h"

#include <QChar>
#include <QString>

namespace vorteka {

// Removes every character up to and including the blank (control characters and blanks) from
// both ends, as the classic Windows Trim does.
QString trimBlanks(const QString &text);

// 0 for an empty text; otherwise the trimmed text read as a number with either decimal separator
// (see textToNumber); 0 if it is not a number.
double TestoInNumero(const QString &text);

// The text in lower case with its first character in upper case; in mode 1 also every character
// that follows a blank. "0" and the empty text come back unchanged.
QString Maiuscole(const QString &text, int mode);

// The trimmed text with every `character` replaced by `replacement`, trimmed again.
QString SostituisciCarattere(const QString &text, QChar character, const QString &replacement);
// The same with CR LF as the replacement.
QString CarattereInAcapo(const QString &text, QChar character);

// A date- and time-stamped file name: folder + "/" + prefix, then "_YYYY_MM_DD" of `moment` when
// withDate, then "_HH_MM_SS" when withTime, then `extension` (which includes its dot, ".bck").
// An extension already on the prefix is replaced. An empty folder gives a bare file name.
QString NomeConData(const QString &folder, const QString &prefix, const QString &extension, bool withDate,
                    bool withTime, const Moment &moment);

// The number rounded to no decimals (halves away from zero), with thousands separators.
QString NumeroIntero(double value, const LocaleFormats &formats = currentFormats());

// Windows colour (0x00BBGGRR) <-> web colour (0x00RRGGBB): exchanges the lowest and the third
// byte, keeps the middle one and clears the highest. Its own inverse.
int ScambiaRossoBlu(int colour);

int Massimo(int a, int b);

// A tooltip that shows `text` exactly as written. A tooltip takes a text that looks like markup
// for rich text (a Memo's "<b>...</b>" would be drawn bold, a picture fetched), so a text that
// could (it holds "<" or "&") is escaped and handed over as rich text; any other stays as it is.
QString plainToolTip(const QString &text);

// Unless `variable` holds "0", sets it to `now` formatted with `format` (formatDateTime), or with
// the short date format when `format` is empty.
void OraFormattata(QString &variable, const QString &format, const Moment &now,
                   const LocaleFormats &formats = currentFormats());

} // namespace vorteka
