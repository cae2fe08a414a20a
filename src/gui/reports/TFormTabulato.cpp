/*
 * Lets the user choose what goes into the HTML report of the Memo list, writes the report and
 * opens it. The constructor builds an options page and a colour page and ends with load, which
 * fills them from the settings; options reads the controls back for generate and for done. The two
 * pages keep their state differently: a colour goes into the settings as soon as it changes, while
 * the other options go there when the window closes. updateEnabled follows the file name and the
 * three filter boxes and decides which controls can be used.
 */
#include "gui/reports/TFormTabulato.h"

#include "gui/ColorButton.h"
#include "gui/reports/TFormHTMLHelp.h"
#include "memo/memo_record.h"
#include "settings/settings_model.h"
#include "settings/settings_registry.h"
#include "util/product.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vorteka::gui {

namespace {

// name serves as the box's object name and as its key in m_checks, so load, options and
// updateEnabled must spell it the same way: an unknown name yields a null pointer there. caption
// is the untranslated text; the constructor translates it when the box is made.
struct CheckDef
{
    const char *name;
    const char *caption;
};

// The order counts, because the constructor lays the boxes out by index: 0 to 3 get a row of their
// own, 4 to 11 form the grid of columns, and the last two are placed by name. A new entry in the
// middle needs those loops changed too.
const std::array<CheckDef, 14> kChecks{{
    {"cbDateOnly", QT_TRANSLATE_NOOP("TFormTabulato", "&Escludi MEMO Giornalieri")},
    {"cbEscludiDisattivi", QT_TRANSLATE_NOOP("TFormTabulato", "Escludi MEMO &Disattivi")},
    {"cbPrivati", QT_TRANSLATE_NOOP("TFormTabulato", "Includi solo i Memo &Privati")},
    {"cbColora", QT_TRANSLATE_NOOP("TFormTabulato", "&Genera una Tabella a Colori")},
    {"cbRicorrenza", QT_TRANSLATE_NOOP("TFormTabulato", "Ricorrenza")},
    {"cbData", QT_TRANSLATE_NOOP("TFormTabulato", "Data")},
    {"cbOra", QT_TRANSLATE_NOOP("TFormTabulato", "Orario")},
    {"cbGiorno", QT_TRANSLATE_NOOP("TFormTabulato", "Giorno")},
    {"cbCategoria", QT_TRANSLATE_NOOP("TFormTabulato", "Categoria")},
    {"cbMessaggio", QT_TRANSLATE_NOOP("TFormTabulato", "Messaggio")},
    {"cbSuono", QT_TRANSLATE_NOOP("TFormTabulato", "Suono")},
    {"cbPrg", QT_TRANSLATE_NOOP("TFormTabulato", "File Allegato")},
    {"cbElencoIntero", QT_TRANSLATE_NOOP("TFormTabulato", "&Tutti i Memo in Elenco")},
    {"cbFiltro", QT_TRANSLATE_NOOP("TFormTabulato", "&Tutti i Memo in Elenco (nessu filtro)")},
}};

// Colour panels of the "Tabella Colori" page, in their order.
const std::array<std::pair<int, const char *>, 16> kPanels{{
    {MemoKind::Scaduto, QT_TRANSLATE_NOOP("TFormTabulato", "Memo Scaduti")},
    {MemoKind::Singolo, QT_TRANSLATE_NOOP("TFormTabulato", "Memo Singoli")},
    {MemoKind::Giornaliero, QT_TRANSLATE_NOOP("TFormTabulato", "Memo Giornalieri")},
    {MemoKind::Settimanale, QT_TRANSLATE_NOOP("TFormTabulato", "Memo Settimanali")},
    {MemoKind::Quindicinale, QT_TRANSLATE_NOOP("TFormTabulato", "Memo Quindicinali")},
    {MemoKind::Mensile, QT_TRANSLATE_NOOP("TFormTabulato", "Memo Mensili")},
    {MemoKind::Bimestrale, QT_TRANSLATE_NOOP("TFormTabulato", "Memo Bimestrali")},
    {MemoKind::Trimestrale, QT_TRANSLATE_NOOP("TFormTabulato", "Memo Trimestrali")},
    {MemoKind::Quadrimestrale, QT_TRANSLATE_NOOP("TFormTabulato", "Memo Quadrimestrali")},
    {MemoKind::Semestrale, QT_TRANSLATE_NOOP("TFormTabulato", "Memo Semestrali")},
    {MemoKind::Annuale, QT_TRANSLATE_NOOP("TFormTabulato", "Memo Annuali")},
    {MemoKind::Biennale, QT_TRANSLATE_NOOP("TFormTabulato", "Memo Biennali")},
    {MemoKind::Triennale, QT_TRANSLATE_NOOP("TFormTabulato", "Memo Triennali")},
    {MemoKind::Quadriennale, QT_TRANSLATE_NOOP("TFormTabulato", "Memo Quadriennali")},
    {MemoKind::PostIT, QT_TRANSLATE_NOOP("TFormTabulato", "Memo PostIT")},
    {MemoKind::Personalizzato, QT_TRANSLATE_NOOP("TFormTabulato", "Memo Personali")},
}};

const QString kColorTable = QLatin1String(section::ColorTable);

} // namespace

