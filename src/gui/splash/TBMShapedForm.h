#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QRegion>

namespace vorteka::gui {

// A picture that gives the window it lies on the outline of the picture: every pixel of the
// picture's transparent colour (the colour of its bottom-left pixel) is cut out of the window,
// and the window can be dragged by the picture.
class TBMShapedForm : public QLabel
{
    Q_OBJECT
public:
    // Throws std::logic_error when the form already holds one.
    explicit TBMShapedForm(QWidget *form);

    void setPicture(const QPixmap &picture);
    bool Moveable = true;

    // ObtainRegion: the picture's pixels other than the transparent colour, as rows of runs.
    static QRegion regionOf(const QImage &image);
    QRegion region() const { return m_region; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void RefreshForm();

    QPixmap m_picture;
    QRegion m_region;
    QSize m_regionSize;
    QPoint m_dragStart;
    bool m_dragging = false;
};

} // namespace vorteka::gui
