/*
 * Builds two tabs of the same shape, each with a list, a text field and a row of buttons.
 * Selecting a list entry copies its text to the field, and play, run and add work from the field,
 * so a typed path is used just like a listed one. Delete works by row number on the controller's
 * own list. The widgets hold a copy of the controller's lists, so reload() has to follow each
 * change made there.
 */
#include "gui/FavouritesPage.h"

#include "controller/app_controller.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vorteka::gui {

namespace {

// Graphic buttons: a picture and a hint; the hint becomes their caption for screen readers.
QPushButton *button(const char *name, QStyle::StandardPixmap picture, const QString &hint, QWidget *parent)
{
    // The style comes from the parent, so the parent must not be null.
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(parent->style()->standardIcon(picture));
    b->setToolTip(hint);
    return b;
}

} // namespace

FavouritesPage::FavouritesPage(AppController &controller, QWidget *parent)
    : QWidget(parent)
    , m_c(controller)
{
    setObjectName(QStringLiteral("pageSuoniFiles"));
    auto *layout = new QVBoxLayout(this);
    auto *tabs = new QTabWidget(this);
    // Both tabs are created without a parent; addTab() hands them to the tab widget. They must
    // exist before reload(), which uses the lists and the delete buttons they create.
    tabs->addTab(soundsTab(), tr("Suoni"));
    tabs->addTab(programsTab(), tr("Files"));
    layout->addWidget(tabs);
    reload();
}

QWidget *FavouritesPage::soundsTab()
{
    auto *tab = new QWidget;
    auto *grid = new QGridLayout(tab);
    grid->addWidget(new QLabel(tr("Suoni Preferiti"), tab), 0, 0, 1, 4);
    m_sounds = new QListWidget(tab);
    m_sounds->setObjectName(QStringLiteral("SoundList"));
    grid->addWidget(m_sounds, 1, 0, 1, 4);
    m_audio = new QLineEdit(tab);
    m_audio->setObjectName(QStringLiteral("edAudio1"));
    grid->addWidget(m_audio, 2, 0, 1, 4);
    auto *choose = button("btnScegliSound", QStyle::SP_DialogOpenButton,
                          tr("Seleziona un File Audio WAV da disco"), tab);
    auto *play = button("btnPlaySound", QStyle::SP_MediaPlay, tr("Ascolta il File Audio"), tab);
    auto *add = button("btnAddSound", QStyle::SP_ArrowDown, tr("Aggiunge il File Audio all'elenco"), tab);
    m_deleteSound =
        button("btnDeleteSound", QStyle::SP_TrashIcon, tr("Elimina il File Audio dall'elenco"), tab);
    grid->addWidget(choose, 3, 0);
    grid->addWidget(play, 3, 1);
    grid->addWidget(add, 3, 2);
    grid->addWidget(m_deleteSound, 3, 3);

    connect(m_sounds, &QListWidget::itemSelectionChanged, this, &FavouritesPage::soundSelected);
    connect(choose, &QPushButton::clicked, this, [this] {
        const QString current = m_audio->text();
        // The dialog opens at the file named in the field, or in the Suoni folder beside the
        // program when the field is empty. Cancelling returns an empty name and leaves the field
        // as it was.
        const QString start =
            current.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/Suoni") : current;
        const QString file = QFileDialog::getOpenFileName(this, tr("Selezionare un File Audio"), start,
                                                          tr("File Audio (*.wav)"));
        if (!file.isEmpty())
            m_audio->setText(file);
    });
    connect(play, &QPushButton::clicked, this, [this, play] {
        // The button stays disabled until the call returns, so a click delivered meanwhile does
        // not start a second playback.
        play->setEnabled(false);
        // A relative name is resolved against the current directory, so the controller receives a
        // full path.
        m_c.playFavouriteSound(QFileInfo(m_audio->text()).absoluteFilePath());
        play->setEnabled(true);
    });
    connect(add, &QPushButton::clicked, this, [this] {
        // When the controller reports false the list is not rebuilt, and the selection and the
        // text stay as they are.
        if (m_c.addFavouriteSound(m_audio->text()))
            reload();
    });
    connect(m_deleteSound, &QPushButton::clicked, this, [this] {
        const int row = m_sounds->currentRow();
        // An item can stay current after it has been deselected, so the row alone does not prove
        // that the user still has it selected.
        if (row < 0 || !m_sounds->currentItem()->isSelected())
            return;
        // The row serves directly as the index in the controller's list. This holds because
        // reload() adds the entries in the same order; sorting the widget would delete the wrong
        // entry.
        m_c.favourites().sounds.removeAt(row);
        reload();
        // Nothing is selected after the rebuild, so this empties the field that still named the
        // deleted sound.
        soundSelected();
    });
    return tab;
}

