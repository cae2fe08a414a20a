/*
 * Checks small text helpers that turn user text, numbers, colours and moments into the strings and
 * values the program shows or stores. Each test feeds a table or a few direct calls to one helper
 * and compares the exact result. The helpers that depend on a locale or on the time get both as
 * arguments, so no result changes with the machine or the clock.
 */
#include "util/text_utils.h"

#include <gtest/gtest.h>

using namespace vorteka;

namespace {

LocaleFormats italian()
{
    return LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
}

} // namespace

TEST(TextUtils, TestoInNumero)
{
    // Text that is no number gives 0, as does empty text, so a caller can't tell either from a
    // real zero.
    const struct
    {
        QString text;
        double expected;
    } cases[] = {{" 3,5 ", 3.5}, {"3.5", 3.5}, {"parola", 0.0}, {"", 0.0}, {"-2", -2.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(TestoInNumero(c.text), c.expected);
    }
}

TEST(TextUtils, Maiuscole)
{
    // Mode 1 raises the first letter of each word, mode 0 only that of the whole text. Both lower
    // the rest, and accented letters count as letters.
    const struct
    {
        QString text;
        int mode;
        QString expected;
    } cases[] = {
        {"mARIO rOSSI", 1, "Mario Rossi"},
        {"mARIO rOSSI", 0, "Mario rossi"},
        {"élite città", 1, "Élite Città"},
        {"SABATO, 01 MARZO", 1, "Sabato, 01 Marzo"},
        {"0", 1, "0"},
        {"", 1, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(Maiuscole(c.text, c.mode), c.expected);
    }
}

TEST(TextUtils, SostituisciCarattereAndCarattereInAcapo)
{
    // The ends are trimmed before the replacement too, or the two leading spaces would come out as
    // underscores.
    EXPECT_EQ(SostituisciCarattere(QStringLiteral("  Mario Rossi \t"), QLatin1Char(' '), QStringLiteral("_")),
              QStringLiteral("Mario_Rossi"));
    // Trimmed again after the replacement.
    EXPECT_EQ(SostituisciCarattere(QStringLiteral("a;b;"), QLatin1Char(';'), QStringLiteral(" ")),
              QStringLiteral("a b"));
    EXPECT_EQ(CarattereInAcapo(QStringLiteral("riga 1|riga 2"), QLatin1Char('|')),
              QStringLiteral("riga 1\r\nriga 2"));
    // Marks at either end leave no blank line behind.
    EXPECT_EQ(CarattereInAcapo(QStringLiteral("|testo|"), QLatin1Char('|')), QStringLiteral("testo"));
}

TEST(TextUtils, NomeConData)
{
    const Moment m = makeMoment(QDate(2008, 3, 1), QTime(14, 5, 9));
    // The date comes before the time when both are wanted. A slash is added only between a
    // non-empty folder and a name, and only if the folder doesn't end with one. The part of the
    // prefix from its dot on gives way to the extension, so "backup.old" becomes "backup", while a
    // dot in the folder stays.
    const struct
    {
        QString folder;
        QString prefix;
        QString extension;
        bool withDate;
        bool withTime;
        QString expected;
    } cases[] = {
        {"/tmp/b", "backup", ".bck", true, false, "/tmp/b/backup_2008_03_01.bck"},
        {"/tmp/b/", "backup", ".bck", true, true, "/tmp/b/backup_2008_03_01_14_05_09.bck"},
        {"/tmp/b", "export", ".mex", false, true, "/tmp/b/export_14_05_09.mex"},
        {"/tmp/b", "backup", ".bck", false, false, "/tmp/b/backup.bck"},
        // A dot in the prefix must not swallow the stamps.
        {"/tmp/b", "backup.old", ".bck", true, false, "/tmp/b/backup_2008_03_01.bck"},
        {"/tmp/v1.2", "backup", ".bck", true, false, "/tmp/v1.2/backup_2008_03_01.bck"},
        {"", "backup", ".bck", false, false, "backup.bck"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        EXPECT_EQ(NomeConData(c.folder, c.prefix, c.extension, c.withDate, c.withTime, m), c.expected);
    }
}

TEST(TextUtils, NumeroIntero)
{
    const LocaleFormats it = italian();
    const LocaleFormats us = LocaleFormats::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    // Halves round away from zero, so -1234.5 gives -1.235 and 0.5 gives 1. A value that rounds to
    // zero from below is written without a minus sign.
    const struct
    {
        double value;
        const LocaleFormats *formats;
        QString expected;
    } cases[] = {
        {1234567.5, &it, "1.234.568"}, {-1234.5, &it, "-1.235"}, {999.4, &it, "999"},
        {1000.0, &it, "1.000"},        {-0.4, &it, "0"},         {0.5, &it, "1"},
        {1234567.0, &us, "1,234,567"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(NumeroIntero(c.value, *c.formats), c.expected);
    }
}

TEST(TextUtils, ScambiaRossoBlu)
{
    // The lowest and third bytes trade places and the middle one stays: 0x112233 becomes 0x332211.
    const struct
    {
        int colour;
        int expected;
    } cases[] = {
        {0x00112233, 0x00332211}, {0x000000FF, 0x00FF0000},
        {0x0000FF00, 0x0000FF00}, {static_cast<int>(0xFF0000FFu), 0x00FF0000}, // the highest byte is cleared
        {-1, 0x00FFFFFF},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.colour);
        EXPECT_EQ(ScambiaRossoBlu(c.colour), c.expected);
        // The double swap starts from the expected value because its highest byte is already
        // clear. Starting from 0xFF0000FF it would come back as 0x000000FF.
        EXPECT_EQ(ScambiaRossoBlu(ScambiaRossoBlu(c.expected)), c.expected);
    }
}

TEST(TextUtils, OraFormattata)
{
    const LocaleFormats it = italian();
    const Moment now = makeMoment(QDate(2008, 3, 1), QTime(14, 5, 9));
    // The first argument is both input and output: "0" means leave it alone, while the old text
    // and the empty string below are overwritten.
    QString keep = QStringLiteral("0");
    OraFormattata(keep, QStringLiteral("hh:nn"), now, it);
    EXPECT_EQ(keep, QStringLiteral("0"));
    QString stamped = QStringLiteral("vecchio");
    OraFormattata(stamped, QStringLiteral("hh:nn"), now, it);
    EXPECT_EQ(stamped, QStringLiteral("14:05"));
    QString dateOnly;
    // An empty pattern falls back to the locale's short date.
    OraFormattata(dateOnly, QString(), now, it);
    EXPECT_EQ(dateOnly, QStringLiteral("01/03/2008"));
}
