/*
 * Shows the Memo list in a table with buttons, a kind filter and a popup menu around it. Buttons,
 * menu, keys and double clicks all lead to the QAction objects passed in, whose enabled state
 * updateActions() derives from the selection, the commands object and the protected flag. The
 * filter takes its own path: chooseKind() hands the choice to the commands object, then reads the
 * result back from the model. Row colours and pictures come from the delegate, which asks the
 * model for them by role.
 */
#include "gui/MemoListPage.h"

#include "gui/KindPictures.h"
#include "memo/list_commands.h"
#include "memo/memo_list_model.h"
#include "memo/memo_record.h"
#include "settings/settings_registry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace vorteka::gui {

namespace {

// Rows drawn by the program: the Memo's colour as background, highlight and bold when selected,
// the enabled mark and the kind picture before the date.
class MemoRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The page has two delegates, each with its own copy of this value, so setLook() must set
    // both.
    QColor textColour = Qt::black;
    // Set on the message column's delegate: a message of several lines reads as one row, never
    // with its stored line-break markers.
    std::optional<QChar> lineBreakMarker;

    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        const QString text = QStyledItemDelegate::displayText(value, locale);
        if (!lineBreakMarker)
            return text;
        // One blank for each break, as the text reads in the editor.
        return displayMessage(text, *lineBreakMarker).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }

    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QColor back = QColor::fromRgb(rgbFromColor(index.data(MemoListModel::ColourRole).toInt()));
        // A selected row keeps the style's own highlight and text colours; setting the Memo's
        // colour there would compete with it. Other rows get the Memo's colour and the configured
        // text colour.
        if (option->state & QStyle::State_Selected) {
            option->font.setBold(true);
        } else {
            option->backgroundBrush = back;
            option->palette.setColor(QPalette::Text, textColour);
        }
        if (index.column() == MemoListModel::ColData) {
            option->features |= QStyleOptionViewItem::HasDecoration;
            option->icon = QIcon(rowPicture(index));
            // Matches rowPicture(): a 16-pixel mark, a gap of 2 and a 16-pixel kind picture make
            // 34. The second picture therefore starts at 18.
            option->decorationSize = QSize(34, 16);
        }
    }

private:
    static QPixmap rowPicture(const QModelIndex &index)
    {
        const bool enabled = index.data(MemoListModel::EnabledRole).toBool();
        const int kind = index.data(MemoListModel::KindRole).toInt();
        QPixmap both(34, 16);
        both.fill(Qt::transparent);
        QPainter p(&both);
        p.drawPixmap(0, 0,
                     KindPictures::picture(enabled ? KindPictures::Abilitato : KindPictures::Disabilitato));
        p.drawPixmap(18, 0, KindPictures::picture(kind));
        return both;
    }
};

} // namespace

