/*
 * Shows one alert session in a frameless window that stays on top, and passes what the user does
 * back to that session. The constructor builds and sizes everything once, and showAlert() then
 * places the window and tells the session where it is. Buttons, menu entries and outside close
 * requests go to the session and do not close the window themselves. The real close runs through
 * closeByProgram(), which sets m_closing and drops m_session; most handlers test both before they
 * act. Opacity runs from 0 to 255 here and is divided by 255 for Qt.
 */
#include "gui/alert/TFormMemo.h"
#include "util/screen_edges.h"

#include "controller/alert_session.h"
#include "gui/KindPictures.h"
#include "gui/desktop/DesktopWindows.h"
#include "settings/settings_model.h"
#include "views/window_placement.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <QToolButton>
#include <memory>

namespace vorteka::gui {

namespace {

// Unpacks a Windows colour, which holds red in the lowest byte and blue in the third: 0x0000FF is
// red, 0xFF0000 is blue.
QColor fromWindows(int c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The virtual geometry spans the screens that form one desktop with the primary one, so a dragged
// window can be placed beyond the primary screen.
QRect desktopRect()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

AlertLook AlertLook::fromSettings(const SettingsModel &s)
{
    AlertLook look;
    look.font = QFont(s.valueForControl(ctl::cbFontName).toString());
    bool ok = false;
    const int size = s.valueForControl(ctl::cbFontSize).toString().toInt(&ok);
    // A size that is empty, not a number, zero or negative becomes 8, because QFont accepts only
    // point sizes above 0.
    look.font.setPointSize(ok && size > 0 ? size : 8);
    look.font.setBold(s.valueForControl(ctl::sbBold).toBool());
    look.font.setItalic(s.valueForControl(ctl::sbItalic).toBool());
    // Both colours stay in the packed Windows form; fromWindows() unpacks them when they are used.
    look.textColour = s.valueForControl(ctl::PanTextColor).toInt();
    look.borderColour = s.valueForControl(ctl::PanBorderColor).toInt();
    look.rounded = s.valueForControl(ctl::cbArrotonda).toBool();
    look.dropShadow = s.valueForControl(ctl::cbOmbraMemo).toBool();
    return look;
}

TFormMemo::TFormMemo(AlertSession &session, const AlertLook &look)
    : QWidget(nullptr,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , m_session(&session)
    , m_look(look)
{
    setObjectName(QStringLiteral("FormMemo"));
    // Showing the window leaves the active window as it is, so an alert does not interrupt typing.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The shadow itself is the window system's: without the option the window asks for none.
    setWindowFlag(Qt::NoDropShadowWindowHint, !look.dropShadow);
    // Hiding or minimising the main window never takes the alert windows with it.
    setAttribute(Qt::WA_QuitOnClose, false);
    desktop::keepOffTaskbar(this, desktop::DesktopWindowKind::Alert);
    build(look);
}

// The session's callback captures this window, so it is cleared before the window is gone;
// otherwise the next blink would call into a destroyed object. After closeByProgram() the pointer
// is null and the callback has already been cleared.
TFormMemo::~TFormMemo()
{
    if (m_session)
        m_session->onMarkChanged({});
}

// Order matters here: the labels are filled and measured first, the window size follows from them,
// and the buttons are then placed from the right edge of the final width.
void TFormMemo::build(const AlertLook &look)
{
    AlertSession &s = *m_session;
    setWindowTitle(s.title());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fromWindows(s.backgroundColour()));
    const QColor text = fromWindows(look.textColour);
    pal.setColor(QPalette::WindowText, text);
    setPalette(pal);
    setAutoFillBackground(true);

    const int shift = look.rounded ? 6 : 0; // clear of the rounded corners
    m_imageTipo = new QLabel(this);
    m_imageTipo->setObjectName(QStringLiteral("ImageTipo"));
    m_imageTipo->setGeometry(3 + shift, 4, 13, 13);
    m_imageTipo->setPixmap(KindPictures::picture(s.tipoMemo(), 13));
    // Shares its corner with the kind picture; showShutdownMark() shows one of the two at a time.
    m_imageShutdown = new QLabel(this);
    m_imageShutdown->setObjectName(QStringLiteral("ImageShutdown"));
    m_imageShutdown->setToolTip(tr("Spegne il PC"));
    m_imageShutdown->setGeometry(3 + shift, 4, 16, 16);
    m_imageShutdown->setPixmap(style()->standardIcon(QStyle::SP_BrowserStop).pixmap(16, 16));
    m_imageShutdown->hide();

    // Category, message and program come from the data file: drawn as written, never as markup
    // (set before each label measures itself).
    m_title = new QLabel(this);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setText(s.title());
    m_title->setObjectName(QStringLiteral("labRicorrenza"));
    // The bold font is set before adjustSize(), so the width used for the window below is that of
    // the bold text.
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->move(20 + shift, 5);
    m_title->adjustSize();

    m_text = new QLabel(this);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setText(s.testoMemo());
    m_text->setObjectName(QStringLiteral("Memo"));
    m_text->setFont(look.font);
    m_text->setWordWrap(true);
    // With the width fixed and word wrap on, a longer text makes the label grow in height only.
    m_text->setFixedWidth(269);
    m_text->move(8, 28);
    m_text->adjustSize();

    m_program = new QLabel(this);
    m_program->setTextFormat(Qt::PlainText);
    m_program->setText(s.programLabel());
    m_program->setObjectName(QStringLiteral("labProgram"));
    m_program->adjustSize();
    m_program->setVisible(!s.programLabel().isEmpty());

    // The small picture buttons of the title row: they never take the focus from the user's typing.
    auto iconButton = [this](const char *name, const QString &tip, const QString &glyph) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        b->setAutoRaise(true);
        b->setText(glyph);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    m_options = iconButton("sbOpzioni", tr("Opzioni"), QStringLiteral("\u2630"));
    m_snooze = iconButton("sbPosponi", tr("Posponi"), QStringLiteral("\u23F2"));
    m_close = iconButton("sbClose", tr("Chiudi"), QStringLiteral("\u2715"));
    for (QToolButton *b : {m_snooze, m_options, m_close}) {
        b->setFixedSize(16, 16);
        // The glyphs are button text, so they need the ButtonText role to follow the chosen text
        // colour on the session's background.
        QPalette bp = b->palette();
        bp.setColor(QPalette::ButtonText, text);
        b->setPalette(bp);
    }
    for (QLabel *l : {m_title, m_text, m_program}) {
        QPalette lp = l->palette();
        lp.setColor(QPalette::WindowText, text);
        l->setPalette(lp);
    }

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenuOptions"));
    // Adds an entry that calls the given session method. The session and m_closing are tested when
    // the entry is triggered, since the window may have started to close after the menu was built.
    auto add = [this](const char *name, const QString &caption, void (AlertSession::*command)(),
                      bool enabled) {
        QAction *a = m_popup->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, [this, command] {
            if (m_session && !m_closing)
                (m_session->*command)();
        });
    };
    // Read once while building: the entries of an existing window do not follow a later change in
    // the session.
    const bool commands = s.commandsEnabled();
    add("Cancella1", tr("&Cancella"), &AlertSession::cmdCancella, commands);
    add("Disabilita1", tr("&Disabilita"), &AlertSession::cmdDisabilita, commands);
    add("Modifica", tr("&Modifica"), &AlertSession::cmdModifica, commands);
    add("ToPostIt", tr("&Trasforma in PostIT"), &AlertSession::cmdToPostIt, commands);
    // Snooze: the menu entry and a button of its own, for the window's most common answer.
    m_snoozeMenu = m_popup->addMenu(tr("&Posponi"));
    m_snoozeMenu->setObjectName(QStringLiteral("Posponi"));
    m_snoozeMenu->setEnabled(commands);
    // QT_TRANSLATE_NOOP only marks the captions for the translators; the translation itself
    // happens in the loop. The minutes also form the object name, such as "Posponi15".
    for (const auto &[minutes, caption] : {std::pair{5, QT_TRANSLATE_NOOP("TFormMemo", "&5 minuti")},
                                           std::pair{10, QT_TRANSLATE_NOOP("TFormMemo", "&10 minuti")},
                                           std::pair{15, QT_TRANSLATE_NOOP("TFormMemo", "15 m&inuti")},
                                           std::pair{30, QT_TRANSLATE_NOOP("TFormMemo", "&30 minuti")},
                                           std::pair{60, QT_TRANSLATE_NOOP("TFormMemo", "1 &ora")}}) {
        QAction *a = m_snoozeMenu->addAction(QCoreApplication::translate("TFormMemo", caption));
        a->setObjectName(QStringLiteral("Posponi%1").arg(minutes));
        // The init-capture copies the value, because C++17 does not let a lambda capture a
        // structured binding by its plain name.
        connect(a, &QAction::triggered, this, [this, minutes = minutes] {
            if (m_session && !m_closing)
                m_session->cmdPosponi(minutes);
        });
    }
    QAction *other = m_snoozeMenu->addAction(tr("&Altro\u2026"));
    other->setObjectName(QStringLiteral("PosponiAltro"));
    connect(other, &QAction::triggered, this, [this] {
        bool ok = false;
        // The dialog starts at 20 and accepts 1 to 10080 minutes, that is seven days. Cancelling
        // leaves ok false, and the session is not called.
        const int minutes = QInputDialog::getInt(
            this, tr("Posponi"), tr("Mostrare di nuovo il Memo tra (minuti):"), 20, 1, 7 * 24 * 60, 1, &ok);
        if (ok && m_session && !m_closing)
            m_session->cmdPosponi(minutes);
    });
    m_popup->addSeparator();
    add("Chiudi1", tr("C&hiudi"), &AlertSession::cmdChiudi, true);
    if (!s.hasPopupMenu()) {
        // Samples and holiday notices offer only the close icon.
        m_options->hide();
        m_options->setEnabled(false);
    }
    m_snooze->setVisible(s.hasPopupMenu() && commands);
    connect(m_snooze, &QToolButton::clicked, this,
            [this] { m_snoozeMenu->popup(m_snooze->mapToGlobal(QPoint(0, m_snooze->height()))); });
    connect(m_options, &QToolButton::clicked, this,
            [this] { openPopup(m_options->mapToGlobal(QPoint(0, m_options->height()))); });
    connect(m_close, &QToolButton::clicked, this, [this] {
        if (m_session && !m_closing)
            m_session->cmdChiudi();
    });

    // Size: the text with its margins, the program line below it, never narrower than the title
    // and the two icons.
    int w = m_text->width() + 2 * m_text->x();
    int h = m_text->height() + m_text->y();
    if (m_program->isVisible())
        h += m_program->height() + 4;
    // Room for the three 16-pixel buttons beside the title. The text alone gives 269 + 2 * 8 =
    // 285; a title 250 wide starting at 20 needs 20 + 250 + 48 + 4 = 322, so the window becomes
    // 322 wide.
    w = qMax(w, m_title->x() + m_title->width() + 3 * 16 + 4);
    // A text 40 high gives 40 + 28 + 6 = 74 and is raised to the minimum of 113; one 100 high
    // gives 134.
    setFixedSize(w, qMax(h + 6, 113));
    m_program->move(3 + shift, height() - m_program->height() - 4);
    // The buttons are chained from right to left, each placed from its neighbour. In a window 285
    // wide with square corners they start at 266, 250 and 234.
    m_close->move(width() - 19 - shift, 4);
    m_options->move(m_close->x() - m_options->width(), 4);
    m_snooze->move(m_options->x() - m_snooze->width(), 4);

    // This callback holds a bare pointer to the window, so each way of ending the window has to
    // clear it.
    s.onMarkChanged([this] { showShutdownMark(); });
    m_rampTimer = new QTimer(this);
    m_rampTimer->setInterval(5);
    // Moves the opacity towards the target by 15 a tick and clamps the last step, so it lands
    // exactly and the timer stops. From 100 to 255 takes 11 ticks, the last one adding only 5.
    connect(m_rampTimer, &QTimer::timeout, this, [this] {
        const int step = 15;
        if (m_opacity < m_opacityTarget)
            m_opacity = qMin(m_opacityTarget, m_opacity + step);
        else if (m_opacity > m_opacityTarget)
            m_opacity = qMax(m_opacityTarget, m_opacity - step);
        setWindowOpacity(m_opacity / 255.0);
        if (m_opacity == m_opacityTarget)
            m_rampTimer->stop();
    });
    // The first opacity is set directly; only later changes go through rampOpacity().
    m_opacity = s.opacity();
    m_opacityTarget = m_opacity;
    setWindowOpacity(m_opacity / 255.0);

    if (look.rounded) {
        QPainterPath path;
        // The radius of 10 equals the one in paintEvent(), so the drawn border follows the cut
        // corners. The mask fits this size only, which is why animateAway() clears it before
        // shrinking.
        path.addRoundedRect(QRectF(0, 0, width() + 1, height() + 1), 10, 10);
        setMask(QRegion(path.toFillPolygon().toPolygon()));
    }
}

// Chooses the place in order of precedence: centred on the pointer's screen, then the place the
// session has saved, and otherwise a free spot among the other desktop windows.
void TFormMemo::showAlert()
{
    if (!m_session)
        return;
    QPoint place = m_session->shown();
    if (m_session->screenCentred()) {
        place = desktop::pointerScreenArea().center() - QPoint(width() / 2, height() / 2);
    } else if (m_session->hasSavedPlace()) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        place = keepOnScreen(place, size(), QRect(QPoint(), screen ? screen->size() : QSize(1024, 768)));
    } else {
        // Placed by the program: on the pointer's screen, clear of the notes, the desktop date
        // and the clock, and of the other alerts while there is room.
        QList<QRect> fixed = desktop::desktopWindowFrames(desktop::DesktopWindowKind::Note);
        fixed += desktop::desktopWindowFrames(desktop::DesktopWindowKind::Accessory);
        const QList<QRect> alerts = desktop::desktopWindowFrames(desktop::DesktopWindowKind::Alert, this);
        place = alertPlace(size(), desktop::pointerScreenArea(), fixed, alerts, titleHeight());
    }
    move(place);
    // Reported directly, because Qt holds back the move event of a hidden widget until it is
    // shown.
    m_session->setPosition(place);
    show();
}

// With the picture at 4 and 13 high this gives 4 + 13 + 4 + 6 = 27, six pixels below the separator
// that paintEvent() draws at 21.
int TFormMemo::titleHeight() const
{
    // The strip above the separator line, with a little room.
    return m_imageTipo->y() + m_imageTipo->height() + 4 + 6;
}

void TFormMemo::TimerSoundTimer()
{
    if (m_session && !m_closing)
        m_session->TimerSoundTimer();
}

void TFormMemo::TimerChangeTimer()
{
    // The session's blink calls back showShutdownMark().
    if (m_session && !m_closing)
        m_session->TimerChangeTimer();
}

// Runs from the session's callback. The two pictures always get opposite states, so they never
// overlap.
void TFormMemo::showShutdownMark()
{
    if (!m_session || m_closing)
        return;
    const bool mark = m_session->shutdownMarkVisible();
    m_imageShutdown->setVisible(mark);
    m_imageTipo->setVisible(!mark);
}

bool TFormMemo::shutdownMarkVisible() const
{
    // isHidden() reflects the picture's own state, whereas isVisible() would also be false
    // whenever the whole window is not on screen.
    return !m_imageShutdown->isHidden();
}

// Lets the session adjust a dragged position against the edges of the whole desktop; once the
// session is dropped, the wanted position is returned unchanged.
QPoint TFormMemo::placeFor(const QPoint &wanted) const
{
    if (!m_session)
        return wanted;
    return m_session->snapToEdges(wanted, size(), desktopRect().size());
}

void TFormMemo::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(fromWindows(m_look.borderColour), 1));
    // The outline is one pixel wide and extends past the rectangle's width, so the rectangle is
    // made one smaller; otherwise the right and bottom edges would fall outside the window.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (m_look.rounded) {
        p.setRenderHint(QPainter::Antialiasing);
        p.drawRoundedRect(r, 10, 10);
    } else {
        p.drawRect(r);
    }
    const int y = m_imageTipo->y() + m_imageTipo->height() + 4;
    p.drawLine(1, y, width() - 1, y);
}