TFormTabulato::TFormTabulato(Inputs inputs, QWidget *parent)
    : QDialog(parent)
    , m_in(std::move(inputs))
{
    setObjectName(QStringLiteral("FormTabulato"));
    setWindowTitle(product::titoloProgramma() + tr(" - Generazione Tabulato"));
    auto *tabs = new QTabWidget(this);

    // Options page.
    auto *page = new QWidget(tabs);
    auto *form = new QFormLayout(page);
    auto *fileRow = new QHBoxLayout;
    m_file = new QLineEdit(page);
    m_file->setObjectName(QStringLiteral("edFileName"));
    m_select = new QPushButton(QStringLiteral("..."), page);
    m_select->setObjectName(QStringLiteral("sbSeleziona"));
    m_select->setToolTip(tr("Selezionare posizione e nome del File"));
    fileRow->addWidget(m_file);
    fileRow->addWidget(m_select);
    form->addRow(tr("File :"), fileRow);
    m_title = new QLineEdit(page);
    m_title->setObjectName(QStringLiteral("edTitolo"));
    // The invitation to write a title is a hint, never a title of the report.
    m_title->setPlaceholderText(ReportOptions{}.title);
    m_title->setClearButtonEnabled(true);
    form->addRow(tr("Titolo :"), m_title);
    auto *sizes = new QHBoxLayout;
    // Each tuple holds the address of a member, so one loop can create all three boxes. The range
    // also bounds what load puts in: a saved border of 15 shows as 10 and is written back as 10
    // when the window closes.
    for (auto [box, name, caption] :
         {std::tuple{&m_border, "seBorder", QT_TRANSLATE_NOOP("TFormTabulato", "Bordo")},
          std::tuple{&m_spaces, "seSpaces", QT_TRANSLATE_NOOP("TFormTabulato", "Spaziatura")},
          std::tuple{&m_padding, "sePadding", QT_TRANSLATE_NOOP("TFormTabulato", "Margine")}}) {
        *box = new QSpinBox(page);
        (*box)->setObjectName(QLatin1String(name));
        (*box)->setRange(0, 10);
        sizes->addWidget(new QLabel(QCoreApplication::translate("TFormTabulato", caption), page));
        sizes->addWidget(*box);
    }
    form->addRow(tr("Tabella :"), sizes);
    m_kind = new QComboBox(page);
    m_kind->setObjectName(QStringLiteral("ComboTipo"));
    m_kind->addItem(tr("Tutti i Memo"), MemoKind::TuttiIMemo);
    // Kinds without a plural name are left out. The kind number is stored as item data, so
    // positions in the combo need not match it, and load and options go through the data.
    for (int kind = 0; kind <= MemoKind::PostIT; ++kind)
        if (!NomiTipoPlurale(kind).isEmpty())
            m_kind->addItem(NomiTipoPlurale(kind), kind);
    m_kind->addItem(tr("Memo di Oggi"), MemoKind::MemoDiOggi);
    form->addRow(tr("Tipo :"), m_kind);
    for (const CheckDef &def : kChecks) {
        auto *box = new QCheckBox(QCoreApplication::translate("TFormTabulato", def.caption), page);
        box->setObjectName(QLatin1String(def.name));
        m_checks.insert(box->objectName(), box);
    }
    auto *columns = new QGridLayout;
    // Four boxes to a row: for i = 9, cbMessaggio, (9 - 4) / 4 gives row 1 and (9 - 4) % 4 gives
    // column 1.
    for (int i = 4; i < 12; ++i)
        columns->addWidget(m_checks.value(QLatin1String(kChecks.at(static_cast<std::size_t>(i)).name)),
                           (i - 4) / 4, (i - 4) % 4);
    form->addRow(tr("Colonne :"), columns);
    for (int i = 0; i < 4; ++i)
        form->addRow(m_checks.value(QLatin1String(kChecks.at(static_cast<std::size_t>(i)).name)));
    form->addRow(m_checks.value(QStringLiteral("cbElencoIntero")));
    auto *period = new QHBoxLayout;
    m_start = new QDateEdit(page);
    m_start->setObjectName(QStringLiteral("dtpDataInizio"));
    m_end = new QDateEdit(page);
    m_end->setObjectName(QStringLiteral("dtpDataFine"));
    for (QDateEdit *d : {m_start, m_end}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        period->addWidget(d);
    }
    form->addRow(tr("Periodo :"), period);
    form->addRow(m_checks.value(QStringLiteral("cbFiltro")));
    m_filter = new QLineEdit(page);
    m_filter->setObjectName(QStringLiteral("edFiltro"));
    form->addRow(tr("Testo :"), m_filter);
    auto *catCheck = new QCheckBox(tr("&Qualsiasi categoria in Elenco (nessu filtro)"), page);
    catCheck->setObjectName(QStringLiteral("cbFiltroCategoria"));
    // Made by hand since it is not in kChecks, but entered in the same map so that it is found by
    // name like the others.
    m_checks.insert(catCheck->objectName(), catCheck);
    form->addRow(catCheck);
    m_category = new QComboBox(page);
    m_category->setObjectName(QStringLiteral("cmbFiltroCategoria"));
    m_category->setEditable(true);
    m_category->addItems(m_in.categories);
    form->addRow(tr("Categoria :"), m_category);
    tabs->addTab(page, tr("Opzioni"));

    // Colour table page.
    auto *colours = new QWidget(tabs);
    auto *grid = new QGridLayout(colours);
    int i = 0;
    for (const auto &[kind, name] : kPanels) {
        const QString label = QCoreApplication::translate("TFormTabulato", name);
        auto *panel = new ColorButton(QStringLiteral("PanColor%1").arg(kind), colours);
        if (m_in.graphicTexts)
            panel->setText(label);
        panel->setToolTip(label);
        m_panels.insert(kind, panel);
        // Two panels to a row, each taking a label column and a button column: for i = 5 the row
        // is 2, the label goes in column 2 and the button in column 3.
        grid->addWidget(new QLabel(label, colours), i / 2, (i % 2) * 2);
        grid->addWidget(panel, i / 2, (i % 2) * 2 + 1);
        const QString key = colourKeyOfKind(kind);
        // The key is captured by value because the lambda outlives this turn of the loop. The new
        // colour goes straight into the settings, where generate reads it, so closing the window
        // does not undo it.
        connect(panel, &ColorButton::colourChanged, this, [this, key](int colour) {
            if (m_in.settings)
                m_in.settings->setValue(kColorTable, key, colour);
        });
        ++i;
    }
    auto *restore = new QPushButton(tr("Ripristina i &Colori"), colours);
    restore->setObjectName(QStringLiteral("btnRipristinaColori"));
    connect(restore, &QPushButton::clicked, this, &TFormTabulato::restoreColours);
    auto *tips = new QPushButton(tr("&Suggerimenti"), colours);
    tips->setObjectName(QStringLiteral("btnSuggerimenti"));
    connect(tips, &QPushButton::clicked, this, [this] {
        if (m_in.showColoursTip) {
            m_in.showColoursTip();
        } else {
            TFormHTMLHelp help(TFormHTMLHelp::coloursTip(), this);
            help.exec();
        }
    });
    // After 16 panels i / 2 + 1 is 9; the panels end at row 7, so row 8 stays empty above the
    // buttons.
    grid->addWidget(restore, i / 2 + 1, 0, 1, 2);
    grid->addWidget(tips, i / 2 + 1, 2, 1, 2);
    tabs->addTab(colours, tr("Tabella Colori"));

    m_generate = new QPushButton(tr("&Genera Tabulato"), this);
    m_generate->setObjectName(QStringLiteral("sbGenera"));
    m_show = new QPushButton(tr("&Visualizza"), this);
    m_show->setObjectName(QStringLiteral("sbShow"));
    auto *close = new QPushButton(tr("&Chiudi"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_generate);
    buttons->addWidget(m_show);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);

    connect(m_generate, &QPushButton::clicked, this, [this] { generate(); });
    connect(m_show, &QPushButton::clicked, this, [this] {
        if (m_in.context.open)
            m_in.context.open(m_file->text());
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_select, &QPushButton::clicked, this, &TFormTabulato::chooseFile);
    connect(m_file, &QLineEdit::textChanged, this, &TFormTabulato::updateEnabled);
    for (const char *name : {"cbElencoIntero", "cbFiltro", "cbFiltroCategoria"})
        connect(m_checks.value(QLatin1String(name)), &QCheckBox::toggled, this,
                &TFormTabulato::updateEnabled);

    // Must come last: setting the values fires the connections made above, and updateEnabled
    // touches controls from the whole options page and the button row.
    load();
}

void TFormTabulato::load()
{
    const QDate today = m_in.context.now.date();
    ReportOptions o = m_in.settings ? readReportOptions(*m_in.settings, today) : ReportOptions{};
    if (!o.start.isValid())
        o.start = today;
    if (!o.end.isValid())
        o.end = today;
    // A remembered file name is kept while the file exists on disk; otherwise the default name is
    // used. That name is joined on without a separator, so programFolder has to end with one.
    if (o.fileName.isEmpty() || !QFile::exists(o.fileName))
        o.fileName = m_in.programFolder + QStringLiteral("tabulato.htm");
    o.fileName = withHtmExtension(o.fileName);
    if (o.category.isEmpty())
        o.category = m_in.currentCategory;

    m_file->setText(o.fileName);
    // The default title is shown as an empty field, where it appears as the placeholder; options
    // then returns an empty title for it.
    m_title->setText(o.title == ReportOptions{}.title ? QString() : o.title);
    m_border->setValue(o.border);
    m_spaces->setValue(o.spacing);
    m_padding->setValue(o.padding);
    const int index = m_kind->findData(o.kind);
    // findData gives -1 for a kind the combo does not offer; the first item, all Memo, takes over.
    m_kind->setCurrentIndex(index >= 0 ? index : 0);
    const auto set = [this](const char *name, bool on) {
        m_checks.value(QLatin1String(name))->setChecked(on);
    };
    set("cbDateOnly", o.dateOnly);
    set("cbEscludiDisattivi", o.excludeDisabled);
    set("cbPrivati", o.privateOnly);
    set("cbColora", o.colored);
    set("cbRicorrenza", o.ricorrenza);
    set("cbData", o.data);
    set("cbOra", o.ora);
    set("cbGiorno", o.giorno);
    set("cbCategoria", o.categoria);
    set("cbMessaggio", o.messaggio);
    set("cbSuono", o.suono);
    set("cbPrg", o.programma);
    set("cbElencoIntero", o.wholeList);
    set("cbFiltro", o.noTextFilter);
    set("cbFiltroCategoria", o.noCategoryFilter);
    m_start->setDate(o.start);
    m_end->setDate(o.end);
    m_filter->setText(o.textFilter);
    m_category->setCurrentText(o.category);

    const KindColours colours = m_in.settings ? kindColoursFrom(*m_in.settings) : KindColours{};
    if (colours.at(MemoKind::Singolo) == 0)
        restoreColours(); // a black table is a lost one: start again from the defaults
    else
        for (auto it = m_panels.cbegin(); it != m_panels.cend(); ++it)
            it.value()->setColour(colours.at(static_cast<std::size_t>(it.key())));
    // Setters that change nothing emit no signal, so the state of the controls is worked out once
    // more here.
    updateEnabled();
}

// The counterpart of load: an option added to one must be added to the other, or it is lost when
// done writes the settings. Colours are not included, as they reach the settings by themselves.
ReportOptions TFormTabulato::options() const
{
    const auto on = [this](const char *name) { return m_checks.value(QLatin1String(name))->isChecked(); };
    ReportOptions o;
    o.fileName = m_file->text();
    o.title = m_title->text();
    o.border = m_border->value();
    o.spacing = m_spaces->value();
    o.padding = m_padding->value();
    o.kind = m_kind->currentData().toInt();
    o.dateOnly = on("cbDateOnly");
    o.excludeDisabled = on("cbEscludiDisattivi");
    o.privateOnly = on("cbPrivati");
    o.colored = on("cbColora");
    o.ricorrenza = on("cbRicorrenza");
    o.data = on("cbData");
    o.ora = on("cbOra");
    o.giorno = on("cbGiorno");
    o.categoria = on("cbCategoria");
    o.messaggio = on("cbMessaggio");
    o.suono = on("cbSuono");
    o.programma = on("cbPrg");
    o.wholeList = on("cbElencoIntero");
    o.start = m_start->date();
    o.end = m_end->date();
    o.noTextFilter = on("cbFiltro");
    o.textFilter = m_filter->text();
    o.noCategoryFilter = on("cbFiltroCategoria");
    o.category = m_category->currentText();
    return o;
}

QString TFormTabulato::generate()
{
    if (!m_in.list)
        return QString();
    ReportOptions o = options();
    // A copy, so the colours read for this run leave m_in untouched. Reading them now picks up
    // changes made on the colour page while the window is open.
    ReportContext ctx = m_in.context;
    if (m_in.settings)
        ctx.colours = kindColoursFrom(*m_in.settings);
    const QString path = generaTabulato(o, *m_in.list, ctx);
    // Takes the file name back from o, in case the report call altered it. updateEnabled is called
    // by hand because an unchanged text sends no signal, yet the file may now exist and the view
    // button must come on.
    m_file->setText(o.fileName);
    updateEnabled();
    if (path.isEmpty() && !o.fileName.isEmpty() && QFile::exists(o.fileName)) {
        raise();
        activateWindow();
    }
    return path;
}

// Writes each kind's default colour to the settings and to its button, so the two stay in step.
// Without settings there is no default to read and the buttons keep their colour. load also comes
// here when the stored colours look lost.
void TFormTabulato::restoreColours()
{
    for (auto it = m_panels.cbegin(); it != m_panels.cend(); ++it) {
        const QString key = colourKeyOfKind(it.key());
        if (!m_in.settings)
            continue;
        const int colour = m_in.settings->designedValue(kColorTable, key).toInt();
        m_in.settings->setValue(kColorTable, key, colour);
        it.value()->setColour(colour);
    }
}

// The three boxes mean no filter, so ticking one turns off the controls it makes pointless. The
// view button needs a file that exists, not just a name; this is checked on disk at each call,
// even while the name is being typed.
void TFormTabulato::updateEnabled()
{
    const auto on = [this](const char *name) { return m_checks.value(QLatin1String(name))->isChecked(); };
    m_start->setEnabled(!on("cbElencoIntero"));
    m_end->setEnabled(!on("cbElencoIntero"));
    m_filter->setEnabled(!on("cbFiltro"));
    m_category->setEnabled(!on("cbFiltroCategoria"));
    m_generate->setEnabled(!m_file->text().isEmpty());
    m_show->setEnabled(!m_file->text().isEmpty() && QFile::exists(m_file->text()));
}

void TFormTabulato::chooseFile()
{
    // Starts in the folder of the current name, or in programFolder when the field is empty or
    // that folder is gone.
    QString folder = QFileInfo(m_file->text()).absolutePath();
    if (m_file->text().isEmpty() || !QFileInfo(folder).isDir())
        folder = m_in.programFolder;
    QFileDialog dialog(this, tr("Selezionare posizione e nome del File"), folder, tr("File HTML (*.htm)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets one: lista becomes lista.htm.
    dialog.setDefaultSuffix(QStringLiteral("htm"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        m_file->setText(dialog.selectedFiles().constFirst());
}

// accept and reject both end in done, so the options are also stored when the user leaves with the
// close button, which calls reject. They are in the settings before exec returns, and the report
// command then saves them to the file.
void TFormTabulato::done(int result)
{
    if (m_in.settings)
        writeReportOptions(options(), *m_in.settings);
    QDialog::done(result);
}

} // namespace vorteka::gui
