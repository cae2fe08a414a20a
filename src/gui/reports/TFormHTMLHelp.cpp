/*
 * Shows a few lines of marked-up help in a small modal window without a frame and closes it at a
 * mouse press. The hint box fills the whole window, so presses reach the box first; an event
 * filter installed on it catches them, and mousePressEvent covers a press that reaches the window
 * itself.
 */
#include "gui/reports/TFormHTMLHelp.h"

#include "gui/reports/THintBox.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace vorteka::gui {

TFormHTMLHelp::TFormHTMLHelp(const QStringList &lines, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormHTMLHelp"));
    setModal(true);
    setAttribute(Qt::WA_TranslucentBackground, false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_box = new THintBox(this);
    m_box->setObjectName(QStringLiteral("HintBox1"));
    m_box->SetLines(lines);
    m_box->installEventFilter(this);
    layout->addWidget(m_box);
    resize(420, 260);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->availableGeometry();
        // Relies on the resize above. On a 1920 x 1040 screen area at the origin the centres are
        // (959, 519) and (209, 129), so the window goes to (750, 390).
        move(r.center() - rect().center());
    }
}

QStringList TFormHTMLHelp::coloursTip()
{
    return {tr("<CENTER><B>Colori del Tabulato</B></CENTER>"),
            QString(),
            tr("I colori scelti nella tabella sono scritti nel file HTML così come sono: "
               "alcuni browser e alcune stampanti li adattano al proprio schema, per cui "
               "le righe possono apparire più chiare o più scure."),
            QString(),
            tr("Per un tabulato da stampare conviene usare colori <B>chiari</B>, "
               "così il testo resta leggibile; con <I>Genera una Tabella a Colori</I> "
               "disattivato le righe sono bianche."),
            QString(),
            tr("<RIGHT><I>Fare clic per chiudere</I></RIGHT>")};
}

void TFormHTMLHelp::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    accept();
}

bool TFormHTMLHelp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::MouseButtonPress) {
        accept();
        // Returning true stops the press here, so the box does not handle the click that closes
        // the window.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vorteka::gui
