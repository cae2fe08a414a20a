/*
 * Shows a picture in a label and masks the label's window to the picture's outline. A new picture
 * or a new size leads to RefreshForm(), which turns the stretched picture into a region and sets
 * it as the mask. The mouse handlers keep the press point and move the whole window while the drag
 * lasts.
 */
#include "gui/splash/TBMShapedForm.h"

#include <QMouseEvent>

#include <stdexcept>

namespace vorteka::gui {

TBMShapedForm::TBMShapedForm(QWidget *form)
    : QLabel(form)
{
    // A null form passes both checks, but a form that is not a top-level window is refused, since
    // the mask belongs to a window.
    if (form && !form->isWindow())
        throw std::logic_error("Please Drop on a Form");
    if (form) {
        for (QObject *child : form->children()) {
            // The base constructor has already added this object to the form's children, so it has
            // to skip itself.
            if (child != this && qobject_cast<TBMShapedForm *>(child))
                throw std::logic_error("Please Drop only one TBMShapedForm per Form");
        }
    }
    setScaledContents(true);
}

QRegion TBMShapedForm::regionOf(const QImage &source)
{
    QRegion region;
    if (source.isNull())
        return region;
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // Alpha is masked off, so colours are compared by red, green and blue alone.
    const QRgb transparent = image.pixel(0, image.height() - 1) & 0xFFFFFFu;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int x = 0;
        while (x < image.width()) {
            while (x < image.width() && (row[x] & 0xFFFFFFu) == transparent)
                ++x;
            const int start = x;
            while (x < image.width() && (row[x] & 0xFFFFFFu) != transparent)
                ++x;
            // A row that ends in the cut colour leaves x equal to start, and no empty run is
            // added. For cut, cut, blue, blue, cut, blue the runs are (2, width 2) and (5, width
            // 1).
            if (x > start)
                region += QRect(start, y, x - start, 1);
        }
    }
    return region;
}

void TBMShapedForm::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    setPixmap(picture);
    // An invalid size matches no real one, so the outline is taken again even when the control
    // keeps its size.
    m_regionSize = QSize();
    RefreshForm();
}

void TBMShapedForm::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    RefreshForm();
}

void TBMShapedForm::RefreshForm()
{
    if (m_picture.isNull() || size().isEmpty() || size() == m_regionSize)
        return;
    m_regionSize = size();
    // The picture is drawn stretched to the control, so the outline is taken at that size.
    m_region = regionOf(m_picture.toImage().scaled(size()));
    // The region is in the control's coordinates and the mask in the window's, hence the shift.
    if (QWidget *form = window(); form && form != this)
        form->setMask(m_region.translated(mapTo(form, QPoint(0, 0))));
}

void TBMShapedForm::mousePressEvent(QMouseEvent *event)
{
    m_dragStart = event->position().toPoint();
    m_dragging = true;
    QLabel::mousePressEvent(event);
}

void TBMShapedForm::mouseMoveEvent(QMouseEvent *event)
{
    // Only the left button alone drags: Shift, Ctrl or another button held does not.
    if (Moveable && m_dragging && event->buttons() == Qt::LeftButton &&
        event->modifiers() == Qt::NoModifier) {
        QWidget *form = window();
        // The offset is measured inside the control, which moves along with the window. Pressed at
        // (10, 10) and moved to (15, 12), the window shifts by (5, 2) and the pointer is back at
        // (10, 10), so m_dragStart needs no update.
        form->move(form->pos() + event->position().toPoint() - m_dragStart);
        form->update();
    }
    QLabel::mouseMoveEvent(event);
}

void TBMShapedForm::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QLabel::mouseReleaseEvent(event);
}

} // namespace vorteka::gui