// Refuses the close and passes it to the session as a request. Only the close() calls made after
// closeByProgram() has set m_closing are accepted.
void TFormMemo::closeEvent(QCloseEvent *event)
{
    // Alt+F4, the window manager, a session logout: only the program closes an alert window.
    if (m_closing) {
        event->accept();
        return;
    }
    event->ignore();
    if (m_session)
        m_session->requestClose();
}

void TFormMemo::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (!m_session || m_closing || m_session->mouseDentro())
        return;
    // The session learns of the pointer first, so the opacity read on the next line can take it
    // into account. The mouseDentro() test above drops repeated enter events.
    m_session->mouseEntered();
    rampOpacity(m_session->opacity());
}

void TFormMemo::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (!m_session || m_closing || !m_session->mouseDentro())
        return;
    m_session->mouseLeft();
    rampOpacity(m_session->opacity());
}

// Changes the target only: a call during a running ramp continues from the current opacity. When
// set at once, a timer still running finds the target reached and stops at its next tick.
void TFormMemo::rampOpacity(int target)
{
    m_opacityTarget = target;
    if (m_look.fadeSteps && isVisible())
        m_rampTimer->start();
    else {
        m_opacity = target;
        setWindowOpacity(target / 255.0);
    }
}

void TFormMemo::mousePressEvent(QMouseEvent *event)
{
    // Dragged from anywhere on the window, its labels included.
    if (event->button() == Qt::LeftButton && !m_closing) {
        m_dragging = true;
        // Keeps the grabbed point under the pointer. Pressing at (500, 300) with the window at
        // (480, 290) stores (20, 10), so a pointer at (600, 400) asks for (580, 390).
        m_dragOffset = event->globalPosition().toPoint() - pos();
    }
}

