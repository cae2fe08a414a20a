#pragma once

#include "memo/memo_record.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QVariantAnimation;

namespace vorteka::gui {

// The look of the notes, from the "PostIT" options.
struct PostItLook
{
    QColor normale{255, 255, 128};
    QColor importante{255, 200, 120};
    QColor speciale{255, 150, 150};
    QColor text{Qt::black};
    QColor border{Qt::darkGray};
    QFont font;
    int alpha = 180; // 30..255
    bool magnetic = false;
    bool closeAnimated = false;
    bool dropShadow = true;     // cbOmbraMemo applies to notes too
    bool protectedMode = false; // "&Cancella" and "&Modifica" disabled

    QColor colourOf(int priority) const
    {
        return priority == 3 ? speciale : priority == 2 ? importante : normale;
    }
};

// What a note asks of the rest of the program.
struct PostItHost
{
    std::function<void(MemoRecord &)> deleteMemo;  // asks, deletes, saves (true when gone)
    std::function<void(MemoRecord &)> editMemo;    // the editor closes and reopens the note
    std::function<void(MemoRecord &)> disableMemo; // "Chiudi": the Memo goes off, list check boxes follow
    std::function<void()> pendingChange;           // ModificheDB + 1
    std::function<bool(const MemoRecord &)> closeCountsAsChange; // the SaveFile rule
    std::function<void()> opened;                                // a note was created (MemoInVideo + 1)
    std::function<void(MemoRecord *)> closed;                    // the note has gone (MemoInVideo - 1)
};

// A PostIT note: a frameless note on the desktop, shown without taking the focus, with its corner
// cut off. It closes only when the program allows it (allowClose()).
class TFormPostIT : public QWidget
{
    Q_OBJECT
public:
    TFormPostIT(const QString &text, MemoRecord *memo, const PostItLook &look, PostItHost host,
                QChar marker = QChar(DefaultReturnChar));
    ~TFormPostIT() override;

    MemoRecord *memo() const { return m_memo; }
    int priorita() const { return m_priorita; }
    bool inPrimoPiano() const { return m_inPrimoPiano; }
    QColor colour() const { return m_colour; }
    double restingOpacity() const { return m_look.alpha / 255.0; }

    // ChiusuraConsentita: set by the program before it closes the note itself.
    void allowClose(bool animated = false)
    {
        m_chiusuraConsentita = true;
        m_animatedClose = animated;
    }
    // Brings the note forward without activating it (with its stacking band).
    void bringForward();
    // "&Rinfresca i Memo sul Desktop".
    void redraw();

    // Commands of the popup menu.
    void sbCloseClick();
    void Cancella1Click();
    void ModificaClick();
    void NormaleClick(int tag); // 64, 128 or 256
    void SempreinPrimoPiano1Click();

    QMenu *popupMenu() const { return m_menu; }
    // The cut corner as a polygon of the current size.
    QPolygon cornerPolygon() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenu();
    void layoutControls();
    void applyStacking();
    void fadeTo(double opacity);
    void writeOptions();

    QString m_testo;
    MemoRecord *m_memo;
    PostItLook m_look;
    PostItHost m_host;
    int m_priorita = 1;
    bool m_inPrimoPiano = false;
    bool m_chiusuraConsentita = false;
    bool m_animatedClose = false;
    bool m_sottoMouse = false;
    bool m_closed = false;
    bool m_closing = false; // the closing fade is running
    QColor m_colour;
    QLabel *m_label = nullptr;
    QLabel *m_imageAngolo = nullptr;
    QLabel *m_imageClose = nullptr;
    QLabel *m_imageOpzioni = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_actCancella = nullptr;
    QAction *m_actModifica = nullptr;
    QAction *m_actPrimoPiano = nullptr;
    QVariantAnimation *m_fade = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
};

} // namespace vorteka::gui
