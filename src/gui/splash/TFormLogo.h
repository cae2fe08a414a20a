#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace vorteka::gui {

class TBMShapedForm;

// Three labels with the same text, offset by a pixel in black, white and colour: a relief title.
class ReliefTitle : public QWidget
{
public:
    ReliefTitle(const QString &text, int pointSize, QWidget *parent);
    void setColour(const QColor &colour);
    QString text() const;

private:
    QLabel *m_dark;
    QLabel *m_light;
    QLabel *m_front;
};

// The splash window at start: a shaped plaque with the product's name, version and texts; the
// name pulses and the icon zooms, and after three seconds it fades out and reports `finished`.
class TFormLogo : public QWidget
{
    Q_OBJECT
public:
    explicit TFormLogo(QWidget *parent = nullptr);
    int closeAfterMs() const;

signals:
    void finished();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void pulse();
    void fadeOut();

    TBMShapedForm *m_shape;
    ReliefTitle *m_title;
    QLabel *m_icon;
    QTimer *m_timer;
    QTimer *m_timerClose;
    int m_step = 0;
};

} // namespace vorteka::gui
