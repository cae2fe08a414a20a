#pragma once

// Shared set-up of the fuzz targets: a private temporary folder, fixed Italian formats and a fixed
// clock, so every run of an input does the same thing and nothing outside the folder is touched.

#include "fake_clock.h"
#include "util/clock.h"
#include "util/locale_formats.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace vorteka::fuzz {

// Called once per process (LLVMFuzzerInitialize of every target).
void initialise();

// The target's private folder (created by initialise, removed at exit).
const QString &workFolder();
// Writes the input to a file of that folder and returns its path.
QString writeInput(const QString &name, const uint8_t *data, size_t size);
// Removes every file of the folder (copies the loader may have made beside the input).
void clearWorkFolder();

const LocaleFormats &formats();
const FakeClock &clock();

// Stops the process with a message: an input broke an invariant of the reader.
[[noreturn]] void fail(const char *what, const QString &detail = QString());

} // namespace vorteka::fuzz

#define VORTEKA_FUZZ_CHECK(condition, detail)                                                                \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            ::vorteka::fuzz::fail(#condition, detail);                                                       \
    } while (false)

namespace vorteka {
class MemoList;
}

namespace vorteka::fuzz {
// Empty when both lists hold the same Memo (enabled, kind, date text, every field) in the same
// order; otherwise a description of the first difference.
QString listDifference(const MemoList &a, const MemoList &b);
} // namespace vorteka::fuzz
