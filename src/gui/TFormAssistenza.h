#pragma once

#include <QDialog>
#include <QUrl>

namespace vorteka::gui {

// The support window: asks the user to read the guide first and to describe the problem well,
// then offers to write an e-mail to the support address or to open the guide.
class TFormAssistenza : public QDialog
{
    Q_OBJECT
public:
    enum Result { Annulla = QDialog::Rejected, ScriviEmail = QDialog::Accepted, ConsultaGuida = 2 };

    explicit TFormAssistenza(QWidget *parent = nullptr);

    // The "mailto:" link of the e-mail: the address, with "Supporto " + the window caption as
    // its subject (encoded, so no caption can add fields to the link).
    static QUrl mailLink(const QString &address, const QString &caption);
};

} // namespace vorteka::gui
