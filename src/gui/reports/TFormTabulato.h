#pragma once

#include "reports/memo_report.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace vorteka {
class MemoList;
class SettingsModel;
} // namespace vorteka

namespace vorteka::gui {

class ColorButton;

// The report window: columns, period, filters and kind of the HTML report of the Memo list, and
// the colour table of the kinds. Options are read from HTMLPrefs on opening and written back on
// closing; colour changes go straight into the settings' colour table, so the list follows.
class TFormTabulato : public QDialog
{
    Q_OBJECT
public:
    struct Inputs
    {
        SettingsModel *settings = nullptr;
        const MemoList *list = nullptr;
        ReportContext context;                // station, caption, clock reading, prompter, opener
        QStringList categories;               // entries of the main window's category combo
        QString currentCategory;              // the main window's current category
        QString programFolder;                // default folder of "tabulato.htm"
        bool graphicTexts = false;            // cbTestiGrafici: hints shown as text
        std::function<void()> showColoursTip; // "&Suggerimenti"; empty: the built-in help window
    };

    explicit TFormTabulato(Inputs inputs, QWidget *parent = nullptr);

    ReportOptions options() const;
    // sbGeneraClick; the path written or empty.
    QString generate();
    // "Ripristina i &Colori".
    void restoreColours();
    ColorButton *colourPanel(int kind) const { return m_panels.value(kind); }

protected:
    void done(int result) override;

private:
    void load();
    void updateEnabled();
    void chooseFile();

    Inputs m_in;
    QLineEdit *m_file = nullptr;
    QLineEdit *m_title = nullptr;
    QSpinBox *m_border = nullptr;
    QSpinBox *m_spaces = nullptr;
    QSpinBox *m_padding = nullptr;
    QComboBox *m_kind = nullptr;
    QHash<QString, QCheckBox *> m_checks;
    QDateEdit *m_start = nullptr;
    QDateEdit *m_end = nullptr;
    QLineEdit *m_filter = nullptr;
    QComboBox *m_category = nullptr;
    QPushButton *m_generate = nullptr;
    QPushButton *m_show = nullptr;
    QPushButton *m_select = nullptr;
    QHash<int, ColorButton *> m_panels;
};

} // namespace vorteka::gui
