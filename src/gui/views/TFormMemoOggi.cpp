#include "gui/views/TFormMemoOggi.h"

#include "gui/views/AgendaModel.h"

#include "memo/memo_list.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "settings/settings_registry.h"
#include "util/atomic_file.h"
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
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace vorteka::gui {

namespace {

const QString Section = QString::fromLatin1(section::TodayForm);

QColor windowsColour(const QVariant &value, const QColor &fallback)
{
    bool ok = false;
    const int v = value.toInt(&ok);
    return ok ? QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF) : fallback;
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
    connect(m_btnAggiorna, &QPushButton::clicked, this, &TFormMemoOggi::btnAggiornaClick);
    connect(m_btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    connect(ok2, &QPushButton::clicked, this, &QDialog::close);
    // Enter in the day count refreshes (csGiorniKeyUp).
    connect(m_csGiorni->findChild<QLineEdit *>(), &QLineEdit::returnPressed, this, [this] {
        m_csGiorni->interpretText();
        btnAggiornaClick();
    });

    auto num = [this](const char *key) {
        return m_s.settings.value(Section, QString::fromLatin1(key)).toInt();
    };
    resize(qMax(300, num("Width")), qMax(200, num("Height")));
    move(num("Left"), num("Top"));
}

TFormMemoOggi::~TFormMemoOggi()
{
    finish();
}

void TFormMemoOggi::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_finished = false;
    // The first refresh runs once the window is painted.
    m_timerStart->start();
}

void TFormMemoOggi::btnAggiornaClick()
{
    m_btnAggiorna->setEnabled(false);
    m_btnStampa->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString busy = tr("Elaborazione in corso ...");
    setWindowTitle(busy);
    m_status->showMessage(busy);
    m_progress->setRange(0, qMax(1, static_cast<int>(m_s.list.size())));
    m_progress->setValue(0);
    m_model->setAgenda(nullptr);

    const LocaleFormats formats = m_s.formats ? m_s.formats() : currentFormats();
    const QChar marker(static_cast<char16_t>(m_s.settings.returnCharByte()));
    m_agenda =
        computeAgenda(m_s.list, m_csGiorni->value(), m_s.clock.now(), m_s.marcaPostazione, formats, marker);
    // The view asks for more rows as it scrolls; the columns fit the first screenful.
    m_model->setAgenda(&m_agenda);
    for (int c = 0; c < m_model->columnCount() - 1; ++c)
        m_lvElenco->resizeColumnToContents(c);
    m_progress->setValue(m_progress->maximum());

    m_status->showMessage(m_agenda.status);
    setWindowTitle(m_agenda.caption);
    m_btnStampa->setEnabled(!m_agenda.lines.isEmpty());
    QApplication::restoreOverrideCursor();
    m_btnAggiorna->setEnabled(true);
}

bool TFormMemoOggi::btnStampaClick()
{
    const LocaleFormats formats = m_s.formats ? m_s.formats() : currentFormats();
    const QString text = agendaText(m_agenda, formats);
    // Failures are not reported: the button just comes back.
    const bool written = writeFileAtomically(m_s.textFile, text.toUtf8());
    m_btnStampa->setEnabled(!m_agenda.lines.isEmpty());
    if (written && m_s.openFile)
        m_s.openFile(m_s.textFile);
    return written;
}

void TFormMemoOggi::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_timerStart->stop();
    m_s.settings.setValue(Section, QStringLiteral("Days"), m_csGiorni->value());
    m_s.settings.setValue(Section, QStringLiteral("Left"), x());
    m_s.settings.setValue(Section, QStringLiteral("Top"), y());
    m_s.settings.setValue(Section, QStringLiteral("Width"), width());
    m_s.settings.setValue(Section, QStringLiteral("Height"), height());
    if (!m_s.settingsFile.isEmpty())
        salvaFinestraOggi(m_s.settings, m_s.settingsFile);
    if (!m_s.textFile.isEmpty() && QFile::exists(m_s.textFile))
        QFile::remove(m_s.textFile);
}

void TFormMemoOggi::closeEvent(QCloseEvent *event)
{
    finish();
    QDialog::closeEvent(event);
}

void TFormMemoOggi::done(int result)
{
    finish();
    QDialog::done(result);
}

} // namespace vorteka::gui
