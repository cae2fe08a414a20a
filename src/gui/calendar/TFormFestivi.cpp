/*
 * Runs the holiday dialog and keeps three things in step: the calendar's selected day, the month
 * combo and the name field. A month picked in the combo goes to the calendar through
 * cmbMesiChange, and the calendar's changed signal comes back through QVCalendarFChange, which
 * refills the field and the combo. Setting, deleting and loading holidays reach the main calendar
 * while the dialog is still open, whereas the Easter choice waits for btnConfermaClick. The main
 * calendar and the prompter are used until the end, so both have to outlive the dialog.
 */
#include "gui/calendar/TFormFestivi.h"

#include "gui/calendar/DisplayDates.h"

#include "calendar/holiday_book.h"
#include "gui/calendar/TQVCalendar.h"
#include "util/locale_formats.h"
#include "util/product.h"
#include "util/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorteka::gui {

// The widgets are built first, then filled from the main calendar, and the signals are connected
// last, so the filling does not run the handlers.
TFormFestivi::TFormFestivi(TQVCalendar *mainCalendar, const QString &holidayFile, Prompter &prompter,
                           QWidget *parent)
    : QDialog(parent)
    , m_main(mainCalendar)
    , m_calendar(new TQVCalendar(this))
    , m_file(holidayFile)
    , m_prompter(prompter)
    , m_mesi(new QComboBox(this))
    , m_data(new QLabel(this))
    , m_pasqua(new QCheckBox(tr("&Segnala Pasqua"), this))
    , m_festa(new QLineEdit(this))
{
    setObjectName(QStringLiteral("TFormFestivi"));
    setWindowTitle(product::titoloProgramma() + tr(" - Gestione Festività"));
    resize(563, 256);

    m_calendar->setObjectName(QStringLiteral("QVCalendarF"));
    // Today's date comes from the main calendar, so the two agree even when that one has a date
    // provider of its own.
    m_calendar->setTodayProvider([this] { return m_main->today(); });
    m_calendar->setPrompter(&m_prompter);
    // UpdateCalendar writes the selected date into this label each time it runs, so the dialog
    // needs no code to refresh it.
    m_calendar->LabelDate = m_data;
    m_calendar->FormatDate = QStringLiteral("dd/MM/yyyy");
    m_mesi->setObjectName(QStringLiteral("cmbMesi"));
    m_mesi->setToolTip(tr("Seleziona il Mese dell'anno"));
    for (const QString &name : displayFormats().longMonthNames)
        m_mesi->addItem(name.toUpper());
    m_data->setObjectName(QStringLiteral("labData"));
    QFont dataFont(QStringLiteral("Arial"));
    dataFont.setPixelSize(19);
    dataFont.setBold(true);
    m_data->setFont(dataFont);
    m_pasqua->setObjectName(QStringLiteral("cbSegnalaPasqua"));
    m_pasqua->setToolTip(tr("Quando selezionato visualizza sul calendario la SS.Pasqua"));
    m_festa->setObjectName(QStringLiteral("edFesta"));
    m_festa->setMaxLength(50);

    auto button = [this](const char *name, const QString &text, const QString &hint) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        if (!hint.isEmpty())
            b->setToolTip(hint);
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter would press
        // the one with the focus. With this off, Enter goes to the default button, btnConferma.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *imposta = button("btnImpostaFesta", tr("&Imposta Festività"),
                                  tr("Imposta la festività per la data selezionata"));
    QPushButton *cancella = button("btnCancellaFesta", tr("&Elimina Festività"),
                                   tr("Cancella la festività per la data selezionata"));
    QPushButton *carica =
        button("btnCaricaFestivi", tr("&Carica Festività da File"), tr("Carica le Festività da un File"));
    QPushButton *conferma = button("btnConferma", tr("&Conferma e Salva"), QString());
    QPushButton *annulla = button("btnAnnulla", tr("&Annulla"), QString());
    QPushButton *guida = button("btnGuida", tr("&Guida"), QString());
    conferma->setDefault(true);

    auto *right = new QVBoxLayout;
    right->addWidget(m_mesi);
    auto *dataBox = new QGroupBox(tr("Data Selezionata"), this);
    auto *dataLayout = new QVBoxLayout(dataBox);
    dataLayout->addWidget(m_data);
    right->addWidget(dataBox);
    right->addWidget(m_pasqua);
    auto *festaLabel = new QLabel(tr("F&estività"), this);
    festaLabel->setBuddy(m_festa);
    right->addWidget(festaLabel);
    right->addWidget(m_festa);
    auto *setDel = new QHBoxLayout;
    setDel->addWidget(imposta);
    setDel->addWidget(cancella);
    right->addLayout(setDel);
    right->addWidget(carica);
    right->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(m_calendar, 1);
    top->addLayout(right, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(guida);
    bottom->addStretch();
    bottom->addWidget(conferma);
    bottom->addWidget(annulla);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    // FormCreate.
    m_calendar->SetTQVCalendarDate(m_main->selectedDate());
    m_mesi->setCurrentIndex(m_calendar->Month() - 1);
    // A holiday file that does not exist yet is skipped without a message.
    if (QFileInfo::exists(m_file))
        loadInto(m_calendar, m_file);
    m_calendar->setColours(m_main->ColorTitle, m_main->ColorFreeDays, m_main->ColorBoldDays,
                           m_main->ColorDays, m_main->ColorSelected, m_main->ColorEmpty);
    m_pasqua->setChecked(m_main->Pasqua());
    m_calendar->SetPasqua(m_main->Pasqua());
    // Called by hand because the changed signal is not connected yet; it fills in the name for the
    // starting day.
    QVCalendarFChange();

    connect(m_calendar, &TQVCalendar::changed, this, &TFormFestivi::QVCalendarFChange);
    // The activated signal fires only when the user picks an entry, so the setCurrentIndex in
    // QVCalendarFChange does not come back as a month change.
    connect(m_mesi, &QComboBox::activated, this, &TFormFestivi::cmbMesiChange);
    connect(imposta, &QPushButton::clicked, this, &TFormFestivi::btnImpostaFestaClick);
    connect(cancella, &QPushButton::clicked, this, &TFormFestivi::btnCancellaFestaClick);
    connect(carica, &QPushButton::clicked, this, &TFormFestivi::btnCaricaFestiviClick);
    connect(m_pasqua, &QCheckBox::clicked, this, &TFormFestivi::cbSegnalaPasquaClick);
    connect(conferma, &QPushButton::clicked, this, &TFormFestivi::btnConfermaClick);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(guida, &QPushButton::clicked, this, [this] {
        if (m_help)
            m_help(QStringLiteral("GestioneFestività"));
    });
}

