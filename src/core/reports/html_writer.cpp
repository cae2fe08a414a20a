/*
 * Writes report pages as plain HTML lines through HtmlFile, which owns the QFile and remembers
 * failures. ApriHTML creates the file and leaves BODY open; the table, cell and text routines add
 * to it; ChiudiHTML ends the page and returns the overall result. Calls must nest as the tags do,
 * a table around rows around cells, since nothing checks the order. Numeric colours are written as
 * RRGGBB, so colours in system order have to go through swapRedBlue first.
 */
#include "reports/html_writer.h"

#include "util/date_format.h"
#include "util/prompt.h"

#include <QCoreApplication>

namespace vorteka {

HtmlFile::HtmlFile(const QString &path)
    : m_file(path)
{}

bool HtmlFile::open()
{
    // Truncate drops what an earlier file of that name held. Text mode is left out because
    // writeLine supplies CR LF itself; on Windows that mode would make it CR CR LF.
    return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void HtmlFile::writeLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + QByteArrayLiteral("\r\n");
    // The size is in UTF-8 bytes, not characters. A failure is kept and later lines are still
    // tried, so callers need not test each write.
    if (m_file.write(bytes) != bytes.size())
        m_failed = true;
}

bool HtmlFile::close()
{
    if (m_file.isOpen()) {
        // QFile buffers, so a full disk may show up here first; close() ignores errors from its
        // own flush, hence the separate test.
        if (!m_file.flush())
            m_failed = true;
        m_file.close();
        if (m_file.error() != QFileDevice::NoError)
            m_failed = true;
    }
    return !m_failed;
}

QString hexColour(int colour)
{
    // The unsigned cast keeps a minus sign out: 0xCC gives 0000CC, and -1 gives FFFFFFFF. arg
    // writes lower-case digits, hence toUpper.
    return QStringLiteral("%1").arg(static_cast<quint32>(colour), 6, 16, QLatin1Char('0')).toUpper();
}

QString htmlEscape(const QString &text)
{
    // Escape once: a second pass would escape the ampersand of the entities made by the first.
    return text.toHtmlEscaped();
}

int swapRedBlue(int colour)
{
    const auto c = static_cast<quint32>(colour);
    // Green and the top byte stay while the other two trade places: 0x123456 becomes 0x563412, and
    // a second call brings it back.
    return static_cast<int>((c & 0xFF00FF00u) | ((c & 0xFFu) << 16) | ((c >> 16) & 0xFFu));
}

QString htmlCreationFailed(const QString &path)
{
    return QCoreApplication::translate("HtmlWriter", "\nErrore nella creazione del file :\n\n%1").arg(path);
}

std::unique_ptr<HtmlFile> ApriHTML(const QString &path, const QString &title, Prompter *prompter)
{
    auto file = std::make_unique<HtmlFile>(path);
    if (!file->open()) {
        // Without a prompter the failure shows only in the null result.
        if (prompter) {
            PromptRequest request;
            request.text = htmlCreationFailed(path);
            request.caption = QCoreApplication::translate("HtmlWriter", "Errore HTML");
            request.icon = PromptIcon::Error;
            prompter->ask(request);
        }
        return nullptr;
    }
    file->writeLine(QStringLiteral("<HTML>"));
    file->writeLine(QStringLiteral("<HEAD>"));
    file->writeLine(QStringLiteral("<TITLE>") + title + QStringLiteral("</TITLE>"));
    // The file is UTF-8, so the page must say so: declaring a Latin-1 page over UTF-8 bytes
    // would garble every accented letter.
    file->writeLine(
        QStringLiteral("<META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"));
    file->writeLine(QStringLiteral("</HEAD>"));
    file->writeLine(QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\" text=\"#000000\">"));
    return file;
}

bool ChiudiHTML(HtmlFile *file)
{
    if (!file)
        return false;
    file->writeLine(QStringLiteral("</BODY>"));
    file->writeLine(QStringLiteral("</HTML>"));
    // Closes the file but does not free it; it stays with its owner.
    return file->close();
}

void InizioTabella(HtmlFile *file, int width, int height, int border, int spacing, int padding,
                   int background, int borderColour)
{
    if (!file)
        return;
    // Width and height are percentages: the percent sign after each of their place markers is
    // literal text.
    QString line = QStringLiteral("<TABLE width=\"%1%\" height=\"%2%\" border=\"%3\" cellspacing=\"%4\" "
                                  "cellpadding=\"%5\"")
                       .arg(width)
                       .arg(height)
                       .arg(border)
                       .arg(spacing)
                       .arg(padding);
    // A negative colour leaves the attribute out; 0 is black and is written.
    if (background >= 0)
        line += QStringLiteral(" BGCOLOR=\"#") + hexColour(background) + QLatin1Char('"');
    if (borderColour >= 0)
        line += QStringLiteral(" BORDERCOLOR=\"#") + hexColour(borderColour) + QLatin1Char('"');
    line += QLatin1Char('>');
    file->writeLine(line);
}

void FineTabella(HtmlFile *file)
{
    if (file)
        file->writeLine(QStringLiteral("</TABLE>"));
}

void InizioRiga(HtmlFile *file)
{
    if (file)
        file->writeLine(QStringLiteral("<TR>"));
}

