/*
 * Turns one day's Memo into a four-column table and paints it on a printer, page by page, between
 * a header band and a footer band. printWithDialog lets the user set up a printer and hands it to
 * print, which asks document for the table, fits it to the space the two bands leave and draws one
 * slice of it per page. Layout and painting both measure in the printer's pixels.
 */
#include "gui/reports/DayPrint.h"

#include "memo/memo_list.h"
#include "memo/memo_record.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTextTableFormat>

namespace vorteka::gui {

std::unique_ptr<QTextDocument> DayPrintout::document(const MemoList &list, const QList<int> &rows) const
{
    auto doc = std::make_unique<QTextDocument>();
    QTextCursor cursor(doc.get());
    QTextTableFormat format;
    format.setBorder(1);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setHeaderRowCount(1);
    QTextTable *table = cursor.insertTable(1, 4, format);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    const QStringList headers{QCoreApplication::translate("DayPrintout", "Orario"),
                              QCoreApplication::translate("DayPrintout", "Ricorrenza"),
                              QCoreApplication::translate("DayPrintout", "Categoria"),
                              QCoreApplication::translate("DayPrintout", "Messaggio da Ricordare")};
    for (int c = 0; c < headers.size(); ++c)
        table->cellAt(0, c).firstCursorPosition().insertText(headers.at(c), bold);
    // Positions outside the list are skipped, so a stale row number cannot index past its end.
    // With no valid row the table keeps just its headings.
    for (int row : rows) {
        if (row < 0 || row >= list.size())
            continue;
        const MemoRecord &memo = *list.at(row);
        table->appendRows(1);
        const int r = table->rows() - 1;
        const QStringList cells{memo.field(MemoField::Ora), NomiTipo(memo.kind),
                                memo.field(MemoField::Categoria),
                                displayMessage(memo.field(MemoField::Messaggio), marker)};
        // Plain text insertion: whatever a message holds is printed as text.
        for (int c = 0; c < cells.size(); ++c)
            table->cellAt(r, c).firstCursorPosition().insertText(cells.at(c));
    }
    return doc;
}

int DayPrintout::bandHeight(QPrinter &printer) const
{
    // Measured with the printer as device, so the text height is in its pixels like the rest of
    // the page; the 30 is in those pixels too.
    return QFontMetrics(headerFont, &printer).height() + 30;
}

bool DayPrintout::print(QPrinter &printer, const MemoList &list, const QList<int> &rows) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRect pageRect(0, 0, page.width(), page.height());
    const int band = bandHeight(printer);
    const QRect body = pageRect.adjusted(0, band, 0, -band);

    std::unique_ptr<QTextDocument> doc = document(list, rows);
    // The layout must know the printer's resolution; with screen metrics the text would come out
    // tiny on a high resolution page.
    doc->documentLayout()->setPaintDevice(&printer);
    doc->setPageSize(body.size()); // fit to the page width
    const int pages = std::max(1, doc->pageCount());

    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            printer.newPage();
        painter.setFont(headerFont);
        painter.drawText(QRect(0, 0, pageRect.width(), band), Qt::AlignHCenter | Qt::AlignVCenter,
                         headerText());
        painter.drawText(QRect(0, pageRect.height() - band, pageRect.width(), band),
                         Qt::AlignRight | Qt::AlignVCenter, footerText());
        painter.save();
        // Moves slice p of the long document to the body area. With a page 3000 high and a band of
        // 80 the body is 2840 high: for p = 1 the shift is 80 - 2840 = -2760, and the clip from
        // 2840 to 5680 lands at 80 to 2920. save and restore keep the shift off the next page's
        // header.
        painter.translate(body.left(), body.top() - p * body.height());
        const QRect clip(0, p * body.height(), body.width(), body.height());
        doc->drawContents(&painter, clip);
        painter.restore();
    }
    return painter.end();
}

bool DayPrintout::printWithDialog(QWidget *parent, const MemoList &list, const QList<int> &rows) const
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return print(printer, list, rows);
}

} // namespace vorteka::gui
