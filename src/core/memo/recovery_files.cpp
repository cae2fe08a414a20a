/*
 * Finds the recovery files beside a data file, picks out the Memo they hold that a list lacks, and
 * renames merged files so that they are not found again. Memo are compared through a text key
 * built from their content, and counted rather than merely looked up, so genuine duplicates
 * survive. The two message functions only build text from the paths given to them.
 */
#include "memo/recovery_files.h"

#include "memo/data_file_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace vorteka {

namespace {

const QString kSetAsideSuffix = QStringLiteral(".unito");

// What the data file keeps of a Memo, as one text: equal texts, equal Memo. The moment is taken
// as the number it stands for, so "46000,5" and "46000.5" are one moment.
QString contentKey(const MemoRecord &memo)
{
    // Keeps neighbouring values apart: without it, "1" then "23" and "12" then "3" would give the
    // same key.
    const QChar separator(0x1f);
    QString key = memo.enabled ? QStringLiteral("1") : QStringLiteral("0");
    // 17 significant digits tell any two different doubles apart; fewer could make two close
    // moments look equal.
    key += separator + QString::number(memo.kind) + separator + QString::number(sortKeyOf(memo), 'g', 17);
    for (const int field : kFieldsV19)
        key += separator + memo.field(field);
    return key;
}

} // namespace

QStringList recoveryFilesOf(const QString &dataFile)
{
    if (dataFile.isEmpty())
        return {};
    // The names recoveryPathFor gives: the data file's name, "_recupero_", the moment, its extension.
    const QFileInfo info(dataFile);
    // For "Memo.dat" the pattern becomes "Memo_recupero_*.dat". A file set aside ends in ".unito"
    // instead, so it no longer matches.
    const QString extension =
        info.suffix().isEmpty() ? QStringLiteral(".dat") : QLatin1Char('.') + info.suffix();
    const QDir folder = info.absoluteDir();
    const QString pattern = info.completeBaseName() + QStringLiteral("_recupero_*") + extension;
    QStringList files;
    // The moment in the name sorts them oldest first.
    for (const QString &name : folder.entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name))
        files << folder.filePath(name);
    return files;
}

int addMemoNotIn(const MemoList &from, const MemoList &list, MemoList &added)
{
    QHash<QString, int> present;
    // Counting `added` too lets several files be merged in turn into the same `added` without
    // repeating a Memo they share.
    for (const MemoList *in : {&list, const_cast<const MemoList *>(&added)}) {
        for (const MemoRecord &memo : *in)
            ++present[contentKey(memo)];
    }
    int count = 0;
    for (const MemoRecord &memo : from) {
        const auto it = present.find(contentKey(memo));
        if (it != present.end() && it.value() > 0) {
            // Each match uses up one count. With one equal Memo in `list` and two in `from`, the
            // first is skipped and the second is added.
            --it.value();
            continue;
        }
        MemoRecord copy = memo;
        // The copy is a new record, so it must not point to a window opened for the original.
        copy.window = nullptr;
        added.append(std::move(copy));
        ++count;
    }
    return count;
}

QString setAsidePathFor(const QString &recoveryFile)
{
    QString path = recoveryFile + kSetAsideSuffix;
    // exists() follows links and is false for a broken one, hence the second test. When
    // "a.dat.unito" is taken, "a.dat.2.unito" is tried next.
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = recoveryFile + QLatin1Char('.') + QString::number(n) + kSetAsideSuffix;
    return path;
}

QString setAsideRecoveryFile(const QString &recoveryFile)
{
    const QString target = setAsidePathFor(recoveryFile);
    // QFile::rename never replaces an existing file.
    return QFile::rename(recoveryFile, target) ? target : QString();
}

namespace recovery_text {

QString recoveryEnded(const QString &dataFile, const QStringList &keptAs)
{
    if (keptAs.isEmpty()) {
        return QCoreApplication::translate("DataFile",
                                           "Il file dei Memo :\n\n%1\n\n"
                                           "è di nuovo utilizzabile: i Memo che contiene sono stati aggiunti "
                                           "all'elenco, che vi viene salvato.")
            .arg(dataFile);
    }
    // Both values go in with one arg() call, so a "%2" inside a path is not mistaken for a
    // placeholder.
    return QCoreApplication::translate("DataFile",
                                       "Il file dei Memo :\n\n%1\n\n"
                                       "è di nuovo utilizzabile: i Memo che contiene sono stati aggiunti "
                                       "all'elenco, che vi viene salvato.\n\n"
                                       "I file di recupero, ora compresi nell'elenco, sono stati conservati "
                                       "con un nuovo nome :\n\n%2")
        .arg(dataFile, keptAs.join(QLatin1Char('\n')));
}

QString recoveryMerged(const QString &dataFile, const QStringList &keptAs)
{
    return QCoreApplication::translate(
               "DataFile", "I Memo dei file di recupero trovati accanto al file dei Memo :\n\n%1\n\n"
                           "sono stati aggiunti all'elenco, senza doppioni, e salvati nel file dei "
                           "Memo.\n\n"
                           "I file di recupero sono stati conservati con un nuovo nome :\n\n%2")
        .arg(dataFile, keptAs.join(QLatin1Char('\n')));
}

} // namespace recovery_text

} // namespace vorteka