// UpdateCalendar redraws the grid but does not call Change, so a caller that wants the name field
// refreshed has to call QVCalendarFChange itself.
int TFormFestivi::loadInto(TQVCalendar *calendar, const QString &file)
{
    const int count = loadHolidayFile(calendar->holidays(), file, &m_prompter);
    calendar->UpdateCalendar();
    return count;
}

// The day is brought within the new month first, since SetDateElement refuses a date that does not
// exist. From 31 January to April, days is 30: the calendar goes to 30 January and then to 30
// April.
void TFormFestivi::cmbMesiChange()
{
    // Kept in a local because QVCalendarFChange, run by the calendar's changed signal, sets the
    // combo back to the month the calendar still has while only the day has changed.
    const int month = m_mesi->currentIndex() + 1;
    if (month < 1)
        return;
    const int days = QDate(m_calendar->Year(), month, 1).daysInMonth();
    if (m_calendar->Day() > days)
        m_calendar->SetDateElement(3, days);
    m_calendar->SetDateElement(2, month);
}

void TFormFestivi::QVCalendarFChange()
{
    QString name;
    // The returned flag is not needed: name starts empty, so the field is cleared when no name is
    // filled in.
    m_calendar->GetFreeDays(m_calendar->Day(), m_calendar->Month(), &name);
    m_festa->setText(name);
    if (m_mesi->currentIndex() != m_calendar->Month() - 1)
        m_mesi->setCurrentIndex(m_calendar->Month() - 1);
}

void TFormFestivi::btnImpostaFestaClick()
{
    const QString name = m_festa->text();
    if (name.isEmpty()) {
        m_prompter.error(tr("Occorre specificare un nome per la festività!"));
        return;
    }
    const int d = m_calendar->Day(), m = m_calendar->Month();
    m_calendar->SetFreeDays(d, m, true, name, true);
    m_main->SetFreeDays(d, m, true, name, true);
}

// Deleting is the same call as setting, with an empty name and the free flag false. The field is
// cleared by hand because SetFreeDays does not call Change.
void TFormFestivi::btnCancellaFestaClick()
{
    m_festa->clear();
    const int d = m_calendar->Day(), m = m_calendar->Month();
    m_calendar->SetFreeDays(d, m, true, QString(), false);
    m_main->SetFreeDays(d, m, true, QString(), false);
}

void TFormFestivi::btnCaricaFestiviClick()
{
    const QFileInfo info(m_file);
    QString chosen;
    if (m_chooser) {
        chosen = m_chooser(info.absolutePath(), info.fileName());
    } else {
        chosen = QFileDialog::getOpenFileName(this, tr("Carica Festività da File"), info.absoluteFilePath(),
                                              tr("File Festività (*.fst);;Tutti i Files (*.*)"));
    }
    // An empty path means that the choice was cancelled.
    if (chosen.isEmpty() || !QFileInfo::exists(chosen))
        return;
    const int count = loadInto(m_calendar, chosen);
    m_prompter.inform(
        tr("Il file indicato contiene : %1 festività, e sono correttamente caricate.").arg(count));
    // The main calendar reads the file only when the first reading found at least one holiday;
    // otherwise it stays as it was.
    if (count > 0)
        loadInto(m_main, chosen);
    QVCalendarFChange();
}

// Only the dialog's own calendar follows the box, so leaving with Annulla does not touch the main
// calendar's Easter choice.
void TFormFestivi::cbSegnalaPasquaClick()
{
    m_calendar->SetPasqua(m_pasqua->isChecked());
}

void TFormFestivi::btnConfermaClick()
{
    m_main->SetPasqua(m_pasqua->isChecked());
    accept();
}

} // namespace vorteka::gui
