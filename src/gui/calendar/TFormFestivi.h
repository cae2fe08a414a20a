#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorteka {
class Prompter;
}

namespace vorteka::gui {

class TQVCalendar;

// The holiday manager: sets, deletes and loads holidays on its own calendar and on the main
// calendar together. The caller saves (OK) or reloads (Cancel) the holiday file afterwards.
class TFormFestivi : public QDialog
{
    Q_OBJECT
public:
    TFormFestivi(TQVCalendar *mainCalendar, const QString &holidayFile, Prompter &prompter,
                 QWidget *parent = nullptr);

    // Chooses the file to load (folder, proposed file name); a file dialog unless replaced.
    void setFileChooser(std::function<QString(const QString &, const QString &)> chooser)
    {
        m_chooser = std::move(chooser);
    }
    void setHelp(std::function<void(const QString &)> help) { m_help = std::move(help); }

    TQVCalendar *calendar() const { return m_calendar; }

    void cmbMesiChange();
    void QVCalendarFChange();
    void btnImpostaFestaClick();
    void btnCancellaFestaClick();
    void btnCaricaFestiviClick();
    void cbSegnalaPasquaClick();
    void btnConfermaClick();

private:
    // Reads a holiday file into one of the two calendars and redraws it: the holidays read.
    int loadInto(TQVCalendar *calendar, const QString &file);

    TQVCalendar *m_main;
    TQVCalendar *m_calendar;
    QString m_file;
    Prompter &m_prompter;
    QComboBox *m_mesi;
    QLabel *m_data;
    QCheckBox *m_pasqua;
    QLineEdit *m_festa;
    std::function<QString(const QString &, const QString &)> m_chooser;
    std::function<void(const QString &)> m_help;
};

} // namespace vorteka::gui
