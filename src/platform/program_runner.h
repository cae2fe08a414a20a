#pragma once

#include "controller/services.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vorteka::platform {

// A Memo's program text taken apart: the file and its arguments.
struct ProgramCommand
{
    QString file;
    QStringList arguments;
    bool argumentsValid = true; // false: an unclosed quote in the argument text
};

// The file is the text before the first separator and the argument text what follows it, both
// trimmed; without a separator (or an empty one) the whole trimmed text is the file. The
// argument text is split into words as a shell does (blanks separate; '…' is literal; "…" keeps
// blanks and takes \ before " \ $ `; elsewhere \ makes the next character plain), but nothing
// is ever expanded or handed to a shell.
ProgramCommand splitProgramCommand(const QString &command, const QString &separator);
std::optional<QStringList> splitShellWords(const QString &text);

// The program service. An executable file (a binary or a "#!" script), or a bare name found on
// PATH, is started detached with its arguments as a list. Anything else that exists (document,
// folder) and any URL is handed to the desktop's opener (default "xdg-open"), also started
// detached, as one absolute path or the URL; the arguments do not apply to it. A file that does
// not exist is a failure.
class LinuxProgramService : public vorteka::ProgramService
{
public:
    explicit LinuxProgramService(QStringList opener = {QStringLiteral("xdg-open")});
    bool run(const QString &command, const QString &separator) override;
    QString errorText() const override { return m_error; }

    void setOpener(const QStringList &opener) { m_opener = opener; }

private:
    bool start(const QString &program, const QStringList &arguments);

    QStringList m_opener;
    QString m_error;
};

} // namespace vorteka::platform
