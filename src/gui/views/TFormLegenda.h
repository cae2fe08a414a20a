#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

namespace vorteka::gui {

// "Vorteka - Legenda Icone Memo": the picture of each Memo kind and what it means.
class TFormLegenda : public QDialog
{
    Q_OBJECT
public:
    explicit TFormLegenda(QWidget *parent = nullptr);

    // The rows, top to bottom: kind and text.
    static QList<QPair<int, QString>> rows();
};

} // namespace vorteka::gui
