/*
 * Checks the conversion between doubles and their text, above all for date numbers, where the
 * whole part counts days and the fraction is the time of day. Writing uses 15 significant digits
 * and the decimal separator of the given formats, while reading takes a comma or a dot whatever
 * the locale. Fixed tables cover the edges, and seeded random values are compared with Qt's own
 * writer. The later tests join both directions, so that a moment survives being written and read
 * back, and hold the reader to Qt's C locale bit for bit.
 */
#include "util/date_number.h"
#include "util/number_text.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <cstring>
#include <random>

using namespace vorteka;

namespace {

LocaleFormats italian()
{
    return LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
}

} // namespace

TEST(NumberText, GeneralFormatWithTheSystemSeparator)
{
    const LocaleFormats it = italian();
    const LocaleFormats us = LocaleFormats::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    // Fifteen digits are kept, so the 16-digit 1234567890123456 turns to exponent form, with no
    // plus sign and no padding zeros. Negative zero loses its sign. In 46000.00048828125 the five
    // whole digits leave room for ten decimals, and the eleventh is a lone 5, an exact tie.
    const struct
    {
        double value;
        const LocaleFormats *formats;
        QString expected;
    } cases[] = {
        {39508.5, &it, "39508,5"},
        {39508.5, &us, "39508.5"},
        {39508.0, &it, "39508"},
        {0.0, &it, "0"},
        {-0.0, &it, "0"},
        {-1.25, &it, "-1,25"},
        {0.1, &it, "0,1"},
        {1.0 / 3.0, &it, "0,333333333333333"},
        {39508.123456789, &it, "39508,123456789"},
        {123456789012345.0, &it, "123456789012345"},
        {1234567890123456.0, &it, "1,23456789012346E15"},
        {1e20, &it, "1E20"},
        {0.00001, &it, "0,00001"},
        {-0.0000015, &it, "-1,5E-6"},
        {999999999999999.9, &it, "1E15"},             // rounding carries into the exponent
        {46000.00048828125, &it, "46000,0004882813"}, // an exact half rounds up
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(numberToText(c.value, *c.formats), c.expected);
    }
}

TEST(NumberText, ReadsEitherDecimalSeparator)
{
    // No formats are passed, so a dot can't be taken for a thousands separator: "1.234,5" is
    // refused rather than read as 1234.5. Text that would overflow to infinity, such as "1e999",
    // gives no value either.
    const struct
    {
        QString text;
        std::optional<double> expected;
    } cases[] = {
        {"39508,5", 39508.5},
        {"39508.5", 39508.5},
        {"  3,5 ", 3.5},
        {"-1,25", -1.25},
        {"+2", 2.0},
        {"1,5E3", 1500.0},
        {"2.5e-3", 0.0025},
        {",5", 0.5},
        {"5,", 5.0},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"parola", std::nullopt},
        {"12abc", std::nullopt},
        {"1.234,5", std::nullopt}, // no thousands separators
        {"1,2,3", std::nullopt},
        {"0x10", std::nullopt},
        {"1e999", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"- 1", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(textToNumber(c.text), c.expected);
    }
}

// Date-time numbers of every kind of moment (whole minutes, odd milliseconds, far years) are
// written as the general format with 15 digits writes them, rounding included.
TEST(NumberText, DateNumbersWriteAsTheGeneralFormat)
{
    const LocaleFormats us = LocaleFormats::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    // The seed is fixed, so the index printed with a failure leads back to the same value on the
    // next run.
    std::mt19937_64 random(20261218);
    std::uniform_int_distribution<qint64> days(-657434, 2958465);
    std::uniform_int_distribution<qint64> ms(0, 86399999);
    for (int i = 0; i < 200000; ++i) {
        // The remainder of i picks the precision. For 50709789 ms (14:05:09.789) the three results
        // are 50700000, 50709000 and the value unchanged.
        const qint64 at = ms(random);
        // Whole minutes, whole seconds and odd milliseconds, as Memo hold them.
        const qint64 inDay = i % 3 == 0 ? at / 60000 * 60000 : i % 3 == 1 ? at / 1000 * 1000 : at;
        const double number = static_cast<double>(days(random)) + static_cast<double>(inDay) / 86400000.0;
        // Rounds down to a multiple of 1/2048, which a double holds exactly and which has at most
        // 11 decimals. After a five-digit day number 15 digits leave ten decimals, so odd
        // multiples end in a 5 just past the last kept digit and test how ties are rounded.
        const double halfway = std::ldexp(std::floor(number * 2048.0), -11); // exact binary fractions
        for (const double value : {number, halfway}) {
            // Close to zero the two writers spell exponents differently (1.5E-6 against 1.5e-06),
            // so these values can't be compared as text.
            if (std::fabs(value) < 1e-5)
                continue;
            const QString expected = QString::number(value, 'g', 15);
            ASSERT_EQ(numberToText(value, us), expected) << i;
        }
    }
}

TEST(NumberText, DateNumbersSurviveTheTextRoundTripToTheMillisecond)
{
    const LocaleFormats it = italian();
    const LocaleFormats us = LocaleFormats::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    const Moment moments[] = {
        makeMoment(QDate(2008, 3, 1), QTime(12, 34, 56, 789)),
        makeMoment(QDate(2099, 12, 31), QTime(23, 59, 59, 999)),
        makeMoment(QDate(9999, 12, 31), QTime(23, 59, 59, 1)),
        makeMoment(QDate(1850, 6, 15), QTime(6, 0, 0, 1)),
    };
    for (const Moment &m : moments) {
        SCOPED_TRACE(m.toString(Qt::ISODateWithMs).toStdString());
        const double number = dateNumberFromMoment(m);
        // Written on one system and read on the other: the separator must not matter.
        for (const LocaleFormats *writer : {&it, &us}) {
            // Fifteen digits leave eight decimals after a seven-digit day number, an error of up
            // to 0.000000005 day. Half a millisecond is about 0.0000000058 day, so the moment
            // comes back only if the reading rounds to the nearest millisecond.
            const std::optional<double> back = textToNumber(numberToText(number, *writer));
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(momentFromDateNumber(*back), m);
        }
    }
}

// Plain digits are read without the pattern and the locale: the double must be the one the C
// locale's reader gives, to the last bit, also where the decimal lies halfway between two doubles.
TEST(NumberText, PlainDecimalsRoundAsTheLocaleReader)
{
    // 9007199254740993 is 2^53 + 1, midway between two doubles, and rounds to the even one,
    // ...992. The tiny fraction in the next text tips it up to ...994, so digits far to the right
    // must not be dropped. The last text has more digits than a 64-bit integer can hold.
    const char *texts[] = {"46070.5",
                           "46070,1234567891",
                           "46152,388888888889",
                           "0.1",
                           "9007199254740993",
                           "9007199254740993.0000000001",
                           "2958465.999999988425926",
                           "0.30000000000000004441",
                           "123456789012345678901234567890123456789"};
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        const std::optional<double> read = textToNumber(QString::fromLatin1(text));
        bool ok = false;
        // The C locale takes only a dot as decimal separator, so the comma is replaced before the
        // reference reading.
        const double expected = QLocale::c().toDouble(QString::fromLatin1(text).replace(',', '.'), &ok);
        ASSERT_TRUE(ok && read.has_value());
        // Comparing the bytes demands the same bits, where == would also accept zeros of different
        // sign.
        EXPECT_EQ(std::memcmp(&*read, &expected, sizeof expected), 0) << *read << " " << expected;
    }
}
