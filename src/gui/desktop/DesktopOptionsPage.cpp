#include "gui/desktop/DesktopOptionsPage.h"

#include "gui/ColorButton.h"
#include "gui/desktop/ClockFaces.h"

#include <QCheckBox>
#include <QComboBox>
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

template<typename W>
W *named(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

QSlider *alphaSlider(const char *name, const QString &hint, QWidget *parent)
{
    auto *s = named(new QSlider(Qt::Horizontal, parent), name);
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

    auto *date = new QGroupBox(QStringLiteral("Datario"), this);
    auto *df = new QFormLayout(date);
    df->addRow(named(new QCheckBox(QStringLiteral("Mostra Datario su Desktop"), date), "cbFormDesktop"));
    auto *format = named(new QComboBox(date), "cmbDesktopFormato");
    format->setEditable(true);
    format->addItems({QStringLiteral("DDDD D MMMM YYYY - HH:NN:SS"), QStringLiteral("DDDD D - HH:NN:SS"),
                      QStringLiteral("DD/MM/YYYY - HH:NN:SS"), QStringLiteral("DDDD D MMMM YYYY"),
                      QStringLiteral("HH:NN:SS"), QStringLiteral("DDDD HH:MM"), QStringLiteral("HH:NN")});
    df->addRow(QStringLiteral("Formato :"), format);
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
    for (const auto &[name, caption, tip] :
         {std::tuple{"sbDesktopBold", "G", "Grassetto"}, std::tuple{"sbDesktopItalic", "C", "Corsivo"}}) {
        auto *b = named(new QToolButton(fontRow), name);
        b->setText(QLatin1String(caption));
        b->setToolTip(QLatin1String(tip));
        b->setCheckable(true);
        fh->addWidget(b);
    }
    df->addRow(QStringLiteral("Carattere :"), fontRow);
    df->addRow(colourRow(date, {{"panDeskTopColor", QStringLiteral("Testo")},
                                {"panDesktopColoreOmbra", QStringLiteral("Ombra")},
                                {"panDesktopColoreOmbraAnt", QStringLiteral("Ombra anteriore")},
                                {"panDesktopFondo", QStringLiteral("Fondo")}}));
    df->addRow(named(new QCheckBox(QStringLiteral("Ombreggiatura Carattere"), date), "cbDesktopOmbra"));
    df->addRow(named(new QCheckBox(QStringLiteral("Fondo Trasparente"), date), "cbDesktopTrasparente"));
    df->addRow(QStringLiteral("Trasparenza :"),
               alphaSlider("FormDeskTopAlpha", QStringLiteral("Trasparenza Datario"), date));

    auto *clock = new QGroupBox(QStringLiteral("Orologio"), this);
    auto *cf = new QFormLayout(clock);
    cf->addRow(named(new QCheckBox(QStringLiteral("Mostra l'Orologio sul Desktop"), clock), "cbFormClock"));
    auto *face = named(new QComboBox(clock), "cmbClockFace");
    face->addItems(clockFaceNames());
    cf->addRow(QStringLiteral("Stile :"), face);
    cf->addRow(colourRow(clock, {{"panClockColoreOre", QStringLiteral("Ore")},
                                 {"panClockColoreMinuti", QStringLiteral("Minuti")},
                                 {"panClockColoreSecondi", QStringLiteral("Secondi")},
                                 {"panClockColoreDataOra", QStringLiteral("Data")}}));
    cf->addRow(
        named(new QCheckBox(QStringLiteral("Visualizza Giorno e Data"), clock), "cbClockVisualizzaData"));
    cf->addRow(
        named(new QCheckBox(QStringLiteral("Sempre in Primo Piano"), clock), "cbClockSemprePrimoPiano"));
    cf->addRow(QStringLiteral("Trasparenza :"),
               alphaSlider("FormClockAlpha", QStringLiteral("Trasparenza Orologio"), clock));

    auto *v = new QVBoxLayout(this);
    v->addWidget(date);
    v->addWidget(clock);
    v->addStretch();
}

} // namespace vorteka::gui
