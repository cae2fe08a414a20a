/*
 * Checks that switching autostart on and off leaves the right desktop entry files, by reading
 * those files back and by asking the service whether it is enabled. Two places matter: the user's
 * entry, which the service writes, and the machine-wide one, which the tests plant themselves. The
 * fixture deletes both before each test, so no test depends on another. A subclass that cannot
 * delete the machine-wide entry brings out the second way of switching off, where a hidden user
 * entry masks it.
 */
#include "launcher/usage.h"
#include "platform/autostart.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

using namespace vorteka::platform;
using vorteka::test::readFile;
using vorteka::test::writeFile;

namespace {

// What the entry appends is what the starter looks for.
QString loginSwitch()
{
    // The leading space separates the switch from the quoted path in front of it.
    return QLatin1Char(' ') + QString::fromLatin1(vorteka::kAutostartSwitch);
}

// HOME and the XDG folders point into the test sandbox (test_main), so these are private.
class AutostartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile::remove(XdgAutostartService::userEntryPath(name));
        QFile::remove(XdgAutostartService::machineEntryPath(name));
    }
    // Returns the raw text after "Exec=", still escaped, so the tests compare what is really on
    // disk. The result is empty when there is no such line. Because the file is split at line
    // breaks, an unescaped one in a path would cut the value short.
    QString execLine()
    {
        const QList<QByteArray> lines = readFile(XdgAutostartService::userEntryPath(name)).split('\n');
        for (const QByteArray &line : lines) {
            if (line.startsWith("Exec="))
                return QString::fromUtf8(line.mid(5));
        }
        return QString();
    }
    void installMachineEntry()
    {
        writeFile(XdgAutostartService::machineEntryPath(name),
                  "[Desktop Entry]\nType=Application\nName=V\nExec=/opt/v/start\n");
    }

    const QString name = QStringLiteral("VortEKA");
    XdgAutostartService autostart;
};

// Pretends the machine-wide folder is read-only, as /etc/xdg is for a normal user.
class ReadOnlyMachineAutostart : public XdgAutostartService
{
public:
    // Returning false without touching the file drives the service into hiding the entry.
    bool removeMachineAutostart(const QString &) override { return false; }
};

} // namespace

TEST_F(AutostartTest, EntriesLiveInTheXdgFolders)
{
    EXPECT_EQ(XdgAutostartService::userEntryPath(name),
              qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/VortEKA.desktop"));
    // The variable may list several folders separated by colons; the first is the one used.
    EXPECT_EQ(XdgAutostartService::machineEntryPath(name),
              qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':')).first() +
                  QStringLiteral("/autostart/VortEKA.desktop"));
}

TEST_F(AutostartTest, ExecQuotesThePathSafely)
{
    // Two layers of escaping add up. Quoting puts a backslash before a double quote, dollar,
    // backtick or backslash, and the file format then doubles every backslash: a quote gets two in
    // front, and a single backslash becomes four. A percent sign is doubled because it would start
    // a field code. A line break is escaped by the file format alone.
    const struct
    {
        QString path;
        QString exec;
    } cases[] = {
        {QStringLiteral("/opt/vorteka/vorteka-start"), QStringLiteral("\"/opt/vorteka/vorteka-start\"")},
        {QStringLiteral("/home/u/my apps/start"), QStringLiteral("\"/home/u/my apps/start\"")},
        {QStringLiteral("/x/a\"b$HOME`id`"), QStringLiteral("\"/x/a\\\\\"b\\\\$HOME\\\\`id\\\\`\"")},
        {QStringLiteral("/x/back\\slash"), QStringLiteral("\"/x/back\\\\\\\\slash\"")},
        {QStringLiteral("/x/100%u"), QStringLiteral("\"/x/100%%u\"")},
        {QStringLiteral("/x/semi;colon&amp|pipe"), QStringLiteral("\"/x/semi;colon&amp|pipe\"")},
        {QStringLiteral("/x/new\nline"), QStringLiteral("\"/x/new\\nline\"")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // All cases share one name, so each pass also has to replace the entry of the pass before.
        ASSERT_TRUE(autostart.ImpostaAvvioAutomatico(name, c.path, true));
        EXPECT_EQ(execLine(), c.exec + loginSwitch());
    }
    EXPECT_TRUE(autostart.isAutostartEnabled(name));
}

TEST_F(AutostartTest, ExecAlwaysNamesAnAbsoluteProgram)
{
    ASSERT_TRUE(autostart.ImpostaAvvioAutomatico(name, QString(), true));
    EXPECT_EQ(execLine(), desktopExecArgument(QCoreApplication::applicationFilePath()) + loginSwitch())
        << "empty: this program";

    // A relative path is resolved against the current folder, since a login session may start
    // programs from another one.
    ASSERT_TRUE(autostart.ImpostaAvvioAutomatico(name, QStringLiteral("bin/vorteka-start"), true));
    EXPECT_EQ(execLine(), desktopExecArgument(QDir::currentPath() + QStringLiteral("/bin/vorteka-start")) +
                              loginSwitch());
}

TEST_F(AutostartTest, OffRemovesUserAndWritableMachineEntries)
{
    EXPECT_TRUE(autostart.ImpostaAvvioAutomatico(name, QString(), false)) << "missing entry: no error";

    ASSERT_TRUE(autostart.ImpostaAvvioAutomatico(name, QStringLiteral("/opt/v/start"), true));
    // With both entries present, removing only the user's would leave the machine-wide one to
    // start the program.
    installMachineEntry();
    EXPECT_TRUE(autostart.ImpostaAvvioAutomatico(name, QStringLiteral("/opt/v/start"), false));
    EXPECT_FALSE(QFile::exists(XdgAutostartService::userEntryPath(name)));
    EXPECT_FALSE(QFile::exists(XdgAutostartService::machineEntryPath(name)));
    EXPECT_FALSE(autostart.isAutostartEnabled(name));
}

TEST_F(AutostartTest, OffHidesAMachineEntryItCannotRemove)
{
    installMachineEntry();
    EXPECT_TRUE(autostart.isAutostartEnabled(name)) << "the machine-wide entry starts it";

    ReadOnlyMachineAutostart readOnly;
    EXPECT_TRUE(readOnly.ImpostaAvvioAutomatico(name, QString(), false));
    EXPECT_TRUE(QFile::exists(XdgAutostartService::machineEntryPath(name)));
    // Under the XDG rules a user entry hides a machine-wide one of the same file name, and
    // Hidden=true makes it count as deleted. The line breaks in the search make sure it is a whole
    // line.
    EXPECT_TRUE(readFile(XdgAutostartService::userEntryPath(name)).contains("\nHidden=true\n"));
    EXPECT_FALSE(readOnly.isAutostartEnabled(name));

    // Switching on again replaces the mask.
    EXPECT_TRUE(readOnly.ImpostaAvvioAutomatico(name, QStringLiteral("/opt/v/start"), true));
    EXPECT_TRUE(readOnly.isAutostartEnabled(name));
}

TEST_F(AutostartTest, NamesThatAreNotPlainFileNamesAreRefused)
{
    // The name becomes part of a file path, so an empty name, a parent folder or a slash is
    // refused, both when switching on and when asking.
    for (const QString &bad :
         {QString(), QStringLiteral(".."), QStringLiteral("../../evil"), QStringLiteral("a/b")}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_FALSE(autostart.ImpostaAvvioAutomatico(bad, QStringLiteral("/opt/v/start"), true));
        EXPECT_FALSE(autostart.isAutostartEnabled(bad));
    }
    EXPECT_FALSE(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).exists(QStringLiteral("evil.desktop")));
}
