/*
 * Tables of format strings and expected texts check formatDateTime against Italian and German
 * locale settings. Each case passes a format, a Moment and a LocaleFormats, and compares the whole
 * result, so literal text and separators count as well as the fields. Moments without a time, an
 * invalid Moment and a format that refers to itself cover the edges.
 */
#include "util/date_format.h"

#include <gtest/gtest.h>

using namespace vorteka;

namespace {

struct FormatCase
{
    QString format;
    QString expected;
};

} // namespace

TEST(DateFormat, ItalianLettersAndForms)
{
    const LocaleFormats it = LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    // Saturday 1 March 2008, 14:05:09.007
    const Moment m = makeMoment(QDate(2008, 3, 1), QTime(14, 5, 9, 7));
    // One-digit day and month show padding: "d" gives 1, "dd" gives 01. Month 3 and minute 5
    // differ, so a mistaken "mm" is visible: after "hh:nn:ss" it is the month, 03. An empty format
    // acts like "c".
    const FormatCase cases[] = {
        {"DD/MM/YYYY", "01/03/2008"},
        {"d/m/yy", "1/3/08"},
        {"dd/mm/yyyy hh:nn", "01/03/2008 14:05"},
        {"DDDD, DD MMMM YYYY", "sabato, 01 marzo 2008"},
        {"DDDD DD MMMM YYYY", "sabato 01 marzo 2008"},
        {"DDDD D MMMM YYYY - HH:MM:SS", "sabato 1 marzo 2008 - 14:05:09"},
        {"DDDD HH:MM", "sabato 14:05"},
        {"DDD MMM", "sab mar"},
        {"_YYYY_MM_DD", "_2008_03_01"},
        {"_HH_MM_SS", "_14_05_09"},
        // "mm" is minutes only right after an hour letter.
        {"MM", "03"},
        {"hh:nn:ss mm", "14:05:09 03"},
        {"h:m", "14:5"},
        {"'DD' DD \"MM\" x", "DD 01 MM x"},
        {"zzz z", "007 7"},
        {"ddddd", "01/03/2008"},
        {"t", "14:05"},
        {"tt", "14:05:09"},
        {"c", "01/03/2008 14:05:09"},
        {"", "01/03/2008 14:05:09"},
        {"h:nn am/pm", "2:05 pm"},
        {"hh:nn AM/PM", "02:05 PM"},
        {"h A/P", "2 P"},
    };
    for (const FormatCase &c : cases) {
        SCOPED_TRACE(c.format.toStdString());
        EXPECT_EQ(formatDateTime(c.format, m, it), c.expected);
    }
}

TEST(DateFormat, SeparatorsAndMidnight)
{
    const LocaleFormats de = LocaleFormats::fromLocale(QLocale(QLocale::German, QLocale::Germany));
    LocaleFormats dotted = de;
    dotted.timeSeparator = QStringLiteral(".");
    const Moment m = makeMoment(QDate(2008, 3, 1), QTime(14, 5));
    // The "/" stands for the date separator of the locale and comes out as a dot in German.
    EXPECT_EQ(formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), m, de), QStringLiteral("01.03.2008 14:05"));
    EXPECT_EQ(formatDateTime(QStringLiteral("hh:nn"), m, dotted), QStringLiteral("14.05"));
    // "c" leaves out a midnight time; 12-hour clocks show midnight as 12.
    const Moment midnight = makeMoment(QDate(2008, 3, 1));
    EXPECT_EQ(formatDateTime(QStringLiteral("c"), midnight, de), QStringLiteral("01.03.2008"));
    EXPECT_EQ(formatDateTime(QStringLiteral("h am/pm"), midnight, de), QStringLiteral("12 am"));
    // An invalid Moment gives an empty text, not a made-up date.
    EXPECT_EQ(formatDateTime(QStringLiteral("dd"), Moment(), de), QString());
}

TEST(DateFormat, SelfReferringLocaleFormatStops)
{
    LocaleFormats odd = LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    // "ddddd" stands for the short date format, which here is "ddddd" again. The expansion must
    // stop and give nothing, while the text after it is still written.
    odd.shortDateFormat = QStringLiteral("ddddd");
    EXPECT_EQ(formatDateTime(QStringLiteral("ddddd!"), makeMoment(QDate(2008, 3, 1)), odd),
              QStringLiteral("!"));
}
