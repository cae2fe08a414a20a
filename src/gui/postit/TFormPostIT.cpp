/*
 * Shows one PostIT note as a frameless window that sizes itself to its text, can be dragged and
 * fades with the mouse. The constructor links the window to its Memo, takes text, colour and
 * priority from it, and builds the labels and the menu. Clicks arrive through the event filter or
 * the menu, change the note's state and write it to the Memo, or hand the work to the host's
 * callbacks. Closing needs permission first; closeEvent then stores the position, cuts the link to
 * the Memo and tells the host. The destructor does the unlinking when no close took place.
 */
#include "gui/postit/TFormPostIT.h"

#include "gui/desktop/DesktopWindows.h"

#include "views/postit_note.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <QScreen>
#include <QVariantAnimation>

namespace vorteka::gui {

namespace {

constexpr int LabelLeft = 4;
constexpr int LabelTop = 17;
constexpr int CornerCut = 11;
constexpr int ShaderHeight = 8;
constexpr int IconSize = 16;
// With the margin of 4 on both sides, these widths make a note between 128 and 268 pixels wide.
constexpr int MaxLabelWidth = 260;
constexpr int MinLabelWidth = 120;

QPixmap cornerPicture(const QColor &colour)
{
    // The folded corner: the cut triangle seen from behind.
    QPixmap pix(IconSize, IconSize);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour.darker(130));
    p.setPen(colour.darker(180));
    // This half of the 11-pixel square stays visible; the other half, towards the window's corner,
    // is cut off by the mask.
    p.drawPolygon(QPolygon({QPoint(CornerCut, 0), QPoint(CornerCut, CornerCut), QPoint(0, CornerCut)}));
    return pix;
}

QPixmap closePicture()
{
    QPixmap pix(12, 12);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(80, 80, 80), 2));
    p.drawLine(2, 2, 9, 9);
    p.drawLine(9, 2, 2, 9);
    return pix;
}

QPixmap optionsPicture()
{
    QPixmap pix(12, 12);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(80, 80, 80));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygon({QPoint(2, 4), QPoint(10, 4), QPoint(6, 9)}));
    return pix;
}

