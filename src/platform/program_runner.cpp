/*
 * Takes a command text apart and either starts it as a program or hands it to the opener. run()
 * splits off the arguments, then tries in order a bare name on PATH, an existing file and a URL;
 * start() launches the result detached. A failure in run() or start() leaves its text in m_error,
 * which run() clears at the beginning.
 */
#include "platform/program_runner.h"

#include "platform/system_info.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <unistd.h>

namespace vorteka::platform {

// Walks the text once with the current quote as its state; a quote still open at the end gives
// nullopt. For example, a "b c"d '' gives three words: a, then b cd, then an empty one.
std::optional<QStringList> splitShellWords(const QString &text)
{
    QStringList words;
    QString word;
    // Kept apart from word, since '' begins a word that has no characters.
    bool inWord = false;
    enum class Quote { None, Single, Double } quote = Quote::None;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (quote) {
        case Quote::Single:
            if (c == QLatin1Char('\''))
                quote = Quote::None;
            else
                word += c;
            break;
        case Quote::Double:
            if (c == QLatin1Char('"')) {
                quote = Quote::None;
            } else if (c == QLatin1Char('\\') && i + 1 < text.size() &&
                       QStringView(u"\"\\$`").contains(text.at(i + 1))) {
                // Stepping past the escaped character keeps \" from closing the quote. Before
                // other characters the backslash stays in the word.
                word += text.at(++i);
            } else {
                word += c;
            }
            break;
        case Quote::None:
            if (c.isSpace()) {
                if (inWord)
                    words.append(word);
                word.clear();
                inWord = false;
            } else if (c == QLatin1Char('\'')) {
                quote = Quote::Single;
                inWord = true;
            } else if (c == QLatin1Char('"')) {
                quote = Quote::Double;
                inWord = true;
            } else if (c == QLatin1Char('\\')) {
                inWord = true;
                if (i + 1 < text.size())
                    word += text.at(++i);
            } else {
                word += c;
                inWord = true;
            }
            break;
        }
    }
    if (quote != Quote::None)
        return std::nullopt;
    if (inWord)
        words.append(word);
    return words;
}

ProgramCommand splitProgramCommand(const QString &command, const QString &separator)
{
    ProgramCommand result;
    // indexOf() finds an empty text at 0, so an empty separator is ruled out first. With "|", the
    // text "prog | a b" splits at 5 into "prog" and "a b".
    const qsizetype at = separator.isEmpty() ? -1 : command.indexOf(separator);
    if (at < 0) {
        result.file = command.trimmed();
        return result;
    }
    result.file = command.left(at).trimmed();
    const std::optional<QStringList> words = splitShellWords(command.mid(at + separator.size()).trimmed());
    result.argumentsValid = words.has_value();
    if (words)
        result.arguments = *words;
    return result;
}

namespace {

// A program file: executable for us and a binary or a script. Files on shares mounted from
// Windows often carry the execute bit on everything, and a document there must still be
// opened, not run.
bool isRunnable(const QFileInfo &info)
{
    // Folders usually carry the execute bit as well, so the type is tested too.
    if (!info.isFile() || !info.isExecutable())
        return false;
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    // The literal is split because "\x7fE" would read the E as one more hex digit.
    return head == QByteArray("\x7f"
                              "ELF",
                              4) ||
           head.startsWith("#!");
}

} // namespace

LinuxProgramService::LinuxProgramService(QStringList opener)
    : m_opener(std::move(opener))
{}

bool LinuxProgramService::start(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    // Success means only that the program was started; its exit code is not seen here.
    if (process.startDetached())
        return true;
    m_error = process.errorString();
    if (m_error.isEmpty())
        m_error = systemErrorText(ENOEXEC);
    return false;
}

bool LinuxProgramService::run(const QString &command, const QString &separator)
{
    m_error.clear();
    const ProgramCommand parts = splitProgramCommand(command, separator);
    if (parts.file.isEmpty()) {
        m_error = systemErrorText(ENOENT);
        return false;
    }
    if (!parts.argumentsValid) {
        m_error = systemErrorText(EINVAL);
        return false;
    }

    QString target;
    const QFileInfo info(parts.file);
    if (!parts.file.contains(QLatin1Char('/'))) {
        // A bare name is a program on PATH, as a shell would take it.
        const QString found = QStandardPaths::findExecutable(parts.file);
        // When PATH has no such program, the name goes on and may still be a file in the current
        // folder or a URL without a slash, such as a mailto: one.
        if (!found.isEmpty())
            return start(found, parts.arguments);
    }
    if (info.exists()) {
        if (isRunnable(info))
            return start(info.absoluteFilePath(), parts.arguments);
        target = info.absoluteFilePath(); // absolute, so it can never pass for an option of the opener
    } else {
        const QUrl url(parts.file);
        // A one-letter scheme is not accepted, so text such as "c:notes" ends in ENOENT unless
        // something of that name exists.
        if (url.isValid() && url.scheme().size() > 1 && !url.isLocalFile()) {
            target = url.toString(QUrl::FullyEncoded);
        } else if (url.isLocalFile() && QFileInfo::exists(url.toLocalFile())) {
            // A program named by a file URL goes to the opener and is not run directly.
            target = QFileInfo(url.toLocalFile()).absoluteFilePath();
        } else {
            m_error = systemErrorText(ENOENT);
            return false;
        }
    }
    if (m_opener.isEmpty()) {
        m_error = systemErrorText(ENOENT);
        return false;
    }
    // The target goes last, after the opener's own arguments: {"xdg-open"} and "/docs/a.pdf"
    // become xdg-open /docs/a.pdf.
    QStringList openerArgs = m_opener.mid(1);
    openerArgs.append(target);
    return start(m_opener.first(), openerArgs);
}

} // namespace vorteka::platform
