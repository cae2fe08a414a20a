#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace vorteka::cli {

// A command line of vorteka-cli, checked.
struct Options
{
    QString command;
    QStringList arguments;
    bool json = false;
    std::optional<int> days;
    QString dataFile;
    QString userDir;
    bool help = false;
    bool version = false;
    QHash<QString, QString> add; // options of "add" (switches hold "1")
};

// The text of --help.
QString usage();
// Parses the arguments; an error text when they are not a valid command line.
std::optional<Options> parseArguments(const QStringList &args, QString *error);

} // namespace vorteka::cli
