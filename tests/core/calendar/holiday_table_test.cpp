/*
 * Pins down the holiday table, its text file and the book that wraps both. The table keeps fixed
 * holidays, which go into the file, apart from the Easter days marked for one year, which do not;
 * where both fall on one day the Easter name is shown. The book answers for dates of other years
 * by working out their Easter itself, and follows a setting that switches this off. Each test
 * builds its own objects and keeps its files in a folder from freshDir(), so the tests do not
 * depend on their order.
 */
#include "calendar/holiday_book.h"
#include "calendar/holiday_table.h"
#include "settings/settings_model.h"
#include "util/prompt.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>

using namespace vorteka;
using vorteka::test::freshDir;
using vorteka::test::readFile;
using vorteka::test::writeFile;

TEST(HolidayFile, ReadingRules)
{
    const QByteArray text = "#01 01 Capodanno dropped: first line is skipped\r\n"
                            ";GG MM Description\r\n"
                            "#06 01 Epifania\r\n"
                            "#25 04 Festa della Liberazione\n" // LF alone
                            "#01 13 Mese tredici\r\n"
                            "#00 05 Giorno zero\r\n"
                            "#02 06 \r\n" // 7 characters: no name
                            "#29 02 Bisestile\r\n"
                            "x08 12 Not an entry\r\n"
                            "#xx 12 Not a number\r\n"
                            "#08 12 Immacolata Concezione\r\n"
                            "#26 12 S. Stefano"; // no line end: still read
    const QString path = writeFile(freshDir() + "/Festivi.fst", text);
    HolidayTable t;
    QString error;
    // The five are 06/01, 25/04, 29/02, 08/12 and 26/12. Day 0, month 13, letters in place of the
    // day, a line not starting with # and the nameless 02/06 are passed over without an error.
    EXPECT_EQ(t.load(path, &error), 5);
    EXPECT_TRUE(error.isEmpty());
    QString name;
    EXPECT_FALSE(t.freeDay(1, 1, &name));
    EXPECT_TRUE(t.freeDay(6, 1, &name));
    EXPECT_EQ(name, "Epifania");
    EXPECT_TRUE(t.freeDay(25, 4, &name));
    EXPECT_EQ(name, "Festa della Liberazione");
    EXPECT_FALSE(t.freeDay(2, 6));
    EXPECT_TRUE(t.freeDay(26, 12, &name));
    EXPECT_EQ(name, "S. Stefano");

    // 29 February is kept whatever year is shown, so a save in a common year writes it back.
    EXPECT_TRUE(t.freeDay(29, 2, &name));
    EXPECT_EQ(name, "Bisestile");
    EXPECT_TRUE(t.fileLines().contains("#29 02 Bisestile"));

    // Linear days outside the table leave the name alone.
    name = "untouched";
    EXPECT_FALSE(t.freeDay(1, 13, &name));
    EXPECT_EQ(name, "untouched");
}

TEST(HolidayFile, MissingFileKeepsTheTableAndWindows1252IsRead)
{
    HolidayTable t;
    t.setFreeDay(15, 8, 2026, "Ferragosto", true);
    EXPECT_EQ(t.load(freshDir() + "/none.fst"), 0);
    EXPECT_TRUE(t.freeDay(15, 8));

    // The byte e8 followed by a line end is not valid UTF-8, so the reader has to take it as
    // Windows-1252. The lone semicolon fills the first line, which is always skipped; without it
    // the entry itself would be lost.
    const QString path = writeFile(freshDir() + "/w.fst", QByteArray(";\r\n#01 11 Ognissanti \xe8\r\n"));
    EXPECT_EQ(t.load(path), 1);
    // A file that can be read replaces the whole table, so 15 August goes; the missing file above
    // left it in place.
    EXPECT_FALSE(t.freeDay(15, 8));
    EXPECT_EQ(t.nameAt(1, 11), QString::fromUtf8("Ognissanti è"));
}

