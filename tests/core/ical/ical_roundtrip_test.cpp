// A list written as iCalendar and read back gives every Memo as it was, field for field.
#include "ical/icalendar.h"
#include "memo/memo_list.h"

#include "ical_test_support.h"

#include <gtest/gtest.h>

using namespace vorteka;
using vorteka::test::everyKindAndField;
using vorteka::test::italian;
using vorteka::test::memoAt;

namespace {

// Goes to the encoder and to displayMessage. decodeICalendar is not given it, and the options set
// in these tests carry only `now`.
const QChar kMarker(176);

} // namespace

TEST(ICalRoundTrip, EveryKindAndFieldComesBackAsItWas)
{
    vorteka::test::useRomeTime();
    const MemoList list = everyKindAndField();
    const Moment now = makeMoment(QDate(2027, 1, 10), QTime(12, 0, 0, 321));
    ICalendarImportOptions options;
    options.now = now;
    const ICalendarImport back = decodeICalendar(encodeICalendar(list, now, kMarker), options, italian());

    EXPECT_TRUE(back.readable);
    // The list includes a Memo whose moment cannot be read, yet the import must report nothing
    // about it.
    EXPECT_EQ(back.report, QStringList());
    EXPECT_EQ(back.entries, list.size());
    // Has to stop the test on a mismatch: the loop below runs to the size of the list and would
    // ask back.memos for entries it does not have.
    ASSERT_EQ(int(back.memos.size()), list.size());
    for (int i = 0; i < list.size(); ++i) {
        const MemoRecord &a = *list.at(i);
        const MemoRecord &b = back.memos.at(std::size_t(i));
        EXPECT_EQ(a.enabled, b.enabled) << i;
        EXPECT_EQ(a.kind, b.kind) << i;
        EXPECT_EQ(a.caption, b.caption) << i;
        for (int f = 0; f < MemoField::Numero; ++f)
            EXPECT_EQ(a.field(f), b.field(f)) << "Memo " << i << " field " << f;
    }
}

// What a peer changed wins over the Vorteka copy of the same value; the rest stays.
TEST(ICalRoundTrip, APeersEditsOfTimeTextAndRuleAreKept)
{
    vorteka::test::useRomeTime();
    MemoList list;
    MemoRecord &memo = *list.append(memoAt(MemoKind::Mensile, makeMoment(QDate(2027, 5, 3), QTime(8, 0))));
    memo.field(MemoField::Suono) = QStringLiteral("gong.wav");
    QByteArray file = encodeICalendar(list, makeMoment(QDate(2027, 1, 1)), kMarker);
    // QByteArray::replace leaves the bytes alone when the text is not found, so an edit that
    // misses its line shows up below as the old value.
    file.replace("DTSTART:20270503T080000", "DTSTART:20270504T093000");
    file.replace("FREQ=MONTHLY", "FREQ=WEEKLY");
    file.replace("SUMMARY:-", "SUMMARY:Nuovo testo");
    file.replace("DESCRIPTION:-", "DESCRIPTION:Nuovo testo");

    ICalendarImportOptions options;
    options.now = makeMoment(QDate(2027, 1, 1));
    const ICalendarImport back = decodeICalendar(file, options, italian());
    ASSERT_EQ(back.memos.size(), 1u);
    const MemoRecord &b = back.memos.front();
    EXPECT_EQ(b.kind, MemoKind::Settimanale);
    // The sort key is a date number; turned back into a moment it must be the edited 4 May 9:30,
    // not the 3 May 8:00 first written.
    EXPECT_EQ(momentFromDateNumber(sortKeyOf(b)), makeMoment(QDate(2027, 5, 4), QTime(9, 30)));
    EXPECT_EQ(displayMessage(b.field(MemoField::Messaggio), kMarker), QStringLiteral("Nuovo testo"));
    // No edit above touches the sound, so it must come back as exported.
    EXPECT_EQ(b.field(MemoField::Suono), QStringLiteral("gong.wav"));
}
