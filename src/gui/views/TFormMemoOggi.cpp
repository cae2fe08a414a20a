/*
 * Lists the Memos of a chosen number of days in a non-modal window and saves them as text. A
 * refresh goes through startAgenda(), which creates an AgendaBuilder, hands its agenda to the
 * model and adds the first lines; a timer then calls addSlice() until completeAgenda() restores
 * the window. The model points into the builder, so dropAgenda() detaches it before the builder
 * goes. showEvent() arms the first refresh, and finish() ends a showing: it stops unfinished work,
 * stores the day count and geometry, and removes the text file.
 */
#include "gui/views/TFormMemoOggi.h"

#include "gui/views/AgendaModel.h"

#include "memo/memo_list.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "settings/settings_registry.h"
#include "util/atomic_file.h"
#include "util/date_number.h"
#include "util/locale_formats.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace vorteka::gui {

namespace {

const QString Section = QString::fromLatin1(section::TodayForm);

// Red is in the lowest byte and blue in the third: 255 gives pure red, 16711680 (0xFF0000) pure
// blue. A value that is not a number gives the fallback.
QColor windowsColour(const QVariant &value, const QColor &fallback)
{
    bool ok = false;
    const int v = value.toInt(&ok);
    return ok ? QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF) : fallback;
}

// Static, so that agenda() can return a reference even while there is no builder.
const Agenda &noAgenda()
{
    static const Agenda empty;
    return empty;
}

} // namespace

TFormMemoOggi::TFormMemoOggi(Setup setup, QWidget *parent)
    : QDialog(parent,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)
    , m_s(std::move(setup))
{
    setObjectName(QStringLiteral("FormMemoOggi"));
    setModal(false);
    setSizeGripEnabled(true);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Visualizza i Memo per i prossimi"), this));
    m_csGiorni = new QSpinBox(this);
    m_csGiorni->setObjectName(QStringLiteral("csGiorni"));
    m_csGiorni->setRange(0, 366);
    m_csGiorni->setToolTip(tr("Numero di Giorni"));
    // A stored count outside the range is pulled to its nearest end: 500 becomes 366, and a
    // missing value 0.
    m_csGiorni->setValue(qBound(0, m_s.settings.value(Section, QStringLiteral("Days")).toInt(), 366));
    top->addWidget(m_csGiorni);
    top->addWidget(new QLabel(tr("giorni"), this));
    m_btnAggiorna = new QPushButton(tr("&Aggiorna"), this);
    m_btnAggiorna->setObjectName(QStringLiteral("btnAggiorna"));
    m_btnAggiorna->setAutoDefault(false);
    top->addWidget(m_btnAggiorna);
    top->addStretch();
    layout->addLayout(top);

    m_lvElenco = new QTreeView(this);
    m_model = new AgendaModel(this);
    m_lvElenco->setModel(m_model);
    m_lvElenco->setUniformRowHeights(true);
    m_lvElenco->setObjectName(QStringLiteral("lvElenco"));
    m_lvElenco->setRootIsDecorated(false);
    m_lvElenco->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lvElenco->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lvElenco->setStyleSheet(QStringLiteral("QTreeView::item { border: 1px solid #d0d0d0; }"));
    QFont font = m_lvElenco->font();
    const QString family = m_s.settings.valueForControl(ctl::cmbGrigliaFont).toString();
    if (!family.isEmpty())
        font.setFamily(family);
    bool ok = false;
    const int size = m_s.settings.valueForControl(ctl::cmbGrigliaSize).toString().toInt(&ok);
    // A size that is empty, not a number or not positive becomes 8 points.
    font.setPointSize(ok && size > 0 ? size : 8);
    font.setBold(true); // the list is always bold
    font.setItalic(m_s.settings.valueForControl(ctl::sbGrigliaItalic).toBool());
    m_lvElenco->setFont(font);
    QPalette pal = m_lvElenco->palette();
    pal.setColor(QPalette::Text, windowsColour(m_s.settings.valueForControl(ctl::panGrigliaColoreFont),
                                               pal.color(QPalette::Text)));
    m_lvElenco->setPalette(pal);
    layout->addWidget(m_lvElenco, 1);

    auto *bottom = new QHBoxLayout;
    m_btnStampa = new QPushButton(tr("&Salva come Testo"), this);
    m_btnStampa->setObjectName(QStringLiteral("btnStampa"));
    m_btnStampa->setToolTip(tr("Crea un File di Testo pronto da Stampare"));
    m_btnStampa->setAutoDefault(false);
    m_btnStampa->setEnabled(false);
    bottom->addWidget(m_btnStampa);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar"));
    m_progress->setTextVisible(false);
    bottom->addWidget(m_progress, 1);
    auto *ok2 = new QPushButton(tr("&Chiudi"), this);
    ok2->setObjectName(QStringLiteral("btnOk"));
    ok2->setAutoDefault(false);
    bottom->addWidget(ok2);
    layout->addLayout(bottom);
    m_status = new QStatusBar(this);
    m_status->setObjectName(QStringLiteral("StatusBar"));
    m_status->setSizeGripEnabled(false);
    layout->addWidget(m_status);

    m_timerStart = new QTimer(this);
    m_timerStart->setObjectName(QStringLiteral("Timerstart"));
    m_timerStart->setSingleShot(true);
    m_timerStart->setInterval(500);
    connect(m_timerStart, &QTimer::timeout, this, &TFormMemoOggi::btnAggiornaClick);
    // The agenda's lines are made here on the event loop, a slice at a time, rather than on a
    // worker thread: the walk reads the live list, which only this thread changes, so a slice can
    // check before it starts that no Memo went away, and no copy of a long list is needed.
    m_timerSlice = new QTimer(this);
    m_timerSlice->setObjectName(QStringLiteral("TimerAgenda"));
    // With interval 0 the timer fires whenever the event loop has handled its waiting events, so
    // input and painting get their turn between slices.
    m_timerSlice->setInterval(0);
    connect(m_timerSlice, &QTimer::timeout, this, &TFormMemoOggi::addSlice);
    connect(m_btnAggiorna, &QPushButton::clicked, this, &TFormMemoOggi::btnAggiornaClick);
    connect(m_btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    connect(ok2, &QPushButton::clicked, this, &QDialog::close);
    // Enter in the day count refreshes (csGiorniKeyUp).
    connect(m_csGiorni->findChild<QLineEdit *>(), &QLineEdit::returnPressed, this, [this] {
        // Takes over the typed digits first, since startAgenda() reads the count from value().
        m_csGiorni->interpretText();
        btnAggiornaClick();
    });

    auto num = [this](const char *key) {
        return m_s.settings.value(Section, QString::fromLatin1(key)).toInt();
    };
    // The lower bounds keep the window usable when no size is stored: a width of 0 becomes 300 and
    // a height of 0 becomes 200.
    resize(qMax(300, num("Width")), qMax(200, num("Height")));
    move(num("Left"), num("Top"));
}

// finish() leaves a complete agenda in place, so dropAgenda() must follow: the model is a child
// object that outlives m_builder during destruction and must not keep a pointer into it.
TFormMemoOggi::~TFormMemoOggi()
{
    finish();
    dropAgenda();
}

void TFormMemoOggi::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Arms finish() again, so a window that is closed and shown once more also stores its state
    // the next time.
    m_finished = false;
    // The first refresh runs once the window is painted.
    m_timerStart->start();
}

