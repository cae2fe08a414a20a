/*
 * Builds the options page in its constructor: one group box for the date display and one for the
 * analog clock, stacked in a vertical layout. Small helpers name the controls, make the
 * transparency sliders and lay out the rows of colour buttons. No setting is read or written here
 * and no signal is connected. The controls belong to their parent widgets, so the page keeps no
 * pointers to them and their object names are the way to reach them.
 */
#include "gui/desktop/DesktopOptionsPage.h"

#include "gui/ColorButton.h"
#include "gui/desktop/ClockFaces.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorteka::gui {

namespace {

// Hands back the same widget with its own type, so a control can be created, named and added to a
// layout in one expression.
template<typename W>
W *named(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

QSlider *alphaSlider(const char *name, const QString &hint, QWidget *parent)
{
    auto *s = named(new QSlider(Qt::Horizontal, parent), name);
    // The same limits as in desktop::opacityOf, so no slider position is clamped there. Setting
    // the range also lifts the starting value from 0 to 30.
    s->setRange(30, 255);
    s->setToolTip(hint);
    return s;
}

QWidget *colourRow(QWidget *parent, std::initializer_list<std::pair<const char *, QString>> buttons)
{
    auto *row = new QWidget(parent);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    for (const auto &[name, caption] : buttons) {
        h->addWidget(new QLabel(caption, row));
        // The object name goes in through ColorButton's constructor, not through named().
        auto *b = new ColorButton(QLatin1String(name), row);
        b->setToolTip(caption);
        h->addWidget(b);
    }
    h->addStretch();
    return row;
}

} // namespace

DesktopOptionsPage::DesktopOptionsPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PageDesktop"));

    auto *date = new QGroupBox(tr("Datario"), this);
    auto *df = new QFormLayout(date);
    df->addRow(named(new QCheckBox(tr("Mostra Datario su Desktop"), date), "cbFormDesktop"));
    auto *format = named(new QComboBox(date), "cmbDesktopFormato");
    // The listed patterns are suggestions and other text can be typed in. They stay untranslated
    // because they are format codes, not words.
    format->setEditable(true);
    format->addItems({QStringLiteral("DDDD D MMMM YYYY - HH:NN:SS"), QStringLiteral("DDDD D - HH:NN:SS"),
                      QStringLiteral("DD/MM/YYYY - HH:NN:SS"), QStringLiteral("DDDD D MMMM YYYY"),
                      QStringLiteral("HH:NN:SS"), QStringLiteral("DDDD HH:MM"), QStringLiteral("HH:NN")});
    df->addRow(tr("Formato :"), format);
    auto *fontRow = new QWidget(date);
    auto *fh = new QHBoxLayout(fontRow);
    fh->setContentsMargins(0, 0, 0, 0);
    auto *fontName = named(new QFontComboBox(fontRow), "cmbDesktopName");
    fontName->setEditable(true);
    fh->addWidget(fontName, 1);
    auto *fontSize = named(new QComboBox(fontRow), "cmbDesktopSize");
    fontSize->setEditable(true);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        fontSize->addItem(QString::number(size));
    fh->addWidget(fontSize);
    // Each tuple holds an object name, a caption and a tool tip. QT_TRANSLATE_NOOP only marks the
    // texts for the translation tools and leaves them as plain literals.
    for (const auto &[name, caption, tip] :
         {std::tuple{"sbDesktopBold", QT_TRANSLATE_NOOP("DesktopOptionsPage", "G"),
                     QT_TRANSLATE_NOOP("DesktopOptionsPage", "Grassetto")},
          std::tuple{"sbDesktopItalic", QT_TRANSLATE_NOOP("DesktopOptionsPage", "C"),
                     QT_TRANSLATE_NOOP("DesktopOptionsPage", "Corsivo")}}) {
        auto *b = named(new QToolButton(fontRow), name);
        // The context must be the one given to QT_TRANSLATE_NOOP, otherwise the lookup finds
        // nothing and the source text is shown.
        b->setText(QCoreApplication::translate("DesktopOptionsPage", caption));
        b->setToolTip(QCoreApplication::translate("DesktopOptionsPage", tip));
        b->setCheckable(true);
        fh->addWidget(b);
    }
    df->addRow(tr("Carattere :"), fontRow);
    df->addRow(colourRow(date, {{"panDeskTopColor", tr("Testo")},
                                {"panDesktopColoreOmbra", tr("Ombra")},
                                {"panDesktopColoreOmbraAnt", tr("Ombra anteriore")},
                                {"panDesktopFondo", tr("Fondo")}}));
    df->addRow(named(new QCheckBox(tr("Ombreggiatura Carattere"), date), "cbDesktopOmbra"));
    df->addRow(named(new QCheckBox(tr("Fondo Trasparente"), date), "cbDesktopTrasparente"));
    df->addRow(tr("Trasparenza :"), alphaSlider("FormDeskTopAlpha", tr("Trasparenza Datario"), date));

    auto *clock = new QGroupBox(tr("Orologio"), this);
    auto *cf = new QFormLayout(clock);
    cf->addRow(named(new QCheckBox(tr("Mostra l'Orologio sul Desktop"), clock), "cbFormClock"));
    auto *face = named(new QComboBox(clock), "cmbClockFace");
    // The index in this list is the face number: the clock's own menu runs over the same list from
    // 0 and stores the index. Reordering the names would therefore change what a saved number
    // selects.
    face->addItems(clockFaceNames());
    cf->addRow(tr("Stile :"), face);
    cf->addRow(colourRow(clock, {{"panClockColoreOre", tr("Ore")},
                                 {"panClockColoreMinuti", tr("Minuti")},
                                 {"panClockColoreSecondi", tr("Secondi")},
                                 {"panClockColoreDataOra", tr("Data")}}));
    cf->addRow(named(new QCheckBox(tr("Visualizza Giorno e Data"), clock), "cbClockVisualizzaData"));
    cf->addRow(named(new QCheckBox(tr("Sempre in Primo Piano"), clock), "cbClockSemprePrimoPiano"));
    cf->addRow(tr("Trasparenza :"), alphaSlider("FormClockAlpha", tr("Trasparenza Orologio"), clock));

    auto *v = new QVBoxLayout(this);
    v->addWidget(date);
    v->addWidget(clock);
    v->addStretch();
}

} // namespace vorteka::gui
