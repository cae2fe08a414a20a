/*
 * Builds a small fixed-size window whose buttons send commands to another program, and keeps it in
 * step with whether that program runs. A click goes through the ControlUtility object that the
 * window owns, while the running state is asked of the services directly. One refresh method sets
 * both the buttons and the covering panel; the constructor, a timer, a click on the panel and the
 * commands that start or end the program call it. The first show places the window and starts the
 * timer, and closing stores the position and stops the timer.
 */
#include "gui/control/ControlWindow.h"
#include "util/screen_edges.h"

#include "launcher/control_utility.h"
#include "util/prompt.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace vorteka::gui {

// The services and the prompter are kept as references, here and in the ControlUtility, so both
// must outlive the window.
ControlWindow::ControlWindow(UtilServices &services, Prompter &prompter, QString positionFile,
                             QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_services(services)
    , m_prompter(prompter)
    , m_utility(new ControlUtility(services, prompter))
    , m_positionFile(std::move(positionFile))
{
    setObjectName(QStringLiteral("TMainForm"));
    setWindowTitle(QString::fromUtf8(kUtilCaption));
    // The panel below repeats these numbers because it lies outside the layout; a change of size
    // must be made in both places.
    setFixedSize(196, 146);

    // One row per button, in display order. QT_TRANSLATE_NOOP just marks the literals for
    // extraction; the loop looks them up at run time under the same context, "ControlWindow".
    const struct
    {
        const char *name;
        const char *caption;
        const char *hint;
        void (ControlUtility::*action)();
    } buttons[] = {
        {"btnMostra", QT_TRANSLATE_NOOP("ControlWindow", "&Visualizza Vorteka"),
         QT_TRANSLATE_NOOP("ControlWindow", "Mostra l'Interfaccia di Vorteka"), &ControlUtility::mostra},
        {"btnIconifica", QT_TRANSLATE_NOOP("ControlWindow", "&Nascondi Vorteka"),
         QT_TRANSLATE_NOOP("ControlWindow", "Nasconde l'Interfaccia di Vorteka"), &ControlUtility::nascondi},
        {"btnTermina", QT_TRANSLATE_NOOP("ControlWindow", "&Termina Vorteka"),
         QT_TRANSLATE_NOOP("ControlWindow", "Termina Vorteka"), &ControlUtility::termina},
        {"btnTerminaNoRestart", QT_TRANSLATE_NOOP("ControlWindow", "Termina Vorteka &NoRestart"),
         QT_TRANSLATE_NOOP("ControlWindow",
                           "Termina Vorteka e disabilita la partenza Automatica all'Accesso"),
         &ControlUtility::terminaNoRestart},
    };
    auto *layout = new QVBoxLayout(this);
    for (const auto &b : buttons) {
        auto *button = new QPushButton(QCoreApplication::translate("ControlWindow", b.caption), this);
        button->setObjectName(QLatin1String(b.name));
        button->setToolTip(QCoreApplication::translate("ControlWindow", b.hint));
        const auto action = b.action;
        // The two terminating commands change the running state, so their buttons refresh at once
        // instead of waiting up to two seconds for the timer. Showing and hiding leave that state
        // alone.
        const bool refreshAfter =
            action == &ControlUtility::termina || action == &ControlUtility::terminaNoRestart;
        // The action is captured by value because the table is local to the constructor and gone
        // by the time of a click.
        connect(button, &QPushButton::clicked, this, [this, action, refreshAfter] {
            std::invoke(action, *m_utility);
            if (refreshAfter)
                aggiornaStato();
        });
        layout->addWidget(button);
        m_commands << button;
    }

    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("Panel"));
    m_panel->setFrameShape(QFrame::StyledPanel);
    m_panel->setAutoFillBackground(true);
    m_panel->setGeometry(0, 0, 196, 146);
    // A plain QFrame has no click signal, so the window watches the panel's events in eventFilter.
    m_panel->installEventFilter(this);
    auto *label = new QLabel(tr("Vorteka non è in esecuzione"), m_panel);
    label->setObjectName(QStringLiteral("Label1"));
    label->setAlignment(Qt::AlignCenter);
    m_esegui = new QPushButton(tr("Esegui &Vorteka"), m_panel);
    m_esegui->setObjectName(QStringLiteral("btnEseguiVorteka"));
    m_esegui->setToolTip(tr("Lancia il programma Vorteka"));
    connect(m_esegui, &QPushButton::clicked, this, [this] {
        m_utility->eseguiVorteka();
        aggiornaStato();
    });
    auto *panelLayout = new QVBoxLayout(m_panel);
    panelLayout->addStretch();
    panelLayout->addWidget(label);
    panelLayout->addWidget(m_esegui);
    panelLayout->addStretch();

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer"));
    m_timer->setInterval(2000);
    connect(m_timer, &QTimer::timeout, this, &ControlWindow::aggiornaStato);
    // Must follow the creation of the buttons and the panel, since the refresh uses both. It gives
    // the window the right look before the timer first fires.
    aggiornaStato();
}

ControlWindow::~ControlWindow()
{
    // Deleted by hand because ControlUtility is not given a QObject parent here. The header merely
    // forward-declares the type, so the destructor has to live where the full definition is
    // included.
    delete m_utility;
}

void ControlWindow::aggiornaStato()
{
    // Pending events are handled before the state is read, so handlers of this window can run
    // inside this call.
    QCoreApplication::processEvents();
    const bool running = m_services.isRunning();
    for (QPushButton *b : std::as_const(m_commands))
        b->setEnabled(running);
    m_panel->setVisible(!running);
    if (!running)
        m_panel->raise();
}

bool ControlWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel && event->type() == QEvent::MouseButtonRelease)
        aggiornaStato();
    // The release is observed, not consumed: the base class result lets it go on to the panel.
    return QWidget::eventFilter(watched, event);
}

// A read error is reported but does not end the method: without a stored point the window stays
// where it is, and the screen check below still runs.
void ControlWindow::restorePosition()
{
    const UtilPosition position = readUtilPosition(m_positionFile);
    if (position.readError)
        m_prompter.error(tr("Non è possibile leggere il file\n\n%1\n\n.").arg(m_positionFile), windowTitle());
    if (position.topLeft)
        move(*position.topLeft);
    // move() on a top-level window positions its frame, hence frameGeometry() and not geometry(),
    // which leaves out the title bar and borders.
    if (const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen())
        move(keepOnScreen(frameGeometry().topLeft(), frameGeometry().size(), s->availableGeometry()));
}

void ControlWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Show events can come again, for instance after minimising; returning here keeps a position
    // the user has since chosen.
    if (m_placed)
        return;
    m_placed = true;
    restorePosition();
    m_esegui->setEnabled(m_services.starterExists());
    m_timer->start();
}

void ControlWindow::closeEvent(QCloseEvent *event)
{
    // Only a normal window has its position written; when it is minimised or maximised the test
    // stops before the write and the file stays as it was. A failed write is reported and the
    // window closes all the same.
    if (windowState() == Qt::WindowNoState && !writeUtilPosition(m_positionFile, frameGeometry().topLeft()))
        m_prompter.error(tr("Non è possibile salvare il file\n\n%1\n\n.").arg(m_positionFile), windowTitle());
    m_timer->stop();
    QWidget::closeEvent(event);
}

} // namespace vorteka::gui
