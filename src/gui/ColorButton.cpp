/*
 * Shows a colour as a swatch on a push button and opens the colour dialog on a click. Both paths
 * end in setColour(), which redraws the swatch and emits colourChanged() just when the value
 * differs.
 */
#include "gui/ColorButton.h"

#include "settings/settings_registry.h"

#include <QColor>
#include <QColorDialog>
#include <QIcon>
#include <QPixmap>

namespace vorteka::gui {

ColorButton::ColorButton(const QString &objectName, QWidget *parent)
    : QPushButton(parent)
{
    setObjectName(objectName);
    setMinimumWidth(48);
    connect(this, &QPushButton::clicked, this, &ColorButton::choose);
    setColour(0);
}

void ColorButton::setColour(int windowsColour)
{
    const bool changed = windowsColour != m_colour;
    m_colour = windowsColour;
    QPixmap swatch(32, 14);
    swatch.fill(QColor::fromRgb(rgbFromColor(windowsColour)));
    setIcon(QIcon(swatch));
    setIconSize(swatch.size());
    if (changed)
        emit colourChanged(windowsColour);
}

void ColorButton::choose()
{
    const QColor chosen = QColorDialog::getColor(QColor::fromRgb(rgbFromColor(m_colour)), this);
    // A cancelled dialog returns an invalid colour. rgb() carries alpha on top, so opaque red
    // 0xFFFF0000 is masked to 0xFF0000.
    if (chosen.isValid())
        setColour(colorFromRgb(chosen.rgb() & 0xFFFFFFu));
}

} // namespace vorteka::gui
