/*
 * Runs one user administration command from the command line and turns its result into an exit
 * status. The first argument picks the command; the users file is loaded into a UserAdmin, the
 * change is made there in memory, and the file is saved only when no error text came back.
 * Passwords come from the PasswordSource and are asked for inside the branch that needs them. Help
 * is answered before the file is touched, and list returns without saving.
 */
#include "launcher/user_admin_cli.h"

#include "launcher/user_admin.h"

#include <QCoreApplication>
#include <QTextStream>

namespace vorteka {

namespace {

// This list decides both whether the arguments are a subcommand and whether runUserAdminCommand
// accepts them. A new command needs an entry here, a branch there and a line in kUsage; an entry
// without a branch would fall through to save and report success.
const QStringList kCommands{QStringLiteral("list"),   QStringLiteral("add"),    QStringLiteral("rename"),
                            QStringLiteral("remove"), QStringLiteral("passwd"), QStringLiteral("protect"),
                            QStringLiteral("help"),   QStringLiteral("--help"), QStringLiteral("-h")};

// Only marked for translation here and translated when printed, so the context has to stay
// "UserAdminCli" in both places.
const char *const kUsage = QT_TRANSLATE_NOOP(
    "UserAdminCli", "Uso: vorteka-cc [comando]\n\n"
                    "Senza comando apre la finestra di gestione degli utenti.\n\n"
                    "  list                     elenca gli utenti\n"
                    "  add NOME [--protected]   aggiunge un utente (password da standard input)\n"
                    "  rename NOME NUOVO        rinomina un utente\n"
                    "  remove NOME              elimina un utente\n"
                    "  passwd NOME              imposta la password (vuota: nessuna password)\n"
                    "  protect NOME on|off      account protetto o normale (se l'utente ha una\n"
                    "                           password occorre indicarla di nuovo)\n\n"
                    "La password si legge da standard input (una riga), mai dagli argomenti.\n");

} // namespace

bool isUserAdminSubcommand(const QStringList &arguments)
{
    // Only the first argument counts: "add" with wrong operands is still a subcommand and gets the
    // usage text, not the window.
    return !arguments.isEmpty() && kCommands.contains(arguments.first());
}

int runUserAdminCommand(const QStringList &arguments, const QString &usersFile, PasswordSource &passwords,
                        QTextStream &out, QTextStream &err)
{
    // value(0) gives an empty string for an empty list, which is not in kCommands, so a call
    // without arguments ends with status 2.
    const QString command = arguments.value(0);
    const QStringList rest = arguments.mid(1);
    const auto usage = [&err]() {
        err << QCoreApplication::translate("UserAdminCli", kUsage);
        return 2;
    };
    // Answered before the load, so help works even when the users file cannot be read.
    if (command == QLatin1String("help") || command == QLatin1String("--help") ||
        command == QLatin1String("-h")) {
        out << QCoreApplication::translate("UserAdminCli", kUsage);
        return 0;
    }
    if (!kCommands.contains(command))
        return usage();

    UserAdmin admin(usersFile);
    // The load comes before the operands are checked: with an unreadable file even a wrongly
    // written command returns 1, not 2.
    if (!admin.load()) {
        err << QCoreApplication::translate("UserAdminCli", "Non è possibile leggere il file %1")
                   .arg(usersFile)
            << '\n';
        return 1;
    }
    if (command == QLatin1String("list")) {
        if (!rest.isEmpty())
            return usage();
        // One line per user with three fields separated by tabs: name, protection, and whether a
        // password is set. The stored password itself is not printed.
        for (const UserAccount &u : admin.users())
            out << u.name << '\t'
                << (u.isProtected ? QCoreApplication::translate("UserAdminCli", "protetto")
                                  : QCoreApplication::translate("UserAdminCli", "normale"))
                << '\t'
                << (u.storedPassword.isEmpty()
                        ? QCoreApplication::translate("UserAdminCli", "nessuna password")
                        : QCoreApplication::translate("UserAdminCli", "password"))
                << '\n';
        return 0;
    }

    QString error;
    if (command == QLatin1String("add")) {
        // A second operand is accepted only when it is exactly "--protected"; "add Anna protected"
        // has two operands and prot false, so it gets the usage text.
        const bool prot = rest.size() == 2 && rest[1] == QLatin1String("--protected");
        if (rest.size() != 1 && !prot)
            return usage();
        const std::optional<QString> pw = passwords.readPassword(
            QCoreApplication::translate("UserAdminCli", "Password per %1: ").arg(rest[0]));
        // No password read is not the same as an empty one: an empty line goes on and creates an
        // account without a password, while end of input stops here with nothing saved.
        if (!pw) {
            err << QCoreApplication::translate("UserAdminCli", "Nessuna password letta.") << '\n';
            return 1;
        }
        error = admin.add(rest[0], prot, *pw);
    } else if (command == QLatin1String("rename")) {
        if (rest.size() != 2)
            return usage();
        error = admin.rename(rest[0], rest[1]);
    } else if (command == QLatin1String("remove")) {
        if (rest.size() != 1)
            return usage();
        error = admin.remove(rest[0]);
    } else if (command == QLatin1String("passwd")) {
        if (rest.size() != 1)
            return usage();
        // The password is asked for only when the user exists. For an unknown name setPassword is
        // still called, with an empty password it does not get to use, to obtain its error text.
        if (admin.indexOf(rest[0]) >= 0) {
            const std::optional<QString> pw = passwords.readPassword(
                QCoreApplication::translate("UserAdminCli", "Nuova password per %1: ").arg(rest[0]));
            if (!pw) {
                err << QCoreApplication::translate("UserAdminCli", "Nessuna password letta.") << '\n';
                return 1;
            }
            error = admin.setPassword(rest[0], *pw);
        } else {
            error = admin.setPassword(rest[0], {});
        }
    } else if (command == QLatin1String("protect")) {
        if (rest.size() != 2 || (rest[1] != QLatin1String("on") && rest[1] != QLatin1String("off")))
            return usage();
        const bool on = rest[1] == QLatin1String("on");
        std::optional<QString> pw;
        const int i = admin.indexOf(rest[0]);
        // The same conditions as in setProtected: the user exists, the protection really changes
        // and a password is stored. In the other cases pw stays empty and setProtected does not
        // need it.
        if (i >= 0 && admin.users()[i].isProtected != on && admin.protectionNeedsPassword(rest[0])) {
            pw = passwords.readPassword(
                QCoreApplication::translate("UserAdminCli", "Password di %1: ").arg(rest[0]));
            if (!pw) {
                err << QCoreApplication::translate("UserAdminCli", "Nessuna password letta.") << '\n';
                return 1;
            }
        }
        error = admin.setProtected(rest[0], on, pw);
    }
    // An error ends the run before save, so a refused change leaves the file as it was.
    if (!error.isEmpty()) {
        err << error << '\n';
        return 1;
    }
    if (!admin.save(&error)) {
        err << error << '\n';
        return 1;
    }
    return 0;
}

} // namespace vorteka
