/*
 * Tests the tagged-text box, the help dialog built around it and the printing of a day's memos.
 * The box is checked through the list of lines it records while painting, so each test sets the
 * text, paints and then reads positions and styles. The dialog is closed with a synthetic mouse
 * press. Printing goes to a PDF file, and its content is checked first through the document and
 * then, where pdftotext is installed, by reading the file back.
 */
#include "gui/reports/DayPrint.h"
#include "gui/reports/TFormHTMLHelp.h"
#include "gui/reports/THintBox.h"

#include "TestEnv.h"
#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "util/locale_formats.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTextDocument>

using namespace vorteka;
using namespace vorteka::gui;

namespace {

// Built on first use and kept until the program ends, so the returned reference stays valid for
// every caller.
const LocaleFormats &italian()
{
    static const LocaleFormats f = LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    return f;
}

// grab() renders the widget into a pixmap, which runs its paint code without showing a window.
// Call it after changing the text and before reading drawnLines().
void paint(QWidget &w)
{
    (void)w.grab();
}

TEST(HintBox, AlignsSegmentsAndKeepsBoldAcrossParagraphs)
{
    THintBox box;
    box.resize(300, 200);
    box.SetLines({QStringLiteral("<B>"), QStringLiteral("<CENTER>mezzo</CENTER>"),
                  QStringLiteral("<RIGHT>destra"), QStringLiteral("</B>fine"),
                  QStringLiteral("<foo>letterale")});
    paint(box);
    const auto &lines = box.drawnLines();
    ASSERT_EQ(lines.size(), 4);
    // The "B" line takes no line of its own and makes what follows bold.
    EXPECT_EQ(lines.at(0).text, QStringLiteral("mezzo"));
    EXPECT_EQ(lines.at(0).y, 4);
    EXPECT_TRUE(lines.at(0).bold);
    const int h = lines.at(1).y - lines.at(0).y;
    EXPECT_GT(h, 0);
    const int areaWidth = 300 - 4 - 4;
    // The first two drawn lines are bold, so their widths are measured in bold; the regular font
    // would give other widths and shift the expected positions.
    QFont bold = box.font();
    bold.setBold(true);
    const int w = THintBox::TextExtentEx(bold, QStringLiteral("mezzo")).width();
    // With a text 60 pixels wide, the area of 292 gives 4 + (292 - 60) / 2 - 4 = 116.
    EXPECT_EQ(lines.at(0).x, 4 + (areaWidth - w) / 2 - 4);
    const int wr = THintBox::TextExtentEx(bold, QStringLiteral("destra")).width();
    // For the same 60 pixels, right alignment gives 4 + 292 - 1 - 60 - 4 = 231.
    EXPECT_EQ(lines.at(1).x, 4 + areaWidth - 1 - wr - 4);
    // At the start of a line the closing tag stays visible in the drawn text, although it still
    // ends bold for the line after it.
    EXPECT_TRUE(lines.at(2).text.startsWith(QLatin1String("</B>")));
    EXPECT_EQ(lines.at(2).x, 4);
    // An unknown tag is drawn as it stands, and bold was switched off before it.
    EXPECT_EQ(lines.at(3).text, QStringLiteral("<foo>letterale"));
    EXPECT_FALSE(lines.at(3).bold);
}

TEST(HintBox, LongWordIsCutAndLinesBeyondTheBoxAreNotDrawn)
{
    THintBox box;
    box.resize(80, 60);
    box.SetLines({QString(60, QLatin1Char('m'))});
    paint(box);
    const auto &lines = box.drawnLines();
    ASSERT_FALSE(lines.isEmpty());
    // A line has to end above 60 - 4 = 56. With a font height of 16, one at y 36 ends at 52 and
    // fits, while one at y 52 would end at 68 and must be left out.
    const int h = QFontMetrics(box.font()).height();
    for (const auto &line : lines)
        EXPECT_LT(line.y + h, 60 - 4);
    QString joined;
    for (const auto &line : lines)
        joined += line.text;
    // Put together, the pieces are a shorter run of the same letter: no hyphen is added at a cut,
    // and the tail that found no room is missing.
    EXPECT_TRUE(QString(60, QLatin1Char('m')).startsWith(joined));
    EXPECT_LT(joined.size(), 60);
}

TEST(HintBox, ShadowSizeGrowsTheControlAndNegativeIsIgnored)
{
    THintBox box;
    EXPECT_EQ(box.size(), QSize(200, 200));
    box.SetShadowSize(-3);
    EXPECT_EQ(box.shadowSize(), 4);
    // The control grows by the difference from the old shadow, not by the new value: 200 + (10 -
    // 4) = 206 each way.
    box.SetShadowSize(10);
    EXPECT_EQ(box.size(), QSize(206, 206));
    box.SetHTMLFormatting(false);
    box.SetLines({QStringLiteral("<B>x")});
    paint(box);
    ASSERT_EQ(box.drawnLines().size(), 1);
    EXPECT_EQ(box.drawnLines().at(0).text, QStringLiteral("<B>x"));
}

TEST(HtmlHelp, ClickAnywhereCloses)
{
    TFormHTMLHelp help(TFormHTMLHelp::coloursTip());
    help.show();
    ASSERT_TRUE(help.isVisible());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), QPointF(20, 20), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // The press goes to the inner box, not the dialog, because the box is what the user really
    // clicks. sendEvent() delivers it before returning, so the result can be checked at once.
    QApplication::sendEvent(help.hintBox(), &press);
    EXPECT_FALSE(help.isVisible());
    EXPECT_EQ(help.result(), QDialog::Accepted);
}