MemoListPage::MemoListPage(MemoListModel &model, ListCommands &commands, const ListPageActions &actions,
                           QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_commands(commands)
    , m_actions(actions)
{
    setObjectName(QStringLiteral("pageElencoMemo"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("lvFiltrata"));
    m_view->setModel(&model);
    // The view does not take ownership of its delegates, so both are made its children and are
    // deleted with it.
    m_view->setItemDelegate(new MemoRowDelegate(m_view));
    auto *message = new MemoRowDelegate(m_view);
    message->lineBreakMarker = QChar(DefaultReturnChar);
    m_view->setItemDelegateForColumn(MemoListModel::ColMessaggio, message);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setWordWrap(false);
    m_view->setAlternatingRowColors(false);
    m_view->verticalHeader()->hide();
    // Fixed row heights keep a list of 100,000 Memo as fast as a short one.
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(20);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_view->setColumnWidth(MemoListModel::ColData, 130);
    m_view->setColumnWidth(MemoListModel::ColMessaggio, 320);
    // Both filters are needed: keys and focus changes reach the table itself, while context menu
    // events from the mouse reach its viewport.
    m_view->installEventFilter(this);
    m_view->viewport()->installEventFilter(this);
    layout->addWidget(m_view, 1);

    auto *bar = new QHBoxLayout;
    auto addButton = [&](const char *name, QAction *action, const QString &text) {
        // An action may be null, in which case the page simply has no button for it.
        if (!action)
            return;
        auto *button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        button->setEnabled(action->isEnabled());
        button->setVisible(action->isVisible());
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        // The button follows its action, so updateActions() only has to change the actions. With
        // the button as context, the connection ends when the button is deleted.
        connect(action, &QAction::changed, button, [button, action] {
            button->setEnabled(action->isEnabled());
            button->setVisible(action->isVisible());
        });
        bar->addWidget(button);
    };
    addButton("btnModifica", m_actions.edit, tr("&Modifica"));
    addButton("btnCancella", m_actions.remove, tr("Cance&lla"));
    addButton("btnNuovo", m_actions.newMemo, tr("Crea &Nuovo Memo"));
    bar->addStretch();

    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("ComboTipo"));
    m_combo->setToolTip(tr("Filtro di Visualizzazione"));
    // The combo is filled before its signal is connected, because adding the first item changes
    // the current index and would otherwise choose a filter during construction.
    for (const auto &choice : MemoListModel::kindFilterChoices())
        m_combo->addItem(KindPictures::icon(choice.kind), choice.text, choice.kind);
    m_combo->setMinimumContentsLength(16);
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_settingCombo && i >= 0)
            chooseKind(m_combo->itemData(i).toInt());
    });
    bar->addWidget(m_combo);

    m_tutti = new QToolButton(this);
    m_tutti->setObjectName(QStringLiteral("btnTutti"));
    m_tutti->setToolTip(tr("Visualizza tutti i Memo"));
    m_tutti->setIcon(KindPictures::icon(MemoKind::TuttiIMemo));
    connect(m_tutti, &QToolButton::clicked, this, [this] { chooseKind(MemoKind::TuttiIMemo); });
    bar->addWidget(m_tutti);
    layout->addLayout(bar);

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("AdvPopupMenuLista"));
    auto addPopup = [this](QAction *a) {
        if (a)
            m_popup->addAction(a);
    };
    addPopup(m_actions.show);
    m_popup->addSeparator();
    addPopup(m_actions.newMemo);
    addPopup(m_actions.newPostIt);
    addPopup(m_actions.edit);
    addPopup(m_actions.copy);
    m_popup->addSeparator();
    addPopup(m_actions.remove);

    // setModel() creates the selection model, so this must come after it. Another setModel() later
    // would leave this connection on the old selection model.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MemoListPage::updateActions);
    // A model reset clears the selection without a selectionChanged signal, so the actions need
    // this separate update.
    connect(&model, &QAbstractItemModel::modelReset, this, &MemoListPage::updateActions);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, &MemoListPage::updateActions);
    connect(m_view, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        // A double click on the check box only toggles it.
        if (index.column() == MemoListModel::ColData && m_model.isCheckable()) {
            // The signal gives no click position, so the cursor is mapped to viewport coordinates,
            // the ones visualRect() uses. With a cell starting at 0, a click at 21 ends here and
            // one at 22 goes on to edit.
            const QPoint local = m_view->viewport()->mapFromGlobal(QCursor::pos());
            const QRect cell = m_view->visualRect(index);
            if (local.x() - cell.left() < 22)
                return;
        }
        trigger(m_actions.edit);
    });
    showKindFilter(model.kindFilter());
    updateActions();
}

// Single selection means that the first selected row is the whole selection. The result is null
// when no row is selected.
MemoRecord *MemoListPage::selectedMemo() const
{
    const QModelIndexList rows = m_view->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return nullptr;
    return m_model.memoAt(rows.first().row());
}

void MemoListPage::selectMemo(const MemoRecord *memo)
{
    // A null Memo, or one the model has no row for, leaves the current selection untouched.
    const int row = memo ? m_model.rowOf(memo) : -1;
    if (row < 0)
        return;
    m_view->selectRow(row);
    m_view->scrollTo(m_model.index(row, 0));
}

void MemoListPage::setProtected(bool on)
{
    m_protected = on;
    updateActions();
}

void MemoListPage::showKindFilter(int kind)
{
    // setCurrentIndex() emits currentIndexChanged at once. The flag stops that signal from going
    // back into chooseKind() and running the command again for a change the user did not make.
    m_settingCombo = true;
    // findData() gives -1 for a kind the combo does not list, which leaves the combo without a
    // current entry.
    m_combo->setCurrentIndex(m_combo->findData(kind));
    m_settingCombo = false;
}

