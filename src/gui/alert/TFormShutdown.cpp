/*
 * Puts two questions to the user: the countdown before a power-off and the confirmation before
 * leaving the program. The countdown window keeps no time and no answer of its own. Its buttons,
 * its ticks and its closing are passed to the ShutdownCountdown, and refresh() then reads the
 * state back, redraws and ends the dialog once the count is finished. While the countdown does not
 * allow cancelling, Escape and the window's close are refused. The exit question is a plain accept
 * or reject dialog, which ask() runs and whose check box it reads afterwards.
 */
#include "gui/alert/TFormShutdown.h"

#include "controller/shutdown_countdown.h"
#include "util/product.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vorteka::gui {

// The countdown is held by reference, and the destructor still calls it, so it must outlive the
// dialog.
TFormShutdown::TFormShutdown(ShutdownCountdown &countdown, QWidget *parent)
    : QDialog(parent)
    , m_countdown(countdown)
{
    setObjectName(QStringLiteral("FormShutdown"));
    setWindowTitle(product::titoloProgramma());
    // No title-bar buttons, above every other window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    image->setFixedSize(32, 32);
    top->addWidget(image, 0, Qt::AlignTop);
    auto *label = new QLabel(ShutdownCountdown::message(), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setWordWrap(true);
    QFont big = label->font();
    big.setPixelSize(15);
    label->setFont(big);
    top->addWidget(label, 1);
    root->addLayout(top);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("ProgressBar"));
    m_bar->setToolTip(tr("Tempo rimanente"));
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(10);
    // The range is set once, here; refresh() moves only the value, from 0 to this maximum.
    m_bar->setRange(0, countdown.maximum());
    root->addWidget(m_bar);
    auto *row = new QHBoxLayout;
    auto *now = new QPushButton(tr("&Spegni Adesso"), this);
    now->setObjectName(QStringLiteral("btnSpegni"));
    m_secs = new QLabel(this);
    m_secs->setObjectName(QStringLiteral("panSecs"));
    m_secs->setFixedSize(43, 27);
    m_secs->setAlignment(Qt::AlignCenter);
    m_secs->setStyleSheet(
        QStringLiteral("background: #87CEFA; color: white; font-weight: bold; font-size: 15px;"));
    m_cancel = new QPushButton(tr("&Annulla"), this);
    m_cancel->setObjectName(QStringLiteral("btnAnnulla"));
    // Read once, when the window is built; reject() and closeEvent() ask the countdown again each
    // time.
    m_cancel->setEnabled(countdown.cancelEnabled());
    row->addWidget(now);
    row->addStretch(1);
    row->addWidget(m_secs);
    row->addStretch(1);
    row->addWidget(m_cancel);
    root->addLayout(row);
    setMinimumWidth(346);

    // The button does not close the window itself: it tells the countdown, and refresh() ends the
    // dialog if the count now says it is finished.
    connect(now, &QPushButton::clicked, this, [this] {
        m_countdown.spegniAdesso();
        refresh();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_countdown.annulla();
        refresh();
    });
    // Fills the seconds and the bar before the first callback. It writes to m_bar and m_secs, so
    // both must exist by this point.
    refresh();
    m_countdown.start([this] { refresh(); });
}

// Runs at every end of the dialog, also after a button or reject() has settled the answer, so
// closedOtherwise() is called on a countdown that may already be finished.
TFormShutdown::~TFormShutdown()
{
    // A window gone without an answer is no shutdown; and the count no longer redraws it.
    m_countdown.closedOtherwise();
}

// Counts one step by hand and redraws at once; if that step ends the count, the dialog ends here
// too.
void TFormShutdown::TimerCountTimer()
{
    m_countdown.tick();
    refresh();
}

// The one place that turns the countdown's state into the dialog's result, shared by the
// constructor, the buttons, the countdown's callback and TimerCountTimer().
void TFormShutdown::refresh()
{
    m_bar->setValue(m_countdown.progress());
    m_secs->setText(QString::number(m_countdown.secondsShown()));
    if (m_countdown.finished()) {
        // Accepted means that the power-off goes ahead, Rejected that it was called off.
        done(m_countdown.shutDown() ? QDialog::Accepted : QDialog::Rejected);
    }
}

void TFormShutdown::reject()
{
    // Escape, or any close not by a button: no shutdown, unless protected mode forbids stopping.
    if (!m_countdown.cancelEnabled())
        return;
    // The answer is settled before the dialog ends, so a caller that reads the countdown after
    // exec() finds it in place. The early return above leaves the window open, because the base
    // class is never reached.
    m_countdown.closedOtherwise();
    QDialog::reject();
}

void TFormShutdown::closeEvent(QCloseEvent *event)
{
    // A finished countdown passes by this test and the next one, so a close that follows an answer
    // neither gets refused nor changes that answer.
    if (!m_countdown.finished() && !m_countdown.cancelEnabled()) {
        event->ignore();
        return;
    }
    if (!m_countdown.finished())
        m_countdown.closedOtherwise();
    QDialog::closeEvent(event);
}

TFormRequest::TFormRequest(bool reload, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormRequest"));
    setWindowTitle(product::titoloProgramma() + tr(" - Richiesta di Uscita"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *image = new QLabel(this);
    image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    top->addWidget(image, 0, Qt::AlignTop);
    auto *text = new QLabel(
        tr("Si desidera uscire dal programma e rischiare di dimenticare importanti appuntamenti?"), this);
    text->setObjectName(QStringLiteral("Label1"));
    text->setWordWrap(true);
    top->addWidget(text, 1);
    root->addLayout(top);
    m_reload = new QCheckBox(tr("Esegui Vorteka al Prossimo Accesso"), this);
    m_reload->setObjectName(QStringLiteral("cbReload"));
    m_reload->setChecked(reload);
    root->addWidget(m_reload);
    auto *row = new QHBoxLayout;
    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    // Enter confirms the exit; Escape goes to reject(), like the cancel button.
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("&Annulla"), this);
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    root->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFormRequest::reload() const
{
    return m_reload->isChecked();
}

void TFormRequest::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    QApplication::beep();
}

bool TFormRequest::ask(bool &reload, QWidget *parent)
{
    TFormRequest dialog(reload, parent);
    // On a cancel the caller's value stays even if the box was touched: with `reload` true,
    // unticking the box and then cancelling still leaves true.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    reload = dialog.reload();
    return true;
}

} // namespace vorteka::gui
