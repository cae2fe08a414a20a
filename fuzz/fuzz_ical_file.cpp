// An iCalendar file as the import reads it. Whatever Memo an input gives must come back the same
// from an export of them: the export loses nothing the import can make. Inputs that would make the
// reader hang (impossible rules, restless zones, deep nesting) end within the reader's limits, and
// scripts/fuzz.sh times out any that does not.
#include "fuzz_support.h"

#include "ical/icalendar.h"
#include "memo/memo_list.h"

#include <QByteArray>

using namespace vorteka;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ICalendarImportOptions options;
    options.now = fuzz::clock().now();
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const ICalendarImport first = decodeICalendar(bytes, options, fuzz::formats());
    VORTEKA_FUZZ_CHECK(first.readable || first.memos.empty(), QString());
    // The import's own limits hold whatever the input.
    VORTEKA_FUZZ_CHECK(first.memos.size() <= std::size_t(ical_limits::kMaxMemos),
                       QString::number(first.memos.size()));

    MemoList list;
    for (const MemoRecord &memo : first.memos)
        list.append(memo);
    const QByteArray exported = encodeICalendar(list, options.now, options.marker);
    const ICalendarImport again = decodeICalendar(exported, options, fuzz::formats());
    VORTEKA_FUZZ_CHECK(again.report.isEmpty(), again.report.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                                                   QString::fromUtf8(exported));
    MemoList back;
    for (const MemoRecord &memo : again.memos)
        back.append(memo);
    const QString difference = fuzz::listDifference(list, back);
    VORTEKA_FUZZ_CHECK(difference.isEmpty(), difference);
    return 0;
}
