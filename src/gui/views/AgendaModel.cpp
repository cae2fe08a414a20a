// The agenda's lines as a table model that fills itself as the view scrolls.
#include "gui/views/AgendaModel.h"

#include "gui/KindPictures.h"
#include "memo/agenda.h"

#include <algorithm>

namespace vorteka::gui {

AgendaModel::AgendaModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_titles(agendaColumnTitles())
{}

// Null is allowed and gives an empty table. The reset makes views drop their indexes into the
// previous agenda.
void AgendaModel::setAgenda(const Agenda *agenda)
{
    beginResetModel();
    m_agenda = agenda;
    m_shown = std::min(available(), FetchRows);
    endResetModel();
}

// Grows the table no further than the first 500 rows; later ones come through fetchMore(). With
// 120 rows shown and 800 lines available, rows 120 to 499 are inserted; with 500 or more shown,
// nothing happens.
void AgendaModel::linesAdded()
{
    const int first = std::min(available(), FetchRows);
    if (first <= m_shown)
        return;
    beginInsertRows({}, m_shown, first - 1);
    m_shown = first;
    endInsertRows();
}

int AgendaModel::available() const
{
    return m_agenda ? static_cast<int>(m_agenda->lines.size()) : 0;
}

int AgendaModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : m_shown;
}

int AgendaModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_titles.size());
}

QVariant AgendaModel::data(const QModelIndex &index, int role) const
{
    // The limit is the rows handed out so far, not the lines the agenda holds.
    if (!index.isValid() || index.row() >= m_shown || !m_agenda)
        return {};
    const AgendaLines &lines = m_agenda->lines;
    // A line's texts are made as it is asked for, so only for the roles shown.
    if (role == Qt::DisplayRole) {
        const AgendaLine line = lines.at(index.row());
        switch (index.column()) {
        case 0:
            return line.data;
        case 1:
            return line.orario;
        case 2:
            return line.giorno;
        case 3:
            return line.gg;
        case 4:
            return line.categoria;
        case 5:
            return line.messaggio;
        default:
            return {};
        }
    }
    if (index.column() == 0 && role == Qt::DecorationRole)
        return KindPictures::icon(lines.at(index.row()).kind);
    // The occurrence is given for column 0, so a caller holding another column's index must first
    // go to its sibling there.
    if (index.column() == 0 && role == Qt::UserRole)
        return lines.occurrence(index.row());
    return {};
}

QVariant AgendaModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_titles.size())
        return m_titles.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool AgendaModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_shown < available();
}

void AgendaModel::fetchMore(const QModelIndex &parent)
{
    // Without this check a call with nothing left would announce an empty range of rows.
    if (!canFetchMore(parent))
        return;
    // With 1200 lines the count shown goes 500, 1000, 1200. It changes between the begin and end
    // calls, as the model's protocol requires.
    const int more = std::min(available() - m_shown, FetchRows);
    beginInsertRows({}, m_shown, m_shown + more - 1);
    m_shown += more;
    endInsertRows();
}

} // namespace vorteka::gui
