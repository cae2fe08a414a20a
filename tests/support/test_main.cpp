// Shared main of every test program: a private sandbox for HOME and the XDG folders,
// then a Qt application object of the kind the tests need.
#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>

#include <cstdlib>

#ifdef VORTEKA_GUI_TEST
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

namespace {

void pointHomeIntoSandbox()
{
    const QString root = vorteka::test::sandboxRoot();
    const struct
    {
        const char *var;
        const char *sub;
    } dirs[] = {{"HOME", "home"},
                {"XDG_CONFIG_HOME", "home/.config"},
                {"XDG_DATA_HOME", "home/.local/share"},
                {"XDG_CACHE_HOME", "home/.cache"},
                {"XDG_STATE_HOME", "home/.local/state"},
                {"XDG_RUNTIME_DIR", "runtime"},
                {"XDG_CONFIG_DIRS", "etc-xdg"}};
    for (const auto &d : dirs) {
        const QString path = root + QLatin1Char('/') + QLatin1String(d.sub);
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setenv(d.var, QFile::encodeName(path).constData(), 1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    pointHomeIntoSandbox();
    // The interface's own texts are Italian: tests, and the programs they start, speak it
    // whatever the machine's language, unless a test asks for another. (Not LANGUAGE: system
    // tools and error texts would follow it too.)
    setenv("VORTEKA_LANGUAGE", "it", 1);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
#ifdef VORTEKA_GUI_TEST
    // Listing the tests (CTest's discovery) runs without the test's environment or a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
