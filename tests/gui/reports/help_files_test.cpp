/*
 * Checks how helpIndex() picks a help page for a given program folder. A share/doc/vorteka/help
 * tree is laid out beside bin, then the default QLocale and the presence of the English page are
 * varied between calls.
 */
#include "gui/appearance/HelpFiles.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>

using namespace vorteka::gui;

TEST(HelpFiles, TheInterfaceLanguageChoosesThePageWithItalianAsFallback)
{
    const QString root = vorteka::test::freshDir();
    const QString help = root + QStringLiteral("/share/doc/vorteka/help");
    vorteka::test::writeFile(help + QStringLiteral("/index.html"), "<html lang=\"it\"></html>");
    vorteka::test::writeFile(help + QStringLiteral("/en/index.html"), "<html lang=\"en\"></html>");
    QDir().mkpath(root + QStringLiteral("/bin"));
    const QString program = root + QStringLiteral("/bin");

    EXPECT_EQ(helpIndex(program), help + QStringLiteral("/index.html"));

    // A default-constructed QLocale holds the current default. The guard restores it even when the
    // ASSERT_TRUE below returns early, so later tests in the same process keep their language.
    const QLocale saved;
    const auto restore = qScopeGuard([saved] { QLocale::setDefault(saved); });
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(helpIndex(program), help + QStringLiteral("/en/index.html"));
    // The sources carry it too, so a build tree shows it.
    EXPECT_TRUE(helpIndex(QStringLiteral(VORTEKA_BINARY_DIR) + QStringLiteral("/tests"))
                    .endsWith(QLatin1String("/docs/help/en/index.html")));

    // An installation without the English page opens the Italian one.
    ASSERT_TRUE(QFile::remove(help + QStringLiteral("/en/index.html")));
    EXPECT_EQ(helpIndex(program), help + QStringLiteral("/index.html"));
}
