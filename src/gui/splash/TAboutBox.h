#pragma once

#include <QDialog>

#include <functional>

namespace vorteka::gui {

class TBMShapedForm;

// "Informazioni sul Programma": a modal window shaped like the splash plaque, with the product
// name, version and comments; a click anywhere closes it.
class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    // playSound plays the built-in sound 1000 when the box is shown.
    explicit TAboutBox(std::function<void()> playSound = {}, QWidget *parent = nullptr);
    TBMShapedForm *shape() const { return m_shape; }

protected:
    void showEvent(QShowEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TBMShapedForm *m_shape;
    std::function<void()> m_playSound;
};

} // namespace vorteka::gui
