// Entry of the users administration: subcommands without a display, or the window.
#include "controller/startup_options.h"
#include "gui/DesktopLocale.h"
#include "gui/GuiPrompter.h"
#include "gui/admin/UsersWindow.h"
#include "launcher/user_admin.h"
#include "launcher/user_admin_cli.h"
#include "platform/system_info.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

// One line of standard input; typed without echo when it is a terminal.
class StdinPasswordSource : public vorteka::PasswordSource
{
public:
    std::optional<QString> readPassword(const QString &prompt) override
    {
        // Piped input is one line, with no prompt and no repetition, so scripts give the password
        // once.
        if (isatty(STDIN_FILENO) == 0)
            return readLine();
        // Typed by hand: masked, and asked twice so that a typing error is not stored.
        const std::optional<QString> first = readMasked(prompt);
        if (!first)
            return std::nullopt;
        const std::optional<QString> again =
            readMasked(QCoreApplication::translate("VortekaCc", "Ripetere la password: "));
        if (!again || *again != *first) {
            const QByteArray mismatch =
                (QCoreApplication::translate("VortekaCc", "Le due password non coincidono.") +
                 QLatin1Char('\n'))
                    .toLocal8Bit();
            std::fputs(mismatch.constData(), stderr);
            return std::nullopt;
        }
        return first;
    }

private:
    static std::optional<QString> readLine()
    {
        std::string line;
        // End of input without any character means no password, whereas an empty line is returned
        // as an empty text. A last line without a newline still counts.
        if (!std::getline(std::cin, line) && line.empty())
            return std::nullopt;
        // Input with CR LF line ends would otherwise leave a CR as part of the password.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return QString::fromLocal8Bit(line.data(), static_cast<qsizetype>(line.size()));
    }

    static std::optional<QString> readMasked(const QString &prompt)
    {
        // The prompt goes to standard error, so redirected standard output holds only results.
        std::fputs(prompt.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        termios saved{};
        // If the terminal settings cannot be read, nothing is changed and nothing is restored
        // later.
        const bool quiet = tcgetattr(STDIN_FILENO, &saved) == 0;
        if (quiet) {
            termios noEcho = saved;
            noEcho.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            // TCSAFLUSH also discards input typed before the prompt, which would otherwise be
            // taken as the answer.
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &noEcho);
        }
        const std::optional<QString> line = readLine();
        // Must run whatever readLine gave, or the shell would be left without echo after the
        // program ends.
        if (quiet)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        // The user's Enter was not echoed, so the line is ended here.
        std::fputs("\n", stderr);
        return line;
    }
};

QStringList argumentList(int argc, char *argv[])
{
    QStringList out;
    for (int i = 1; i < argc; ++i)
        out << QString::fromLocal8Bit(argv[i]);
    return out;
}

QString usersFile()
{
    vorteka::platform::LinuxSystemInfo info;
    return vorteka::cartellaBase(info.CartellaDocumenti()) + QString::fromLatin1(vorteka::UsersFileName);
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace vorteka;
    // Taken before an application object exists, because the arguments decide which kind is made:
    // with any argument a QCoreApplication, which needs no display, otherwise the window's
    // QApplication.
    const QStringList arguments = argumentList(argc, argv);
    if (!arguments.isEmpty()) {
        QCoreApplication app(argc, argv);
        if (!isUserAdminSubcommand(arguments)) {
            QTextStream err(stderr);
            err << "vorteka-cc: "
                << QCoreApplication::translate("VortekaCc", "comando sconosciuto: %1").arg(arguments.first())
                << "\n";
            err.flush();
            StdinPasswordSource none;
            // Both streams are the error stream, so standard output stays empty for a script that
            // gave an unknown command; status 2 tells it the same.
            runUserAdminCommand({QStringLiteral("help")}, QString(), none, err, err);
            return 2;
        }
        StdinPasswordSource passwords;
        QTextStream out(stdout);
        QTextStream err(stderr);
        return runUserAdminCommand(arguments, usersFile(), passwords, out, err);
    }

    QApplication app(argc, argv);
    gui::prepareDesktopApplication();
    QCoreApplication::setApplicationName(QStringLiteral("vorteka-cc"));
    gui::GuiPrompter prompter;
    UserAdmin admin(usersFile());
    if (!admin.load()) {
        // Editing an empty list would overwrite the users we could not read.
        prompter.error(QCoreApplication::translate("VortekaCc", "Non è possibile leggere il file\n\n%1")
                           .arg(usersFile()),
                       QStringLiteral("Vorteka Control Center"));
        return 1;
    }
    // Declared after `admin` and `prompter`, so it is destroyed before them and can use both for
    // its whole life.
    gui::UsersWindow window(admin, prompter);
    // Possible only now that the window exists; the load error above is shown without a parent.
    prompter.setParent(&window);
    window.show();
    return QApplication::exec();
}
