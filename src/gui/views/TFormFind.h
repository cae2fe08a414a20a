#pragma once

#include "views/list_editor.h"

#include <QDialog>
#include <QString>

class QAbstractItemView;
class QButtonGroup;
class QLineEdit;

namespace vorteka {
class Prompter;
}

namespace vorteka::gui {

// "Trova un Memo": finds Memo in the main window's filtered list by date, time, message or file.
class TFormFind : public QDialog
{
    Q_OBJECT
public:
    // The columns of the view searched by "Data", "Ora", "Memo" and "File Allegato".
    struct Columns
    {
        int data = 0;
        int ora = 1;
        int memo = 4;
        int file = 6;
    };
    // `lastText` and `lastField` are remembered between openings (written back on close).
    TFormFind(QAbstractItemView *view, Columns columns, Prompter &prompter, QString &lastText, int &lastField,
              QWidget *parent = nullptr);

    // btnFindFirstClick with the button's Tag (1 first, 2 next, 3 previous, 4 last). True on a match.
    bool find(FindDirection direction);

    void done(int result) override;

private:
    QAbstractItemView *m_view;
    Columns m_columns;
    Prompter &m_prompter;
    QString &m_lastText;
    int &m_lastField;
    QLineEdit *m_edString = nullptr;
    QButtonGroup *m_rgCampo = nullptr;
};

} // namespace vorteka::gui
