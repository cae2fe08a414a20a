#pragma once

#include "memo/memo_edit.h"

#include <QDialog>
#include <QFont>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;
class QToolButton;
class QFrame;

namespace vorteka {
class CalendarLookup;
class Clock;
class MemoList;
class Prompter;
struct LocaleFormats;
} // namespace vorteka

namespace vorteka::gui {

class ColorButton;

// What the editor needs from the program around it.
struct EditorContext
{
    const Clock *clock = nullptr;
    const LocaleFormats *formats = nullptr;
    Prompter *prompter = nullptr;
    const CalendarLookup *calendar = nullptr; // holiday names of the chosen day
    const MemoList *list = nullptr;           // for the duplicate-minute check
    QString marcaPostazione;
    QStringList sounds;     // favourite sounds
    QStringList programs;   // favourite programs
    QStringList categories; // the category list
    QString defaultCategory;
    int panBackColor = 0xB5FFFF;
    int postItColours[3] = {0x4AFFFF, 0x80FF80, 0xCACAFF};
    QFont memoFont;
    QFont postItFont;
    QString soundFolder;      // "Suoni" beside the program
    bool textButtons = false; // cbTestiGrafici: graphic buttons show their hint as caption
    std::function<void(const QString &)> playSound;  // synchronous
    std::function<bool(const QString &)> runProgram; // false when it could not start
};

// "Inserimento/Modifica Memo/PostIT": collects and checks the values of one Memo or PostIT.
class TFormModifica : public QDialog
{
    Q_OBJECT
public:
    explicit TFormModifica(EditorContext context, QWidget *parent = nullptr);

    // A new Memo (index -1) or the Memo at `index` of the list with its number (field 14).
    void setNewMemo(int kind, const QDate &date, const QTime &time);
    void setExistingMemo(int index, int number, const MemoValues &values);

    MemoValues values() const;
    int indiceMemo() const { return m_indiceMemo; }
    bool folded() const { return m_folded; }

    void ImpostaRicorrenza(int kind);
    void ImpostaPriorita(int priority);
    void MenuOrariClick(int entry);
    void btnAggiungiClick();
    void DataChange();
    void cbProgrammaChange();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void applyMessageColour(int colour);
    void updateCaption();

    EditorContext m_ctx;
    int m_indiceMemo = -1;
    int m_numeroMemo = -1;
    int m_messageColour = 0;
    bool m_folded = false;
    int m_priority = 1;

    QComboBox *m_kind = nullptr;
    QFrame *m_priorityPanel = nullptr;
    QToolButton *m_priorityButton = nullptr;
    QCheckBox *m_onTop = nullptr;
    QTimeEdit *m_time = nullptr;
    QToolButton *m_timePopupButton = nullptr;
    QMenu *m_timePopup = nullptr;
    QLabel *m_dayName = nullptr;
    QDateEdit *m_date = nullptr;
    QLabel *m_holiday = nullptr;
    QGroupBox *m_custom = nullptr;
    QSpinBox *m_quantity = nullptr;
    QComboBox *m_unit = nullptr;
    QCheckBox *m_private = nullptr;
    ColorButton *m_colour = nullptr;
    QComboBox *m_category = nullptr;
    QPlainTextEdit *m_message = nullptr;
    QComboBox *m_sound = nullptr;
    QToolButton *m_play = nullptr;
    QComboBox *m_program = nullptr;
    QToolButton *m_run = nullptr;
    QCheckBox *m_exeOnly = nullptr;
    QToolButton *m_imageRun = nullptr;
    QCheckBox *m_shutDown = nullptr;
};

} // namespace vorteka::gui
