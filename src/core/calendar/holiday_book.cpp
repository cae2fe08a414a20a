// The user's holidays: the table, its file, the shipped sample and the Easter switch.
#include "calendar/holiday_book.h"

#include "calendar/calendar_math.h"
#include "settings/settings_model.h"
#include "util/atomic_file.h"
#include "util/prompt.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Outside any namespace, as the resource's initialiser is.
static void initHolidayResources()
{
    // Needed where the resource is linked from a static library, since its registration may
    // otherwise be dropped and the sample path would not open.
    Q_INIT_RESOURCE(calendar_samples);
}

namespace vorteka {

namespace {
const QString kEasterKey = QStringLiteral("AutoCalcEaster");
const QString kCaption = QStringLiteral("QVCalendar");
} // namespace

// Only a reference is kept, so the settings object must outlive the book.
HolidayBook::HolidayBook(SettingsModel &settings)
    : m_settings(settings)
{}

void HolidayBook::open(const QString &path, Prompter *prompter)
{
    m_path = path;
    // Must run before the existence test below, so that a sample written now is read in the same
    // start.
    installHolidaySample(path);
    m_table.clearFreeDays();
    if (QFileInfo::exists(path))
        loadHolidayFile(m_table, path, prompter);
}

bool HolidayBook::easter() const
{
    return m_settings.flag(kEasterKey);
}

void HolidayBook::setEaster(bool on)
{
    // Changes the setting only. holidayNames reads it on each call and follows at once, but the
    // movable marks in the table are left as they are.
    m_settings.setFlag(kEasterKey, on);
}

bool HolidayBook::save(Prompter *prompter) const
{
    return saveHolidayFile(m_table, m_path, prompter);
}

void HolidayBook::revert(Prompter *prompter)
{
    // The test is needed because HolidayTable::load returns early for a missing file and would
    // leave the unsaved edits in place.
    if (QFileInfo::exists(m_path))
        loadHolidayFile(m_table, m_path, prompter);
    else
        m_table.clearFreeDays(); // no file: no holidays, as the file would say
}

QString HolidayBook::holidayNames(const QDate &day) const
{
    if (!day.isValid())
        return QString();
    // Easter is tested before the table, so its name wins when a fixed holiday falls on the same
    // date.
    if (easter()) {
        const EasterDate sunday = CalcolaPasqua(day.year());
        const EasterDate monday = easterMonday(day.year());
        if (sunday.valid() && sunday.month == day.month() && sunday.day == day.day())
            return QCoreApplication::translate("Holidays", "SS. Pasqua");
        if (monday.valid() && monday.month == day.month() && monday.day == day.day())
            return QCoreApplication::translate("Holidays", "Lunedì dell'Angelo");
    }
    // Asks for fixed days only: the table's movable marks belong to the year last marked, which
    // need not be the year of this day.
    if (m_table.isFixed(day.day(), day.month()))
        return m_table.fixedName(day.day(), day.month());
    return QString();
}

QString HolidayBook::zodiacSign(const QDate &day) const
{
    return SegnoZodiacale(day).name;
}

int loadHolidayFile(HolidayTable &table, const QString &path, Prompter *prompter)
{
    QString error;
    const int count = table.load(path, &error);
    // The error text decides and not the count, since 0 is also the normal result for a missing
    // file or one without holidays.
    if (!error.isEmpty() && prompter)
        prompter->error(
            QCoreApplication::translate("Holidays", "Errore nel caricamento file :\n\n%1").arg(path),
            kCaption);
    return count;
}

bool saveHolidayFile(const HolidayTable &table, const QString &path, Prompter *prompter)
{
    QString error;
    if (table.save(path, &error))
        return true;
    // Without a prompter the failure is silent, but the caller still gets false.
    if (prompter)
        prompter->error(
            QCoreApplication::translate("Holidays", "Errore nel salvataggio file :\n\n%1").arg(path),
            kCaption);
    return false;
}

QByteArray holidaySample()
{
    initHolidayResources();
    QFile file(QStringLiteral(":/samples/Festivi.fst"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool installHolidaySample(const QString &path)
{
    // The folder must already exist; none is created here.
    if (path.isEmpty() || QFileInfo::exists(path) || !QFileInfo(path).dir().exists())
        return false;
    const QByteArray sample = holidaySample();
    // An empty sample is not written: the empty file would count as the user's own and block every
    // later installation.
    return !sample.isEmpty() && writeFileAtomically(path, sample);
}

} // namespace vorteka
