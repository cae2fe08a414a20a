#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

namespace vorteka {

// Where a subcommand gets a password: never from an argument.
class PasswordSource
{
public:
    virtual ~PasswordSource() = default;
    // Nothing when no password could be read (end of input, cancelled).
    virtual std::optional<QString> readPassword(const QString &prompt) = 0;
};

// Whether the arguments (without the program name) are a subcommand of the administration tool
// rather than a request for its window.
bool isUserAdminSubcommand(const QStringList &arguments);

// Runs one subcommand on the users file: list, add NAME [--protected], rename NAME NEW,
// remove NAME, passwd NAME, protect NAME on|off, help. Results go to `out`, errors to `err`.
// Exit status: 0 done, 1 refused or failed, 2 wrong usage.
int runUserAdminCommand(const QStringList &arguments, const QString &usersFile, PasswordSource &passwords,
                        QTextStream &out, QTextStream &err);

} // namespace vorteka