bool TFormMemoOggi::computing() const
{
    return m_builder && !m_builder->isComplete();
}

const Agenda &TFormMemoOggi::agenda() const
{
    return m_builder ? m_builder->agenda() : noAgenda();
}

void TFormMemoOggi::btnAggiornaClick()
{
    startAgenda();
}

// Starts over from nothing, also when an agenda is still being made. The old one is dropped first,
// while the model can still be detached from it.
void TFormMemoOggi::startAgenda()
{
    dropAgenda();
    m_btnStampa->setEnabled(false);
    // Only this window is busy: the rest of the program stays usable meanwhile.
    setCursor(Qt::BusyCursor);
    const QString busy = tr("Elaborazione in corso ...");
    setWindowTitle(busy);
    m_status->showMessage(busy);

    const LocaleFormats formats = m_s.formats ? m_s.formats() : currentFormats();
    const QChar marker(static_cast<char16_t>(m_s.settings.returnCharByte()));
    const int days = m_csGiorni->value();
    m_builder = std::make_unique<AgendaBuilder>(m_s.list, days, m_s.clock.now(), m_s.marcaPostazione, formats,
                                                marker);
    m_progress->setRange(0, days + 1);
    m_progress->setValue(0);
    m_columnsFitted = false;
    // Must come before the first slice, because showLines() tells the model about lines added to
    // this agenda.
    m_model->setAgenda(&m_builder->agenda());
    // The first screenful now, the rest on the event loop.
    addSlice();
    // A short agenda can be complete after the first slice, and then the timer is not needed.
    if (computing())
        m_timerSlice->start();
}

void TFormMemoOggi::addSlice()
{
    if (!m_builder || m_builder->isComplete()) {
        m_timerSlice->stop();
        return;
    }
    // A Memo went away or came in since the walk started: its pointers may be stale.
    if (m_builder->stale()) {
        // The restart replaces m_builder and runs its own first slice, so nothing of this call may
        // go on afterwards.
        startAgenda();
        return;
    }
    // Up to the first FetchRows lines just the missing number is asked for, so they can be shown
    // early. After that the count sets no limit and SliceMs is what is left to bound the slice.
    const qsizetype have = m_builder->agenda().lines.size();
    const qsizetype wanted =
        have < AgendaModel::FetchRows ? AgendaModel::FetchRows - have : std::numeric_limits<qsizetype>::max();
    const bool complete = m_builder->addLines(wanted, SliceMs);
    showLines();
    if (complete)
        completeAgenda();
}

