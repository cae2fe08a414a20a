#pragma once

#include "views/list_editor.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vorteka {
class Prompter;
}

namespace vorteka::gui {

// "Modifica Lista": edits a list of short texts kept in a file, one per line (the categories).
class TFormLista : public QDialog
{
    Q_OBJECT
public:
    TFormLista(const QString &file, const QString &title, int maxLength, bool upperCase, Prompter &prompter,
               QWidget *parent = nullptr);

    QStringList items() const { return m_list.items(); }

    void btnAggiungiClick();
    void sbModificaClick();
    void btnEliminaClick();
    void sbSortClick();
    // Replaces the list with the lines of `path` (the file dialog's choice).
    void importFrom(const QString &path);

    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showList();
    void lbListaClick();
    bool confirmDiscard();

    QString m_file;
    QString m_title;
    Prompter &m_prompter;
    EditableList m_list;
    bool m_confirmed = false;
    QListWidget *m_lbLista = nullptr;
    QLineEdit *m_edText = nullptr;
    QPushButton *m_btnElimina = nullptr;
    QPushButton *m_btnModifica = nullptr;
};

} // namespace vorteka::gui
