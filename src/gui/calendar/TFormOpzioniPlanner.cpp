/*
 * Edits a planner's display settings on a preview before they reach the real one. loadFromMain
 * fills the preview and the controls; after that each handler copies the preview's display,
 * changes the fields it is in charge of and hands the copy back with setDisplay. The preview's
 * display is thus the working state, which btnOkClick passes to the main planner, the settings
 * model and the settings file. Slots count in units, so converting them to hours needs the unit
 * they were counted in.
 */
#include "gui/calendar/TFormOpzioniPlanner.h"

#include "gui/calendar/PlannerSettings.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "util/prompt.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace vorteka::gui {

// The hours given to the time edits here hold only until loadFromMain replaces them. The main
// planner, the settings and the prompter are kept by pointer or reference and have to outlive the
// dialog.
TFormOpzioniPlanner::TFormOpzioniPlanner(PlannerWidget *mainPlanner, SettingsModel &settings,
                                         Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , m_main(mainPlanner)
    , m_settings(settings)
    , m_prompter(prompter)
    , m_preview(new PlannerWidget(this))
    , m_labScala(new QLabel(this))
    , m_scala(new QScrollBar(Qt::Horizontal, this))
    , m_unita(new QComboBox(this))
    , m_esempio(new QCheckBox(tr("&Visualizza Memo Esempio"), this))
    , m_intestazione(new QCheckBox(tr("Visualizza Intestazione &Memo"), this))
    , m_soloLavoro(new QCheckBox(tr("&Visualizza solo Orario Lavoro"), this))
    , m_posiziona(new QCheckBox(tr("Posizionamento automatico su ora attuale"), this))
    , m_start(new QTimeEdit(QTime(8, 0), this))
    , m_end(new QTimeEdit(QTime(19, 0), this))
    , m_riposo(new QPushButton(this))
    , m_lavoro(new QPushButton(this))
    , m_oraAttuale(new QPushButton(this))
    , m_linee(new QPushButton(this))
{
    setObjectName(QStringLiteral("TFormOpzioniPlanner"));
    setWindowTitle(tr("Impostazioni Planner"));
    m_preview->setObjectName(QStringLiteral("Planner1"));
    // The preview asks the main planner for the time, so both mean the same moment by "now".
    m_preview->setNowProvider([this] { return m_main->now(); });
    m_labScala->setObjectName(QStringLiteral("labScala"));
    m_scala->setObjectName(QStringLiteral("sbScala"));
    m_scala->setRange(20, 200);
    m_scala->setToolTip(tr("Scala Visualizzazione"));
    m_unita->setObjectName(QStringLiteral("LUComboUnita"));
    m_unita->setToolTip(tr("Imposta le Unità visualizzate in Minuti"));
    // Each entry divides 60, so an hour is a whole number of slots and slotsPerHour loses nothing:
    // 20 minutes give 3 slots, 60 give 1.
    for (const char *u : {"1", "5", "10", "15", "20", "30", "60"})
        m_unita->addItem(QLatin1String(u));
    m_esempio->setObjectName(QStringLiteral("cbMostraMemoEsempio"));
    m_esempio->setChecked(true);
    m_intestazione->setObjectName(QStringLiteral("cbIntestazioneMemo"));
    m_intestazione->setChecked(true);
    m_soloLavoro->setObjectName(QStringLiteral("cbVisualizzaSoloLavoro"));
    m_soloLavoro->setToolTip(tr("Blocca la visualizzazione al solo orario lavorativo"));
    m_posiziona->setObjectName(QStringLiteral("cbPosizionaOrario"));
    m_start->setObjectName(QStringLiteral("AdvSpinEditStart"));
    m_end->setObjectName(QStringLiteral("AdvSpinEditEnd"));
    for (QTimeEdit *t : {m_start, m_end})
        t->setDisplayFormat(QStringLiteral("HH:mm"));
    // QT_TRANSLATE_NOOP only marks the texts for the translation tools; the lookup happens in the
    // loop below, under the same context name. The order of this table is also the order of the
    // buttons in the colour box.
    const struct
    {
        QPushButton *button;
        const char *name;
        const char *text;
    } selectors[] = {{m_riposo, "AdvColorSelectorRiposo",
                      QT_TRANSLATE_NOOP("TFormOpzioniPlanner", "Colore Fascia Riposo")},
                     {m_lavoro, "AdvColorSelectorLavoro",
                      QT_TRANSLATE_NOOP("TFormOpzioniPlanner", "Colore Fascia Lavorativa")},
                     {m_oraAttuale, "AdvColorSelectorOraAttuale",
                      QT_TRANSLATE_NOOP("TFormOpzioniPlanner", "Colore Ora attuale")},
                     {m_linee, "AdvColorSelectorLinee",
                      QT_TRANSLATE_NOOP("TFormOpzioniPlanner", "Colore Linee Divisorie")}};
    for (const auto &s : selectors) {
        s.button->setObjectName(QLatin1String(s.name));
        s.button->setText(QCoreApplication::translate("TFormOpzioniPlanner", s.text));
        s.button->setAutoDefault(false);
    }

    auto *options = new QVBoxLayout;
    options->addWidget(m_labScala);
    options->addWidget(m_scala);
    auto *unitRow = new QHBoxLayout;
    unitRow->addWidget(new QLabel(tr("Unità (minuti) "), this));
    unitRow->addWidget(m_unita);
    options->addLayout(unitRow);
    options->addWidget(m_esempio);
    options->addWidget(m_intestazione);
    auto *hours = new QGroupBox(tr("Fascia oraria lavorativa"), this);
    auto *hoursLayout = new QFormLayout(hours);
    hoursLayout->addRow(tr("Inizio "), m_start);
    hoursLayout->addRow(tr("Fine "), m_end);
    hoursLayout->addRow(m_soloLavoro);
    options->addWidget(hours);
    auto *colours = new QGroupBox(tr("Colori"), this);
    auto *coloursLayout = new QVBoxLayout(colours);
    for (const auto &s : selectors)
        coloursLayout->addWidget(s.button);
    options->addWidget(colours);
    options->addWidget(m_posiziona);
    options->addStretch();

    auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *def = button("btnDefault", tr("Reimposta &Predefinite"));
    QPushButton *reimposta = button("btnReimposta", tr("&Reimposta"));
    QPushButton *guida = button("btnGuida", tr("&Guida"));
    QPushButton *ok = button("btnOk", tr("&Conferma e Salva"));
    QPushButton *annulla = button("btnAnnulla", tr("&Annulla"));
    ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(def);
    buttons->addWidget(reimposta);
    buttons->addWidget(guida);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(annulla);

    auto *top = new QHBoxLayout;
    top->addLayout(options);
    top->addWidget(m_preview, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    resize(760, 520);

    // Runs before the connections below, so the first filling reaches no handler. For the later
    // calls from btnReimpostaClick and btnDefaultClick m_loading does that job.
    loadFromMain();

    // The signals of the scale, the unit and the hours also fire when code sets the control, which
    // is why their handlers test m_loading. The clicked signal of the check boxes comes from the
    // user, not from setChecked, so theirs need no such test.
    connect(m_scala, &QScrollBar::valueChanged, this, &TFormOpzioniPlanner::sbScalaChange);
    connect(m_unita, &QComboBox::currentIndexChanged, this, &TFormOpzioniPlanner::LUComboUnitaChange);
    connect(m_start, &QTimeEdit::timeChanged, this, &TFormOpzioniPlanner::AdvSpinEditChange);
    connect(m_end, &QTimeEdit::timeChanged, this, &TFormOpzioniPlanner::AdvSpinEditChange);
    connect(m_soloLavoro, &QCheckBox::clicked, this, &TFormOpzioniPlanner::cbVisualizzaSoloLavoroClick);
    connect(m_posiziona, &QCheckBox::clicked, this, &TFormOpzioniPlanner::cbPosizionaOrarioClick);
    connect(m_esempio, &QCheckBox::clicked, this, &TFormOpzioniPlanner::cbMostraMemoEsempioClick);
    // Both boxes share one handler, since either change means building the sample items again.
    connect(m_intestazione, &QCheckBox::clicked, this, &TFormOpzioniPlanner::cbMostraMemoEsempioClick);
    connect(m_riposo, &QPushButton::clicked, this,
            [this] { chooseColour(m_riposo, &PlannerDisplay::colorNonActive); });
    connect(m_lavoro, &QPushButton::clicked, this,
            [this] { chooseColour(m_lavoro, &PlannerDisplay::colorActive); });
    connect(m_oraAttuale, &QPushButton::clicked, this,
            [this] { chooseColour(m_oraAttuale, &PlannerDisplay::colorCurrent); });
    connect(m_linee, &QPushButton::clicked, this,
            [this] { chooseColour(m_linee, &PlannerDisplay::hourLineColor); });
    connect(def, &QPushButton::clicked, this, &TFormOpzioniPlanner::btnDefaultClick);
    connect(reimposta, &QPushButton::clicked, this, &TFormOpzioniPlanner::btnReimpostaClick);
    connect(guida, &QPushButton::clicked, this, [this] {
        if (m_help)
            m_help(QStringLiteral("Impostazioni_Planner"));
    });
    connect(ok, &QPushButton::clicked, this, &TFormOpzioniPlanner::btnOkClick);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads the preview's unit, so the answer changes as soon as setDisplay brings a new one. Units of
// 30 minutes give 2 and of 15 give 4; the inner qMax prevents a division by zero, the outer one
// keeps at least one slot for a unit above 60.
int TFormOpzioniPlanner::slotsPerHour() const
{
    return qMax(1, 60 / qMax(1, m_preview->display().unit));
}

void TFormOpzioniPlanner::paintSwatch(QPushButton *button, const QColor &colour)
{
    QPixmap pm(16, 16);
    pm.fill(colour);
    // The outline keeps a pale colour visible on the button. The painter is a temporary that ends
    // with this statement, before the pixmap goes into the icon.
    QPainter(&pm).drawRect(0, 0, 15, 15);
    button->setIcon(QIcon(pm));
}

void TFormOpzioniPlanner::loadFromMain()
{
    // Without the flag the handlers would answer the first controls set below by writing the
    // others, not loaded yet, into the preview.
    m_loading = true;
    const PlannerDisplay d = m_main->display();
    m_preview->setPositions(1);
    m_preview->setPeriod(m_main->periodStart(), m_main->periodStart());
    m_preview->setCaptionTitle(m_main->captionTitle());
    // Has to come before slotsPerHour below, which takes the unit from the preview.
    m_preview->setDisplay(d);
    m_scala->setValue(d.scale);
    m_labScala->setText(tr("Scala Visualizzazione (%1%)").arg(d.scale));
    const int unitRow = m_unita->findText(QString::number(d.unit));
    // A unit that the list lacks selects the entry for 30.
    m_unita->setCurrentIndex(unitRow >= 0 ? unitRow : m_unita->findText(QStringLiteral("30")));
    const int perHour = slotsPerHour();
    // The limits are opened first, because those left by an earlier load would clamp the new
    // times. They are tied to each other again once both times are set.
    m_start->setMaximumTime(QTime(23, 59));
    m_end->setMinimumTime(QTime(0, 0));
    // Slots become whole hours: with 30-minute units activeStart 16 / 2 gives 08:00 and activeEnd
    // 40 / 2 gives 20:00. The bound of 23 is needed because QTime(24, 0), which an activeEnd of 48
    // would ask for, is not a valid time.
    m_start->setTime(QTime(qBound(0, d.activeStart / perHour, 23), 0));
    m_end->setTime(QTime(qBound(0, d.activeEnd / perHour, 23), 0));
    m_start->setMaximumTime(m_end->time());
    m_end->setMinimumTime(m_start->time());
    // PlannerDisplay has no field for this choice: the box is ticked when the shown range and the
    // working range are the same.
    m_soloLavoro->setChecked(d.displayStart == d.activeStart && d.displayEnd == d.activeEnd);
    m_intestazione->setChecked(d.captionText);
    m_posiziona->setChecked(plannerGotoCurrentTime(m_settings));
    paintSwatch(m_riposo, d.colorNonActive);
    paintSwatch(m_lavoro, d.colorActive);
    paintSwatch(m_oraAttuale, d.colorCurrent);
    paintSwatch(m_linee, d.hourLineColor);
    m_loading = false;
    cbMostraMemoEsempioClick();
}

void TFormOpzioniPlanner::sbScalaChange()
{
    if (m_loading)
        return;
    // Starting from the preview's display keeps the other changes tried so far.
    PlannerDisplay d = m_preview->display();
    d.scale = m_scala->value();
    m_preview->setDisplay(d);
    m_labScala->setText(tr("Scala Visualizzazione (%1%)").arg(d.scale));
}

void TFormOpzioniPlanner::LUComboUnitaChange()
{
    if (m_loading)
        return;
    PlannerDisplay d = m_preview->display();
    bool ok = false;
    const int unit = m_unita->currentText().toInt(&ok);
    // Read before setDisplay, while the preview still has the old unit, in which displayStart and
    // displayEnd are counted.
    const int oldPerHour = slotsPerHour();
    d.unit = ok && unit > 0 ? unit : 5;
    // Slots count in units: keep the shown and working hours where they were.
    const int perHour = qMax(1, 60 / d.unit);
    // The division comes first, so the limits fall on whole hours. From 30 to 15 minutes,
    // displayEnd 48 / 2 * 4 gives 96, still midnight, and a working day from 08:00 gets
    // activeStart 8 * 4 = 32 in place of 16.
    d.displayStart = d.displayStart / oldPerHour * perHour;
    d.displayEnd = d.displayEnd / oldPerHour * perHour;
    d.activeStart = m_start->time().hour() * perHour;
    d.activeEnd = m_end->time().hour() * perHour;
    m_preview->setDisplay(d);
    // A sample is one unit long and they start two units apart, so a new unit needs new samples.
    cbMostraMemoEsempioClick();
}

void TFormOpzioniPlanner::AdvSpinEditChange()
{
    if (m_loading)
        return;
    // Each time is the limit of the other, so the start cannot be moved past the end.
    m_start->setMaximumTime(m_end->time());
    m_end->setMinimumTime(m_start->time());
    applyWorkingHours();
}

// Only the hour of each time counts: with 30-minute units 08:00 and 08:30 both give slot 16. While
// m_soloLavoro is ticked, the shown range moves along with the working hours.
void TFormOpzioniPlanner::applyWorkingHours()
{
    PlannerDisplay d = m_preview->display();
    d.activeStart = m_start->time().hour() * slotsPerHour();
    d.activeEnd = m_end->time().hour() * slotsPerHour();
    if (d.activeStart > d.activeEnd)
        d.activeStart = d.activeEnd;
    if (m_soloLavoro->isChecked()) {
        d.displayStart = d.activeStart;
        d.displayEnd = d.activeEnd;
    }
    m_preview->setDisplay(d);
}

void TFormOpzioniPlanner::cbVisualizzaSoloLavoroClick()
{
    m_preview->clearItems();
    PlannerDisplay d = m_preview->display();
    if (m_soloLavoro->isChecked()) {
        d.displayStart = d.activeStart;
        d.displayEnd = d.activeEnd;
    } else {
        d.displayStart = 0;
        d.displayEnd = slotsPerHour() * 24 + 1;
    }
    // Set before the samples are built, because cbMostraMemoEsempioClick reads the display back
    // from the preview and would otherwise work on the old range.
    m_preview->setDisplay(d);
    cbMostraMemoEsempioClick();
}

// Ticking scrolls the preview as a trial and unticking leaves it where it is; the choice itself is
// stored by btnOkClick.
void TFormOpzioniPlanner::cbPosizionaOrarioClick()
{
    if (m_posiziona->isChecked())
        m_preview->scrollToCurrentTime();
}

// The old samples are removed first, so repeated calls do not pile up copies. The caption choice
// reaches the preview even with the samples switched off, since setDisplay comes before the early
// return.
void TFormOpzioniPlanner::cbMostraMemoEsempioClick()
{
    m_preview->clearItems();
    PlannerDisplay d = m_preview->display();
    d.captionText = m_intestazione->isChecked();
    m_preview->setDisplay(d);
    if (!m_esempio->isChecked())
        return;
    const QColor back = colorFromWindows(m_settings.valueForControl(ctl::PanBackColor).toInt());
    const QDate day = m_preview->periodStart();
    for (int k = 0; k < d.unit; ++k) {
        PlannerItem item;
        item.position = 0;
        // Every second slot gets a sample, with a free one after it. With 30-minute units, k = 3
        // gives 60 * 30 * 2 * 3 = 10800 seconds, so that one runs from 03:00 to 03:30.
        item.start = QDateTime(day, QTime(0, 0)).addSecs(60LL * d.unit * 2 * k);
        item.end = item.start.addSecs(60LL * d.unit);
        item.text = tr("Memo esempio - %1").arg(k);
        item.caption = tr("Intestazione");
        item.colorFrom = Qt::white;
        item.colorTo = back;
        item.showCaption = d.captionText;
        m_preview->addItem(item);
    }
}

// One method serves the four colour buttons: member says which colour of PlannerDisplay is offered
// as the present one and then replaced.
void TFormOpzioniPlanner::chooseColour(QPushButton *button, QColor PlannerDisplay::*member)
{
    PlannerDisplay d = m_preview->display();
    const QColor chosen =
        m_chooseColour ? m_chooseColour(d.*member) : QColorDialog::getColor(d.*member, this);
    // A cancelled colour dialog returns an invalid colour; the preview and the swatch then keep
    // theirs.
    if (!chosen.isValid())
        return;
    d.*member = chosen;
    m_preview->setDisplay(d);
    paintSwatch(button, chosen);
}

// The trial changes live in the preview alone, so loading from the main planner again drops them.
void TFormOpzioniPlanner::btnReimpostaClick()
{
    if (m_prompter.question(tr("Si desidera reimpostare tutti i parametri ?"), PromptButtons::YesNo) ==
        PromptAnswer::Yes)
        loadFromMain();
}

// Unlike the trial changes, the defaults go to the main planner, the settings and the file at
// once, so a later Annulla does not bring the former values back. loadFromMain comes last because
// it reads them from the main planner.
void TFormOpzioniPlanner::btnDefaultClick()
{
    m_main->clearItems();
    m_main->setDisplay(PlannerDisplay{});
    savePlannerDisplay(m_settings, PlannerDisplay{});
    writePlannerSection();
    loadFromMain();
}

// The working hours are applied first because d is then read from the preview. The settings model
// has to be filled before writePlannerSection, which writes from that model.
void TFormOpzioniPlanner::btnOkClick()
{
    applyWorkingHours();
    PlannerDisplay d = m_preview->display();
    d.captionText = m_intestazione->isChecked();
    m_main->clearItems();
    m_main->setDisplay(d);
    setPlannerGotoCurrentTime(m_settings, m_posiziona->isChecked());
    savePlannerDisplay(m_settings, d);
    writePlannerSection();
    accept();
}

// With no file path set, the new values stay in the settings model.
void TFormOpzioniPlanner::writePlannerSection()
{
    // Without this a choice confirmed here would wait for a save of all settings, and be lost
    // when saving at exit is off.
    if (!m_settingsFile.isEmpty())
        salvaPlanner(m_settings, m_settingsFile, m_prompter);
}

} // namespace vorteka::gui