// Gives the whole geometry of the widget's screen, taskbar area included. Without a screen it
// falls back to the primary one, and then to 1024 by 768, so callers get a usable rectangle.
QRect availableScreen(const QWidget *w)
{
    QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

// The Memo may be null, as for the sample note; the note then has no options menu and stores
// nothing. A Memo that is given must stay alive until the note closes or is destroyed.
TFormPostIT::TFormPostIT(const QString &text, MemoRecord *memo, const PostItLook &look, PostItHost host,
                         QChar marker)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , m_testo(text)
    , m_memo(memo)
    , m_look(look)
    , m_host(std::move(host))
    , m_colour(look.normale)
{
    setObjectName(QStringLiteral("FormPostIT"));
    desktop::keepOffTaskbar(this, desktop::DesktopWindowKind::Note);
    setWindowTitle(tr("PostIT"));
    // Together with the no-focus window flag, this lets a note appear without taking the keyboard
    // from the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The shadow itself is the window system's: without the option the note asks for none.
    setWindowFlag(Qt::NoDropShadowWindowHint, !look.dropShadow);
    // Qt deletes the note after an accepted close, so it must be created with new, and holders
    // need a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowOpacity(restingOpacity());
    // Notes count among the windows on screen (the limit of alert windows includes them).
    if (m_host.opened)
        m_host.opened();
    if (m_memo) {
        m_memo->window = this;
        if (m_testo.isEmpty())
            m_testo = displayMessage(m_memo->field(MemoField::Messaggio), marker);
        // The options number carries both the stay-on-top bit and the priority; writeOptions puts
        // the two together again.
        const int flags = m_memo->options();
        m_inPrimoPiano = (flags & MemoOption::OnTop) != 0;
        m_priorita = notePriority(flags);
        bool ok = false;
        const int colour = m_memo->field(MemoField::Colore).trimmed().toInt(&ok);
        // A colour stored in the Memo wins over the one of its priority. Red is in the lowest
        // byte, so 255 is pure red; an empty or unreadable field takes the priority's colour.
        m_colour = ok ? QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF)
                      : m_look.colourOf(m_priorita);
    }

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("Memo"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setAttribute(Qt::WA_TranslucentBackground);
    m_label->setFont(m_look.font);
    QPalette pal = m_label->palette();
    pal.setColor(QPalette::WindowText, m_look.text);
    m_label->setPalette(pal);
    m_label->setText(m_testo);

    m_imageAngolo = new QLabel(this);
    m_imageAngolo->setObjectName(QStringLiteral("ImageAngolo"));
    m_imageAngolo->setFixedSize(IconSize, IconSize);
    m_imageAngolo->setPixmap(cornerPicture(m_colour));
    m_imageClose = new QLabel(this);
    m_imageClose->setObjectName(QStringLiteral("ImageClose"));
    m_imageClose->setToolTip(tr("Chiudi"));
    m_imageClose->setFixedSize(12, 12);
    m_imageClose->setPixmap(closePicture());
    m_imageClose->setCursor(Qt::PointingHandCursor);
    m_imageOpzioni = new QLabel(this);
    m_imageOpzioni->setObjectName(QStringLiteral("ImageOpzioni"));
    m_imageOpzioni->setToolTip(tr("Opzioni"));
    m_imageOpzioni->setFixedSize(12, 12);
    m_imageOpzioni->setPixmap(optionsPicture());
    m_imageOpzioni->setCursor(Qt::PointingHandCursor);
    // The labels lie over the window and get the mouse first, so their clicks are caught in
    // eventFilter.
    for (QWidget *w : {static_cast<QWidget *>(m_label), static_cast<QWidget *>(m_imageAngolo),
                       static_cast<QWidget *>(m_imageClose), static_cast<QWidget *>(m_imageOpzioni)})
        w->installEventFilter(this);

    // The menu takes its check marks from the priority and the stay-on-top state, so both must be
    // read from the Memo before this.
    buildMenu();
    if (!m_memo) {
        m_imageOpzioni->hide();
        m_imageOpzioni->setEnabled(false);
    }

    // Label sized to its text, wrapping words within its width.
    const QFontMetrics fm(m_look.font);
    int natural = 0;
    // The width follows the longest line of the text as it would be without wrapping.
    for (const QString &line : m_testo.split(QLatin1Char('\n')))
        natural = qMax(natural, fm.horizontalAdvance(line));
    const int minimum = IconSize + 12 + 12 + 4;
    // A longest line of 40 pixels gives 44, raised to 120; one of 200 gives 204; one of 300 is
    // held at 260 and the label wraps it.
    const int labelWidth = qBound(qMax(MinLabelWidth, minimum), natural + 4, MaxLabelWidth);
    m_label->setFixedWidth(labelWidth);
    // At least one line of height, so an empty text still gives a proper note.
    const int labelHeight = qMax(fm.height(), m_label->heightForWidth(labelWidth));
    m_label->setFixedHeight(labelHeight);
    m_label->move(LabelLeft, LabelTop);
    // A label of 204 by 30 makes a window of 212 by 49.
    setFixedSize(labelWidth + 2 * LabelLeft, labelHeight + LabelTop + 2);
    // Placed before it is shown, so the window manager takes the position as given.
    const QRect screen = availableScreen(this);
    move(m_memo ? notePosition(*m_memo, size(), screen) : keepOnScreen(screen.topLeft(), size(), screen));
    // The window is not visible yet, so this only sets the flag and does not show the note.
    applyStacking();

    // One animation serves both the hover fades and the closing fade; sbCloseClick rewires it for
    // the latter.
    m_fade = new QVariantAnimation(this);
    m_fade->setDuration(300);
    connect(m_fade, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { setWindowOpacity(v.toDouble()); });
}

TFormPostIT::~TFormPostIT()
{
    // Destroyed without a close (program end): the Memo must not keep a dangling link.
    if (!m_closed) {
        // The link is cleared only if it still points here, since another window may have taken
        // the Memo over.
        if (m_memo && m_memo->window == this)
            m_memo->window = nullptr;
        // Balances the opened call of the constructor. closeEvent makes this call for a note that
        // was closed, so the host hears it once per note.
        if (m_host.closed)
            m_host.closed(m_memo);
    }
}

void TFormPostIT::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PopupMenuOptions"));
    m_actCancella = m_menu->addAction(tr("&Cancella"), this, [this] { Cancella1Click(); });
    m_actCancella->setObjectName(QStringLiteral("Cancella1"));
    m_actCancella->setStatusTip(tr("Cancella questo PostIT"));
    m_actModifica = m_menu->addAction(tr("&Modifica"), this, [this] { ModificaClick(); });
    m_actModifica->setObjectName(QStringLiteral("Modifica1"));
    m_actModifica->setStatusTip(tr("Modifica questo MEMO"));
    QMenu *importanza = m_menu->addMenu(tr("C&ambia Importanza"));
    auto *group = new QActionGroup(importanza);
    // The numbers are written like the Memo's options: notePriority reads the priority from
    // either.
    const std::pair<const char *, int> items[] = {{QT_TRANSLATE_NOOP("TFormPostIT", "&Normale"), 64},
                                                  {QT_TRANSLATE_NOOP("TFormPostIT", "&Importante"), 128},
                                                  {QT_TRANSLATE_NOOP("TFormPostIT", "&Speciale"), 256}};
    // The action group is exclusive, so checking one importance unchecks the others.
    for (const auto &[label, tag] : items) {
        QAction *a = importanza->addAction(QCoreApplication::translate("TFormPostIT", label), this,
                                           [this, t = tag] { NormaleClick(t); });
        a->setData(tag);
        a->setCheckable(true);
        a->setChecked(notePriority(tag) == m_priorita);
        group->addAction(a);
    }
    m_actPrimoPiano =
        m_menu->addAction(tr("&Sempre in Primo Piano"), this, [this] { SempreinPrimoPiano1Click(); });
    m_actPrimoPiano->setObjectName(QStringLiteral("SempreinPrimoPiano1"));
    m_actPrimoPiano->setStatusTip(tr("Imposta questo PostIT in Primo piano "));
    m_actPrimoPiano->setCheckable(true);
    m_actPrimoPiano->setChecked(m_inPrimoPiano);
    QAction *chiudi = m_menu->addAction(tr("C&hiudi"), this, [this] { sbCloseClick(); });
    chiudi->setStatusTip(tr("Chiude questo PostIT"));
    // Graying the entries does not cover a double click, so the two handlers test protected mode
    // as well.
    if (m_look.protectedMode) {
        m_actCancella->setEnabled(false);
        m_actModifica->setEnabled(false);
    }
}

