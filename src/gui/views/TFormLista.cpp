/*
 * Edits a list of short texts held in m_list, with the list widget and text field as its view. The
 * handlers for adding, changing, deleting, sorting and importing work on m_list and then call
 * showList(), which rebuilds the widget from it; in the other direction, a row the user picks is
 * passed to m_list.select(). accept() writes no file itself: the edited texts are read through
 * items(). reject() asks for confirmation before the dialog closes.
 */
#include "gui/views/TFormLista.h"

#include "util/product.h"
#include "util/prompt.h"
#include "util/text_file.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace vorteka::gui {

namespace {

// Upper-cases typed characters (edTextKeyPress in upper-case mode).
class UpperCaseValidator : public QValidator
{
public:
    using QValidator::QValidator;
    // No input is refused; the upper-casing works because the line edit takes back the text
    // changed through the reference.
    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

// A file that does not exist gives an empty list. Empty lines are dropped, so "a", "", "b" become
// two entries.
QStringList readList(const QString &file)
{
    QStringList lines;
    if (QFile::exists(file) && readTextLines(file, &lines))
        lines.removeAll(QString());
    return lines;
}

} // namespace

TFormLista::TFormLista(const QString &file, const QString &title, int maxLength, bool upperCase,
                       Prompter &prompter, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_file(file)
    , m_title(title)
    , m_prompter(prompter)
    , m_list(readList(file), maxLength, upperCase)
{
    setObjectName(QStringLiteral("FormLista"));
    setWindowTitle(tr("Modifica Lista"));
    setSizeGripEnabled(true);
    auto *layout = new QVBoxLayout(this);
    auto *panTitolo = new QLabel(title, this);
    panTitolo->setObjectName(QStringLiteral("panTitolo"));
    panTitolo->setAlignment(Qt::AlignCenter);
    panTitolo->setStyleSheet(
        QStringLiteral("background: palette(dark); color: white; font-weight: bold; padding: 3px"));
    layout->addWidget(panTitolo);
    m_lbLista = new QListWidget(this);
    m_lbLista->setObjectName(QStringLiteral("lbLista"));
    m_lbLista->installEventFilter(this);
    layout->addWidget(m_lbLista, 1);
    m_edText = new QLineEdit(this);
    m_edText->setObjectName(QStringLiteral("edText"));
    m_edText->setMaxLength(m_list.maxLength());
    if (upperCase)
        m_edText->setValidator(new UpperCaseValidator(m_edText));
    layout->addWidget(m_edText);

    auto *grid = new QGridLayout;
    auto button = [this](const QString &text, const char *name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // Keeps the confirm button as the default, so Enter does not trigger another button that
        // merely has the focus.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *aggiungi = button(tr("A&ggiungi"), "btnAggiungi");
    m_btnElimina = button(tr("&Elimina"), "btnElimina");
    m_btnModifica = button(tr("&Modifica"), "sbModifica");
    QPushButton *importa = button(tr("&Importa Lista"), "sbImporta");
    QPushButton *sort = button(tr("&Riordino Alfabetico"), "sbSort");
    QPushButton *ok = button(tr("&Conferma e Salva"), "btnOk");
    ok->setDefault(true);
    QPushButton *cancel = button(tr("&Annulla"), "btnAnnulla");
    grid->addWidget(aggiungi, 0, 0);
    grid->addWidget(m_btnElimina, 0, 1);
    grid->addWidget(m_btnModifica, 0, 2);
    grid->addWidget(importa, 1, 0);
    grid->addWidget(sort, 1, 1, 1, 2);
    grid->addWidget(ok, 2, 0, 1, 2);
    grid->addWidget(cancel, 2, 2);
    layout->addLayout(grid);

    connect(aggiungi, &QPushButton::clicked, this, &TFormLista::btnAggiungiClick);
    connect(m_btnElimina, &QPushButton::clicked, this, &TFormLista::btnEliminaClick);
    connect(m_btnModifica, &QPushButton::clicked, this, &TFormLista::sbModificaClick);
    connect(sort, &QPushButton::clicked, this, &TFormLista::sbSortClick);
    connect(importa, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, tr("Selezionare un file per %1").arg(m_title),
                                                          m_file, tr("File Lista di Quorvel (*.lst)"));
        if (!path.isEmpty())
            importFrom(path);
    });
    connect(ok, &QPushButton::clicked, this, &TFormLista::accept);
    connect(cancel, &QPushButton::clicked, this, &TFormLista::reject);
    // The row goes to m_list first, because lbListaClick() reads the selection from there and not
    // from the widget.
    connect(m_lbLista, &QListWidget::currentRowChanged, this, [this](int row) {
        m_list.select(row);
        lbListaClick();
    });

    showList();
    setMinimumSize(sizeHint());
}

// Rebuilds the widget and its selection from m_list; without this call after a change, the two
// would show different rows.
void TFormLista::showList()
{
    // clear() and the refill would emit currentRowChanged, whose handler would overwrite the
    // selection in m_list before it is read below.
    const QSignalBlocker blocker(m_lbLista);
    m_lbLista->clear();
    m_lbLista->addItems(m_list.items());
    m_lbLista->setCurrentRow(m_list.selected());
    if (m_list.selected() < 0)
        m_lbLista->clearSelection();
    // With the signal blocked, the text field and buttons have to be brought up to date by hand.
    lbListaClick();
}

void TFormLista::lbListaClick()
{
    const int row = m_list.selected();
    const bool selected = row >= 0;
    // Without a selection the field keeps its text, so what the user has typed is not lost.
    if (selected)
        m_edText->setText(m_list.items().at(row));
    m_btnElimina->setEnabled(selected);
    m_btnModifica->setEnabled(selected);
}

void TFormLista::btnAggiungiClick()
{
    const QString text = m_edText->text();
    const auto result = m_list.add(text);
    showList();
    if (result == EditableList::Result::Duplicate) {
        // showList() has just taken over the selection that add() left in m_list, so this brings
        // that row into view before the message appears.
        m_lbLista->scrollToItem(m_lbLista->currentItem());
        m_prompter.inform(tr("Elemento già presente nella Lista!"), product::titoloProgramma());
    }
}

void TFormLista::sbModificaClick()
{
    const auto result = m_list.modify(m_edText->text());
    showList();
    if (result == EditableList::Result::Duplicate)
        m_prompter.inform(tr("Elemento già presente nella Lista!"), product::titoloProgramma());
}

void TFormLista::btnEliminaClick()
{
    m_list.remove();
    showList();
}

void TFormLista::sbSortClick()
{
    m_list.sort();
    showList();
}

void TFormLista::importFrom(const QString &path)
{
    if (m_list.import(path))
        showList();
}

bool TFormLista::confirmDiscard()
{
    const QString text = tr("Si desidera uscire senza salvare le modifiche?\n\nSelezionando OK la lista '%1' "
                            "non verrà salvata.")
                             .arg(m_title);
    return m_prompter.question(text, PromptButtons::OkCancel, PromptIcon::Question,
                               product::titoloProgramma()) == PromptAnswer::Ok;
}

void TFormLista::accept()
{
    // A reject() after this passes without the question.
    m_confirmed = true;
    QDialog::accept();
}

// When the user declines, the dialog stays open with m_list as it was. QDialog then ignores the
// close event too, because the window is still visible.
void TFormLista::reject()
{
    if (m_confirmed || confirmDiscard()) {
        // The window's close button ends here too (QDialog::closeEvent rejects).
        m_confirmed = true;
        QDialog::reject();
    }
}

// The filter sits on the list widget alone, so Delete in the text field still edits text. It acts
// when the key is released and needs a selected row; other events go on as usual.
bool TFormLista::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lbLista && event->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete && m_list.selected() >= 0) {
        btnEliminaClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vorteka::gui
