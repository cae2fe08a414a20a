/*
 * Checks how a configured command line becomes a started program, from splitting its text to the
 * arguments the process receives. The parsing tests compare tables of input and expected parts.
 * The running tests have LinuxProgramService start small recorder scripts, which stand in both for
 * the program and for the desktop opener, and then read back what those scripts wrote. The
 * recorder works in its own process, so its file has to be waited for after run returns.
 */
#include "platform/program_runner.h"

#include "TestEnv.h"
#include "platform_test_util.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

using namespace vorteka::platform;
using vorteka::test::freshDir;
using vorteka::test::readFile;
using vorteka::test::waitUntil;
using vorteka::test::writeFile;

namespace {

// A program that writes its arguments, each ended by a NUL, to `out` (renamed into place so
// the test never reads half of it).
QString recorderScript(const QString &folder, const QString &name, const QString &out)
{
    const QString path = folder + QLatin1Char('/') + name;
    // The doubled backslash leaves a \0 for the shell's printf, which turns it into a NUL byte. No
    // argument can contain a NUL, so blanks, newlines and empty arguments all survive the round
    // trip. The output path stands between single quotes and therefore must not contain one
    // itself.
    writeFile(path, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" +
                        QFile::encodeName(out) + ".part'\nmv '" + QFile::encodeName(out) + ".part' '" +
                        QFile::encodeName(out) + "'\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// A program that never writes its file yields a marker text after the default wait of 5 seconds,
// so the comparison fails with a readable message instead of an empty list.
QStringList argumentsWritten(const QString &out)
{
    if (!waitUntil([&] { return QFile::exists(out); }))
        return {QStringLiteral("<program did not run>")};
    QStringList args;
    const QList<QByteArray> parts = readFile(out).split('\0');
    // Every argument ends in a NUL, so the last part of the split is always an empty rest and is
    // left out: "a\0b\0" splits into three parts and gives two arguments. A program started
    // without arguments leaves an empty file, hence one part and an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i)
        args.append(QString::fromUtf8(parts.at(i)));
    return args;
}

} // namespace

TEST(ProgramCommand, FileAndArgumentsAreSplitAtTheFirstSeparator)
{
    // Blanks around both halves are dropped while those inside the file name stay. Only the first
    // separator counts, so /p|a|b has the single argument a|b. An empty separator means no split
    // at all, and nothing after the separator means no arguments.
    const struct
    {
        QString command;
        QString separator;
        QString file;
        QStringList arguments;
    } cases[] = {
        {QStringLiteral("  /usr/bin/prog  "), QStringLiteral("|"), QStringLiteral("/usr/bin/prog"), {}},
        {QStringLiteral("/usr/bin/prog | arg "),
         QStringLiteral("|"),
         QStringLiteral("/usr/bin/prog"),
         {QStringLiteral("arg")}},
        {QStringLiteral("/p|a|b"), QStringLiteral("|"), QStringLiteral("/p"), {QStringLiteral("a|b")}},
        {QStringLiteral("/p|a b"), QString(), QStringLiteral("/p|a b"), {}},
        {QStringLiteral("/my dir/p|x"),
         QStringLiteral("|"),
         QStringLiteral("/my dir/p"),
         {QStringLiteral("x")}},
        {QStringLiteral("/p|"), QStringLiteral("|"), QStringLiteral("/p"), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        const ProgramCommand parts = splitProgramCommand(c.command, c.separator);
        EXPECT_EQ(parts.file, c.file);
        EXPECT_EQ(parts.arguments, c.arguments);
        EXPECT_TRUE(parts.argumentsValid);
    }
}

TEST(ProgramCommand, ArgumentsAreSplitLikeShellWordsWithoutExpansion)
{
    // Inside double quotes a backslash escapes a quote or another backslash but stays in front of
    // an n. Quoted and bare pieces that touch form one word, an empty pair of quotes is still a
    // word, and an unclosed quote gives no list at all, which differs from an empty one.
    const struct
    {
        QString text;
        std::optional<QStringList> words;
    } cases[] = {
        {QStringLiteral("a  b\tc"),
         QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {QStringLiteral("\"two words\" 'single $HOME' x"),
         QStringList{QStringLiteral("two words"), QStringLiteral("single $HOME"), QStringLiteral("x")}},
        {QStringLiteral("\"say \\\"hi\\\" \\\\ \\n\""), QStringList{QStringLiteral("say \"hi\" \\ \\n")}},
        {QStringLiteral("with\\ blank back\\\\slash"),
         QStringList{QStringLiteral("with blank"), QStringLiteral("back\\slash")}},
        {QStringLiteral("'' \"\""), QStringList{QString(), QString()}},
        {QStringLiteral("pre'fix'\"ed\""), QStringList{QStringLiteral("prefixed")}},
        {QStringLiteral("$(rm -rf /) ; `id` *"),
         QStringList{QStringLiteral("$(rm"), QStringLiteral("-rf"), QStringLiteral("/)"), QStringLiteral(";"),
                     QStringLiteral("`id`"), QStringLiteral("*")}},
        {QStringLiteral("\"unclosed"), std::nullopt},
        {QStringLiteral("'unclosed"), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(splitShellWords(c.text), c.words);
    }
}

TEST(LinuxProgramService, ProgramGetsItsArgumentsExactly)
{
    const QString dir = freshDir(QStringLiteral("runner"));
    const QString out = dir + QStringLiteral("/args");
    // The blank in the program's name shows that the part before the separator is taken whole and
    // not split into words.
    const QString script = recorderScript(dir, QStringLiteral("my prog"), out);
    LinuxProgramService runner;

    ASSERT_TRUE(
        runner.run(script + QStringLiteral(" | 'a b' \"$HOME\" ; `id` * \"\" x\\ y"), QStringLiteral("|")))
        << runner.errorText().toStdString();
    EXPECT_EQ(argumentsWritten(out),
              (QStringList{QStringLiteral("a b"), QStringLiteral("$HOME"), QStringLiteral(";"),
                           QStringLiteral("`id`"), QStringLiteral("*"), QString(), QStringLiteral("x y")}));
}

TEST(LinuxProgramService, BareNameIsLookedUpOnPath)
{
    const QString dir = freshDir(QStringLiteral("runner"));
    const QString out = dir + QStringLiteral("/args");
    recorderScript(dir, QStringLiteral("vorteka-test-tool"), out);
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(dir) + ':' + oldPath);
    LinuxProgramService runner;
    const bool ok = runner.run(QStringLiteral("vorteka-test-tool|one"), QStringLiteral("|"));
    // PATH is put back before the assertion, because a failed ASSERT leaves the function at once
    // and later tests would inherit the changed value.
    qputenv("PATH", oldPath);
    ASSERT_TRUE(ok) << runner.errorText().toStdString();
    EXPECT_EQ(argumentsWritten(out), QStringList{QStringLiteral("one")});
}

TEST(LinuxProgramService, DocumentsFoldersAndAddressesGoToTheOpener)
{
    const QString dir = freshDir(QStringLiteral("runner"));
    const QString document = writeFile(dir + QStringLiteral("/report -x.html"), "<p>hi</p>");
    // As on a share mounted from Windows, where every file looks executable.
    const QString flagged = writeFile(dir + QStringLiteral("/lettera.pdf"), "%PDF-1.4");
    QFile::setPermissions(flagged, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Each pair holds the command and the one argument the opener must get after its own --flag.
    // Arguments configured behind a document are dropped, and a blank in a web address arrives as
    // %20.
    const QString cases[][2] = {
        {document + QStringLiteral("|ignored"), document},
        {flagged, flagged},
        {dir, dir},
        {QStringLiteral("https://example.invalid/a?b=c d"),
         QStringLiteral("https://example.invalid/a?b=c%20d")},
        {QStringLiteral("mailto:someone@example.invalid"), QStringLiteral("mailto:someone@example.invalid")},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c[0].toStdString());
        // A fresh output file for each case matters: with a shared name the wait would end at once
        // on the previous case's file and compare old arguments.
        const QString out = dir + QStringLiteral("/opened") + QString::number(++n);
        const QString opener = recorderScript(dir, QStringLiteral("opener") + QString::number(n), out);
        LinuxProgramService runner({opener, QStringLiteral("--flag")});
        ASSERT_TRUE(runner.run(c[0], QStringLiteral("|"))) << runner.errorText().toStdString();
        EXPECT_EQ(argumentsWritten(out), (QStringList{QStringLiteral("--flag"), c[1]}));
    }
}

TEST(LinuxProgramService, FailuresCarryTheSystemText)
{
    const QString dir = freshDir(QStringLiteral("runner"));
    // This program could run, so the unclosed quote is the sole cause of failure in its case. The
    // file "never" would appear if it were started after all.
    const QString script = recorderScript(dir, QStringLiteral("prog"), dir + QStringLiteral("/never"));
    // A command that is blank before the separator is reported like a missing file, while
    // arguments that cannot be split give the text of an invalid argument.
    const struct
    {
        QString command;
        const char *text;
    } cases[] = {
        {dir + QStringLiteral("/missing.exe|a"), "No such file or directory"},
        {QStringLiteral("no-such-program-anywhere"), "No such file or directory"},
        {QStringLiteral("   |arg"), "No such file or directory"},
        {script + QStringLiteral("|\"unclosed"), "Invalid argument"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        LinuxProgramService runner({dir + QStringLiteral("/no-opener")});
        EXPECT_FALSE(runner.run(c.command, QStringLiteral("|")));
        EXPECT_EQ(runner.errorText(), QString::fromLatin1(c.text));
    }
    // An opener that cannot start is a failure too, not a silent success.
    LinuxProgramService runner({dir + QStringLiteral("/no-opener")});
    // The folder itself exists, so the error can only come from the missing opener.
    EXPECT_FALSE(runner.run(dir, QStringLiteral("|")));
    EXPECT_FALSE(runner.errorText().isEmpty());
    EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/never")));
}