// The window's outline: a rectangle whose top-left corner is cut along the line from (11, 0) to
// (0, 11).
QPolygon TFormPostIT::cornerPolygon() const
{
    return QPolygon({QPoint(CornerCut, 0), QPoint(width(), 0), QPoint(width(), height()), QPoint(0, height()),
                     QPoint(0, CornerCut)});
}

void TFormPostIT::layoutControls()
{
    // Placed from the right edge: in a note 212 wide the close button is at 198 and the options
    // button at 186.
    m_imageClose->move(width() - m_imageClose->width() - 2, 2);
    m_imageOpzioni->move(m_imageClose->x() - m_imageOpzioni->width(), 2);
    m_imageAngolo->move(0, 0);
    m_imageClose->raise();
    // The mask depends on the window's size, so it is set again at each resize and show.
    setMask(QRegion(cornerPolygon()));
}

void TFormPostIT::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutControls();
}

void TFormPostIT::applyStacking()
{
    const bool visible = isVisible();
    const bool onTopNow = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    // The flag is touched only when it differs, because setting it hides the window even if the
    // value is the same.
    if (onTopNow != m_inPrimoPiano) {
        setWindowFlag(Qt::WindowStaysOnTopHint, m_inPrimoPiano);
        if (visible)
            show(); // changing the flags hides the window
    }
}

void TFormPostIT::bringForward()
{
    // Stacking is settled before raising, as a changed flag makes the window be shown anew.
    applyStacking();
    if (!isVisible())
        show();
    raise();
}

