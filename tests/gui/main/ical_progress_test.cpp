// The iCalendar import decodes off the window thread: the same result as decoding in place, and
// "Annulla" of its progress window stops it.
#include "gui/main/FileCommands.h"
#include "ical/icalendar.h"
#include "util/locale_formats.h"

#include <QLocale>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace vorteka::test {
namespace {

QByteArray calendarOf(int events, const QByteArray &lines)
{
    QByteArray body = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    for (int i = 0; i < events; ++i)
        body += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i) + "\r\n" + lines + "END:VEVENT\r\n";
    return body + "END:VCALENDAR\r\n";
}

ICalendarImportOptions optionsAt()
{
    ICalendarImportOptions options;
    options.now = makeMoment(QDate(2027, 1, 2), QTime(8, 0, 0, 375));
    return options;
}

TEST(ICalendarProgress, DecodesAsInPlaceAndAnnullaStopsIt)
{
    const LocaleFormats formats = LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    QWidget window;
    const QByteArray file = calendarOf(300, "DTSTART:20270113T100000\r\nRRULE:FREQ=DAILY;COUNT=3\r\n"
                                            "SUMMARY:Evento\r\n");
    const ICalendarImport inPlace = decodeICalendar(file, optionsAt(), formats);
    const ICalendarImport aside = gui::decodeICalendarWithProgress(&window, file, optionsAt(), formats);
    EXPECT_FALSE(aside.cancelled);
    EXPECT_EQ(aside.entries, inPlace.entries);
    ASSERT_EQ(aside.memos.size(), inPlace.memos.size());
    EXPECT_EQ(aside.memos.size(), 900U);
    EXPECT_EQ(aside.report, inPlace.report);

    // Every event here walks a year of half-hour steps for its daylight-time check: the reading
    // lasts well past the first look at the button.
    const QByteArray slow = calendarOf(20, "DTSTART:20270413T100000Z\r\nRRULE:FREQ=MINUTELY;INTERVAL=30\r\n");
    QTimer::singleShot(0, &window, [&window] {
        if (auto *dialog = window.findChild<QProgressDialog *>())
            dialog->cancel();
    });
    const ICalendarImport stopped = gui::decodeICalendarWithProgress(&window, slow, optionsAt(), formats);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_TRUE(stopped.memos.empty());
}

} // namespace
} // namespace vorteka::test
