// The main window's views: the agenda, the search, the categories (list, filter and editor), the
// icon legend and the PostIT options' buttons.
#include "gui/MemoListPage.h"
#include "gui/main/MainWindow.h"
#include "gui/views/TFormFind.h"
#include "gui/views/TFormLegenda.h"
#include "gui/views/TFormLista.h"
#include "gui/views/TFormMemoOggi.h"

#include "controller/app_controller.h"
#include "memo/list_commands.h"
#include "memo/memo_list_model.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "util/ini_file.h"
#include "util/text_file.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QUrl>

namespace vorteka::gui {

// Opens the window's secondary views and keeps the category list, its filter and the settings in
// step. Categories go from their file into the combo box; from there applyCategoryFilter passes
// the choice to the settings and to the list commands. Whoever refills the combo box blocks its
// signals and then calls applyCategoryFilter once, so the filter runs on the finished list. The
// agenda is a single window that stays open beside the main one, while the search, the category
// editor and the legend go through runModalWithTrayInert.
void MainWindow::addPostItOptionButtons()
{
    // "Aggiorna PostIT" and "&Visualizza un Esempio" on the "PostIT" options page.
    if (auto *page = findChild<QWidget *>(QStringLiteral("tabPostIT")); page && page->layout()) {
        auto *row = new QHBoxLayout;
        auto *apply = new QPushButton(tr("Aggiorna PostIT"), page);
        apply->setObjectName(QStringLiteral("btnApplicaPostIT"));
        auto *sample = new QPushButton(tr("&Visualizza un Esempio"), page);
        sample->setObjectName(QStringLiteral("btnTestPostIT"));
        row->addWidget(apply);
        row->addWidget(sample);
        row->addStretch();
        if (auto *box = qobject_cast<QBoxLayout *>(page->layout()))
            box->addLayout(row);
        connect(apply, &QPushButton::clicked, this, [this] { refreshPostIts(); });
        // The button triggers the existing action instead of calling a method, so both share one
        // path. The action must already exist when this runs.
        connect(sample, &QPushButton::clicked, action(QStringLiteral("ActTestPostIT")), &QAction::trigger);
    }
}

void MainWindow::refreshPostIts()
{
    // Closed without disabling, then reopened by the rebuild with the current options.
    m_c.commands().ChiudiFinestreMemo(MemoKind::PostIT, false);
    m_c.commands().AggiornaElencoFiltrato();
}

void MainWindow::startViews()
{
    if (m_c.settings().valueForControl(ctl::cbImpegniOggi).toBool())
        showAgenda();
}

void MainWindow::showAgenda()
{
    // m_agenda is non-null exactly while an agenda exists, so a second request brings that window
    // forward and builds nothing.
    if (m_agenda) {
        m_agenda->show();
        m_agenda->raise();
        m_agenda->activateWindow();
        return;
    }
    // The window's own section (size, position, days) as the settings file holds it now.
    IniFile ini;
    // When the file is missing or cannot be loaded, the settings in memory are used as they stand.
    if (QFileInfo::exists(m_c.paths().settings) && ini.load(m_c.paths().settings))
        leggiFinestraOggi(m_c.settings(), ini);
    // "Giornaliero.txt" goes to the user's folder: the program's own folder is not writable.
    TFormMemoOggi::Setup setup{
        m_c.list(),
        m_c.settings(),
        m_clock,
        [this] { return m_c.formats(); },
        m_c.marcaPostazione(),
        m_c.cartellaUtente() + QStringLiteral("Giornaliero.txt"),
        m_c.paths().settings,
        [](const QString &file) { QDesktopServices::openUrl(QUrl::fromLocalFile(file)); }};
    auto *agenda = new TFormMemoOggi(setup, this);
    // Closing deletes the agenda, and the destroyed handler below then clears m_agenda. Without
    // that reset the next request would call show() on a deleted window.
    agenda->setAttribute(Qt::WA_DeleteOnClose);
    m_agenda = agenda;
    connect(agenda, &QObject::destroyed, this, [this] { m_agenda = nullptr; });
    agenda->show();
}

void MainWindow::findMemo()
{
    m_pager->setCurrentIndex(0);
    // The search dialog gets the column numbers from the model's own constants, so a change in the
    // model's column order reaches it without an edit here.
    TFormFind::Columns columns;
    columns.data = MemoListModel::ColData;
    columns.ora = MemoListModel::ColOrario;
    columns.memo = MemoListModel::ColMessaggio;
    columns.file = MemoListModel::ColFile;
    TFormFind form(m_listPage->view(), columns, m_prompter, m_findText, m_findField, this);
    runModalWithTrayInert(form);
}

void MainWindow::editCategories()
{
    const QString file = m_c.paths().categories;
    QStringList current;
    for (int i = 0; i < m_comboCategoria->count(); ++i)
        current << m_comboCategoria->itemText(i);
    // The combo box's entries are written out before the editor is given the file, so the file
    // matches what the window shows. Cancelling therefore leaves this same list in the file and
    // the combo box untouched.
    writeTextFile(file, current);
    TFormLista form(file, tr("Categorie"), 20, false, m_prompter, this);
    if (runModalWithTrayInert(form) != QDialog::Accepted)
        return;
    const QStringList items = form.items();
    // An emptied list is not written: the file keeps the previous list for the next start.
    if (!items.isEmpty())
        writeTextFile(file, items);
    // clear() and addItems() change the current index and would otherwise signal half-built
    // states. The blocker lasts to the end of the method, which is why the filter is applied by an
    // explicit call.
    const QSignalBlocker blocker(m_comboCategoria);
    m_comboCategoria->clear();
    m_comboCategoria->addItems(items);
    // The drop-down shows at least 10 rows and grows with the list: 4 categories give 10, 25 give
    // 25.
    m_comboCategoria->setMaxVisibleItems(qMax(10, static_cast<int>(items.size())));
    // The selection goes back to the first category, or to none (-1) for an empty list, and
    // applyCategoryFilter then stores that as the remembered category.
    m_comboCategoria->setCurrentIndex(items.isEmpty() ? -1 : 0);
    applyCategoryFilter();
}

void MainWindow::showLegend()
{
    TFormLegenda form(this);
    runModalWithTrayInert(form);
}

void MainWindow::loadCategories()
{
    // The category list, then the category the settings remember (when it is one of them).
    const QStringList categories = vorteka::loadCategories(m_c.paths().categories);
    {
        const QSignalBlocker blocker(m_comboCategoria);
        m_comboCategoria->clear();
        m_comboCategoria->addItems(categories);
        m_comboCategoria->setMaxVisibleItems(qMax(10, static_cast<int>(categories.size())));
    }
    // The remembered category has to be read before applyCategoryFilter runs, because that call
    // overwrites the stored value with the combo box's current text.
    const QString remembered = m_c.settings().valueForControl(ctl::ComboCategoria).toString();
    {
        const QSignalBlocker blocker(m_comboCategoria);
        // MatchFixedString ignores case, so a stored "lavoro" finds "Lavoro". A category that is
        // no longer in the list gives -1 and falls back to the first entry.
        const int index = m_comboCategoria->findText(remembered, Qt::MatchFixedString);
        m_comboCategoria->setCurrentIndex(index >= 0 ? index : 0);
    }
    QAction *categoria = action(QStringLiteral("ActCategoria"));
    // setChecked would signal the change to whatever listens to the action; with signals blocked,
    // the filter is applied just once, by the call below.
    const QSignalBlocker blocker(categoria);
    categoria->setChecked(m_c.settings().valueForControl(ctl::ActCategoria).toBool());
    applyCategoryFilter();
}

// Takes the filter from the widgets, not from the settings, so the action and the combo box must
// be up to date before the call. The same pair of values is stored and then sent to the list.
void MainWindow::applyCategoryFilter()
{
    const bool on = action(QStringLiteral("ActCategoria"))->isChecked();
    const QString category = m_comboCategoria->currentText();
    m_c.settings().setValueForControl(ctl::ActCategoria, on);
    m_c.settings().setValueForControl(ctl::ComboCategoria, category);
    m_c.commands().ActCategoriaExecute(on, category);
    updateAzzeraMemo();
}

} // namespace vorteka::gui