void TFormMemo::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(placeFor(event->globalPosition().toPoint() - m_dragOffset));
}

void TFormMemo::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}

void TFormMemo::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Ends any drag first, so that later pointer movement does not carry the window along while
    // the command runs.
    m_dragging = false;
    if (event->button() == Qt::LeftButton && m_session && !m_closing && m_session->hasPopupMenu())
        m_session->cmdModifica();
}

void TFormMemo::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_session && m_session->hasPopupMenu() && !m_closing)
        openPopup(event->globalPos());
}

void TFormMemo::openPopup(const QPoint &globalPos)
{
    // Opening the menu stops the repetition and the auto-close for good.
    m_session->popupOpened();
    m_popup->popup(globalPos);
}

void TFormMemo::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // Covers moves by the user and by the program alike. While closing nothing is recorded, so the
    // shrinking in animateAway() does not overwrite the session's place.
    if (m_session && !m_closing)
        m_session->setPosition(pos());
}

void TFormMemo::keyPressEvent(QKeyEvent *event)
{
    // Escape would close a dialog: an alert window ignores it like every other close.
    event->ignore();
}

// Ends the window once; further calls return at the first test. The callback must be cleared
// before m_session is dropped, as the session cannot be reached from here afterwards.
void TFormMemo::closeByProgram(bool animated)
{
    if (m_closing)
        return;
    // Set before any close(), since closeEvent() would otherwise refuse it.
    m_closing = true;
    if (m_session)
        m_session->onMarkChanged({});
    m_session = nullptr;
    m_rampTimer->stop();
    m_popup->close();
    if (animated && isVisible()) {
        animateAway(true);
        return;
    }
    close();
    // Deferred deletion lets a call that came from one of the window's own handlers return before
    // the object goes.
    deleteLater();
}

