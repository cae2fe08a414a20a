#include "gui/alert/AlertWindowPresenter.h"

#include "controller/alert_session.h"
#include "controller/shutdown_countdown.h"
#include "gui/alert/AlertNotices.h"
#include "gui/alert/TFormShutdown.h"
#include "gui/desktop/DesktopWindows.h"
#include "gui/postit/PostItNotes.h"
#include "util/product.h"
#include "util/timer.h"

#include <QAbstractListModel>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vorteka::gui {

namespace {

// The summary's rows, each line made when the view shows it.
class UnshownMemoModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void add(UnshownMemos memos)
    {
        if (memos.isEmpty())
            return;
        const int at = rowCount();
        beginInsertRows(QModelIndex(), at, at + static_cast<int>(memos.size()) - 1);
        m_memos.append(std::move(memos));
        endInsertRows();
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_memos.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
            return QVariant();
        return m_memos.line(index.row());
    }

private:
    UnshownMemos m_memos;
};

QString readable(QString text)
{
    // The line-break marker of stored messages becomes a real line break.
    text.replace(QString(2, QChar(176)), QStringLiteral("\n"));
    text.replace(QChar(176), QLatin1Char('\n'));
    return text;
}

} // namespace

AlertWindowPresenter::AlertWindowPresenter(QObject *parent)
    : QObject(parent)
{
    // Alerts and notes stay on top: the program's own dialogs must still open above them.
    desktop::keepDialogsAboveDesktopWindows();
}

AlertWindowPresenter::~AlertWindowPresenter()
{
    for (const auto &w : std::as_const(m_windows))
        delete w.data();
}

void AlertWindowPresenter::openAlert(AlertSession &session)
{
    // A window takes milliseconds to build: a batch of them (a catch-up, several Memo of one
    // minute) opens one window a turn of the event loop, so the program answers in between.
    if (m_openedThisTurn || !m_pending.empty()) {
        m_pending.push_back(&session);
        return;
    }
    makeWindow(session);
}

void AlertWindowPresenter::makeWindow(AlertSession &session)
{
    m_openedThisTurn = true;
    runOnLaterTurn(this, [this] { nextTurn(); });
    auto *window = new TFormMemo(session, m_look ? m_look() : AlertLook{});
    m_windows.insert(&session, window);
    window->showAlert();
    if (m_notices) {
        m_notices->alertOpened(session, [window = QPointer<TFormMemo>(window)] {
            if (window) {
                window->show();
                window->raise();
            }
        });
    }
}

void AlertWindowPresenter::nextTurn()
{
    m_openedThisTurn = false;
    if (m_pending.empty())
        return;
    AlertSession *next = m_pending.front();
    m_pending.pop_front();
    makeWindow(*next);
}

bool AlertWindowPresenter::takePending(AlertSession &session)
{
    const auto it = std::find(m_pending.begin(), m_pending.end(), &session);
    if (it == m_pending.end())
        return false;
    m_pending.erase(it);
    return true;
}

void AlertWindowPresenter::closeAlert(AlertSession &session, bool animated)
{
    // Closed before its turn came: it never had a window, nor a notice.
    if (takePending(session))
        return;
    if (m_notices)
        m_notices->alertClosed(session);
    const QPointer<TFormMemo> window = m_windows.take(&session);
    if (window)
        window->closeByProgram(animated);
}

void AlertWindowPresenter::forgetAlert(AlertSession &session)
{
    takePending(session);
}

TFormMemo *AlertWindowPresenter::windowOf(AlertSession &session)
{
    // Asked for before its turn: it opens now.
    if (takePending(session))
        makeWindow(session);
    return m_windows.value(&session);
}

void AlertWindowPresenter::raiseAlert(AlertSession &session)
{
    if (TFormMemo *w = windowOf(session)) {
        w->show();
        w->raise();
    }
}

void AlertWindowPresenter::redrawAlert(AlertSession &session)
{
    if (TFormMemo *w = m_windows.value(&session)) {
        w->show();
        w->update();
    }
}

void AlertWindowPresenter::showMessageBox(const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::NoIcon, caption.isEmpty() ? product::titoloProgramma() : caption,
                    readable(text), QMessageBox::Ok);
    // The Memo's text as written, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

void AlertWindowPresenter::showUnshownMemos(UnshownMemos memos)
{
    if (memos.isEmpty())
        return;
    // One window, kept while it is open: later Memo are added to its list.
    if (!m_unshown) {
        auto *dialog = new QDialog(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        dialog->setObjectName(QStringLiteral("FormMemoNonVisualizzati"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowTitle(product::titoloProgramma() + tr(" - Memo non visualizzati"));
        auto *layout = new QVBoxLayout(dialog);
        auto *label = new QLabel(dialog);
        label->setObjectName(QStringLiteral("labConteggio"));
        label->setWordWrap(true);
        // A view over the lines themselves: a catch-up of a long list lists tens of thousands,
        // and an item object for each held the start-up up.
        auto *list = new QListView(dialog);
        list->setObjectName(QStringLiteral("lvMemoNonVisualizzati"));
        list->setModel(new UnshownMemoModel(list));
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Every entry is one line: the view need not lay out thousands of texts to size its rows
        // (a catch-up of a long list took seconds of the start-up here).
        list->setUniformItemSizes(true);
        auto *close = new QPushButton(tr("&Chiudi"), dialog);
        QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::close);
        layout->addWidget(label);
        layout->addWidget(list, 1);
        layout->addWidget(close, 0, Qt::AlignRight);
        dialog->resize(520, 360);
        m_unshown = dialog;
    }
    auto *list = m_unshown->findChild<QListView *>(QStringLiteral("lvMemoNonVisualizzati"));
    auto *model = static_cast<UnshownMemoModel *>(list->model());
    // Added below what is there, so the reader keeps the place in the list.
    model->add(std::move(memos));
    m_unshown->findChild<QLabel *>(QStringLiteral("labConteggio"))
        ->setText(tr("%1 Memo in scadenza non hanno avuto una finestra propria, perché sullo "
                     "schermo erano già aperte tutte le finestre consentite:")
                      .arg(model->rowCount()));
    m_unshown->show();
    m_unshown->raise();
}

void AlertWindowPresenter::setPostItNotes(PostItNotes *notes)
{
    m_postIts = notes;
}

void AlertWindowPresenter::showPostIt(MemoRecord *memo, const QString &text)
{
    if (m_postIts)
        m_postIts->show(memo, text);
}

void AlertWindowPresenter::raisePostIt(MemoRecord &memo)
{
    if (m_postIts)
        m_postIts->raise(memo);
}

void AlertWindowPresenter::closePostIt(MemoRecord &memo, bool animated)
{
    if (m_postIts)
        m_postIts->close(memo, animated);
}

void AlertWindowPresenter::redrawPostIt(MemoRecord &memo)
{
    if (m_postIts)
        m_postIts->redraw(memo);
}

void AlertWindowPresenter::runShutdownCountdown(ShutdownCountdown &countdown)
{
    TFormShutdown dialog(countdown);
    dialog.exec();
    if (!countdown.finished())
        countdown.closedOtherwise();
}

} // namespace vorteka::gui