// The protected flag switches off edit, remove and copy, but not show, which depends on the
// selection rule alone. The action for a new Memo is not touched here. Null actions are skipped.
void MemoListPage::updateActions()
{
    const bool selected = selectedMemo() != nullptr;
    if (m_actions.edit)
        m_actions.edit->setEnabled(m_commands.canModifySelection(selected) && !m_protected);
    if (m_actions.remove)
        m_actions.remove->setEnabled(m_commands.canModifySelection(selected) && !m_protected);
    if (m_actions.show)
        m_actions.show->setEnabled(m_commands.canShowSelection(selected));
    if (m_actions.copy)
        m_actions.copy->setEnabled(m_commands.canModifySelection(selected) && !m_protected);
}

void MemoListPage::setLineBreakMarker(QChar marker)
{
    // The cast relies on the constructor having set a MemoRowDelegate for this column; another
    // delegate class there would make it invalid.
    static_cast<MemoRowDelegate *>(m_view->itemDelegateForColumn(MemoListModel::ColMessaggio))
        ->lineBreakMarker = marker;
    // The view is not told when a field of its delegate changes, so it has to be repainted by
    // hand.
    m_view->viewport()->update();
}

void MemoListPage::setLook(bool grid, bool flat, const QFont &font, int textColour)
{
    m_view->setShowGrid(grid);
    m_view->setFrameShape(flat ? QFrame::NoFrame : QFrame::StyledPanel);
    m_view->setFont(font);
    for (QAbstractItemDelegate *d :
         {m_view->itemDelegate(), m_view->itemDelegateForColumn(MemoListModel::ColMessaggio)})
        static_cast<MemoRowDelegate *>(d)->textColour = QColor::fromRgb(rgbFromColor(textColour));
    m_view->viewport()->update();
}

void MemoListPage::chooseKind(int kind)
{
    m_commands.popTuttiClick(kind);
    // The filter is read back from the model and not taken from the argument, so the combo and the
    // signal report what the command really set.
    showKindFilter(m_model.kindFilter());
    updateActions();
    emit kindFilterChosen(m_model.kindFilter());
}

void MemoListPage::trigger(QAction *action)
{
    // Keys and double clicks thus obey the same limits as the buttons: a null, hidden or disabled
    // action does nothing.
    if (action && action->isVisible() && action->isEnabled())
        action->trigger();
}

bool MemoListPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool keypad = key->modifiers().testFlag(Qt::KeypadModifier);
        switch (key->key()) {
        case Qt::Key_Delete:
            trigger(m_actions.remove);
            // Returning true keeps the key from the table even when the action was disabled.
            // Otherwise letters such as M and N would start the table's search by typing.
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_M:
            trigger(m_actions.edit);
            return true;
        case Qt::Key_Insert:
        case Qt::Key_N:
            trigger(m_actions.newMemo);
            return true;
        case Qt::Key_Minus: // the keypad's minus (key code 109) edits
            if (keypad) {
                trigger(m_actions.edit);
                return true;
            }
            // The minus of the main keyboard is left to the table, as are the period and comma
            // below.
            break;
        case Qt::Key_Period: // the keypad's decimal point (key code 110) creates
        case Qt::Key_Comma:
            if (keypad) {
                trigger(m_actions.newMemo);
                return true;
            }
            break;
        default:
            break;
        }
    } else if (watched == m_view && event->type() == QEvent::FocusIn) {
        // Entering the table without a selection picks the first row, so the keys have a Memo to
        // act on. The event is not consumed, and the table still handles the focus change.
        if (!selectedMemo() && m_model.rowCount() > 0) {
            m_view->selectRow(0);
            m_view->scrollTo(m_model.index(0, 0));
        }
    } else if (watched == m_view->viewport() && event->type() == QEvent::ContextMenu) {
        auto *menu = static_cast<QContextMenuEvent *>(event);
        const QModelIndex index = m_view->indexAt(menu->pos());
        // The row under the pointer is selected first, so the menu's actions refer to it and are
        // enabled accordingly. A click below the last row keeps the present selection.
        if (index.isValid())
            m_view->selectRow(index.row());
        if (!m_popup->isEmpty())
            m_popup->popup(menu->globalPos());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vorteka::gui
