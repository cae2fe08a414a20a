// The Memo data file as the program loads it: the loader detects the layout (version 19, 14, 13,
// 12 or none), converts older files in place and keeps copies beside them. Whatever it loaded must
// survive a save and a reload unchanged, and the "save running" mark must be cleared again.
#include "fuzz_support.h"

#include "memo/data_file.h"
#include "memo/data_file_reader.h"
#include "memo/memo_list.h"
#include "memo/recurrence.h"
#include "util/prompt.h"
#include "util/text_file.h"

#include <QDir>
#include <QFile>

using namespace vorteka;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

namespace {

// The loader may rewrite an old or damaged file, but never without keeping its bytes somewhere in
// the folder: Memo.dat itself, or one of the copies it makes beside it.
bool originalKept(const QByteArray &original)
{
    const QDir dir(fuzz::workFolder());
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly) && file.readAll() == original)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray original(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString path = fuzz::writeInput(QStringLiteral("Memo.dat"), data, size);
    FakeClock clock = fuzz::clock();
    ScriptedPrompter prompter; // answers every question with its default button (Yes)
    DataFileState state;
    state.dataFilePath = path;
    DataFileEnv env{prompter, clock, fuzz::formats(), state};

    // The bytes read as their decoded lines read; the scan of "vorteka-cli next" names the Memo that
    // loading, catching up, sorting and searching the list names.
    {
        const DataFileReadOptions options = env.readOptions();
        const QByteArrayView bytes = withoutByteOrderMark(original);
        DataFileContents contents = parseDataFile(bytes, options);
        const DataFileContents fromLines = parseDataFile(splitLines(decodeText(original)), options);
        VORTEKA_FUZZ_CHECK(contents.layout == fromLines.layout && contents.complete == fromLines.complete &&
                               contents.declaredCount == fromLines.declaredCount,
                           QString());
        const QString linesDifference = fuzz::listDifference(contents.memos, fromLines.memos);
        VORTEKA_FUZZ_CHECK(linesDifference.isEmpty(), linesDifference);

        const Moment now = clock.now();
        const QString station = QStringLiteral("10.0.0.1");
        AllineaMemoScaduti(contents.memos, now, fuzz::formats());
        contents.memos.RiordinaMemo();
        const int index = nextDueIndex(contents.memos, now, station);
        bool complete = false;
        const std::optional<MemoRecord> found = nextDueInFile(bytes, options, now, now, station, &complete);
        VORTEKA_FUZZ_CHECK(complete == contents.complete, QString());
        VORTEKA_FUZZ_CHECK(found.has_value() == (index >= 0), QString());
        if (found) {
            MemoList a;
            MemoList b;
            a.append(*found);
            b.append(*contents.memos.at(index));
            const QString nextDifference = fuzz::listDifference(a, b);
            VORTEKA_FUZZ_CHECK(nextDifference.isEmpty(), nextDifference);
        }
    }

    MemoList list;
    const bool loaded = NewCaricaListaAllarmi19(path, list, true, false, env);
    VORTEKA_FUZZ_CHECK(!state.SalvataggioInCorso, QString());
    VORTEKA_FUZZ_CHECK(originalKept(original), prompter.texts().join(QLatin1Char('\n')));

    if (loaded) {
        const QByteArray saved = encodeDataFile(list);
        const DataFileContents again = parseDataFile(splitLines(decodeText(saved)), env.readOptions());
        VORTEKA_FUZZ_CHECK(again.layout == DataFileLayout::V19 && again.complete, QString());
        VORTEKA_FUZZ_CHECK(again.declaredCount == list.size(), QString());
        const QString difference = fuzz::listDifference(list, again.memos);
        VORTEKA_FUZZ_CHECK(difference.isEmpty(), difference);

        // The same file merged into a list (with the question) adds exactly the same Memo.
        fuzz::clearWorkFolder();
        fuzz::writeInput(QStringLiteral("Memo.dat"), data, size);
        MemoList merged;
        merged.NuovaRigaMemo(clock.now(), fuzz::formats());
        const bool added = NewCaricaListaAllarmi19(path, merged, false, true, env);
        VORTEKA_FUZZ_CHECK(added, prompter.texts().join(QLatin1Char('\n')));
        MemoList expected;
        expected.NuovaRigaMemo(clock.now(), fuzz::formats());
        for (const MemoRecord &memo : list)
            expected.append(memo);
        const QString mergeDifference = fuzz::listDifference(expected, merged);
        VORTEKA_FUZZ_CHECK(mergeDifference.isEmpty(), mergeDifference);
    }
    fuzz::clearWorkFolder();
    return 0;
}
