#pragma once

#include <QWidget>

class QAction;
class QComboBox;
class QTableView;
class QToolButton;
class QPushButton;
class QMenu;

namespace vorteka {
class MemoListModel;
class ListCommands;
struct MemoRecord;
} // namespace vorteka

namespace vorteka::gui {

// The actions the list page offers; any of them may be null while its window is not available.
struct ListPageActions
{
    QAction *show = nullptr;    // ActShowSelectedMemo
    QAction *newMemo = nullptr; // ActAggiungiOrario
    QAction *newPostIt = nullptr;
    QAction *edit = nullptr;   // ActModificaSelezionato
    QAction *copy = nullptr;   // ActCopiaMemo
    QAction *remove = nullptr; // ActDeleteSelectedMemo
};

// The page "Elenco Memo": the filtered list lvFiltrata over the core's view model, its buttons,
// the kind filter ComboTipo and btnTutti. Commands run in core; this page only renders and
// forwards.
class MemoListPage : public QWidget
{
    Q_OBJECT
public:
    MemoListPage(MemoListModel &model, ListCommands &commands, const ListPageActions &actions,
                 QWidget *parent = nullptr);

    QTableView *view() const { return m_view; }
    QComboBox *kindCombo() const { return m_combo; }
    // The Memo of the selected row, or nullptr.
    MemoRecord *selectedMemo() const;
    void selectMemo(const MemoRecord *memo);
    // Protected mode: edit and delete stay off whatever the selection.
    void setProtected(bool on);
    // Shows the model's kind filter in ComboTipo.
    void showKindFilter(int kind);
    // Enables the selection's commands after a change of the selection or of the list.
    void updateActions();
    // Grid lines, flat scroll bars and the list font of the options.
    void setLook(bool grid, bool flat, const QFont &font, int textColour);
    // The character whose doubling marks a line break in stored messages (shown as a blank).
    void setLineBreakMarker(QChar marker);

signals:
    // The kind filter was chosen in ComboTipo or by btnTutti (the settings keep it).
    void kindFilterChosen(int kind);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseKind(int kind);
    static void trigger(QAction *action);

    MemoListModel &m_model;
    ListCommands &m_commands;
    ListPageActions m_actions;
    QTableView *m_view = nullptr;
    QComboBox *m_combo = nullptr;
    QToolButton *m_tutti = nullptr;
    QMenu *m_popup = nullptr;
    bool m_protected = false;
    bool m_settingCombo = false;
};

} // namespace vorteka::gui