TEST(HolidayFile, SaveWritesTheExactFormatAndReloadsTheSame)
{
    HolidayTable t;
    // The days are set out of calendar order on purpose: the file lists them by month and day
    // whatever the order of the calls.
    t.setFreeDay(25, 12, 2026, QString::fromUtf8("Natale è"), true);
    t.setFreeDay(1, 1, 2026, "Capodanno", true);
    t.setFreeDay(2, 6, 2026, "", true); // a holiday without a name
    // Easter 2026 marks 5 and 6 April. Neither may appear in the expected bytes below, because the
    // file holds fixed days only.
    t.markEaster(2026, true);
    const QString path = freshDir() + "/Festivi.fst";
    writeFile(path, "old content that must go");
    ASSERT_TRUE(t.save(path));
    // The è is written as the two UTF-8 bytes c3 a8, although the reader also accepts the single
    // byte form. The comparison covers the CRLF line ends and the blank left after a nameless day
    // as well.
    EXPECT_EQ(readFile(path), QByteArray(";HOLYDAYS CALENDAR COMPONENT V 1.0.5 - by Orvanta\r\n"
                                         ";GG MM Description\r\n"
                                         "#01 01 Capodanno\r\n"
                                         "#02 06 \r\n"
                                         "#25 12 Natale \xc3\xa8\r\n"
                                         ";=========================================\r\n"));
    HolidayTable back;
    EXPECT_EQ(back.load(path), 2); // the nameless line is only 7 characters long
    EXPECT_EQ(back.nameAt(25, 12), QString::fromUtf8("Natale è"));
    EXPECT_FALSE(back.isMovable(5, 4));
}

