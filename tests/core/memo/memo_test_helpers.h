/*
 * Shared builders for memo tests: fixed Italian formats, short ways to make moments and records,
 * and printers for readable failures. Records start from newMemoRecord, so their date texts
 * already agree with the moment given, and the helpers then overwrite single fields.
 */
#pragma once

#include "memo/memo_record.h"
#include "util/clock.h"
#include "util/date_number.h"
#include "util/locale_formats.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <ostream>

namespace vorteka::test {

// Italian formats, fixed: tests never depend on the machine's locale.
inline const LocaleFormats &italian()
{
    static const LocaleFormats formats = LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    return formats;
}

inline Moment at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return makeMoment(QDate(y, mo, d), QTime(h, mi, s, ms));
}

inline double number(const Moment &moment)
{
    return dateNumberFromMoment(moment);
}

// A record of `kind` at `moment`, otherwise as a new row, enabled.
inline MemoRecord memoAt(int kind, const Moment &moment, const QString &message = QStringLiteral("-"))
{
    MemoRecord memo = newMemoRecord(moment, italian());
    memo.kind = kind;
    memo.enabled = true;
    memo.field(MemoField::Messaggio) = message;
    return memo;
}

// Quantity and unit are taken as text, so a test can also store an empty or non-numeric value.
inline MemoRecord customMemo(const Moment &moment, const QString &quantity, const QString &unit)
{
    MemoRecord memo = memoAt(MemoKind::Personalizzato, moment);
    memo.field(MemoField::Quantita) = quantity;
    memo.field(MemoField::Unita) = unit;
    return memo;
}

inline Moment momentOf(const MemoRecord &memo)
{
    return momentFromDateNumber(LeggiDataMemo(memo.field(MemoField::Data), Moment()));
}

} // namespace vorteka::test

// Readable texts and moments in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// Milliseconds are printed because two unequal moments could otherwise look identical. GoogleTest
// finds PrintTo through the argument's namespace, hence the global scope.
inline void PrintTo(const QDateTime &moment, std::ostream *os)
{
    *os << moment.toString(Qt::ISODateWithMs).toStdString();
}
