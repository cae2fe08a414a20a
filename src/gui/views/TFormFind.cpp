/*
 * Searches one column of an item view for a text and selects the row found. The four search
 * buttons call find() with their direction; it copies the chosen column into a list of strings,
 * lets findRow() choose a row and moves the view's selection there. That selection is also the
 * starting point of the following search, so no position is kept here. The text and field live in
 * the caller's variables, read by the constructor and written back by done().
 */
#include "gui/views/TFormFind.h"

#include "util/prompt.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vorteka::gui {

// The view, prompter, lastText and lastField are held by pointer and reference, so they must
// outlive the dialog.
TFormFind::TFormFind(QAbstractItemView *view, Columns columns, Prompter &prompter, QString &lastText,
                     int &lastField, QWidget *parent)
    : QDialog(parent)
    , m_view(view)
    , m_columns(columns)
    , m_prompter(prompter)
    , m_lastText(lastText)
    , m_lastField(lastField)
{
    setObjectName(QStringLiteral("FormFind"));
    setWindowTitle(tr("Trova un Memo"));
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(tr("Stringa di Ricerca"), this);
    auto *gl = new QVBoxLayout(group);
    m_edString = new QLineEdit(m_lastText, group);
    m_edString->setObjectName(QStringLiteral("edString"));
    m_edString->setToolTip(tr("Inserire il Testo da Cercare"));
    gl->addWidget(m_edString);
    layout->addWidget(group);

    auto *campo = new QGroupBox(tr("Campo di Ricerca"), this);
    campo->setObjectName(QStringLiteral("rgCampo"));
    auto *grid = new QGridLayout(campo);
    m_rgCampo = new QButtonGroup(this);
    // The order fixes the button ids: 0 to 3 index columnsByField in find() and are what lastField
    // stores.
    const char *names[] = {QT_TRANSLATE_NOOP("TFormFind", "Data"), QT_TRANSLATE_NOOP("TFormFind", "Ora"),
                           QT_TRANSLATE_NOOP("TFormFind", "Memo"),
                           QT_TRANSLATE_NOOP("TFormFind", "File Allegato")};
    for (int i = 0; i < 4; ++i) {
        auto *radio = new QRadioButton(QCoreApplication::translate("TFormFind", names[i]), campo);
        m_rgCampo->addButton(radio, i);
        // Fills column by column: ids 0 and 1 go on the left, 2 and 3 on the right.
        grid->addWidget(radio, i % 2, i / 2);
    }
    // An id outside 0 to 3 falls back to the first field, as button() would return null for it.
    const int field = (m_lastField >= 0 && m_lastField < 4) ? m_lastField : 0;
    m_rgCampo->button(field)->setChecked(true);
    layout->addWidget(campo);

    auto *buttons = new QHBoxLayout;
    const std::pair<const char *, FindDirection> finders[] = {
        {QT_TRANSLATE_NOOP("TFormFind", "&Trova il Primo"), FindDirection::First},
        {QT_TRANSLATE_NOOP("TFormFind", "Trova il &Prossimo"), FindDirection::Next},
        {QT_TRANSLATE_NOOP("TFormFind", "T&rova il Precedente"), FindDirection::Previous},
        {QT_TRANSLATE_NOOP("TFormFind", "Trova l'&Ultimo"), FindDirection::Last}};
    for (const auto &[label, direction] : finders) {
        auto *b = new QPushButton(QCoreApplication::translate("TFormFind", label), this);
        b->setProperty("Tag", static_cast<int>(direction));
        b->setAutoDefault(direction == FindDirection::First);
        // Enter in the text field runs the search for the first match.
        b->setDefault(direction == FindDirection::First);
        connect(b, &QPushButton::clicked, this, [this, d = direction] { find(d); });
        buttons->addWidget(b);
    }
    auto *cancel = new QPushButton(tr("&Annulla"), this);
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

bool TFormFind::find(FindDirection direction)
{
    QAbstractItemModel *model = m_view ? m_view->model() : nullptr;
    if (model) {
        const int columnsByField[] = {m_columns.data, m_columns.ora, m_columns.memo, m_columns.file};
        const int column = columnsByField[qBound(0, m_rgCampo->checkedId(), 3)];
        // Positions in this list equal model rows, so the result of findRow() needs no mapping.
        QStringList values;
        const int rows = model->rowCount();
        values.reserve(rows);
        for (int r = 0; r < rows; ++r)
            values.append(model->data(model->index(r, column)).toString());
        const QModelIndex current =
            m_view->selectionModel() ? m_view->selectionModel()->currentIndex() : QModelIndex();
        // The current index can outlive its selection, so a current row that is not selected
        // counts as no start and gives -1.
        const bool selected =
            current.isValid() && m_view->selectionModel()->isRowSelected(current.row(), QModelIndex());
        const int row = findRow(values, m_edString->text(), direction, selected ? current.row() : -1);
        if (row >= 0) {
            const QModelIndex index = model->index(row, 0);
            m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                 QItemSelectionModel::Rows);
            m_view->scrollTo(index);
            return true;
        }
    }
    // Reached without a match and also when there is no view or model to search.
    m_prompter.inform(tr("Non sono state trovate altre ricorrenze."));
    raise();
    return false;
}

// Accept, reject and the close button all end here, so the text and field are kept whichever way
// the dialog closes.
void TFormFind::done(int result)
{
    m_lastText = m_edString->text();
    m_lastField = m_rgCampo->checkedId();
    QDialog::done(result);
}

} // namespace vorteka::gui
