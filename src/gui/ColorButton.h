#pragma once

#include <QPushButton>

namespace vorteka::gui {

// A colour panel of the option pages: shows its colour and, on a click, lets the user pick
// another one. The value is a Windows colour (0x00BBGGRR), as the settings hold it.
class ColorButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ColorButton(const QString &objectName, QWidget *parent = nullptr);

    int colour() const { return m_colour; }
    void setColour(int windowsColour);

signals:
    void colourChanged(int windowsColour);

private:
    void choose();

    int m_colour = 0;
};

} // namespace vorteka::gui
