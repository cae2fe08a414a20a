/*
 * Hands out the identity strings the build compiles in as macros and joins them into titles: the
 * window caption is built on the program title, which is built on name and version.
 */
#include "util/product.h"

#include "vorteka_version.h"

#include <QCoreApplication>

namespace vorteka::product {

QString name()
{
    return QStringLiteral(VORTEKA_PRODUCT_NAME);
}
QString version()
{
    return QStringLiteral(VORTEKA_VERSION);
}
QString legalText()
{
    return QStringLiteral(VORTEKA_LEGAL_TEXT);
}
QString description()
{
    return QStringLiteral(VORTEKA_DESCRIPTION);
}
QString shownDescription()
{
    // The catalogue knows the description the build sets; another one is shown as it is.
    static const char *const known = QT_TRANSLATE_NOOP("Product", "Segreteria personale per il desktop");
    const QString built = description();
    // The whole text is compared, so a build description that differs by one character is no
    // longer translated.
    return built == QString::fromUtf8(known) ? QCoreApplication::translate("Product", known) : built;
}
QString buildFlags()
{
    return QStringLiteral(VORTEKA_BUILD_FLAGS);
}

QString titoloProgramma()
{
    return name() + QStringLiteral(" V") + version();
}

QString windowCaption()
{
    QString caption = titoloProgramma() + QStringLiteral(" - ") + legalText();
    // Flags "x" end the caption in " <x> ", closing blank included.
    if (!buildFlags().isEmpty())
        caption += QStringLiteral(" <") + buildFlags() + QStringLiteral("> ");
    return caption;
}

} // namespace vorteka::product