QWidget *FavouritesPage::programsTab()
{
    auto *tab = new QWidget;
    auto *grid = new QGridLayout(tab);
    grid->addWidget(new QLabel(tr("Programmi Preferiti"), tab), 0, 0, 1, 4);
    m_programs = new QListWidget(tab);
    m_programs->setObjectName(QStringLiteral("lbProgrammi"));
    grid->addWidget(m_programs, 1, 0, 1, 4);
    m_program = new QLineEdit(tab);
    m_program->setObjectName(QStringLiteral("edProg"));
    grid->addWidget(m_program, 2, 0, 1, 4);
    auto *choose =
        button("btnScegliExe", QStyle::SP_DialogOpenButton, tr("Seleziona un Programma da disco"), tab);
    auto *run = button("btnExe", QStyle::SP_MediaPlay, tr("Esegue il Programma selezionato"), tab);
    auto *add = button("btnAdd", QStyle::SP_ArrowDown, tr("Aggiunge il Programma all'elenco"), tab);
    m_deleteProgram = button("btnDel", QStyle::SP_TrashIcon, tr("Elimina il Programma dall'elenco"), tab);
    grid->addWidget(choose, 3, 0);
    grid->addWidget(run, 3, 1);
    grid->addWidget(add, 3, 2);
    grid->addWidget(m_deleteProgram, 3, 3);

    connect(m_programs, &QListWidget::itemSelectionChanged, this, &FavouritesPage::programSelected);
    connect(choose, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, tr("Selezionare un Programma"),
                                                          m_program->text(), tr("Tutti i files (*)"));
        if (!file.isEmpty())
            m_program->setText(file);
    });
    connect(run, &QPushButton::clicked, this, [this, run] {
        // An empty field does nothing here, so the controller is not asked to run a program
        // without a name.
        if (m_program->text().isEmpty())
            return;
        run->setEnabled(false);
        m_c.runFavouriteProgram(m_program->text());
        run->setEnabled(true);
    });
    connect(add, &QPushButton::clicked, this, [this] {
        if (m_c.addFavouriteProgram(m_program->text()))
            reload();
    });
    connect(m_deleteProgram, &QPushButton::clicked, this, [this] {
        const int row = m_programs->currentRow();
        // The same rule as for the sounds: a row that is current but not selected is not deleted,
        // and the row must match the index in the controller's list.
        if (row < 0 || !m_programs->currentItem()->isSelected())
            return;
        m_c.favourites().programs.removeAt(row);
        reload();
        programSelected();
    });
    return tab;
}

void FavouritesPage::reload()
{
    m_sounds->clear();
    m_sounds->addItems(m_c.favourites().sounds);
    m_programs->clear();
    m_programs->addItems(m_c.favourites().programs);
    // The rebuilt lists have no selection, so there is nothing to delete until the user selects an
    // entry again.
    m_deleteSound->setEnabled(false);
    m_deleteProgram->setEnabled(false);
}

void FavouritesPage::soundSelected()
{
    QListWidgetItem *item = m_sounds->currentItem();
    // The current item may be null, as in an empty list, or may be deselected; both empty the
    // field and disable the delete button.
    const bool selected = item && item->isSelected();
    m_audio->setText(selected ? item->text() : QString());
    m_deleteSound->setEnabled(selected);
}

void FavouritesPage::programSelected()
{
    QListWidgetItem *item = m_programs->currentItem();
    const bool selected = item && item->isSelected();
    m_program->setText(selected ? item->text() : QString());
    m_deleteProgram->setEnabled(selected);
}

} // namespace vorteka::gui
