/*
 * Filters the master list into table rows that hold plain pointers to its records, and answers the
 * view's questions from those records. The filter setters only store their values; nothing changes
 * on screen until rebuild() walks the list again. Each rebuild also notes the list's removal
 * count. Once that count moves on, the model reports no rows and hands out no pointers until the
 * next rebuild, because a removal may leave the stored addresses pointing at nothing.
 */
#include "memo/memo_list_model.h"

#include "memo/recurrence.h"
#include "util/date_number.h"
#include "util/locale_formats.h"
#include "util/text_utils.h"

namespace vorteka {

// The list is kept by reference and must outlive the model. Rows stay empty until the first
// rebuild().
MemoListModel::MemoListModel(MemoList &list, QObject *parent)
    : QAbstractTableModel(parent)
    , m_list(list)
    , m_removalsAtRebuild(list.removals())
{}

bool MemoListModel::setKindFilter(int kind)
{
    if (kind < 0 || kind > MemoKind::MemoDiOggi)
        kind = -1;
    // Compared after the range check, so 30 followed by 40 counts as no change: both are stored as
    // -1.
    if (kind == m_kindFilter)
        return false;
    m_kindFilter = kind;
    return true;
}

void MemoListModel::setCategoryFilter(bool on, const QString &category)
{
    m_categoryFilter = on;
    m_category = category;
}

// One pass fills the rows and collects the PostIT. Privacy and category drop a Memo from both
// results, the kind only from the rows.
QList<MemoRecord *> MemoListModel::rebuild(const Moment &now, bool noPostITDisabilitati)
{
    QList<MemoRecord *> postIts;
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(m_list.size());
    // Must be noted before endResetModel(): the view then asks for rowCount(), which gives 0 while
    // the counts differ.
    m_removalsAtRebuild = m_list.removals();
    const qint64 today = dayNumberOf(now.date());
    // Iterates by reference because the addresses are kept in m_rows; a copy would be gone at the
    // next step.
    for (MemoRecord &memo : m_list) {
        // The first test drops other stations' private Memo, the second drops public ones, so the
        // private filter leaves just this station's own.
        if (PrivatoAltrui(memo, m_marca) || (m_privateFilter && memo.isPublic()))
            continue;
        if (m_categoryFilter &&
            memo.field(MemoField::Categoria).compare(m_category, Qt::CaseInsensitive) != 0)
            continue;
        bool shown = m_kindFilter == MemoKind::TuttiIMemo || m_kindFilter == memo.kind;
        // Compares whole days, so the hour plays no part. An unreadable moment reads as a day past
        // the year 9999 and does not match today.
        if (!shown && m_kindFilter == MemoKind::MemoDiOggi) {
            const double d = LeggiDataMemo(memo.field(MemoField::Data), now);
            shown = dayOfMs(msFromDateNumber(d)) == today;
        }
        if (shown)
            m_rows.append(&memo);
        if (memo.kind == MemoKind::PostIT && (memo.enabled || !noPostITDisabilitati))
            postIts.append(&memo);
    }
    endResetModel();
    return postIts;
}

// Filters are not applied again: a Memo that no longer passes them keeps its row until the next
// rebuild().
void MemoListModel::refreshRows()
{
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

MemoRecord *MemoListModel::memoAt(int row) const
{
    // The stale test comes first, so a pointer stored before a removal is not handed out.
    if (stale() || row < 0 || row >= m_rows.size())
        return nullptr;
    return m_rows.at(row);
}

int MemoListModel::rowOf(const MemoRecord *memo) const
{
    if (stale())
        return -1;
    // Compares addresses, not contents; a Memo the filters left out gives -1. The cast only
    // matches the list's element type.
    return static_cast<int>(m_rows.indexOf(const_cast<MemoRecord *>(memo)));
}

QString MemoListModel::totalCountText(const LocaleFormats &formats) const
{
    return NumeroIntero(rowCount(), formats) + QStringLiteral(" / ") + NumeroIntero(totalCount(), formats);
}

QString MemoListModel::azzeraMemoCaption(int kindFilter)
{
    if (kindFilter == MemoKind::TuttiIMemo)
        return tr("Elimina TUTTI i Memo in Elenco");
    return tr("Elimina Selettivamente i Memo '%1' dall'elenco").arg(NomiTipoPlurale(kindFilter));
}

QString MemoListModel::rowToolTip(const MemoRecord &memo)
{
    // Both texts go into one arg() call, so a "%1" or "%2" typed in a message is not taken for a
    // placeholder.
    return plainToolTip((memo.enabled ? tr("ATTIVO - %1 - %2") : tr("NON ATTIVO - %1 - %2"))
                            .arg(kindNameOf(memo), memo.field(MemoField::Messaggio)));
}

QString MemoListModel::columnTitle(int column)
{
    switch (column) {
    case ColData:
        return tr("Data");
    case ColOrario:
        return tr("Orario");
    case ColGiorno:
        return tr("Giorno");
    case ColCategoria:
        return tr("Categoria");
    case ColMessaggio:
        return tr("Messaggio da Ricordare");
    case ColSuono:
        return tr("Suono associato");
    case ColFile:
        return tr("File da Eseguire");
    case ColIP:
        return QStringLiteral("IP");
    default:
        return QString();
    }
}

QList<MemoListModel::KindChoice> MemoListModel::kindFilterChoices()
{
    QList<KindChoice> choices;
    choices.append({NomiTipoPlurale(MemoKind::TuttiIMemo), MemoKind::TuttiIMemo});
    // The order is that of the combo, not of the numbers: Scaduto (2) comes before Singolo (0).
    for (int kind : {MemoKind::Scaduto, MemoKind::Singolo, MemoKind::Giornaliero, MemoKind::Settimanale,
                     MemoKind::Quindicinale, MemoKind::Mensile, MemoKind::Bimestrale, MemoKind::Trimestrale,
                     MemoKind::Quadrimestrale, MemoKind::Semestrale, MemoKind::Annuale, MemoKind::Biennale,
                     MemoKind::Triennale, MemoKind::Quadriennale, MemoKind::Personalizzato, MemoKind::PostIT})
        choices.append({NomiTipoPlurale(kind), kind});
    // The plural table is empty at 22, so this text is given here.
    choices.append({tr("Memo di Oggi"), MemoKind::MemoDiOggi});
    return choices;
}

int MemoListModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, hence 0 under a valid parent.
    if (parent.isValid() || stale())
        return 0;
    return static_cast<int>(m_rows.size());
}

int MemoListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MemoListModel::data(const QModelIndex &index, int role) const
{
    // memoAt() covers both a row out of range and a stale model, so the cases below can use the
    // record freely.
    const MemoRecord *memo = index.isValid() ? memoAt(index.row()) : nullptr;
    if (memo == nullptr)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColData:
            return memo->caption;
        case ColOrario:
            return memo->field(MemoField::Ora);
        case ColGiorno:
            return memo->field(MemoField::Giorno);
        case ColCategoria:
            return memo->field(MemoField::Categoria);
        case ColMessaggio:
            return markedMessage(*memo, memo->field(MemoField::Messaggio));
        case ColSuono:
            return memo->field(MemoField::Suono);
        case ColFile:
            return memo->field(MemoField::Programma);
        case ColIP:
            return memo->field(MemoField::Proprietario);
        default:
            return QVariant();
        }
    case Qt::CheckStateRole:
        // An empty variant in the other columns keeps the view from drawing a check box there.
        if (index.column() == ColData && m_checkable)
            return memo->enabled ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::ToolTipRole:
        return rowToolTip(*memo);
    case KindRole:
        return memo->kind;
    case EnabledRole:
        return memo->enabled;
    case ColourRole:
        return memo->colour(m_defaultColour);
    // Receivers must cast the void* back to MemoRecord*, and should not keep it across a removal
    // from the list.
    case MemoRole:
        return QVariant::fromValue(static_cast<void *>(const_cast<MemoRecord *>(memo)));
    default:
        return QVariant();
    }
}

QVariant MemoListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columnTitle(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags MemoListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() == ColData && m_checkable)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool MemoListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    MemoRecord *memo = index.isValid() ? memoAt(index.row()) : nullptr;
    // Checks m_checkable again because setData() can be called without asking flags() first.
    if (memo == nullptr || role != Qt::CheckStateRole || index.column() != ColData || !m_checkable)
        return false;
    // Only Qt::Checked (2) enables; a plain true converts to 1 and disables.
    memo->enabled = value.toInt() == Qt::Checked;
    // The whole row is announced, since the tooltip and EnabledRole of each column depend on the
    // mark.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
    // Sent after the record is updated, even when the new mark equals the old one.
    emit enabledChangedFromView(memo);
    return true;
}

} // namespace vorteka