void TFormPostIT::redraw()
{
    update();
    bringForward();
}

void TFormPostIT::showEvent(QShowEvent *event)
{
    layoutControls();
    QWidget::showEvent(event);
}

void TFormPostIT::closeEvent(QCloseEvent *event)
{
    // A repeated close is accepted at once, so the position is not written again and the host is
    // not told twice.
    if (m_closed) {
        event->accept();
        return;
    }
    if (!m_chiusuraConsentita) {
        // Close keys and the window manager cannot close a note.
        event->ignore();
        return;
    }
    event->accept();
    m_closed = true;
    bool saveFile = false;
    if (m_memo) {
        // The position is stored while the Memo is still linked; PostItNotes opens the next note
        // from these fields.
        m_memo->field(MemoField::Sinistra) = QString::number(x());
        m_memo->field(MemoField::Alto) = QString::number(y());
        if (m_memo->window == this)
            m_memo->window = nullptr;
        // Without a rule from the host, each close of a Memo's note counts as a change.
        saveFile = !m_host.closeCountsAsChange || m_host.closeCountsAsChange(*m_memo);
    }
    m_menu->clear();
    MemoRecord *memo = m_memo;
    // The note lets go of the Memo before calling the host. The window outlives its close until Qt
    // deletes it, while the Memo may be removed right afterwards, as deleteMemo does.
    m_memo = nullptr;
    if (m_host.closed)
        m_host.closed(memo);
    if (saveFile && memo && m_host.pendingChange)
        m_host.pendingChange();
}

void TFormPostIT::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_colour);
    // The gradient strip: from the note's colour to its half and back, ending before the options.
    const int stripRight = (m_imageOpzioni->isVisible() ? m_imageOpzioni->x() : m_imageClose->x()) - 4;
    const QColor half(m_colour.red() / 2, m_colour.green() / 2, m_colour.blue() / 2);
    // The end is kept at least one pixel past the start, so the gradient never has zero length.
    QLinearGradient g(QPointF(IconSize, 0), QPointF(qMax(IconSize + 1, stripRight), 0));
    g.setColorAt(0, m_colour);
    g.setColorAt(0.5, half);
    g.setColorAt(1, m_colour);
    p.fillRect(QRect(IconSize, 4, qMax(0, stripRight - IconSize), ShaderHeight), g);
    p.setPen(m_look.border);
    p.setBrush(Qt::NoBrush);
    // The outline of drawRect reaches one pixel beyond the given size, so the rectangle is shrunk
    // to keep the right and bottom edges inside.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawLine(CornerCut, 0, 0, CornerCut);
}

void TFormPostIT::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Remembers where in the note the mouse took hold: a press at (310, 220) on a note at
        // (300, 200) gives (10, 20). Global positions are used because the window moves under the
        // pointer.
        m_dragOffset = event->globalPosition().toPoint() - pos();
    }
    QWidget::mousePressEvent(event);
}

void TFormPostIT::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging) {
        QPoint target = event->globalPosition().toPoint() - m_dragOffset;
        // Snapping starts from the pointer's position and not from the last snapped place, so the
        // note comes free of an edge as the mouse moves on.
        if (m_look.magnetic)
            target = snapToEdges(target, size(), availableScreen(this));
        move(target);
    }
    QWidget::mouseMoveEvent(event);
}

void TFormPostIT::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void TFormPostIT::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        ModificaClick();
}

// Returning true keeps the event from the label and from the window behind it. A press on a button
// would otherwise start a drag there.
bool TFormPostIT::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() == Qt::LeftButton) {
            if (watched == m_imageClose) {
                sbCloseClick();
                return true;
            }
            if (watched == m_imageOpzioni) {
                if (m_memo)
                    m_menu->popup(m_imageOpzioni->mapToGlobal(QPoint(0, m_imageOpzioni->height())));
                return true;
            }
        }
    }
    // Handled here and stopped, so that the window's own double-click handler does not open the
    // editor a second time.
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_label) {
        ModificaClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFormPostIT::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_memo)
        m_menu->popup(event->globalPos());
}