TEST(DayPrint, PdfHoldsHeaderFooterAndTheDaysMemo)
{
    MemoList list;
    // The third message is the counterexample: it is in the list, but the indexes {0, 1} passed
    // for printing leave it out.
    const QStringList messages{QStringLiteral("Dentista alle dieci"), QStringLiteral("Chiamare <b>Luca</b>"),
                               QStringLiteral("Non stampare")};
    for (const QString &message : messages) {
        MemoRecord m = newMemoRecord(makeMoment(QDate(2026, 3, 5), QTime(10, 0)), italian());
        m.kind = MemoKind::Singolo;
        m.field(MemoField::Messaggio) = message;
        list.append(m);
    }
    DayPrintout out;
    out.plannerTitle = QStringLiteral("Giovedì 5 Marzo 2026");
    out.mainCaption = QStringLiteral("Vorteka 1.0");
    const QString pdf = test::freshDir() + QStringLiteral("/giorno.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(out.print(printer, list, {0, 1}));
    ASSERT_GT(QFileInfo(pdf).size(), 1000);

    // Checked before the search for pdftotext, so the choice of memos and the literal markup are
    // still verified where the rest is skipped.
    const QString plain = out.document(list, {0, 1})->toPlainText();
    EXPECT_TRUE(plain.contains(QLatin1String("Chiamare <b>Luca</b>"))); // markup stays text
    EXPECT_FALSE(plain.contains(QLatin1String("Non stampare")));

    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext not installed: the PDF text was not read back";
    QProcess p;
    // The dash makes pdftotext write to standard output instead of a file beside the PDF.
    p.start(tool, {pdf, QStringLiteral("-")});
    // False if the tool could not start or is still running after 20 seconds, so the output is
    // read only from a finished process.
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Stampa Memo : Giovedì 5 Marzo 2026"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Generato con : Vorteka 1.0")));
    EXPECT_TRUE(text.contains(QLatin1String("Dentista alle dieci")));
    EXPECT_TRUE(text.contains(QLatin1String("Chiamare <b>Luca</b>")));
    EXPECT_FALSE(text.contains(QLatin1String("Non stampare")));
}

} // namespace