void TFormMemoOggi::showLines()
{
    const Agenda &agenda = m_builder->agenda();
    m_model->linesAdded();
    // The columns fit the first screenful.
    if (!m_columnsFitted && (agenda.lines.size() >= AgendaModel::FetchRows || m_builder->isComplete())) {
        m_columnsFitted = true;
        // The last column is left out, as a QTreeView stretches it over the remaining width by
        // default.
        for (int c = 0; c < m_model->columnCount() - 1; ++c)
            m_lvElenco->resizeColumnToContents(c);
    }
    // The view asks for more rows as it scrolls; one already at the end asked before these came.
    const QScrollBar *bar = m_lvElenco->verticalScrollBar();
    if (m_lvElenco->isVisible() && bar->value() >= bar->maximum() && m_model->canFetchMore({}))
        m_model->fetchMore({});
    if (!agenda.lines.isEmpty()) {
        const QDate reached = momentFromDateNumber(agenda.lines.occurrence(agenda.lines.size() - 1)).date();
        m_progress->setValue(static_cast<int>(
            std::clamp<qint64>(agenda.today.daysTo(reached), m_progress->value(), m_progress->maximum())));
    }
}

// Undoes the busy state set by startAgenda(). Both addSlice() and btnStampaClick() come here, the
// latter possibly with the timer still running, hence the stop.
void TFormMemoOggi::completeAgenda()
{
    m_timerSlice->stop();
    const Agenda &agenda = m_builder->agenda();
    m_progress->setValue(m_progress->maximum());
    m_status->showMessage(agenda.status);
    setWindowTitle(agenda.caption);
    m_btnStampa->setEnabled(!agenda.lines.isEmpty());
    unsetCursor();
}

// The order matters: first no further slice, then no model pointer into the agenda, and then the
// builder that owns it is freed.
void TFormMemoOggi::dropAgenda()
{
    m_timerSlice->stop();
    m_model->setAgenda(nullptr);
    // A year's lines are one block of 16 bytes a line, let go of at once.
    m_builder.reset();
    unsetCursor();
}

bool TFormMemoOggi::btnStampaClick()
{
    // The text needs all the lines, so the rest is made in one go here instead of by slices. A
    // stale walk is restarted before that, since its pointers may no longer hold.
    if (computing()) {
        if (m_builder->stale())
            startAgenda();
        m_builder->finish();
        showLines();
        completeAgenda();
    }
    const LocaleFormats formats = m_s.formats ? m_s.formats() : currentFormats();
    const QString text = agendaText(agenda(), formats);
    // Failures are not reported: the button just comes back.
    const bool written = writeFileAtomically(m_s.textFile, text.toUtf8());
    m_btnStampa->setEnabled(!agenda().lines.isEmpty());
    // The file is opened only after a successful write and if a handler was given.
    if (written && m_s.openFile)
        m_s.openFile(m_s.textFile);
    return written;
}

// Closing can come here twice, from closeEvent() and then through reject() and done(), so the flag
// lets the work run once for each showing.
void TFormMemoOggi::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    // Otherwise a window closed within the first 500 ms would still start its refresh while
    // hidden.
    m_timerStart->stop();
    // An agenda still being made stops here; a complete one stays as it is.
    if (computing())
        dropAgenda();
    m_s.settings.setValue(Section, QStringLiteral("Days"), m_csGiorni->value());
    // x() and y() include the window frame and width() and height() do not, which matches move()
    // and resize() in the constructor.
    m_s.settings.setValue(Section, QStringLiteral("Left"), x());
    m_s.settings.setValue(Section, QStringLiteral("Top"), y());
    m_s.settings.setValue(Section, QStringLiteral("Width"), width());
    m_s.settings.setValue(Section, QStringLiteral("Height"), height());
    if (!m_s.settingsFile.isEmpty())
        salvaFinestraOggi(m_s.settings, m_s.settingsFile);
    // The saved text lasts as long as the window is open; the next showing has to write it again.
    if (!m_s.textFile.isEmpty() && QFile::exists(m_s.textFile))
        QFile::remove(m_s.textFile);
}

void TFormMemoOggi::closeEvent(QCloseEvent *event)
{
    finish();
    QDialog::closeEvent(event);
}

// Covers Esc, which arrives through reject() and not first through closeEvent(). finish() runs
// before the base class hides the window, so the position is read while it is still shown.
void TFormMemoOggi::done(int result)
{
    finish();
    QDialog::done(result);
}

} // namespace vorteka::gui
