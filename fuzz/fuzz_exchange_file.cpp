// The ".mex" exchange file as the import reads it. What an import produced must come back the same
// from an export of it.
#include "fuzz_support.h"

#include "memo/exchange.h"
#include "memo/memo_list.h"
#include "util/prompt.h"

#include <QByteArrayView>

using namespace vorteka;

namespace {

// The import makes a Memo for every announced item, up to a million: valid, but the fuzzer would
// spend its time building default Memo instead of exploring. Inputs announcing many are skipped.
bool announcesMany(const uint8_t *data, size_t size)
{
    const QByteArray text =
        QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)).toUpper();
    qsizetype at = 0;
    while ((at = text.indexOf("TOTALDATA", at)) >= 0) {
        at += 9;
        qsizetype i = text.indexOf('=', at);
        if (i < 0)
            return false;
        ++i;
        while (i < text.size() && (text.at(i) == ' ' || text.at(i) == '\t' || text.at(i) == '+'))
            ++i;
        qsizetype digits = 0;
        while (i + digits < text.size() && text.at(i + digits) >= '0' && text.at(i + digits) <= '9')
            ++digits;
        if (digits > 3)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (announcesMany(data, size))
        return 0;
    const QString path = fuzz::writeInput(QStringLiteral("Dati.mex"), data, size);
    FakeClock clock = fuzz::clock();
    ScriptedPrompter prompter; // Yes to the import question
    DataFileState state;
    DataFileEnv env{prompter, clock, fuzz::formats(), state};

    MemoList list;
    const bool imported = LoadMemoUniversal(path, list, false, env);
    VORTEKA_FUZZ_CHECK(!state.SalvataggioInCorso, QString());
    if (imported) {
        const QString copy = fuzz::workFolder() + QStringLiteral("/Copia.mex");
        VORTEKA_FUZZ_CHECK(SaveMemoUniversal(copy, list, env), copy);
        MemoList back;
        VORTEKA_FUZZ_CHECK(LoadMemoUniversal(copy, back, false, env), copy);
        const QString difference = fuzz::listDifference(list, back);
        VORTEKA_FUZZ_CHECK(difference.isEmpty(), difference);
    }
    fuzz::clearWorkFolder();
    return 0;
}
