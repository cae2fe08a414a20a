/*
 * Edits the fields of one Memo or PostIT in a dialog whose widgets are all created in code. The
 * constructor builds them once and fills in a new Memo; a caller can then load other contents with
 * setNewMemo or setExistingMemo, run the dialog and read the result with values(). A negative
 * m_indiceMemo marks a new Memo and decides how priority and colour affect each other, so it is
 * set before the other fields. Small update methods keep dependent controls in step with the kind,
 * priority, program and date. Confirming passes the values through confirmMemo, which can keep the
 * dialog open; the dialog itself never writes the record.
 */
#include "gui/editor/TFormModifica.h"

#include "calendar/calendar_lookup.h"
#include "gui/ColorButton.h"
#include "gui/KindPictures.h"
#include "gui/appearance/HelpFiles.h"
#include "gui/calendar/DisplayDates.h"
#include "gui/editor/TimeTyping.h"
#include "gui/editor/memo_editor_logic.h"
#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "util/clock.h"
#include "util/locale_formats.h"
#include "util/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTimeEdit>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace vorteka::gui {

namespace {

// The integer holds red in its lowest byte, then green, then blue, the reverse of the usual RGB
// hex order. 0xFF8040 gives red 64, green 128 and blue 255; bits above the lowest 24 are ignored.
QColor fromWindows(int c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The parent owns the button. The hint also becomes the accessible name, because a symbol such as
// "..." tells a screen reader nothing.
QToolButton *graphicButton(const char *name, const QString &hint, const QString &symbol, bool textButtons,
                           QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    // For screen-reader users the hint is the caption.
    b->setText(textButtons ? hint : symbol);
    if (textButtons)
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

} // namespace

// The context is moved into m_ctx before build() runs, since the widgets take their lists, formats
// and button style from it. setNewMemo needs the finished widgets and so comes last. Seconds are
// dropped: 14:05:42 is entered as 14:05.
TFormModifica::TFormModifica(EditorContext context, QWidget *parent)
    : QDialog(parent)
    , m_ctx(std::move(context))
{
    setObjectName(QStringLiteral("TFormModifica"));
    build();
    const Moment now =
        m_ctx.clock ? m_ctx.clock->now() : makeMoment(QDate::currentDate(), QTime::currentTime());
    setNewMemo(MemoKind::Singolo, now.date(), QTime(now.time().hour(), now.time().minute()));
}

void TFormModifica::build()
{
    setWindowTitle(tr("Inserimento/Modifica Memo/PostIT"));
    auto *root = new QVBoxLayout(this);

    auto *kindRow = new QHBoxLayout;
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("ComboRicorrenza"));
    m_kind->setMaxVisibleItems(15);
    // Each row carries its kind number as item data, so the order of the rows is free. Code must
    // read the kind with currentData() and find a row with memoKindRowOf(), never use the row
    // index as a kind.
    for (const MemoKindRow &row : memoKindRows())
        // The kind names are translated where they are defined, in the "MemoKinds" context.
        m_kind->addItem(KindPictures::icon(row.kind), QCoreApplication::translate("MemoKinds", row.caption),
                        row.kind);
    kindRow->addWidget(m_kind, 1);
    m_priorityPanel = new QFrame(this);
    m_priorityPanel->setObjectName(QStringLiteral("panSelectPriority"));
    // Without the automatic fill, the priority colour that ImpostaPriorita puts in the palette
    // would not be painted.
    m_priorityPanel->setAutoFillBackground(true);
    m_priorityPanel->setFrameShape(QFrame::Panel);
    auto *pl = new QHBoxLayout(m_priorityPanel);
    pl->setContentsMargins(2, 2, 2, 2);
    m_priorityButton = graphicButton("sbSelectPriority", tr("Seleziona l'Importanza del PostIT"),
                                     QStringLiteral("!"), m_ctx.textButtons, m_priorityPanel);
    pl->addWidget(m_priorityButton);
    kindRow->addWidget(m_priorityPanel);
    m_onTop = new QCheckBox(tr("&Sempre in Primo Piano"), this);
    m_onTop->setObjectName(QStringLiteral("cbOnTop"));
    kindRow->addWidget(m_onTop);
    root->addLayout(kindRow);

    auto *when = new QGridLayout;
    m_time = new QTimeEdit(this);
    m_time->setObjectName(QStringLiteral("AdvSEOrario"));
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    new TimeTyping(m_time);
    when->addWidget(m_time, 0, 0);
    m_timePopupButton = graphicButton("btnSelezioneOrarioPopup", tr("Selezione diretta Orario"),
                                      QStringLiteral("\u25BE"), m_ctx.textButtons, this);
    when->addWidget(m_timePopupButton, 0, 1);
    m_timePopup = new QMenu(this);
    m_timePopup->setObjectName(QStringLiteral("PopupOrari"));
    // The entries are written with the same formats that MenuOrariClick uses to parse their text
    // back into a time, so both places must choose the formats alike.
    const QStringList entries = timePopupEntries(m_ctx.formats ? *m_ctx.formats : currentFormats());
    for (int i = 0; i < entries.size(); ++i) {
        QAction *a = m_timePopup->addAction(entries.at(i));
        a->setObjectName(QStringLiteral("Item%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { MenuOrariClick(i); });
    }
    connect(m_timePopupButton, &QToolButton::clicked, this, [this] {
        m_timePopup->popup(m_timePopupButton->mapToGlobal(QPoint(0, m_timePopupButton->height())));
    });
    m_dayName = new QLabel(this);
    m_dayName->setObjectName(QStringLiteral("labGiorno"));
    m_dayName->setToolTip(tr("Giorno della Settimana"));
    QFont bold = m_dayName->font();
    bold.setBold(true);
    m_dayName->setFont(bold);
    when->addWidget(m_dayName, 0, 2);
    m_date = new QDateEdit(this);
    m_date->setObjectName(QStringLiteral("Data"));
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    when->addWidget(m_date, 0, 3);
    auto *today = graphicButton("btnDataAttuale", tr("Imposta la data Odierna"), QStringLiteral("\u2609"),
                                m_ctx.textButtons, this);
    connect(today, &QToolButton::clicked, this,
            [this] { m_date->setDate(m_ctx.clock ? m_ctx.clock->now().date() : QDate::currentDate()); });
    when->addWidget(today, 0, 4);
    m_holiday = new QLabel(this);
    m_holiday->setTextFormat(Qt::PlainText); // names from the holiday file, as written
    m_holiday->setObjectName(QStringLiteral("stFestivo"));
    m_holiday->setAlignment(Qt::AlignCenter);
    m_holiday->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    when->addWidget(m_holiday, 1, 0, 1, 5);
    root->addLayout(when);
    // dateChanged fires only when the date really differs. The two loading methods therefore call
    // DataChange themselves, for the case where the loaded date equals the one already shown.
    connect(m_date, &QDateEdit::dateChanged, this, [this] { DataChange(); });

    m_custom = new QGroupBox(tr("Ricorrenza Personalizzata"), this);
    m_custom->setObjectName(QStringLiteral("gbRicorrenza"));
    auto *cl = new QHBoxLayout(m_custom);
    m_quantity = new QSpinBox(m_custom);
    m_quantity->setObjectName(QStringLiteral("csUnita"));
    // setValue clamps to this range, so a stored quantity of 0 is shown, and returned by values(),
    // as 1.
    m_quantity->setRange(1, 3600);
    m_quantity->setToolTip(tr("Imposta Quantità"));
    m_unit = new QComboBox(m_custom);
    m_unit->setObjectName(QStringLiteral("ComboCadenza"));
    // The row index itself is the stored unit: 0 for minutes, 1 for hours, 2 for days. Reordering
    // these items would change the meaning of existing Memos.
    m_unit->addItems({tr("Minuti"), tr("Ore"), tr("Giorni")});
    m_unit->setToolTip(tr("Imposta Unità di Misura"));
    cl->addWidget(m_quantity);
    cl->addWidget(m_unit);
    root->addWidget(m_custom);

    auto *extra = new QHBoxLayout;
    m_private = new QCheckBox(tr("&Privato"), this);
    m_private->setObjectName(QStringLiteral("cbPrivato"));
    extra->addWidget(m_private);
    extra->addWidget(new QLabel(tr("Colore"), this));
    m_colour = new ColorButton(QStringLiteral("AdvColorSelector1"), this);
    m_colour->setToolTip(tr("Seleziona il colore fondo"));
    // Only a choice made by the user needs to arrive here; applyMessageColour silences the button
    // while setting it, so the two do not call each other in a loop.
    connect(m_colour, &ColorButton::colourChanged, this, [this](int c) { applyMessageColour(c); });
    extra->addWidget(m_colour);
    m_category = new QComboBox(this);
    m_category->setObjectName(QStringLiteral("ComboCategoria"));
    m_category->setMaxVisibleItems(16);
    m_category->addItems(m_ctx.categories);
    extra->addWidget(m_category, 1);
    root->addLayout(extra);

    root->addWidget(new QLabel(tr("Messaggio da Visualizzare"), this));
    m_message = new QPlainTextEdit(this);
    m_message->setObjectName(QStringLiteral("MemoMessaggio"));
    m_message->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_message->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab moves on through the dialog as everywhere else; Ctrl+Tab writes a tab.
    m_message->setTabChangesFocus(true);
    m_message->installEventFilter(this);
    connect(m_message, &QPlainTextEdit::textChanged, this, [this] {
        // At most 4000 characters, as the record's message always was.
        const QString text = m_message->toPlainText();
        // setPlainText raises textChanged again, but the text then has exactly 4000 characters and
        // the second call does nothing. The length counts UTF-16 units, so a character outside the
        // basic plane counts as two.
        if (text.size() > 4000)
            m_message->setPlainText(text.left(4000));
    });
    root->addWidget(m_message, 1);

    auto *soundRow = new QHBoxLayout;
    m_sound = new QComboBox(this);
    m_sound->setObjectName(QStringLiteral("cbSuono"));
    m_sound->setEditable(true);
    m_sound->addItems(m_ctx.sounds);
    // Adding items to an empty combo box selects the first one. Clearing the text keeps a new Memo
    // from starting with a sound nobody chose.
    m_sound->setCurrentText(QString());
    m_sound->setToolTip(tr("Suono da associare al Messaggio"));
    soundRow->addWidget(m_sound, 1);
    auto *chooseSound = graphicButton("btnScegli1", tr("Scegli un file sonoro"), QStringLiteral("..."),
                                      m_ctx.textButtons, this);
    m_play = graphicButton("btnPlay1", tr("Ascolta il file sonoro"), QStringLiteral("\u25B6"),
                           m_ctx.textButtons, this);
    soundRow->addWidget(chooseSound);
    soundRow->addWidget(m_play);
    root->addLayout(soundRow);
    connect(chooseSound, &QToolButton::clicked, this, [this, chooseSound] {
        // Both sound buttons stay disabled while the file dialog is open. Afterwards the play
        // button comes back only if the named file exists, whether a file was picked or the dialog
        // was cancelled.
        chooseSound->setEnabled(false);
        m_play->setEnabled(false);
        const QString current = m_sound->currentText();
        const QString start = current.isEmpty() ? m_ctx.soundFolder : current;
        const QString file = QFileDialog::getOpenFileName(this, tr("Selezionare il file Sonoro da associare"),
                                                          start, tr("File Audio (*.wav)"));
        // A cancelled dialog returns an empty string, which must not wipe the current entry.
        if (!file.isEmpty())
            m_sound->setCurrentText(file);
        chooseSound->setEnabled(true);
        m_play->setEnabled(QFileInfo::exists(m_sound->currentText()));
    });
    connect(m_play, &QToolButton::clicked, this, [this] {
        // The playSound that editorContext supplies plays synchronously, so the button stays
        // disabled until the sound has ended. A relative file name is resolved against the current
        // directory.
        m_play->setEnabled(false);
        if (m_ctx.playSound)
            m_ctx.playSound(QFileInfo(m_sound->currentText()).absoluteFilePath());
        m_play->setEnabled(true);
    });

    auto *programRow = new QHBoxLayout;
    m_program = new QComboBox(this);
    m_program->setObjectName(QStringLiteral("cbProgramma"));
    m_program->setEditable(true);
    m_program->addItems(m_ctx.programs);
    m_program->setCurrentText(QString());
    m_program->setToolTip(tr("Programma da eseguire all'orario indicato"));
    programRow->addWidget(m_program, 1);
    auto *chooseProgram =
        graphicButton("btnSelect", tr("Scegli il programma"), QStringLiteral("..."), m_ctx.textButtons, this);
    m_run =
        graphicButton("btnExe", tr("Esegui il programma"), QStringLiteral("\u2699"), m_ctx.textButtons, this);
    programRow->addWidget(chooseProgram);
    programRow->addWidget(m_run);
    root->addLayout(programRow);
    connect(chooseProgram, &QToolButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(
            this, tr("Selezionare il programma da eseguire"), m_program->currentText(),
            tr("Programmi (*.exe);;Tutti i Files (*)"), nullptr, QFileDialog::ReadOnly);
        if (!file.isEmpty())
            m_program->setCurrentText(file);
        m_run->setEnabled(!m_program->currentText().isEmpty());
    });
    connect(m_run, &QToolButton::clicked, this, [this] {
        const QString program = m_program->currentText();
        if (program.isEmpty() || !m_ctx.runProgram)
            return;
        // The runner reports failure by returning false; the warning then names the command
        // exactly as typed. Without a prompter the failure stays silent.
        if (!m_ctx.runProgram(program) && m_ctx.prompter) {
            m_ctx.prompter->warn(
                tr("Errore nel tentativo di eseguire il programma :\n\n%1\n\nVerificare bene il nome ed il "
                   "percorso del file.")
                    .arg(program));
        }
    });
    // The slot uses m_exeOnly and m_imageRun, which are created further down. Nothing in between
    // may change the program text, or the slot would run before they exist.
    connect(m_program, &QComboBox::currentTextChanged, this, [this] { cbProgrammaChange(); });

    // Each check box has a clickable picture beside it that toggles it.
    auto checkRow = [this, root](QCheckBox *box, const char *imageName, QStyle::StandardPixmap picture) {
        auto *row = new QHBoxLayout;
        auto *image = new QToolButton(this);
        image->setObjectName(QLatin1String(imageName));
        image->setAutoRaise(true);
        // The picture only repeats the check box, so it is kept out of the Tab order.
        image->setFocusPolicy(Qt::NoFocus);
        image->setIcon(style()->standardIcon(picture));
        // The picture of a disabled box stays clickable unless it is disabled too, so the box's
        // own state is checked before toggling.
        connect(image, &QToolButton::clicked, box, [box] {
            if (box->isEnabled())
                box->toggle();
        });
        row->addWidget(image);
        row->addWidget(box, 1);
        root->addLayout(row);
        return image;
    };
    m_exeOnly = new QCheckBox(tr("&Esegui il File senza Visualizzare il Memo"), this);
    m_exeOnly->setObjectName(QStringLiteral("cbExeOnly"));
    // This picture is the one kept in a member, because cbProgrammaChange enables and disables it
    // together with its check box.
    m_imageRun = checkRow(m_exeOnly, "ImageRun", QStyle::SP_MediaPlay);
    m_shutDown = new QCheckBox(tr("C&hiudi la Sessione e Spegni il Computer"), this);
    m_shutDown->setObjectName(QStringLiteral("cbShutDown"));
    checkRow(m_shutDown, "ImageShutdown", QStyle::SP_BrowserStop);

    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(tr("&Conferma"), this);
    ok->setObjectName(QStringLiteral("btnAggiungi"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("A&nnulla"), this);
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    auto *help = new QPushButton(tr("&Guida"), this);
    help->setObjectName(QStringLiteral("btnGuida"));
    // The memo topic of the program's own help; without installed help there is nothing to open.
    const QString helpPage = helpIndex(QCoreApplication::applicationDirPath());
    help->setEnabled(!helpPage.isEmpty());
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    root->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { btnAggiungiClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // helpPage is captured by value, as the local variable is gone by the time the button is
    // clicked.
    connect(help, &QPushButton::clicked, this, [helpPage] {
        QUrl url = QUrl::fromLocalFile(helpPage);
        url.setFragment(QStringLiteral("memo"));
        QDesktopServices::openUrl(url);
    });

    auto *priorityMenu = new QMenu(this);
    priorityMenu->setObjectName(QStringLiteral("PopupPriority"));
    // QT_TRANSLATE_NOOP only marks the strings for the translation tools; the lookup happens in
    // the loop below, in the same context.
    const char *names[] = {QT_TRANSLATE_NOOP("TFormModifica", "Normale"),
                           QT_TRANSLATE_NOOP("TFormModifica", "Importante"),
                           QT_TRANSLATE_NOOP("TFormModifica", "Speciale")};
    // Priorities run from 1 to 3, while the names here and the colours in postItColours are
    // indexed from 0.
    for (int p = 1; p <= 3; ++p) {
        QAction *a = priorityMenu->addAction(QCoreApplication::translate("TFormModifica", names[p - 1]));
        connect(a, &QAction::triggered, this, [this, p] { ImpostaPriorita(p); });
    }
    connect(m_priorityButton, &QToolButton::clicked, this, [this, priorityMenu] {
        priorityMenu->popup(m_priorityPanel->mapToGlobal(QPoint(0, m_priorityPanel->height())));
    });
    // activated is emitted for a choice by the user, not for setCurrentIndex. Loading an existing
    // PostIT therefore does not force its on-top option; only picking the kind by hand ticks it.
    connect(m_kind, &QComboBox::activated, this, [this](int row) {
        const int kind = m_kind->itemData(row).toInt();
        ImpostaRicorrenza(kind);
        if (kind == MemoKind::PostIT)
            m_onTop->setChecked(true);
    });
    resize(460, 533);
}

// Ctrl+Tab is caught before the editor sees it, and returning true stops further handling. The
// modifiers must match exactly, so Ctrl+Shift+Tab passes through. The tab replaces any selected
// text.
bool TFormModifica::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_message && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
            m_message->insertPlainText(QStringLiteral("\t"));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The index decides between new and existing, the number only whether it is shown: index 3 with
// number -1 gives the plain edit title, index 3 with number 12 adds "(12)".
void TFormModifica::updateCaption()
{
    // A Memo without a number of its own (the usual case) is not shown the internal -1.
    if (m_indiceMemo < 0)
        setWindowTitle(tr("Vorteka - Inserimento Nuovo Memo"));
    else if (m_numeroMemo < 0)
        setWindowTitle(tr("Vorteka - Modifica Memo"));
    else
        setWindowTitle(tr("Vorteka - Modifica Memo (%1)").arg(m_numeroMemo));
}

// The index is reset first because ImpostaRicorrenza and ImpostaPriorita treat the Memo as new
// only while it is negative. For a PostIT, priority 1 then leads to the same colour,
// postItColours[0], that is applied here.
void TFormModifica::setNewMemo(int kind, const QDate &date, const QTime &time)
{
    m_indiceMemo = -1;
    m_numeroMemo = -1;
    updateCaption();
    m_date->setDate(date);
    m_time->setTime(time);
    // findText returns -1 for a default category missing from the list, which leaves the box
    // without a selection.
    const int row = m_category->findText(m_ctx.defaultCategory);
    m_category->setCurrentIndex(row);
    applyMessageColour(kind == MemoKind::PostIT ? m_ctx.postItColours[0] : m_ctx.panBackColor);
    ImpostaRicorrenza(kind);
    if (kind == MemoKind::PostIT)
        m_onTop->setChecked(true);
    // The text is what a new Memo needs first.
    m_message->setFocus();
    ImpostaPriorita(1);
    cbProgrammaChange();
    DataChange();
}

// The order matters. The colour must be in place before ImpostaPriorita, which keeps
// m_messageColour for an existing Memo. The kind must be set before the on-top option, because
// ImpostaRicorrenza enables or clears that box.
void TFormModifica::setExistingMemo(int index, int number, const MemoValues &v)
{
    m_indiceMemo = index;
    m_numeroMemo = number;
    updateCaption();
    m_date->setDate(v.date);
    m_time->setTime(v.time);
    m_message->setPlainText(v.message);
    m_sound->setCurrentText(v.sound);
    m_program->setCurrentText(v.program);
    m_quantity->setValue(v.quantity);
    m_unit->setCurrentIndex(v.unit);
    m_private->setChecked(v.privato);
    // A category missing from the list (an imported Memo, one since removed from the list) is
    // offered as it is, so that confirming keeps it instead of clearing it.
    int categoryRow = m_category->findText(v.category);
    if (categoryRow < 0 && !v.category.isEmpty()) {
        m_category->addItem(v.category);
        categoryRow = m_category->count() - 1;
    }
    m_category->setCurrentIndex(categoryRow);
    applyMessageColour(v.colour);
    // Called directly because setting an unchanged program text emits no signal. It has to run
    // before the next line, which relies on m_exeOnly being enabled only when there is a program.
    cbProgrammaChange();
    m_exeOnly->setChecked(v.exeOnly && m_exeOnly->isEnabled());
    m_shutDown->setChecked(v.shutDown);
    ImpostaRicorrenza(v.kind);
    m_onTop->setChecked(v.onTop && v.kind == MemoKind::PostIT);
    ImpostaPriorita(v.priority);
    if (v.kind == MemoKind::PostIT)
        m_message->setFocus();
    DataChange();
}

// Quantity and unit are returned for every kind, even while their group is hidden. The colour
// comes from m_messageColour rather than the palette, so the stored integer comes back unaltered.
MemoValues TFormModifica::values() const
{
    MemoValues v;
    v.kind = m_kind->currentData().toInt();
    v.date = m_date->date();
    v.time = m_time->time();
    v.message = m_message->toPlainText();
    v.sound = m_sound->currentText();
    v.program = m_program->currentText();
    v.exeOnly = m_exeOnly->isChecked();
    v.shutDown = m_shutDown->isChecked();
    v.onTop = m_onTop->isChecked();
    v.privato = m_private->isChecked();
    v.priority = m_priority;
    v.quantity = m_quantity->value();
    v.unit = m_unit->currentIndex();
    v.colour = m_messageColour;
    v.category = m_category->currentText();
    return v;
}

// Keeps three things equal: the integer that values() returns, the background of the message and
// the colour button. Changing one of them elsewhere would let the screen and the saved value
// differ.
void TFormModifica::applyMessageColour(int colour)
{
    m_messageColour = colour;
    QPalette p = m_message->palette();
    p.setColor(QPalette::Base, fromWindows(colour));
    m_message->setPalette(p);
    // Holds back colourChanged until the method returns; otherwise setting the button could call
    // this method again.
    const QSignalBlocker blocker(m_colour);
    m_colour->setColour(colour);
}

// Adapts the dialog to a kind: the selected row, the priority panel, the on-top option, the
// message font and the custom recurrence group. It serves both the user's choice and the loading
// methods.
void TFormModifica::ImpostaRicorrenza(int kind)
{
    // An expired or out-of-range kind is shown as a single Memo, so confirming an expired Memo
    // returns it as Singolo unless another kind is picked.
    if (kind < 0 || kind > MemoKind::PostIT || kind == MemoKind::Scaduto)
        kind = MemoKind::Singolo;
    const int row = memoKindRowOf(kind);
    if (row >= 0)
        m_kind->setCurrentIndex(row);
    const bool postIt = kind == MemoKind::PostIT;
    m_priorityPanel->setVisible(postIt);
    m_onTop->setEnabled(postIt);
    // A disabled box would keep its tick, and values() would still report it.
    if (!postIt)
        m_onTop->setChecked(false);
    m_message->setFont(postIt ? m_ctx.postItFont : m_ctx.memoFont);
    // A new Memo turned into a PostIT takes the colour of priority 1. An existing one keeps the
    // colour and priority it already has.
    if (postIt && m_indiceMemo < 0)
        ImpostaPriorita(1);

    const bool custom = m_kind->currentData().toInt() == MemoKind::Personalizzato;
    // With a group 60 high, a dialog of 533 shrinks to 473 and later returns to 533. m_folded
    // remembers which state applies, so switching between two kinds without the group leaves the
    // height alone.
    const int groupHeight = m_custom->sizeHint().height();
    m_custom->setVisible(custom);
    // The dialog folds the custom group away and grows back only once per change.
    if (!custom && !m_folded) {
        resize(width(), height() - groupHeight);
        m_folded = true;
    } else if (custom && m_folded) {
        resize(width(), height() + groupHeight);
        m_folded = false;
    }
}

// A priority outside 1 to 3 becomes 1. For a new Memo, priority 2 selects postItColours[1].
void TFormModifica::ImpostaPriorita(int priority)
{
    if (priority < 1 || priority > 3)
        priority = 1;
    // An existing PostIT keeps its colour when only its priority changes.
    const int colour = m_indiceMemo < 0 ? m_ctx.postItColours[priority - 1] : m_messageColour;
    QPalette p = m_priorityPanel->palette();
    p.setColor(QPalette::Window, fromWindows(colour));
    m_priorityPanel->setPalette(p);
    m_priority = priority;
    // For other kinds just the hidden panel and m_priority change; the message keeps the Memo
    // colour.
    if (m_kind->currentData().toInt() == MemoKind::PostIT)
        applyMessageColour(colour);
}

void TFormModifica::MenuOrariClick(int entry)
{
    const QList<QAction *> actions = m_timePopup->actions();
    if (entry < 0 || entry >= actions.size())
        return;
    const auto time =
        parseTimeLenient(actions.at(entry)->text(), m_ctx.formats ? *m_ctx.formats : currentFormats());
    // Text that cannot be parsed leaves the time as it was.
    if (time)
        m_time->setTime(*time);
}

// Refreshes what is derived from the date: the weekday name and the holiday names. Without a
// calendar the holiday line is empty.
void TFormModifica::DataChange()
{
    // The day's name is words on screen: the interface language's, whatever the date formats.
    m_dayName->setText(displayFormats().dayName(m_date->date(), true));
    m_holiday->setText(m_ctx.calendar ? m_ctx.calendar->holidayNames(m_date->date()) : QString());
}

void TFormModifica::cbProgrammaChange()
{
    const bool hasProgram = !m_program->currentText().isEmpty();
    m_exeOnly->setEnabled(hasProgram);
    m_imageRun->setEnabled(hasProgram);
    // Running a file without showing the Memo makes no sense without a program, and a tick left in
    // the disabled box would still reach values().
    if (!hasProgram)
        m_exeOnly->setChecked(false);
    m_run->setEnabled(hasProgram);
}

// confirmMemo works on a local copy of the values, while the caller reads the widgets again
// through values() after the dialog closes. A correction that should last must therefore be
// written back into its widget, as is done here for the date and the quantity.
void TFormModifica::btnAggiungiClick()
{
    MemoValues v = values();
    // Stands in for the Memo list when the context has none.
    static const MemoList empty;
    const Moment now =
        m_ctx.clock ? m_ctx.clock->now() : makeMoment(QDate::currentDate(), QTime::currentTime());
    const ConfirmOutcome outcome =
        confirmMemo(v, now, m_ctx.list ? *m_ctx.list : empty, m_indiceMemo, m_ctx.marcaPostazione,
                    m_ctx.formats ? *m_ctx.formats : currentFormats(), *m_ctx.prompter);
    // Done before the outcome is examined, so a date changed by confirmMemo is visible even when
    // the dialog stays open.
    m_date->setDate(v.date);
    switch (outcome) {
    case ConfirmOutcome::FocusMessage:
        m_message->setFocus();
        return;
    case ConfirmOutcome::FocusDate:
        m_date->setFocus();
        return;
    case ConfirmOutcome::FocusTime:
        m_time->setFocus();
        return;
    case ConfirmOutcome::Accept:
        break;
    }
    // The quantity is written back only on acceptance; the other outcomes have already returned
    // and left the user's number untouched.
    m_quantity->setValue(v.quantity);
    accept();
}

} // namespace vorteka::gui
