#pragma once

#include <QString>
#include <QStringList>

namespace vorteka {

// The favourite sounds ("VortEKA.snd") and programs ("VortEKA.prg"): one entry per line.
struct Favourites
{
    QStringList sounds;   // SoundList
    QStringList programs; // lbProgrammi

    // Fills a list from its file when the file exists; false (list unchanged) otherwise.
    static bool load(const QString &path, QStringList &list);
    // Writes a list to its file (atomically); false, with the system's text, when it failed.
    static bool save(const QString &path, const QStringList &list, QString *error = nullptr);
    // First run: when `userFile` is missing and `sourceFile` exists, copies it there, removes the
    // source once the copy is made, and loads the copy. True when a copy was made.
    static bool copyFromProgramFolder(const QString &sourceFile, const QString &userFile, QStringList &list);
};

} // namespace vorteka
