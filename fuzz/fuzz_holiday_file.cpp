// The holiday file of the calendar (Festività.txt), which users edit by hand and copy between
// installations. Whatever it holds, the table saved from it must read back the same, through the
// text and through a file on disk, in a leap year and in a common one.
#include "fuzz_support.h"

#include "calendar/holiday_table.h"
#include "util/text_file.h"

using namespace vorteka;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeInput(QStringLiteral("Festività.txt"), data, size);
    const QString text =
        decodeText(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    const qsizetype lineCount = splitLines(text).size();

    HolidayTable loaded;
    QString error;
    const int count = loaded.load(path, &error);
    VORTEKA_FUZZ_CHECK(error.isEmpty(), error);
    VORTEKA_FUZZ_CHECK(count >= 0 && count < std::max<qsizetype>(lineCount, 1), QString::number(count));

    HolidayTable fromText;
    VORTEKA_FUZZ_CHECK(fromText.loadText(text) == count, QString::number(count));
    VORTEKA_FUZZ_CHECK(fromText == loaded, QString::number(count));

    // The shown year only moves Easter: the fixed holidays, 29 February included, survive a save
    // made in a leap year and in a common one alike.
    for (const int year : {2024, 2023}) {
        HolidayTable table = loaded;
        // Easter is shown over the fixed names but never saved in their place.
        table.markEaster(year, true);
        const QStringList lines = table.fileLines();
        HolidayTable reread;
        reread.loadText(lines.join(QLatin1Char('\n')));
        table.clearDinamicDays();
        VORTEKA_FUZZ_CHECK(reread == table, lines.join(QLatin1Char('\n')));
        VORTEKA_FUZZ_CHECK(table == loaded, QString::number(year));

        const QString savedPath = fuzz::workFolder() + QStringLiteral("/saved.txt");
        VORTEKA_FUZZ_CHECK(table.save(savedPath, &error), error);
        // A date given twice counts twice when read, once when saved.
        HolidayTable fromDisk;
        VORTEKA_FUZZ_CHECK(fromDisk.load(savedPath, &error) == lines.size() - 3, error);
        VORTEKA_FUZZ_CHECK(fromDisk == table, lines.join(QLatin1Char('\n')));

        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= 31; ++day) {
                QString name;
                if (table.freeDay(day, month, &name) && table.isFixed(day, month))
                    VORTEKA_FUZZ_CHECK(!name.isEmpty(), QStringLiteral("%1/%2").arg(day).arg(month));
            }
    }
    fuzz::clearWorkFolder();
    return 0;
}
