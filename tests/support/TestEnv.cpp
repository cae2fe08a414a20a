/*
 * Gives tests a private place on disk and plain byte-level file access. One temporary directory
 * serves the whole process, and freshDir() carves uniquely named folders out of it.
 */
#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdlib>

namespace vorteka::test {

namespace {

QTemporaryDir &sandbox()
{
    // Created on first use and deleted with its contents by the destructor at normal exit; a
    // killed process leaves it behind.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vorteka-test-XXXXXX"));
    return dir;
}

} // namespace

QString sandboxRoot()
{
    return sandbox().path();
}

QString freshDir(const QString &hint)
{
    // The random suffix keeps calls with the same hint apart.
    const QString path = sandboxRoot() + QStringLiteral("/work/") +
                         (hint.isEmpty() ? QStringLiteral("d") : hint) + QLatin1Char('-') +
                         QUuid::createUuid().toString(QUuid::Id128).left(12);
    QDir().mkpath(path);
    return path;
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads like an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QString dataPath(const QString &relative)
{
#ifdef VORTEKA_TEST_DATA
    return QStringLiteral(VORTEKA_TEST_DATA "/") + relative;
#else
    return relative;
#endif
}

} // namespace vorteka::test
