#pragma once

#include "memo/memo_list.h"
#include "util/clock.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

namespace vorteka {

struct LocaleFormats;

// The filtered view of the master list (lvFiltrata): one row per Memo that passes the filters, in
// master-list order, each row pointing to its Memo. Cells are read from the Memo itself, so a row
// always shows its Memo's current texts and check mark.
class MemoListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        ColData,      // the date text
        ColOrario,    // field 0
        ColGiorno,    // field 1
        ColCategoria, // field 13
        ColMessaggio, // field 2
        ColSuono,     // field 3
        ColFile,      // field 4
        ColIP,        // field 12
        ColumnCount
    };
    enum Role {
        KindRole = Qt::UserRole + 1, // int: the kind (the row's picture)
        EnabledRole,                 // bool
        ColourRole,                  // int: field 11, or the default colour (PanBackColor)
        MemoRole                     // MemoRecord* as void*
    };

    explicit MemoListModel(MemoList &list, QObject *parent = nullptr);

    // This station's mark (MarcaPostazione), for PrivatoAltrui and the private filter.
    void setMarcaPostazione(const QString &mark) { m_marca = mark; }
    QString marcaPostazione() const { return m_marca; }
    // PanBackColor: colour of a Memo whose field 11 is not a number.
    void setDefaultColour(int colour) { m_defaultColour = colour; }
    // Without check boxes (protected mode) the view cannot enable or disable a Memo.
    void setCheckable(bool checkable) { m_checkable = checkable; }
    bool isCheckable() const { return m_checkable; }

    // Kind filter (ComboTipo's Tag): 19 all, 22 Memo of today, else a kind. Values below 0 or
    // above 22 become -1. Returns true when the filter changed (the caller rebuilds).
    bool setKindFilter(int kind);
    int kindFilter() const { return m_kindFilter; }
    // ActPrivato checked: only this station's private Memo.
    void setPrivateFilter(bool on) { m_privateFilter = on; }
    bool privateFilter() const { return m_privateFilter; }
    // ActCategoria checked: only Memo of `category`, compared without regard to case.
    void setCategoryFilter(bool on, const QString &category);
    bool categoryFilter() const { return m_categoryFilter; }
    QString category() const { return m_category; }

    // AggiornaElencoFiltrato's rebuild. Returns the PostIT Memo whose notes must be on screen
    // (enabled, or disabled while `noPostITDisabilitati` is off) among those the privacy and
    // category filters let through, whatever the kind filter.
    QList<MemoRecord *> rebuild(const Moment &now, bool noPostITDisabilitati);
    // Every row shows its Memo's current state again (after changes made outside the view).
    void refreshRows();

    MemoRecord *memoAt(int row) const;
    int rowOf(const MemoRecord *memo) const;
    int totalCount() const { return m_list.size(); }

    // panMemoTotalCount: view rows and Memo, with thousands separators, joined by " / ".
    QString totalCountText(const LocaleFormats &formats) const;
    // Caption and hint of the bulk delete for a kind filter.
    static QString azzeraMemoCaption(int kindFilter);
    // Tooltip of a row: "ATTIVO - " or "NON ATTIVO - ", the kind name, " - ", the message; shown as
    // written whatever the message holds (plainToolTip).
    static QString rowToolTip(const MemoRecord &memo);
    static QString columnTitle(int column);

    // The rows of the kind filter combo (ComboTipo), in order: text and kind (its picture).
    struct KindChoice
    {
        QString text;
        int kind;
    };
    static QList<KindChoice> kindFilterChoices();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    // The check box of a row changed its Memo's enabled mark.
    void enabledChangedFromView(vorteka::MemoRecord *memo);

private:
    bool stale() const { return m_list.removals() != m_removalsAtRebuild; }

    MemoList &m_list;
    QList<MemoRecord *> m_rows;
    quint64 m_removalsAtRebuild = 0;
    QString m_marca;
    int m_defaultColour = 0xFFFFFF;
    bool m_checkable = true;
    int m_kindFilter = MemoKind::TuttiIMemo;
    bool m_privateFilter = false;
    bool m_categoryFilter = false;
    QString m_category = QStringLiteral("Memo");
};

} // namespace vorteka
