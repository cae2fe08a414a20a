#pragma once

#include "calendar/calendar_lookup.h"
#include "calendar/holiday_table.h"

#include <QByteArray>
#include <QString>

namespace vorteka {

class Prompter;
class SettingsModel;

// The user's holidays: the table the calendar shows, the holiday file ("Festivi.fst") it comes
// from and goes back to, and whether Easter is marked (the "AutoCalcEaster" setting, which is the
// one place that switch lives). Owned by the controller; the calendar widgets draw its table.
class HolidayBook : public CalendarLookup
{
public:
    explicit HolidayBook(SettingsModel &settings);

    // Start-up: gives a user without a holiday file the shipped list, then reads the file (a
    // missing one leaves the table empty). Errors are reported through the prompter.
    void open(const QString &path, Prompter *prompter);
    const QString &path() const { return m_path; }

    HolidayTable &table() { return m_table; }
    const HolidayTable &table() const { return m_table; }

    bool easter() const;
    void setEaster(bool on);

    // Writes the table to the holiday file; false (reported) on failure.
    bool save(Prompter *prompter) const;
    // Back to what the file says: its holidays, or none when there is no file.
    void revert(Prompter *prompter);

    // Fixed holidays from the table; Easter worked out for the date's own year (when marked), so
    // a notice is right whatever month the calendar shows.
    QString holidayNames(const QDate &day) const override;
    QString zodiacSign(const QDate &day) const override;

private:
    SettingsModel &m_settings;
    HolidayTable m_table;
    QString m_path;
};

// Reads a holiday file into a table: the number of holidays read; a read failure is reported as
// "Errore nel caricamento file" and what was read so far stays.
int loadHolidayFile(HolidayTable &table, const QString &path, Prompter *prompter);
// Writes a table to a holiday file; false, reported as "Errore nel salvataggio file", on failure.
bool saveHolidayFile(const HolidayTable &table, const QString &path, Prompter *prompter);

// The Italian holidays shipped with the program, in the holiday file format.
QByteArray holidaySample();
// Gives a user who has no holiday file the shipped list, so the calendar knows the national
// holidays from the first start. An existing file, even an empty one, is the user's and is left
// alone. True when the sample was written.
bool installHolidaySample(const QString &path);

} // namespace vorteka