void TFormMemo::animateAway(bool fade)
{
    // DissolviFinestra: the opacity falls to nothing in 100 steps; RimpicciolisciFinestra (where no
    // opacity is available) shrinks the window towards its centre 10 pixels at a time.
    auto *timer = new QTimer(this);
    timer->setInterval(2);
    const bool canFade = fade && QGuiApplication::platformName() != QLatin1String("offscreen");
    // The counter must outlive this function and change inside a lambda that is not mutable, hence
    // the shared pointer. It goes from 100 to 1 in 99 ticks of 2 ms, about 0.2 seconds.
    auto step = std::make_shared<int>(100);
    connect(timer, &QTimer::timeout, this, [this, timer, canFade, step] {
        bool done = false;
        if (canFade) {
            --*step;
            setWindowOpacity(*step * 255 / 100 / 255.0);
            done = *step <= 1;
        } else {
            // Each side gives way by 5 pixels a tick until width and height are both 10 or less. A
            // window of 285 by 113 stops losing height after 11 ticks and finishes after 28, when
            // the width reaches 5.
            QRect g = geometry();
            if (g.width() > 10)
                g.adjust(5, 0, -5, 0);
            if (g.height() > 10)
                g.adjust(0, 5, 0, -5);
            // build() fixed the size, so the limits are lifted first; setGeometry() would
            // otherwise be held to the old size.
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            clearMask();
            setGeometry(g);
            done = g.width() <= 10 && g.height() <= 10;
        }
        if (done) {
            timer->stop();
            close();
            deleteLater();
        }
    });
    timer->start();
}

} // namespace vorteka::gui
