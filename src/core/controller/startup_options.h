#pragma once

#include "shared/user_session.h"

#include <QString>
#include <QStringList>

namespace vorteka {

// NomeIstanza from the arguments: "Vorteka", or the /N name trimmed with inner blanks as "_".
QString nomeIstanza(const QStringList &arguments);

// The switches the main window reads: /D, /U and /P (through the user session rules), /A, /S.
// A switch begins with "/" or "-", its letter in either case, its value glued to it; it counts
// only with a value (at least 3 characters), except /P and /S, which have none.
struct StartupOptions
{
    UserSession session;
    QString extraMemoFile;    // /A
    bool replaceList = false; // /S: the extra file replaces the list
};
StartupOptions parseStartupOptions(const QStringList &arguments, const QString &baseFolder);

// The files of the program as set at creation.
struct FilePaths
{
    QString settings;   // CartellaUtente + "VortEKA.ini"
    QString network;    // CartellaUtente + "VortekaNET.ini"
    QString dataFile;   // CartellaUtente + "Memo.dat"
    QString backup;     // the data file with ".bck"
    QString lockFile;   // the data file with ".xpx", once the data file is settled
    QString sounds;     // CartellaBase + "VortEKA.snd"
    QString programs;   // CartellaBase + "VortEKA.prg"
    QString categories; // CartellaUtente + "Categorie.lst"
    QString holidays;   // CartellaBase + "Festivi.fst"
    QString users;      // CartellaBase + "MemoUsers.ini"
    QString extraMemo;  // /A
};
FilePaths filePathsFor(const QString &baseFolder, const QString &userFolder, const QString &extraMemoFile);

// CartellaBase: the Documents folder + "Vorteka/", created when missing. With no Documents folder
// (empty) the folder "Vorteka/" of the current directory.
QString cartellaBase(const QString &documentsFolder);

} // namespace vorteka
