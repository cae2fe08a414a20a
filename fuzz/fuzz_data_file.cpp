// The Memo data file as the program loads it: the loader detects the layout (version 19, 14, 13,
// 12 or none), converts older files in place and keeps copies beside them. Whatever it loaded must
// survive a save and a reload unchanged, and the "save running" mark must be cleared again.
#include "fuzz_support.h"

#include "memo/data_file.h"
#include "memo/memo_list.h"
#include "util/prompt.h"
#include "util/text_file.h"

using namespace vorteka;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeInput(QStringLiteral("Memo.dat"), data, size);
    FakeClock clock = fuzz::clock();
    ScriptedPrompter prompter; // answers every question with its default button
    DataFileState state;
    state.dataFilePath = path;
    DataFileEnv env{prompter, clock, fuzz::formats(), state};

    MemoList list;
    const bool loaded = NewCaricaListaAllarmi19(path, list, true, false, env);
    VORTEKA_FUZZ_CHECK(!state.SalvataggioInCorso, QString());

    if (loaded) {
        const QByteArray saved = encodeDataFile(list);
        const DataFileContents again = parseDataFile(splitLines(decodeText(saved)), env.readOptions());
        VORTEKA_FUZZ_CHECK(again.layout == DataFileLayout::V19 && again.complete, QString());
        VORTEKA_FUZZ_CHECK(again.declaredCount == list.size(), QString());
        const QString difference = fuzz::listDifference(list, again.memos);
        VORTEKA_FUZZ_CHECK(difference.isEmpty(), difference);
    }
    fuzz::clearWorkFolder();
    return 0;
}
