// Standard dialogs in Italian and the desktop's font for a face the system lacks.
#include "gui/DesktopLocale.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(DesktopLocale, StandardButtonsSpeakItalianOnceQtTextsAreLoaded)
{
    const QString path = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QDir(path).exists(QStringLiteral("qtbase_it.qm")))
        GTEST_SKIP() << "qtbase_it.qm is not installed in " << path.toStdString();
    ASSERT_TRUE(vorteka::gui::installQtTranslations());
    QMessageBox box(QMessageBox::Question, QStringLiteral("Vorteka"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    auto text = [&box](QMessageBox::StandardButton b) { return box.button(b)->text().remove(u'&'); };
    EXPECT_EQ(text(QMessageBox::Yes), QStringLiteral("Sì"));
    EXPECT_EQ(text(QMessageBox::No), QStringLiteral("No"));
    EXPECT_EQ(text(QMessageBox::Cancel), QStringLiteral("Annulla"));
}

TEST(DesktopLocale, MissingFaceIsDrawnInTheDesktopFontAndAnInstalledOneIsKept)
{
    const QString missing = QStringLiteral("Vorteka Missing Face");
    ASSERT_FALSE(QFontDatabase::families().contains(missing));
    vorteka::gui::useDesktopFontFor(missing);
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    EXPECT_TRUE(QFont::substitutes(missing).contains(QFontInfo(desktop).family(), Qt::CaseInsensitive))
        << QFont::substitutes(missing).join(u',').toStdString() << " / "
        << QFontInfo(desktop).family().toStdString();
    EXPECT_EQ(QFontInfo(QFont(missing)).family(), QFontInfo(desktop).family());

    const QStringList installed = QFontDatabase::families();
    if (installed.isEmpty())
        GTEST_SKIP() << "no fonts installed";
    vorteka::gui::useDesktopFontFor(installed.constLast());
    EXPECT_TRUE(QFont::substitutes(installed.constLast()).isEmpty());
}

} // namespace
