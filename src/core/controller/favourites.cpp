/*
 * Keeps favourites as text lines; the first-run copy fills its list through the same load as later
 * runs.
 */
#include "controller/favourites.h"

#include "util/text_file.h"

#include <QFile>
#include <QFileInfo>

namespace vorteka {

bool Favourites::load(const QString &path, QStringList &list)
{
    if (!QFileInfo(path).isFile())
        return false;
    // Read aside, so a failed read leaves the caller's list untouched.
    QStringList lines;
    if (!readTextLines(path, &lines))
        return false;
    list.clear();
    for (const QString &line : lines) {
        // Trimmed only for the test: " a.wav" keeps its space.
        if (!line.trimmed().isEmpty())
            list.append(line);
    }
    return true;
}

bool Favourites::save(const QString &path, const QStringList &list, QString *error)
{
    return writeTextFile(path, list, error);
}

bool Favourites::copyFromProgramFolder(const QString &sourceFile, const QString &userFile, QStringList &list)
{
    if (QFileInfo::exists(userFile) || !QFileInfo(sourceFile).isFile())
        return false;
    if (!QFile::copy(sourceFile, userFile))
        return false;
    // The program's folder is usually not writable; the copy is what counts.
    QFile::remove(sourceFile);
    // The result reports the copy, not this load.
    load(userFile, list);
    return true;
}

} // namespace vorteka
