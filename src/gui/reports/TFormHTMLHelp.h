#pragma once

#include <QDialog>

namespace vorteka::gui {

class THintBox;

// A small borderless help window centred on the screen, filled by one hint box; a click anywhere
// closes it.
class TFormHTMLHelp : public QDialog
{
    Q_OBJECT
public:
    explicit TFormHTMLHelp(const QStringList &lines, QWidget *parent = nullptr);
    THintBox *hintBox() const { return m_box; }

    // The tip of the report window about how browsers show the colours.
    static QStringList coloursTip();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    THintBox *m_box;
};

} // namespace vorteka::gui
