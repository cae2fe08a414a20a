/*
 * Shows a scrollable legend of Memo icons beside their explanations. rows() holds the table of
 * kind numbers and texts, and the constructor turns each entry into a line with a picture and a
 * wrapped label. The kind number selects the icon through KindPictures, so that number alone ties
 * a text to its picture.
 */
#include "gui/views/TFormLegenda.h"

#include "gui/KindPictures.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorteka::gui {

// The order is that of display, not of the numbers: kinds 2 and 20, the ignored Memos, come last.
// Kinds 14, 15, 16 and 19 have no row. Each kind appears once, which keeps the label names built
// from it unique.
QList<QPair<int, QString>> TFormLegenda::rows()
{
    return {
        {0, tr("Questo MEMO verrà visualizzato solamente nella DATA ed ORA specificata.")},
        {1, tr("Il MEMO con questa Icona, verrà visualizzato TUTTI i giorni all'ORA specificata.")},
        {3, tr("Questo MEMO viene ripetuto a cadenza SETTIMANALE")},
        {4, tr("Questo MEMO viene ripetuto ogni 15 Giorni")},
        {5, tr("Questo MEMO viene ripetuto a cadenza MENSILE")},
        {6, tr("Questo MEMO viene ripetuto ogni 2 MESI")},
        {7, tr("Questo MEMO viene ripetuto ogni 3 MESI")},
        {8, tr("Questo MEMO viene ripetuto ogni 4 MESI")},
        {9, tr("Questo MEMO viene ripetuto ogni 6 MESI")},
        {10, tr("Questo MEMO viene ripetuto a cadenza  ANNUALE")},
        {11, tr("Questo MEMO viene ripetuto ogni 2 Anni")},
        {12, tr("Questo MEMO viene ripetuto ogni 3 Anni")},
        {13, tr("Questo MEMO viene ripetuto ogni 4 Anni")},
        {17, tr("Memo tipo Personale, ha una cadenza completamente personalizzabile.")},
        {18, tr("Memo tipo PostIT, questo rimane fisso sullo schermo,non ha scadenza ed ha un'aspetto "
                "particolare")},
        {2, tr("Questo memo ha una data precedente a quella attuale, di conseguenza viene marcato come "
               "scaduto e ignorato.")},
        {20, tr("Questo memo è stato caricato in maniera errata e viene segnalato. Sarà Ignorato dal "
                "programma.")},
    };
}

TFormLegenda::TFormLegenda(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormLegenda"));
    setWindowTitle(tr("Vorteka - Legenda Icone Memo"));
    auto *layout = new QVBoxLayout(this);
    auto *scroll = new QScrollArea(this);
    // Lets the box follow the width of the scroll area, so the long texts can wrap to it.
    scroll->setWidgetResizable(true);
    auto *box = new QWidget(scroll);
    auto *rowsLayout = new QVBoxLayout(box);
    for (const auto &[kind, text] : rows()) {
        auto *row = new QHBoxLayout;
        auto *picture = new QToolButton(box);
        picture->setAutoRaise(true);
        picture->setIcon(KindPictures::icon(kind));
        picture->setIconSize(QSize(16, 16));
        // The tool button serves as a picture: it takes no focus and has no click handler.
        picture->setFocusPolicy(Qt::NoFocus);
        row->addWidget(picture, 0, Qt::AlignTop);
        auto *label = new QLabel(text, box);
        label->setObjectName(QStringLiteral("Legenda%1").arg(kind));
        label->setWordWrap(true);
        row->addWidget(label, 1);
        rowsLayout->addLayout(row);
    }
    // Takes up spare height, so the rows stay together at the top.
    rowsLayout->addStretch();
    scroll->setWidget(box);
    layout->addWidget(scroll, 1);
    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    resize(437, 271);
    // Needs the size set just above: on a 1920x1080 screen at 0,0 the centre 959,539 less 218,135
    // puts the corner at 741,404.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

} // namespace vorteka::gui
