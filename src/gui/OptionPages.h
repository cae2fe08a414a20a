#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class QLabel;

namespace vorteka::gui {

// The option pages of the main window. Every control carries the object name of its setting;
// an OptionBinder connects them to the settings model.
namespace OptionPages {

QWidget *mainOptions();      // "Opzioni Principali"
QWidget *otherOptions();     // "Altre Opzioni"
QWidget *interfaceOptions(); // "Interfaccia" (general and list look)
QWidget *memoOptions();      // "Opzioni Memo e PostIT"
QWidget *networkOptions();   // "Opzioni Rete e Files"

// The captions of the option controls.
QString caption(const QString &objectName);
// The letter on the bold or the italic switch, in the interface's language.
QString styleInitial(bool italic);
// The sizes the font-size combos offer.
QStringList fontSizes();
// The nine visual styles of "Stile &Interfaccia", as the settings store them.
QStringList interfaceStyles();
// The name a stored style is shown with; an unknown value is shown as it is.
QString interfaceStyleCaption(const QString &style);
// The preview font size: a text that is not a number gives 8.
int previewSize(const QString &sizeText);
// Applies a look to a preview panel ("Anteprima Caratteri - 1234567890").
void applyPreview(QLabel *preview, const QString &fontName, const QString &sizeText, bool bold, bool italic,
                  int textColour, int backColour);

} // namespace OptionPages

} // namespace vorteka::gui
