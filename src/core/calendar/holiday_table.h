#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace vorteka {

// The holidays of the calendar: fixed holidays (month, day; year-independent) with their names,
// and the movable ones (Easter and Easter Monday) of the shown year. Names are indexed by the
// linear day (CalcLinearYearDay). A movable name is shown over a fixed one on the same date but
// kept apart from it, so that saving in a year where Easter Monday falls on a fixed holiday
// (25 April 2011) never writes the Easter name into the file in place of the fixed one.
class HolidayTable
{
public:
    static constexpr int NameSlots = 373;

    HolidayTable();

    // SetFreeDays for the shown year `year`: ignored unless day >= 1, 1 <= month <= 12 and day
    // fits the month of that year. The name is kept only when free is true and it is not empty.
    void setFreeDay(int day, int month, int year, const QString &name, bool free);
    // GetFreeDays: false (name untouched) when the linear day is outside 1..372; otherwise the
    // stored name (maybe empty) and whether the fixed or the movable flag is set.
    bool freeDay(int day, int month, QString *name = nullptr) const;
    bool isFixed(int day, int month) const;
    bool isMovable(int day, int month) const;
    // The name shown for a date (the movable one on Easter days) and the fixed holiday's own.
    QString nameAt(int day, int month) const;
    QString fixedName(int day, int month) const;

    void clearFreeDays();
    void clearDinamicDays();
    // CalcolaPasqua's marking: clears the movable days, then (when mark is true and the year is
    // from 1900 on) marks Easter "SS. Pasqua" and Easter Monday "Lunedì dell'Angelo".
    void markEaster(int year, bool mark);

    // LoadFreeDays: the number of holidays read. A missing file changes nothing and gives 0. On
    // a read failure `error` is set and what was read so far stays. The first line is skipped;
    // a line counts when it begins with "#" and has at least 8 characters. 29 February is kept
    // whatever year is shown (a common year simply has no such day to draw), so that a save made
    // in a common year does not drop it from the file.
    int load(const QString &path, QString *error = nullptr);
    // Parses file text already read (the same rules; the table is cleared first).
    int loadText(const QString &text);
    // SaveFreeDays: the file lines, then an atomic write. False with `error` on failure.
    bool save(const QString &path, QString *error = nullptr) const;
    QStringList fileLines() const;

    bool operator==(const HolidayTable &other) const = default;

private:
    std::array<std::array<bool, 32>, 13> m_fixed{};
    std::array<std::array<bool, 32>, 13> m_movable{};
    std::array<QString, NameSlots> m_names;        // fixed holidays: what the file holds
    std::array<QString, NameSlots> m_movableNames; // Easter of the shown year, shown over a fixed name
};

} // namespace vorteka