TEST(HolidayFile, FailedSaveSaysWhy)
{
    const QString dir = freshDir();
    HolidayTable t;
    QString error;
    // Saving does not create parent folders, so a path below a folder that does not exist is a
    // dependable way to make it fail.
    EXPECT_FALSE(t.save(dir + "/missing/sub/Festivi.fst", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(HolidayTable, SettersIgnoreOutOfRangeDates)
{
    HolidayTable t;
    // The year decides whether the date exists: 29 February is refused for the common year 2026
    // and accepted below for 2024.
    t.setFreeDay(29, 2, 2026, "no", true);
    t.setFreeDay(0, 1, 2026, "no", true);
    t.setFreeDay(1, 13, 2026, "no", true);
    t.setFreeDay(31, 4, 2026, "no", true);
    // Comparing with a new table shows that nothing at all was stored, not even a name on a day
    // that is not free.
    EXPECT_EQ(t, HolidayTable());
    t.setFreeDay(29, 2, 2024, "si", true);
    EXPECT_TRUE(t.isFixed(29, 2));
    // Clearing a day drops its stored name too, and the name passed along is not kept.
    t.setFreeDay(29, 2, 2024, "ignored when not free", false);
    EXPECT_FALSE(t.freeDay(29, 2));
    EXPECT_TRUE(t.nameAt(29, 2).isEmpty());
}

TEST(HolidayTable, EasterMondayOverAFixedHolidayNeverReplacesItInTheFile)
{
    HolidayTable t;
    // In 2011 Easter fell on 24 April, so its Monday covers the fixed holiday of the 25th. The
    // Monday's name is shown, but the lines for the file must still carry the fixed one.
    t.setFreeDay(25, 4, 2011, "Festa della Liberazione", true);
    t.markEaster(2011, true);
    EXPECT_EQ(t.nameAt(24, 4), "SS. Pasqua");
    EXPECT_EQ(t.nameAt(25, 4), QString::fromUtf8("Lunedì dell'Angelo"));
    EXPECT_TRUE(t.fileLines().contains("#25 04 Festa della Liberazione"));
    t.markEaster(2012, true); // next year: the fixed name shows again
    EXPECT_EQ(t.nameAt(25, 4), "Festa della Liberazione");
    // Marking a new year first removes the marks of the year before, so 24 April is an ordinary
    // day again.
    EXPECT_FALSE(t.freeDay(24, 4));
    EXPECT_TRUE(t.freeDay(8, 4)); // Easter 2012

    // Easter on the last day of March: the Monday is 1 April, name and mark together.
    t.markEaster(2024, true);
    EXPECT_TRUE(t.isMovable(1, 4));
    EXPECT_EQ(t.nameAt(1, 4), QString::fromUtf8("Lunedì dell'Angelo"));
    // With false the marks are only taken away; 31 March was Easter Sunday 2024.
    t.markEaster(2024, false);
    EXPECT_FALSE(t.freeDay(31, 3));
}

TEST(HolidayBook, NamesOfAnyYearAndSigns)
{
    SettingsModel settings;
    HolidayBook book(settings);
    HolidayTable &t = book.table();
    t.setFreeDay(25, 4, 2026, "Festa della Liberazione", true);
    t.markEaster(2026, true); // the table shows 2026; lookups of other years work out their own Easter
    book.setEaster(true);
    EXPECT_EQ(book.holidayNames(QDate(2011, 4, 25)), QString::fromUtf8("Lunedì dell'Angelo"));
    EXPECT_EQ(book.holidayNames(QDate(2026, 4, 25)), "Festa della Liberazione");
    // 5 April is marked in the table as Easter 2026, yet 5 April 2027 is an ordinary Monday: marks
    // of the shown year must not leak into another year. Easter 2027 is 28 March.
    EXPECT_TRUE(book.holidayNames(QDate(2027, 4, 5)).isEmpty());
    EXPECT_EQ(book.holidayNames(QDate(2027, 3, 28)), "SS. Pasqua");
    EXPECT_TRUE(book.holidayNames(QDate(2026, 4, 5)).size() > 0);
    book.setEaster(false); // the switch is the setting itself
    EXPECT_FALSE(settings.flag("AutoCalcEaster"));
    EXPECT_TRUE(book.holidayNames(QDate(2027, 3, 28)).isEmpty());
    // 23 August already belongs to Vergine, which fixes the side of the boundary this day falls
    // on.
    EXPECT_EQ(book.zodiacSign(QDate(2026, 8, 23)), "Vergine");
}

// A user without a holiday file gets the shipped Italian holidays; a file of the user's own, even
// one with no holiday left in it, is never replaced; undoing goes back to what the file says.
TEST(HolidayBook, ShippedHolidaysOnlyForAUserWithoutAFileAndRevert)
{
    SettingsModel settings;
    ScriptedPrompter prompter;
    HolidayBook book(settings);
    const QString fresh = freshDir() + "/Festivi.fst";
    // The file does not exist yet, so opening it writes the sample to this path and loads it.
    book.open(fresh, &prompter);
    EXPECT_EQ(vorteka::test::readFile(fresh), holidaySample());
    EXPECT_EQ(book.table().fixedName(26, 12), QStringLiteral("Santo Stefano"));
    // This change stays in memory; revert reads the file again, which drops 19 March and keeps 8
    // December.
    book.table().setFreeDay(19, 3, 2026, "San Giuseppe", true);
    book.revert(&prompter);
    EXPECT_FALSE(book.table().freeDay(19, 3));
    EXPECT_TRUE(book.table().freeDay(8, 12));

    // An empty file still counts as the user's own. It has to stay empty on disk, and the table
    // has to be emptied with it.
    const QString emptied = writeFile(freshDir() + "/Festivi.fst", "");
    book.open(emptied, &prompter);
    EXPECT_TRUE(vorteka::test::readFile(emptied).isEmpty());
    EXPECT_FALSE(book.table().freeDay(8, 12)) << "the earlier file's holidays are not kept";
    QFile::remove(emptied);
    book.table().setFreeDay(1, 5, 2026, "Festa del Lavoro", true);
    // HolidayTable::load leaves the table alone when the file is missing, so the book has to see
    // to the clearing here.
    book.revert(&prompter); // no file: no holidays
    EXPECT_FALSE(book.table().freeDay(1, 5));
    EXPECT_FALSE(installHolidaySample(freshDir() + "/missing/Festivi.fst"));
    EXPECT_TRUE(prompter.requests().isEmpty());
}

TEST(HolidayBook, FileErrorsAreReported)
{
    ScriptedPrompter prompter;
    HolidayTable t;
    const QString dir = freshDir();
    EXPECT_FALSE(saveHolidayFile(t, dir + "/no/such/folder/Festivi.fst", &prompter));
    ASSERT_EQ(prompter.requests().size(), 1);
    EXPECT_EQ(prompter.requests().at(0).text,
              "Errore nel salvataggio file :\n\n" + dir + "/no/such/folder/Festivi.fst");
    EXPECT_EQ(prompter.requests().at(0).caption, "QVCalendar");
    // The count is 0 for a missing file as well, so only the second prompt tells this failure
    // apart.
    EXPECT_EQ(loadHolidayFile(t, dir, &prompter), 0); // a folder cannot be read as a file
    ASSERT_EQ(prompter.requests().size(), 2);
    EXPECT_TRUE(prompter.requests().at(1).text.startsWith("Errore nel caricamento file :\n\n"));
}
