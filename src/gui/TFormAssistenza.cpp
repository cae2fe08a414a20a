/*
 * Builds a modal dialog that shows advice about asking for support and turns the user's choice
 * into a dialog result. The constructor creates all widgets and wires three buttons to three ways
 * of closing, so the caller learns the choice from the result code. Nothing is sent or opened
 * here: building the mail link is a separate static step that needs no dialog.
 */
#include "gui/TFormAssistenza.h"

#include "util/product.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace vorteka::gui {

TFormAssistenza::TFormAssistenza(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAssistenza"));
    setWindowTitle(product::titoloProgramma());
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(tr("Leggere attentamente"), this);
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    heading->setFont(f);
    layout->addWidget(heading);
    auto *text = new QLabel(this);
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setText(
        tr("<p>Prima di scrivere al supporto, <b>consultare la guida</b> del programma: la maggior parte "
           "delle domande vi trova già una risposta.</p>"
           "<p>Se il problema persiste, descriverlo <b>in modo chiaro e completo</b>: che cosa si stava "
           "facendo, che cosa è successo e quale messaggio è comparso.</p>"
           "<p>Indicare sempre <b>nome e cognome</b>: le richieste anonime non ricevono risposta.</p>"));
    // Word-wrapped text has no natural width of its own; the minimum stops the layout from
    // squeezing it into a tall, narrow column.
    text->setMinimumWidth(380);
    layout->addWidget(text);
    auto *row = new QHBoxLayout;
    row->addStretch();
    auto *write = new QPushButton(tr("&Scrivi Email"), this);
    write->setObjectName(QStringLiteral("btnScriviEmail"));
    auto *guide = new QPushButton(tr("&Consulta la Guida in linea"), this);
    guide->setObjectName(QStringLiteral("btnConsultaGuida"));
    auto *cancel = new QPushButton(tr("&Annulla"), this);
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    row->addWidget(write);
    row->addWidget(guide);
    row->addWidget(cancel);
    layout->addLayout(row);
    connect(write, &QPushButton::clicked, this, &QDialog::accept);
    // Result 2 lies outside accept (1) and reject (0), so the caller must compare the code and not
    // just test it for non-zero.
    connect(guide, &QPushButton::clicked, this, [this] { done(ConsultaGuida); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QUrl TFormAssistenza::mailLink(const QString &address, const QString &caption)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    QUrlQuery query;
    // The text is encoded before it enters the query, because a raw "&" would end the subject.
    // Caption "A&B" gives subject=Supporto%20A%26B.
    query.addQueryItem(QStringLiteral("subject"),
                       QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("Supporto ") + caption)));
    url.setQuery(query);
    return url;
}

} // namespace vorteka::gui
