// The lock file of a shared data file (".xpx"), written by any station: the reader gives four
// lines, never longer than a line of the original reader, never holding a line break.
#include "fuzz_support.h"

#include "shared/lock_file.h"

using namespace vorteka;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeInput(QStringLiteral("Memo.xpx"), data, size);
    QStringList lines;
    VORTEKA_FUZZ_CHECK(LeggiFileBlocco(path, &lines), path);
    VORTEKA_FUZZ_CHECK(lines.size() == 4, QString::number(lines.size()));
    for (const QString &line : lines) {
        VORTEKA_FUZZ_CHECK(line.size() <= 510, QString::number(line.size()));
        VORTEKA_FUZZ_CHECK(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')), line);
    }
    return 0;
}
