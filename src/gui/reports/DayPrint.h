#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QList>
#include <QString>

#include <memory>

class QPrinter;
class QTextDocument;
class QWidget;

namespace vorteka {
class MemoList;
}

namespace vorteka::gui {

// The printout of the planner's day: a header "Stampa Memo : " + the day's title, centred, a
// table of the day's Memo, and a footer "Generato con : " + the main window's caption,
// right-aligned, on every page. Header and footer take the planner's print header font.
struct DayPrintout
{
    QString plannerTitle;
    QString mainCaption;
    QFont headerFont = QFont(QStringLiteral("Arial"), 10);
    QChar marker = QChar(0xB0);

    // The body of the page: the day's Memo (list positions) as a table.
    std::unique_ptr<QTextDocument> document(const MemoList &list, const QList<int> &rows) const;
    QString headerText() const
    {
        return QCoreApplication::translate("DayPrintout", "Stampa Memo : %1").arg(plannerTitle);
    }
    QString footerText() const
    {
        return QCoreApplication::translate("DayPrintout", "Generato con : %1").arg(mainCaption);
    }
    // Height of the header and footer bands: the text height of "AgXp" + 30.
    int bandHeight(QPrinter &printer) const;

    // Prints on a printer set up by the caller (also a PDF file); false when painting could not
    // start.
    bool print(QPrinter &printer, const MemoList &list, const QList<int> &rows) const;
    // Opens the print dialog and prints when confirmed; false when cancelled or failed.
    bool printWithDialog(QWidget *parent, const MemoList &list, const QList<int> &rows) const;
};

} // namespace vorteka::gui