void FineRiga(HtmlFile *file)
{
    if (file)
        file->writeLine(QStringLiteral("</TR>"));
}

void LineaHTML(HtmlFile *file)
{
    if (file)
        file->writeLine(QStringLiteral("<HR>"));
}

void CellaHTML(HtmlFile *file, const QString &text, const QString &face, int size, int textColour,
               int background, bool bold, bool italic, const QString &alignment)
{
    if (!file)
        return;
    // An empty cell gets a non-breaking space as its content. Unlike in InizioTabella, the
    // background is written whatever its value.
    const QString shown = text.isEmpty() ? QStringLiteral("&nbsp") : text;
    file->writeLine(QStringLiteral("   <TD BGCOLOR=\"#") + hexColour(background) + QStringLiteral("\">"));

    QString open;
    if (!face.isEmpty())
        open += QStringLiteral("   <font face=\"") + face + QStringLiteral("\">");
    if (size != 0)
        open += QStringLiteral("<font size=\"%1\">").arg(size);
    if (bold)
        open += QStringLiteral("<b>");
    if (italic)
        open += QStringLiteral("<i>");
    file->writeLine(open);

    QString body = QStringLiteral("      <div align=") + alignment + QStringLiteral("><font color=\"#") +
                   hexColour(textColour) + QStringLiteral("\">") + shown + QStringLiteral("</font></div>");
    // Tags close in the reverse of the order used for open above, so each test here must match its
    // counterpart there.
    if (italic)
        body += QStringLiteral("</i>");
    if (bold)
        body += QStringLiteral("</b>");
    if (size != 0)
        body += QStringLiteral("</font>");
    if (!face.isEmpty())
        body += QStringLiteral("</font>");
    file->writeLine(body);
    file->writeLine(QStringLiteral("   </TD>"));
}

void TestoHTML(HtmlFile *file, const QString &text, bool lineBreak, const QString &face, int size, int colour,
               bool bold, bool italic, const QString &alignment)
{
    if (!file)
        return;
    QString line;
    if (!face.isEmpty())
        line += QStringLiteral("<font face=\"") + face + QStringLiteral("\">");
    line += QStringLiteral("<font color=\"#") + hexColour(colour) + QStringLiteral("\">");
    if (size != 0)
        line += QStringLiteral("<font size=\"%1\">").arg(size);
    if (bold)
        line += QStringLiteral("<b>");
    if (italic)
        line += QStringLiteral("<i>");
    if (!alignment.isEmpty())
        line +=
            QStringLiteral("<div align=") + alignment + QLatin1Char('>') + text + QStringLiteral("</div>");
    else
        line += text;
    if (italic)
        line += QStringLiteral("</i>");
    if (bold)
        line += QStringLiteral("</b>");
    // The closing font tags are alike, so their number is what matters: with a face and no size,
    // two are opened and two closed.
    line += QStringLiteral("</font>");
    if (size != 0)
        line += QStringLiteral("</font>");
    if (!face.isEmpty())
        line += QStringLiteral("</font>");
    if (lineBreak)
        line += QStringLiteral("<BR>");
    file->writeLine(line);
}

void IntestazioneHTML(HtmlFile *file, const QString &left, const QString &face, int leftColour,
                      const QString &middle, int middleColour, bool showDate, bool showTime,
                      const Moment &now, const LocaleFormats &formats)
{
    if (!file)
        return;
    constexpr int white = 0xFFFFFF;
    // One row of three cells: left, middle, then date and time. With both flags off the last text
    // is empty and CellaHTML fills in its blank.
    InizioTabella(file, 100, 10, 0, 0, 2, white, 0);
    InizioRiga(file);
    CellaHTML(file, left, face, 6, leftColour, white, true, false, QStringLiteral("left"));
    CellaHTML(file, middle, face, 3, middleColour, white, true, false, QStringLiteral("center"));
    QStringList when;
    if (showDate)
        when << formatDateTime(formats.shortDateFormat, now, formats);
    if (showTime)
        when << formatDateTime(formats.shortTimeFormat, now, formats);
    CellaHTML(file, when.join(QStringLiteral(" - ")), face, 2, 0, white, false, false,
              QStringLiteral("right"));
    FineRiga(file);
    FineTabella(file);
}

void PiedeHTML(HtmlFile *file, const QString &text, const QString &face, bool copyright, bool rule,
               bool showDate, bool showTime, const Moment &now, const LocaleFormats &formats)
{
    if (!file)
        return;
    if (rule)
        LineaHTML(file);
    QString line = text;
    if (showDate)
        line += QStringLiteral(" - ") + formatDateTime(formats.shortDateFormat, now, formats);
    if (showTime)
        line += QStringLiteral(" - ") + formatDateTime(formats.shortTimeFormat, now, formats);
    // The entity is added here, since a caller that escapes its text could not pass it in.
    if (copyright)
        line.prepend(QStringLiteral("&copy"));
    // A signed font size is relative in HTML, here three steps below the base size. BODY stays
    // open for ChiudiHTML.
    TestoHTML(file, line, false, face, -3, 0, false, true, QStringLiteral("right"));
}

} // namespace vorteka