void TFormPostIT::fadeTo(double opacity)
{
    // Once the closing fade runs, the mouse entering or leaving must not stop or reverse it.
    if (m_closing)
        return;
    m_fade->stop();
    // Starting from the present opacity avoids a jump when the mouse leaves before the note has
    // fully brightened.
    m_fade->setStartValue(windowOpacity());
    m_fade->setEndValue(opacity);
    m_fade->start();
}

void TFormPostIT::enterEvent(QEnterEvent *event)
{
    if (!m_sottoMouse) {
        m_sottoMouse = true;
        fadeTo(1.0);
    }
    QWidget::enterEvent(event);
}

void TFormPostIT::leaveEvent(QEvent *event)
{
    if (m_sottoMouse) {
        m_sottoMouse = false;
        fadeTo(restingOpacity());
    }
    QWidget::leaveEvent(event);
}

void TFormPostIT::writeOptions()
{
    if (m_memo)
        m_memo->field(MemoField::Opzioni) = QString::number(noteOptions(m_priorita, m_inPrimoPiano));
}

// The user's way to close a note, which also disables its Memo; a close through PostItNotes does
// not. The Memo is disabled first because closeEvent drops the link to it.
void TFormPostIT::sbCloseClick()
{
    if (m_closing)
        return;
    if (m_memo && m_host.disableMemo)
        m_host.disableMemo(*m_memo);
    // A note that is not visible has nothing to fade, so it closes at once.
    if (!m_look.closeAnimated || !isVisible()) {
        allowClose();
        close();
        return;
    }
    // "Chiusura Finestre PostIT Animata": a short fade-out, then the close.
    m_closing = true;
    m_fade->stop();
    // The old connections go first, so the opacity is not set twice per step. The finished signal
    // is connected only here, as a hover fade must not end in a close.
    disconnect(m_fade, nullptr, nullptr, nullptr);
    connect(m_fade, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { setWindowOpacity(v.toDouble()); });
    connect(m_fade, &QVariantAnimation::finished, this, [this] {
        allowClose();
        close();
    });
    m_fade->setStartValue(windowOpacity());
    m_fade->setEndValue(0.0);
    m_fade->start();
}

void TFormPostIT::Cancella1Click()
{
    if (!m_memo || m_look.protectedMode || !m_host.deleteMemo)
        return;
    // The host asks first and closes this note when the Memo goes.
    m_host.deleteMemo(*m_memo);
}

void TFormPostIT::ModificaClick()
{
    if (!m_memo || m_look.protectedMode || !m_host.editMemo)
        return;
    // The options are written first, so the editor starts from the note's present priority and
    // stacking.
    writeOptions();
    m_host.editMemo(*m_memo);
}

// Serves all three importance entries, told apart by their tag. The priority's colour replaces
// whatever colour the note had, in the window and in the Memo.
void TFormPostIT::NormaleClick(int tag)
{
    m_priorita = notePriority(tag);
    m_colour = m_look.colourOf(m_priorita);
    if (m_memo) {
        writeOptions();
        // Packs the colour as the constructor reads it, red lowest: (200, 100, 50) becomes 200 +
        // 25600 + 3276800 = 3302600.
        m_memo->field(MemoField::Colore) =
            QString::number(m_colour.red() | (m_colour.green() << 8) | (m_colour.blue() << 16));
    }
    m_imageAngolo->setPixmap(cornerPicture(m_colour));
    // The search reaches the submenu's actions as well. Entries without data read as 0 and so
    // match none of the tags.
    for (QAction *a : m_menu->findChildren<QAction *>()) {
        if (a->data().toInt() == tag && a->isCheckable())
            a->setChecked(true);
    }
    update();
    if (m_host.pendingChange)
        m_host.pendingChange();
}

void TFormPostIT::SempreinPrimoPiano1Click()
{
    m_inPrimoPiano = !m_inPrimoPiano;
    m_actPrimoPiano->setChecked(m_inPrimoPiano);
    writeOptions();
    // Applies the new stacking to the window; a note taken off the top is still raised once.
    bringForward();
    if (m_host.pendingChange)
        m_host.pendingChange();
}

} // namespace vorteka::gui
