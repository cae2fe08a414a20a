/*
 * Gives the fuzz targets one temporary folder per process, fixed formats and a fixed clock, and
 * the comparison and failure report behind their round-trip checks. initialise has to run first:
 * until then the folder path is empty, and writeInput and clearWorkFolder build on it. A broken
 * check, a folder that cannot be made and an input that cannot be written all end in fail, which
 * aborts the process.
 */
#include "fuzz_support.h"

#include "memo/data_file.h"
#include "memo/memo_list.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace vorteka::fuzz {

namespace {

std::unique_ptr<QTemporaryDir> &folder()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

// A copy of the folder's path, kept because QTemporaryDir::path() returns by value while
// workFolder hands out a reference.
QString &folderPath()
{
    static QString path;
    return path;
}

// Version 19 reads an empty colour or "0" as the default colour; older layouts and a Memo cut short
// before its colour line keep the text as it was. Both are the same colour to the program.
QString colourText(const MemoRecord &memo)
{
    const QString &text = memo.field(MemoField::Colore);
    if (text.isEmpty() || text == QLatin1String("0"))
        return QString::number(DefaultPanBackColor);
    return text;
}

} // namespace

void initialise()
{
    setCurrentFormats(formats());
    // QTemporaryDir honours TMPDIR: scripts/fuzz.sh points it at a memory-backed folder, because
    // every save of the loaders flushes to disk.
    folder() = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vorteka-fuzz-XXXXXX"));
    if (!folder()->isValid())
        fail("temporary folder", folder()->errorString());
    folderPath() = folder()->path();
    // The static behind folder() was built by the calls above, before this registration, so at
    // exit the handler runs before that static is destroyed.
    std::atexit([] { folder().reset(); });
}

const QString &workFolder()
{
    return folderPath();
}

QString writeInput(const QString &name, const uint8_t *data, size_t size)
{
    const QString path = workFolder() + QLatin1Char('/') + name;
    QFile file(path);
    // Targets reuse the same name for each input, so the old content is truncated; a short write
    // counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size))
        fail("write input", file.errorString());
    return path;
}

void clearWorkFolder()
{
    QDir dir(workFolder());
    // Hidden and system entries are not listed by default and would pile up from one input to the
    // next. Subfolders are left alone.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names)
        dir.remove(name);
}

const LocaleFormats &formats()
{
    static const LocaleFormats italian = LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    return italian;
}

const FakeClock &clock()
{
    static const FakeClock fixed(makeMoment(QDate(2026, 5, 10), QTime(9, 0)));
    return fixed;
}

void fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "fuzz invariant broken: %s\n%s\n", what, detail.toLocal8Bit().constData());
    std::abort();
}

// Sizes are compared first, so that each index below is valid in both lists.
QString listDifference(const MemoList &a, const MemoList &b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes %1 and %2").arg(a.size()).arg(b.size());
    for (int i = 0; i < a.size(); ++i) {
        const MemoRecord &x = a[i];
        const MemoRecord &y = b[i];
        if (x.enabled != y.enabled || x.kind != y.kind)
            return QStringLiteral("Memo %1: enabled or kind").arg(i);
        if (x.caption != y.caption)
            return QStringLiteral("Memo %1: date text '%2' / '%3'").arg(i).arg(x.caption, y.caption);
        for (int f = 0; f < MemoField::Count; ++f) {
            // An empty colour and "0" both become the default and pass; colours that really differ
            // fall through to the exact comparison, which reports them.
            if (f == MemoField::Colore && colourText(x) == colourText(y))
                continue;
            // Both texts go into one arg() call, so a "%4" inside the first is not taken for a
            // placeholder.
            if (x.field(f) != y.field(f))
                return QStringLiteral("Memo %1 field %2: '%3' / '%4'")
                    .arg(i)
                    .arg(f)
                    .arg(x.field(f), y.field(f));
        }
    }
    return QString();
}

} // namespace vorteka::fuzz
