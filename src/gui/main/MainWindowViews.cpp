// The main window's commands that open the agenda, search, category editor, icon legend and the
// PostIT options' buttons.
#include "gui/main/MainWindow.h"
#include "gui/MemoListPage.h"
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

void MainWindow::createViewActions()
{
    auto on = [this](QAction *a, auto fn) { connect(a, &QAction::triggered, this, fn); };
    on(makeAction("ActMostraImpegniOggi", QStringLiteral("&Visualizza gli Impegni di un Periodo"),
                  QStringLiteral("Visualizza gli Impegni di un Periodo")),
       [this] { showAgenda(); });
    on(makeAction("ActFind", QStringLiteral("Trova un &Memo"), QStringLiteral("Trova un Memo nell'elenco"),
                  QKeySequence::Find),
       [this] { findMemo(); });
    on(makeAction("ActCategoriaEdit", QStringLiteral("&Gestisci Elenco Categorie"),
                  QStringLiteral("Gestisci Elenco Categorie")),
       [this] { editCategories(); });
    on(makeAction("ActLegenda", QStringLiteral("Mostra &Legenda"),
                  QStringLiteral("Mostra la Legenda delle Icone")),
       [this] { showLegend(); });
    on(makeAction("ActTestPostIT", QStringLiteral("&Visualizza un Esempio"),
                  QStringLiteral("Visualizza un PostIT di esempio")),
       [this] { m_c.ActTestPostITExecute(); });
}

void MainWindow::addPostItOptionButtons()
{
    // "Aggiorna PostIT" and "&Visualizza un Esempio" on the "PostIT" options page.
    if (auto *page = findChild<QWidget *>(QStringLiteral("tabPostIT")); page && page->layout()) {
        auto *row = new QHBoxLayout;
        auto *apply = new QPushButton(QStringLiteral("Aggiorna PostIT"), page);
        apply->setObjectName(QStringLiteral("btnApplicaPostIT"));
        auto *sample = new QPushButton(QStringLiteral("&Visualizza un Esempio"), page);
        sample->setObjectName(QStringLiteral("btnTestPostIT"));
        row->addWidget(apply);
        row->addWidget(sample);
        row->addStretch();
        if (auto *box = qobject_cast<QBoxLayout *>(page->layout()))
            box->addLayout(row);
        connect(apply, &QPushButton::clicked, this, [this] { refreshPostIts(); });
        connect(sample, &QPushButton::clicked, m_actions.value(QStringLiteral("ActTestPostIT")),
                &QAction::trigger);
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
    if (m_c.settings().valueForControl(QStringLiteral("cbImpegniOggi")).toBool())
        showAgenda();
}

void MainWindow::showAgenda()
{
    if (m_agenda) {
        m_agenda->show();
        m_agenda->raise();
        m_agenda->activateWindow();
        return;
    }
    // The window's own section (size, position, days) as the settings file holds it now.
    IniFile ini;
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
    agenda->setAttribute(Qt::WA_DeleteOnClose);
    m_agenda = agenda;
    connect(agenda, &QObject::destroyed, this, [this] { m_agenda = nullptr; });
    agenda->show();
}

void MainWindow::findMemo()
{
    m_pager->setCurrentIndex(0);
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
    writeTextFile(file, current);
    TFormLista form(file, QStringLiteral("Categorie"), 20, false, m_prompter, this);
    if (runModalWithTrayInert(form) != QDialog::Accepted)
        return;
    const QStringList items = form.items();
    // An emptied list is not written: the file keeps the previous list for the next start.
    if (!items.isEmpty())
        writeTextFile(file, items);
    const QSignalBlocker blocker(m_comboCategoria);
    m_comboCategoria->clear();
    m_comboCategoria->addItems(items);
    m_comboCategoria->setMaxVisibleItems(qMax(10, static_cast<int>(items.size())));
    m_comboCategoria->setCurrentIndex(items.isEmpty() ? -1 : 0);
    applyCategoryFilter();
}

void MainWindow::showLegend()
{
    TFormLegenda form(this);
    runModalWithTrayInert(form);
}

} // namespace vorteka::gui
