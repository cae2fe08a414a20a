/*
 * Maps a command's object name to a toolbar picture through one constant table. Both public
 * functions look the name up in it: one returns the theme name alone, the other builds an icon
 * from the theme with a drawn tile as the fallback. An unknown name yields an empty string or a
 * null icon. A new command needs only a new row in the table.
 */
#include "gui/ToolbarIcons.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace vorteka::gui {

namespace {

struct Picture
{
    const char *themeName;
    // Written as 0xRRGGBB with no alpha; QColor::fromRgb ignores the alpha part, so the tile is
    // still opaque.
    QRgb tile;
    const char *sign; // drawn in white on the tile
};

// The table is built on the first call and shared afterwards. Keys are compared with case, so
// "actGeneraTabulato" must keep its small first letter.
const QHash<QString, Picture> &pictures()
{
    static const QHash<QString, Picture> table{
        {QStringLiteral("ActSalvaImpostazioni"), {"document-save", 0x2F6DB5, "\u2193"}},
        {QStringLiteral("ActCaricaLista"), {"view-refresh", 0x2E8B57, "\u21BB"}},
        {QStringLiteral("ActMostraMemo"), {"go-jump", 0xC8641E, "!"}},
        {QStringLiteral("ActShowSelectedMemo"), {"document-open", 0x3C7DC4, "\u25A4"}},
        {QStringLiteral("ActMostraImpegniOggi"), {"x-office-calendar", 0x8A4FB0, "\u2637"}},
        {QStringLiteral("ActDatario"), {"appointment-new", 0x5A6FB5, "31"}},
        {QStringLiteral("ActFind"), {"edit-find", 0x4A7F9C, "?"}},
        {QStringLiteral("ActDeleteOld"), {"edit-clear", 0xB5542F, "\u2716"}},
        {QStringLiteral("ActCloseAllMemos"), {"window-close", 0x9C3B3B, "\u2715"}},
        {QStringLiteral("ActEnableAll"), {"emblem-default", 0x2E8B57, "\u2714"}},
        {QStringLiteral("ActMonitoraggio"), {"media-playback-start", 0x2F8F8F, "\u25B6"}},
        {QStringLiteral("actGeneraTabulato"), {"text-html", 0x6B6B6B, "\u2630"}},
        {QStringLiteral("ActAzzeraMemo"), {"edit-delete", 0xB03030, "\u2212"}},
        {QStringLiteral("ActInformazioni"), {"help-about", 0x3C6EB4, "i"}},
        {QStringLiteral("ActHelp"), {"help-contents", 0x2F7FC0, "?"}},
        {QStringLiteral("ActDeselezionaScaduti"), {"process-stop", 0xA0522D, "\u25A0"}},
        {QStringLiteral("ActClock"), {"appointment-soon", 0x4F6F8F, "\u25F7"}},
        {QStringLiteral("ActUscita"), {"application-exit", 0x8B2F2F, "\u23FB"}},
        {QStringLiteral("ActStampaGiornoHTML"), {"document-export", 0x5F7F3F, "\u2197"}},
        {QStringLiteral("ActStampaGiorno"), {"document-print", 0x555555, "\u2399"}},
        {QStringLiteral("ActReimpostaBarraStrumenti"), {"edit-undo", 0x7A6A3A, "\u21B6"}},
        {QStringLiteral("ActAggiungiOrario"), {"appointment-new", 0x2F6DB5, "+"}},
        {QStringLiteral("ActNuovoPostIT"), {"document-new", 0xC9A800, "+"}},
        {QStringLiteral("ActVisualizzaElenco"), {"view-list-details", 0x4A6FA5, "\u2630"}},
        {QStringLiteral("ActSettimanale"), {"view-calendar-week", 0x6A5AA5, "7"}},
        {QStringLiteral("ActPersonalizzaPlanner"), {"preferences-desktop", 0x5A7A5A, "\u2699"}},
        {QStringLiteral("ActPersonalizzaPlannerDefault"), {"edit-undo", 0x7A6A3A, "\u21B6"}},
    };
    return table;
}

QPixmap drawTile(const Picture &picture, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the one-pixel outline inside the pixmap: at size 16 the edge runs
    // from 0.5 to 15.5 and the stroke covers 0 to 16.
    const QRectF tile(0.5, 0.5, size - 1.0, size - 1.0);
    const QColor colour = QColor::fromRgb(picture.tile);
    p.setPen(colour.darker(140));
    p.setBrush(colour);
    p.drawRoundedRect(tile, size / 5.0, size / 5.0);
    QFont font;
    font.setBold(true);
    const QString sign = QString::fromUtf8(picture.sign);
    // A sign of two characters gets a smaller font so that it fits the tile's width. At size 16,
    // "31" is drawn at 9 pixels and "?" at 12; at size 48 they are 27 and 36.
    font.setPixelSize(qMax(6, sign.size() > 1 ? size * 9 / 16 : size * 3 / 4));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(tile, Qt::AlignCenter, sign);
    return pixmap;
}

} // namespace

QString toolbarIconName(const QString &commandName)
{
    const auto it = pictures().constFind(commandName);
    return it == pictures().cend() ? QString() : QString::fromLatin1(it->themeName);
}

QIcon toolbarIcon(const QString &commandName)
{
    // The iterator points into the static table, so it stays valid while the tiles are drawn.
    const auto it = pictures().constFind(commandName);
    if (it == pictures().cend())
        return QIcon();
    QIcon drawn;
    // Each size is drawn on its own instead of scaling one picture, which keeps the outline and
    // the sign sharp.
    for (const int size : {16, 22, 24, 32, 48})
        drawn.addPixmap(drawTile(*it, size));
    // The tiles must be complete before this call, since the fallback is handed over here. They
    // are drawn on each call, even when the theme supplies the icon.
    return QIcon::fromTheme(QString::fromLatin1(it->themeName), drawn);
}

} // namespace vorteka::gui
