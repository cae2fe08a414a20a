/*
 * Builds the option pages as plain widget trees and supplies the texts, lists and font preview
 * they need. Small helpers create one control each and give it a name, which ties the control to
 * its caption, to its range in the settings registry and to its setting when OptionBinder walks
 * the finished page. Nothing is connected or loaded here: a page shows widget defaults until a
 * binder fills it, and its buttons do nothing until other code finds them by name and connects
 * them. The page functions return widgets without a parent, so the caller takes ownership by
 * placing them in a window.
 */
#include "gui/OptionPages.h"

#include "gui/ColorButton.h"
#include "settings/settings_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorteka::gui::OptionPages {

namespace {

// The texts are looked up by object name and translated where shown.
const QHash<QString, const char *> &captions()
{
    // Built once, on the first call, and holding the untranslated source texts. QT_TRANSLATE_NOOP
    // only marks a text for extraction, and its context must stay equal to the one caption()
    // passes to translate(); otherwise the lookup fails and the Italian source text appears. An
    // ampersand marks the keyboard shortcut of a caption, so two controls visible together should
    // not share a letter.
    static const QHash<QString, const char *> table{
        {QStringLiteral("cbExitNoConfirm"), QT_TRANSLATE_NOOP("OptionPages", "Uscita senza Confe&rmare")},
        {QStringLiteral("cbShowGrid"), QT_TRANSLATE_NOOP("OptionPages", "&Visualizza Griglia")},
        {QStringLiteral("cbBarrePiatte"), QT_TRANSLATE_NOOP("OptionPages", "&Barre scorrimento Piatte")},
        {QStringLiteral("cbIconeMenu"), QT_TRANSLATE_NOOP("OptionPages", "Visualizza le Icone nei &Menù")},
        {QStringLiteral("cbTestiGrafici"),
         QT_TRANSLATE_NOOP("OptionPages", "Abilita Funzionalità per &Non Vedenti")},
        {QStringLiteral("cbAudioOn"), QT_TRANSLATE_NOOP("OptionPages", "&Effetti Sonori Attivi")},
        {QStringLiteral("cbUseInternalAudio"),
         QT_TRANSLATE_NOOP("OptionPages", "Utili&zza Suono Interno se Necessario")},
        {QStringLiteral("cbAttivaTutto"), QT_TRANSLATE_NOOP("OptionPages", "Attiva Tutti i Memo all'Avvi&o")},
        {QStringLiteral("cbMonitorizzaSubito"),
         QT_TRANSLATE_NOOP("OptionPages", "&Monitorizza alla Partenza")},
        {QStringLiteral("cbShowOldMemo"),
         QT_TRANSLATE_NOOP("OptionPages", "Visualizza Memo Scaduti alla &Partenza")},
        {QStringLiteral("cbAvviaAuto"),
         QT_TRANSLATE_NOOP("OptionPages", "A&vvia Automaticamente all'Accesso")},
        {QStringLiteral("cbScreenCenter"),
         QT_TRANSLATE_NOOP("OptionPages", "Finestre Memo al Centro dello &Schermo")},
        {QStringLiteral("cbArrotonda"),
         QT_TRANSLATE_NOOP("OptionPages", "Finestre Memo con Angoli A&rrotondati")},
        {QStringLiteral("cbCloseAnimate"),
         QT_TRANSLATE_NOOP("OptionPages", "Chiusura Finestre Memo Anima&ta")},
        {QStringLiteral("cbBordiMagnetici"), QT_TRANSLATE_NOOP("OptionPages", "Bordi &Magnetici")},
        {QStringLiteral("cbBordiMagneticiIT"), QT_TRANSLATE_NOOP("OptionPages", "Bordi &Magnetici")},
        {QStringLiteral("cbShowLogo"), QT_TRANSLATE_NOOP("OptionPages", "Visualizza il &Logo alla Partenza")},
        {QStringLiteral("cbIconCalendar"),
         QT_TRANSLATE_NOOP("OptionPages", "Visualizza il Giorno del Mese come Icona")},
        {QStringLiteral("cbNascondiApplicazione"),
         QT_TRANSLATE_NOOP("OptionPages", "&Nascondi dalla Barra Applicazioni")},
        {QStringLiteral("cbCloseMemo"),
         QT_TRANSLATE_NOOP("OptionPages", "C&hiudi la Finestra Memo Automaticamente")},
        {QStringLiteral("cbNotifica"),
         QT_TRANSLATE_NOOP("OptionPages", "Attiva &Gestione Database Condiviso in Rete")},
        {QStringLiteral("cbNotificaErrori"),
         QT_TRANSLATE_NOOP("OptionPages", "Notifica Tutti i Messaggi di A&vviso/Errore")},
        {QStringLiteral("cbNotificaSenzaVerificaData"),
         QT_TRANSLATE_NOOP("OptionPages", "Non Verificare la &Data del File Memo")},
        {QStringLiteral("cbBackupAutomatico"),
         QT_TRANSLATE_NOOP("OptionPages", "&Backup Automatico dell'Elenco Memo")},
        {QStringLiteral("cbBackupAutomaticoGiornaliero"),
         QT_TRANSLATE_NOOP("OptionPages", "Gestione Automatica dei Backup (funzionalità avanzate)")},
        {QStringLiteral("cbVerificaAggiornamenti"),
         QT_TRANSLATE_NOOP("OptionPages", "Ricorda di Verificare &Disponibilità Aggiornamenti")},
        {QStringLiteral("cbScreenSaverStop"),
         QT_TRANSLATE_NOOP("OptionPages", "&Interrompi lo Screen Saver all'Arrivo di un Memo")},
        {QStringLiteral("cbSaveMemoOnExit"), QT_TRANSLATE_NOOP("OptionPages", "&Salva i Memo all'Uscita")},
        {QStringLiteral("cbSaveOnExit"),
         QT_TRANSLATE_NOOP("OptionPages", "Salva le Impostazioni all'&Uscita")},
        {QStringLiteral("cbImpegniOggi"),
         QT_TRANSLATE_NOOP("OptionPages", "Mostra gli Impegni del &Giorno all'Avvio")},
        {QStringLiteral("cbOmbraMemo"), QT_TRANSLATE_NOOP("OptionPages", "&Ombra discendente")},
        {QStringLiteral("cbNotificaFestivi"), QT_TRANSLATE_NOOP("OptionPages", "Notifica le Fes&tività")},
        {QStringLiteral("cbNotificaPopup"),
         QT_TRANSLATE_NOOP("OptionPages", "Attiva le Notifiche &Popup della IconTray")},
        {QStringLiteral("cbNotificaDesktop"),
         QT_TRANSLATE_NOOP("OptionPages", "Mostra anche una notifica del desktop")},
        {QStringLiteral("cbInternetCheck"),
         QT_TRANSLATE_NOOP("OptionPages", "Controlla via &Internet Novità e Avvisi Importanti")},
        {QStringLiteral("cbVisualizzaTuttoSchermo"),
         QT_TRANSLATE_NOOP("OptionPages", "Visualizza a Tutto Sc&hermo")},
        {QStringLiteral("cbMostraSempreCalendario"),
         QT_TRANSLATE_NOOP("OptionPages", "Mostra Sempre il Pannello Calen&dario")},
        {QStringLiteral("cbNoPostITDisabilitati"),
         QT_TRANSLATE_NOOP("OptionPages", "&Non visualizzare i PostIT Disabilitati")},
        {QStringLiteral("cbPostITNoDateTime"),
         QT_TRANSLATE_NOOP("OptionPages", "Non includere &Data ed Ora nel PostIT")},
        {QStringLiteral("cbPostITCompact"), QT_TRANSLATE_NOOP("OptionPages", "Visualizza PostIT &Compatti")},
        {QStringLiteral("cbCloseAnimateIT"),
         QT_TRANSLATE_NOOP("OptionPages", "Chiusura Finestre PostIT Ani&mata")},
        {QStringLiteral("cmbInterfaccia"), QT_TRANSLATE_NOOP("OptionPages", "Stile &Interfaccia")},
        {QStringLiteral("rdTipoFinestre"), QT_TRANSLATE_NOOP("OptionPages", "Tipo Finestre Memo")},
        {QStringLiteral("csSecondi"), QT_TRANSLATE_NOOP("OptionPages", "Freq. A&ggiornamento (sec.)")},
        {QStringLiteral("csRitardoAvvio"), QT_TRANSLATE_NOOP("OptionPages", "Ritardo all'Avvio (sec.)")},
        {QStringLiteral("seRipetiSound"), QT_TRANSLATE_NOOP("OptionPages", "Ripeti il Suono ogni (sec.)")},
        {QStringLiteral("seMaxRepeat"), QT_TRANSLATE_NOOP("OptionPages", "Numero di Ripetizioni del Suono")},
        {QStringLiteral("seMonitorAttivoSec"),
         QT_TRANSLATE_NOOP("OptionPages", "Controllo del File Memo ogni (sec.)")},
        {QStringLiteral("csSalvataggioAutomaticoMinuti"),
         QT_TRANSLATE_NOOP("OptionPages", "Backup Automatico ogni (minuti)")},
        {QStringLiteral("cmbTitoloMemo"), QT_TRANSLATE_NOOP("OptionPages", "Titolo delle Finestre Memo")},
        {QStringLiteral("TBTrasparenzaMemo"), QT_TRANSLATE_NOOP("OptionPages", "Trasparenza Finestre Memo")},
        {QStringLiteral("TBTrasparenzaPostIT"), QT_TRANSLATE_NOOP("OptionPages", "Trasparenza PostIT")},
        {QStringLiteral("edDataFile"), QT_TRANSLATE_NOOP("OptionPages", "File Dati Memo")},
        {QStringLiteral("edBackupFile"), QT_TRANSLATE_NOOP("OptionPages", "File di BackUp")},
        {QStringLiteral("sbBold"), QT_TRANSLATE_NOOP("OptionPages", "Grassetto")},
        {QStringLiteral("sbItalic"), QT_TRANSLATE_NOOP("OptionPages", "Corsivo")},
        {QStringLiteral("sbBoldIT"), QT_TRANSLATE_NOOP("OptionPages", "Grassetto")},
        {QStringLiteral("sbItalicIT"), QT_TRANSLATE_NOOP("OptionPages", "Corsivo")},
        {QStringLiteral("sbGrigliaBold"), QT_TRANSLATE_NOOP("OptionPages", "Grassetto")},
        {QStringLiteral("sbGrigliaItalic"), QT_TRANSLATE_NOOP("OptionPages", "Corsivo")},
        {QStringLiteral("PanTextColor"), QT_TRANSLATE_NOOP("OptionPages", "Colore del Testo")},
        {QStringLiteral("PanBackColor"), QT_TRANSLATE_NOOP("OptionPages", "Colore di Sfondo")},
        {QStringLiteral("PanBorderColor"), QT_TRANSLATE_NOOP("OptionPages", "Colore del Bordo")},
        {QStringLiteral("PanTextColorIT"), QT_TRANSLATE_NOOP("OptionPages", "Colore del Testo")},
        {QStringLiteral("PanBorderColorIT"), QT_TRANSLATE_NOOP("OptionPages", "Colore del Bordo")},
        {QStringLiteral("PanBkColorITnormale"), QT_TRANSLATE_NOOP("OptionPages", "Sfondo Priorità Normale")},
        {QStringLiteral("PanBkColorITimportante"),
         QT_TRANSLATE_NOOP("OptionPages", "Sfondo Priorità Importante")},
        {QStringLiteral("PanBkColorITspeciale"),
         QT_TRANSLATE_NOOP("OptionPages", "Sfondo Priorità Speciale")},
        {QStringLiteral("panGrigliaColoreFont"), QT_TRANSLATE_NOOP("OptionPages", "Colore del Testo")},
        {QStringLiteral("cbFontName"), QT_TRANSLATE_NOOP("OptionPages", "Carattere")},
        {QStringLiteral("cbFontSize"), QT_TRANSLATE_NOOP("OptionPages", "Dimensione")},
        {QStringLiteral("cbFontNameIT"), QT_TRANSLATE_NOOP("OptionPages", "Carattere")},
        {QStringLiteral("cbFontSizeIT"), QT_TRANSLATE_NOOP("OptionPages", "Dimensione")},
        {QStringLiteral("cmbGrigliaFont"), QT_TRANSLATE_NOOP("OptionPages", "Carattere")},
        {QStringLiteral("cmbGrigliaSize"), QT_TRANSLATE_NOOP("OptionPages", "Dimensione")},
        {QStringLiteral("csNotificaPopupMinuti"),
         QT_TRANSLATE_NOOP("OptionPages", "Notifica prossimo appuntamento ogni")},
    };
    return table;
}

// The same name picks the caption and becomes the object name by which OptionBinder finds the box.
// A new check box thus needs an entry in captions() for its text and one in the settings registry
// to be stored.
QCheckBox *check(const char *name, QWidget *parent)
{
    const QString n = QLatin1String(name);
    auto *box = new QCheckBox(caption(n), parent);
    box->setObjectName(n);
    return box;
}

// The range declared in the settings registry wins; min and max are fallbacks for a setting
// without one. With the defaults of 0 and 0 such a box could hold nothing but 0, so a caller that
// leaves them out relies on the registry.
QSpinBox *spin(const char *name, QWidget *parent, int min = 0, int max = 0)
{
    const QString n = QLatin1String(name);
    auto *box = new QSpinBox(parent);
    box->setObjectName(n);
    if (const SettingDef *def = findSettingByControl(n); def && def->hasRange()) {
        min = def->minimum;
        max = def->maximum;
    }
    // Has to be set before a value is shown. QSpinBox starts with the range 0 to 99 and clamps
    // what it is given, so a stored 300 would appear as 99.
    box->setRange(min, max);
    return box;
}

// Unlike spin(), this uses one fixed range and does not ask the registry. QSlider clamps to it, so
// a stored 10 would be shown as 30; showing it through OptionBinder does not write the 30 back,
// because the signals are blocked meanwhile.
QSlider *slider(const char *name, QWidget *parent)
{
    auto *s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(30, 255);
    return s;
}

// The bold or italic switch, showing the initial of its word in the interface's language.
QToolButton *toggle(const char *name, bool italic, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    // OptionBinder passes over buttons that are not checkable, so without this the setting would
    // stay unbound.
    b->setCheckable(true);
    b->setText(styleInitial(italic));
    // The face carries a single letter, so the full word is given here.
    b->setToolTip(caption(QLatin1String(name)));
    QFont f = b->font();
    // The letter is drawn in the style it switches: bold when italic is false, italic otherwise.
    // Exactly one of the two is set, whatever the button's default font says.
    f.setBold(!italic);
    f.setItalic(italic);
    b->setFont(f);
    return b;
}

// Hands the name to the ColorButton constructor instead of calling setObjectName() as the other
// helpers do. The button shows no caption of its own, so the text goes into the tool tip and
// callers add a label where they want one.
ColorButton *colour(const char *name, QWidget *parent)
{
    auto *b = new ColorButton(QLatin1String(name), parent);
    b->setToolTip(caption(QLatin1String(name)));
    return b;
}

QComboBox *sizes(const char *name, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    // Lets the user type a size that is not in the list, such as 13. It also makes OptionBinder
    // keep the text and not the index, so entries can be added to fontSizes() without changing the
    // meaning of saved values.
    c->setEditable(true);
    c->addItems(fontSizes());
    return c;
}

// A QFontComboBox is editable from the start, so OptionBinder stores the family name as text. An
// index would point to another font as soon as the installed fonts change.
QFontComboBox *fonts(const char *name, QWidget *parent)
{
    auto *c = new QFontComboBox(parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

// Wraps a finished page so that it can be taller than its window. The scroll area takes ownership
// of the content and is what the caller receives, so an object name set on the page belongs to a
// child of the returned widget. Call it after the content has its layout, as QScrollArea expects.
QWidget *scrolled(QWidget *content)
{
    auto *area = new QScrollArea;
    // Lets the content follow the width and height of the area; otherwise it would keep its own
    // size and leave the spare room empty.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(content);
    return area;
}

// The font row of a window look: font, size, bold, italic and its colour panels.
void fontRow(QFormLayout *form, QWidget *parent, const char *font, const char *size, const char *bold,
             const char *italic)
{
    // The layout is created without a parent and passes to the form with addRow(). The stretch of
    // 1 gives spare width to the font list, while the size and the two switches keep their natural
    // width.
    auto *row = new QHBoxLayout;
    row->addWidget(fonts(font, parent), 1);
    row->addWidget(sizes(size, parent));
    row->addWidget(toggle(bold, false, parent));
    row->addWidget(toggle(italic, true, parent));
    form->addRow(QCoreApplication::translate("OptionPages", "Carattere"), row);
}

// Creates the sample only; its font and colours stay at the defaults until applyPreview() is
// called with the current choices.
QLabel *preview(const char *name, QWidget *parent)
{
    auto *label =
        new QLabel(QCoreApplication::translate("OptionPages", "Anteprima Caratteri - 1234567890"), parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumHeight(56);
    label->setFrameShape(QFrame::StyledPanel);
    // Without this a label leaves its background to its parent, and the background colour set by
    // applyPreview() would not be painted.
    label->setAutoFillBackground(true);
    return label;
}

} // namespace

// The third argument of translate() tells translators what the single letter stands for and keeps
// it apart from other one-letter texts in the same context. It is part of the lookup key, so
// changing its wording detaches existing translations.
QString styleInitial(bool italic)
{
    return italic ? QCoreApplication::translate("OptionPages", "C", "initial of Corsivo (italic)")
                  : QCoreApplication::translate("OptionPages", "G", "initial of Grassetto (bold)");
}

// A name missing from the table yields a null pointer and so an empty string, which shows up as a
// control without text and not as an error. Translation happens on each call, so a caption made
// after a translator is installed uses the new language, while widgets already built keep their
// old text.
QString caption(const QString &objectName)
{
    const char *text = captions().value(objectName);
    return text ? QCoreApplication::translate("OptionPages", text) : QString();
}

// The sizes are texts because the combo boxes filled with them are editable and are read back as
// text; previewSize() turns such a text into a number.
QStringList fontSizes()
{
    return {QStringLiteral("8"),  QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
            QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20"),
            QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("26"), QStringLiteral("28"),
            QStringLiteral("32"), QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("72")};
}

// These are the values to store, not the texts to show. Changing the spelling of one would leave a
// saved setting without a matching item, and OptionBinder would then show no selection. The order
// here is the order in the combo box.
QStringList interfaceStyles()
{
    return {QStringLiteral("Office 2003 Blue"),   QStringLiteral("Office 2003 Classic"),
            QStringLiteral("Office 2003 Olive"),  QStringLiteral("Office 2003 Silver"),
            QStringLiteral("Office 2007 Luna"),   QStringLiteral("Office 2007 Obsidian"),
            QStringLiteral("Office 2007 Silver"), QStringLiteral("Office XP"),
            QStringLiteral("Windows XP")};
}

QString interfaceStyleCaption(const QString &style)
{
    // The stored values are other vendors' product names; users see plain colour names.
    static const QHash<QString, const char *> captions{
        {QStringLiteral("Office 2003 Blue"), QT_TRANSLATE_NOOP("OptionPages", "Azzurro")},
        {QStringLiteral("Office 2003 Classic"), QT_TRANSLATE_NOOP("OptionPages", "Classico")},
        {QStringLiteral("Office 2003 Olive"), QT_TRANSLATE_NOOP("OptionPages", "Oliva")},
        {QStringLiteral("Office 2003 Silver"), QT_TRANSLATE_NOOP("OptionPages", "Argento")},
        {QStringLiteral("Office 2007 Luna"), QT_TRANSLATE_NOOP("OptionPages", "Cielo")},
        {QStringLiteral("Office 2007 Obsidian"), QT_TRANSLATE_NOOP("OptionPages", "Ossidiana")},
        {QStringLiteral("Office 2007 Silver"), QT_TRANSLATE_NOOP("OptionPages", "Perla")},
        {QStringLiteral("Office XP"), QT_TRANSLATE_NOOP("OptionPages", "Sabbia")},
        {QStringLiteral("Windows XP"), QT_TRANSLATE_NOOP("OptionPages", "Avorio")},
    };
    const char *text = captions.value(style);
    // A style without a caption is shown under its stored name, so a new entry in
    // interfaceStyles() still appears, though untranslated.
    return text ? QCoreApplication::translate("OptionPages", text) : style;
}

// Accepts what a user may leave in an editable size box. " 12 " gives 12 after trimming, while an
// empty text, "abc", "10.5", "0" and "-4" all give 8, since the text must be a whole number above
// zero. The fallback matters because QFont::setPointSize() does not accept zero or less.
int previewSize(const QString &sizeText)
{
    bool ok = false;
    const int size = sizeText.trimmed().toInt(&ok);
    return ok && size > 0 ? size : 8;
}

// Shows a font and a pair of colours on a label made by preview(). The size comes in as the raw
// text of the combo box, so half-typed input is fine, and the colours come in as the stored
// integers, which rgbFromColor() converts for Qt.
void applyPreview(QLabel *label, const QString &fontName, const QString &sizeText, bool bold, bool italic,
                  int textColour, int backColour)
{
    QFont font(fontName);
    font.setPointSize(previewSize(sizeText));
    font.setBold(bold);
    font.setItalic(italic);
    label->setFont(font);
    // Starts from the label's own palette so that the roles not set below, such as those of the
    // frame, keep their colours.
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(rgbFromColor(backColour)));
    pal.setColor(QPalette::WindowText, QColor::fromRgb(rgbFromColor(textColour)));
    label->setPalette(pal);
    label->update();
}

// Builds two groups side by side, the switches on the left and the sound options on the right, and
// returns the scroll area around them. The page name is therefore found on a child, not on the
// returned widget itself.
QWidget *mainOptions()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("pageOpzioniPrincipali"));
    auto *layout = new QHBoxLayout(page);

    auto *control = new QGroupBox(QCoreApplication::translate("OptionPages", "Opzioni di Controllo"), page);
    auto *c = new QVBoxLayout(control);
    // The order of the names is the order on screen and nothing else depends on it, because each
    // box is bound by name. Names can be moved freely.
    for (const char *name : {"cbMonitorizzaSubito", "cbAttivaTutto", "cbShowOldMemo", "cbAvviaAuto",
                             "cbExitNoConfirm", "cbShowLogo", "cbIconCalendar", "cbNascondiApplicazione",
                             "cbMostraSempreCalendario", "cbVisualizzaTuttoSchermo", "cbSaveMemoOnExit",
                             "cbSaveOnExit", "cbImpegniOggi", "cbNotificaFestivi", "cbScreenSaverStop"})
        c->addWidget(check(name, control));
    auto *delay = new QFormLayout;
    // No fallback range is passed, so the limits must come from the registry. In a form row made
    // from a string, the label becomes the buddy of its field, and a shortcut letter in the
    // caption moves the focus there.
    delay->addRow(caption(QStringLiteral("csRitardoAvvio")), spin("csRitardoAvvio", control));
    c->addLayout(delay);
    // Takes up the spare height, so the options stay together at the top when the other column is
    // taller.
    c->addStretch();
    layout->addWidget(control);

    auto *sound = new QGroupBox(QCoreApplication::translate("OptionPages", "Opzioni &Suono"), page);
    auto *s = new QVBoxLayout(sound);
    s->addWidget(check("cbAudioOn", sound));
    s->addWidget(check("cbUseInternalAudio", sound));
    auto *form = new QFormLayout;
    // The numbers here and in the next row apply only if the registry declares no range. The first
    // allows 0, the second starts at 1.
    form->addRow(caption(QStringLiteral("seRipetiSound")), spin("seRipetiSound", sound, 0, 3600));
    form->addRow(caption(QStringLiteral("seMaxRepeat")), spin("seMaxRepeat", sound, 1, 3600));
    s->addLayout(form);
    s->addStretch();
    layout->addWidget(sound);
    return scrolled(page);
}

// Stacks three groups from top to bottom, with the stretch at the end taking the rest of the
// height. The scroll area is returned, as in mainOptions().
QWidget *otherOptions()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("pageAltreOpzioni"));
    auto *layout = new QVBoxLayout(page);

    auto *internet =
        new QGroupBox(QCoreApplication::translate("OptionPages", "Internet e Aggiornamenti"), page);
    auto *i = new QVBoxLayout(internet);
    i->addWidget(check("cbVerificaAggiornamenti", internet));
    i->addWidget(check("cbInternetCheck", internet));
    layout->addWidget(internet);

    auto *timing = new QGroupBox(QCoreApplication::translate("OptionPages", "Temporizzazioni"), page);
    auto *t = new QFormLayout(timing);
    // The range comes from the registry alone, as no fallback is given; the same holds for
    // csNotificaPopupMinuti below.
    t->addRow(caption(QStringLiteral("csSecondi")), spin("csSecondi", timing));
    layout->addWidget(timing);

    auto *popup = new QGroupBox(QCoreApplication::translate("OptionPages", "Notifiche Popup"), page);
    auto *p = new QVBoxLayout(popup);
    p->addWidget(check("cbNotificaPopup", popup));
    auto *row = new QHBoxLayout;
    // The spin box sits in the middle of a sentence, so two separate labels are used instead of a
    // form row. The text is written out here and not fetched with caption(), so the table entry
    // for csNotificaPopupMinuti has to be changed along with it.
    row->addWidget(
        new QLabel(QCoreApplication::translate("OptionPages", "Notifica prossimo appuntamento ogni"), popup));
    row->addWidget(spin("csNotificaPopupMinuti", popup));
    row->addWidget(new QLabel(QCoreApplication::translate("OptionPages", "minuti"), popup));
    row->addStretch();
    p->addLayout(row);
    layout->addWidget(popup);
    layout->addStretch();
    return scrolled(page);
}

// Returns the tab widget itself, so here the page name is on the returned widget, unlike on the
// pages that end in scrolled(). The first tab holds style, language and display switches, the
// second the font of the lists.
QWidget *interfaceOptions()
{
    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("pageInterfaccia"));

    auto *general = new QWidget;
    auto *g = new QVBoxLayout(general);
    auto *styleRow = new QFormLayout;
    auto *styles = new QComboBox(general);
    styles->setObjectName(QStringLiteral("cmbInterfaccia"));
    // The item shows the translated caption and carries the stored style as its data. For a text
    // setting OptionBinder reads and finds items by that data, so the choice survives a change of
    // language: the item shown as "Azzurro" is saved under its untranslated style name.
    for (const QString &style : interfaceStyles())
        styles->addItem(interfaceStyleCaption(style), style);
    styleRow->addRow(caption(QStringLiteral("cmbInterfaccia")), styles);
    // In the order of the stored value; each language is named in its own words.
    auto *language = new QComboBox(general);
    language->setObjectName(QStringLiteral("cmbLingua"));
    // The position is the value: 0 follows the desktop, 1 is Italian and 2 is English. A further
    // language belongs at the end, or saved choices would move to another one.
    language->addItems({QCoreApplication::translate("LanguageOption", "Automatica (come il desktop)"),
                        QStringLiteral("Italiano"), QStringLiteral("English")});
    language->setToolTip(
        QCoreApplication::translate("LanguageOption", "La lingua cambia al prossimo avvio di Vorteka"));
    // The label is given directly, since cmbLingua has no entry in captions(). Its texts use the
    // context "LanguageOption", and translations must be filed under that name.
    styleRow->addRow(QCoreApplication::translate("LanguageOption", "&Lingua"), language);
    g->addLayout(styleRow);
    for (const char *name : {"cbShowGrid", "cbBarrePiatte", "cbIconeMenu", "cbTestiGrafici"})
        g->addWidget(check(name, general));
    g->addStretch();
    tabs->addTab(general, QCoreApplication::translate("OptionPages", "Generale"));

    auto *lists = new QWidget;
    auto *l = new QFormLayout(lists);
    // Written out instead of using fontRow(), because the colour button belongs in the same row
    // and the row has a label of its own.
    auto *row = new QHBoxLayout;
    row->addWidget(fonts("cmbGrigliaFont", lists), 1);
    row->addWidget(sizes("cmbGrigliaSize", lists));
    row->addWidget(toggle("sbGrigliaBold", false, lists));
    row->addWidget(toggle("sbGrigliaItalic", true, lists));
    row->addWidget(colour("panGrigliaColoreFont", lists));
    l->addRow(QCoreApplication::translate("OptionPages", "Carattere degli Elenchi"), row);
    tabs->addTab(lists, QCoreApplication::translate("OptionPages", "Elenchi"));
    return tabs;
}

// Builds one tab for Memo windows and one for PostIT, with matching parts in both: a look group
// with a font row, colours and a preview, then a behaviour group. Each tab gets its own scroll
// area, so the tab bar stays in view while the content scrolls.
QWidget *memoOptions()
{
    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("pageOpzioniMemo"));

    auto *memo = new QWidget;
    memo->setObjectName(QStringLiteral("tabMemo"));
    auto *m = new QVBoxLayout(memo);
    auto *kind = new QGroupBox(caption(QStringLiteral("rdTipoFinestre")), memo);
    // The name goes on the group, not on the buttons, because OptionBinder treats the group as one
    // setting and the checked button's position as its value.
    kind->setObjectName(QStringLiteral("rdTipoFinestre"));
    auto *k = new QVBoxLayout(kind);
    // Being created first, this button stands for 0 and the custom windows below stand for 1. Both
    // need the group as their direct parent, since OptionBinder does not search deeper.
    k->addWidget(new QRadioButton(
        QCoreApplication::translate("OptionPages", "&Usa le Finestre di Dialogo del Desktop"), kind));
    k->addWidget(
        new QRadioButton(QCoreApplication::translate("OptionPages", "Usa Finestre &Personalizzate"), kind));
    m->addWidget(kind);

    auto *look =
        new QGroupBox(QCoreApplication::translate("OptionPages", "Aspetto predefinito Finestre Memo"), memo);
    look->setObjectName(QStringLiteral("grpAspettoMemo"));
    auto *f = new QFormLayout(look);
    fontRow(f, look, "cbFontName", "cbFontSize", "sbBold", "sbItalic");
    auto *colours = new QHBoxLayout;
    // Each colour gets a visible label and then its button; the same caption is also the button's
    // tool tip.
    for (const char *name : {"PanTextColor", "PanBackColor", "PanBorderColor"}) {
        colours->addWidget(new QLabel(caption(QLatin1String(name)), look));
        colours->addWidget(colour(name, look));
    }
    colours->addStretch();
    f->addRow(QCoreApplication::translate("OptionPages", "Colori"), colours);
    // A row with just a widget spans both columns, so the sample uses the full width of the group.
    f->addRow(preview("panAnteprima", look));
    m->addWidget(look);

    auto *behaviour = new QGroupBox(QCoreApplication::translate("OptionPages", "Comportamento"), memo);
    auto *b = new QFormLayout(behaviour);
    for (const char *name : {"cbCloseMemo", "cbCloseAnimate", "cbScreenCenter", "cbArrotonda",
                             "cbBordiMagnetici", "cbOmbraMemo", "cbNotificaDesktop"})
        b->addRow(check(name, behaviour));
    auto *title = new QComboBox(behaviour);
    title->setObjectName(QStringLiteral("cmbTitoloMemo"));
    // The items carry no data, so unless the setting is a text its value is the position: 0 for
    // "Ricorrenza" and 1 for "Categoria". Reordering them would change what a saved value means.
    title->addItems({QCoreApplication::translate("OptionPages", "Ricorrenza"),
                     QCoreApplication::translate("OptionPages", "Categoria")});
    b->addRow(caption(QStringLiteral("cmbTitoloMemo")), title);
    b->addRow(caption(QStringLiteral("TBTrasparenzaMemo")), slider("TBTrasparenzaMemo", behaviour));
    m->addWidget(behaviour);
    m->addStretch();
    tabs->addTab(scrolled(memo), QCoreApplication::translate("OptionPages", "Memo"));

    auto *postit = new QWidget;
    postit->setObjectName(QStringLiteral("tabPostIT"));
    auto *p = new QVBoxLayout(postit);
    auto *lookIT =
        new QGroupBox(QCoreApplication::translate("OptionPages", "Aspetto predefinito PostIT"), postit);
    auto *fi = new QFormLayout(lookIT);
    // The names on this tab end in IT where the Memo tab has a counterpart. They must differ even
    // if the captions are equal, because OptionBinder binds only the first widget of a name.
    fontRow(fi, lookIT, "cbFontNameIT", "cbFontSizeIT", "sbBoldIT", "sbItalicIT");
    auto *coloursIT = new QGridLayout;
    // Counts the colours placed so far, to lay them out two to a row.
    int cell = 0;
    for (const char *name : {"PanTextColorIT", "PanBorderColorIT", "PanBkColorITnormale",
                             "PanBkColorITimportante", "PanBkColorITspeciale"}) {
        // Every colour takes two grid columns, label and button. Cell 1 goes to row 0, columns 2
        // and 3; cell 2 starts row 1 at column 0; cell 4, the last, sits in row 2, columns 0 and
        // 1, with the right half left empty.
        coloursIT->addWidget(new QLabel(caption(QLatin1String(name)), lookIT), cell / 2, (cell % 2) * 2);
        coloursIT->addWidget(colour(name, lookIT), cell / 2, (cell % 2) * 2 + 1);
        ++cell;
    }
    fi->addRow(QCoreApplication::translate("OptionPages", "Colori"), coloursIT);
    fi->addRow(preview("panAnteprimaIT", lookIT));
    p->addWidget(lookIT);
    auto *behaviourIT = new QGroupBox(QCoreApplication::translate("OptionPages", "Comportamento"), postit);
    auto *bi = new QFormLayout(behaviourIT);
    for (const char *name : {"cbNoPostITDisabilitati", "cbPostITNoDateTime", "cbPostITCompact",
                             "cbCloseAnimateIT", "cbBordiMagneticiIT"})
        bi->addRow(check(name, behaviourIT));
    // Shares the fixed range of slider() with the Memo tab, so both transparencies offer the same
    // limits.
    bi->addRow(caption(QStringLiteral("TBTrasparenzaPostIT")), slider("TBTrasparenzaPostIT", behaviourIT));
    p->addWidget(behaviourIT);
    p->addStretch();
    tabs->addTab(scrolled(postit), QCoreApplication::translate("OptionPages", "PostIT"));
    return tabs;
}

// Puts database sharing, backups and file paths on a single tab. Besides settings it holds command
// buttons, which are given object names here so that other code can find and connect them.
QWidget *networkOptions()
{
    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("pageOpzioniRete"));
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *sharing = new QGroupBox(QCoreApplication::translate("OptionPages", "Database Condiviso"), page);
    auto *s = new QFormLayout(sharing);
    for (const char *name : {"cbNotifica", "cbNotificaErrori", "cbNotificaSenzaVerificaData"})
        s->addRow(check(name, sharing));
    // How often the file is checked has no fallback range here, so the registry must supply the
    // limits, as it must for the backup interval further down.
    s->addRow(caption(QStringLiteral("seMonitorAttivoSec")), spin("seMonitorAttivoSec", sharing));
    // The station's mark for private Memo; the main window fills it and reads it again on a click.
    auto *address = new QToolButton(sharing);
    address->setObjectName(QStringLiteral("stIPLocale"));
    // Draws the button flat until the pointer is over it, so it reads like a text field of the
    // form but can still be clicked.
    address->setAutoRaise(true);
    address->setToolTip(
        QCoreApplication::translate("OptionPages", "Indirizzo IP Locale, cliccare qui per aggiornare"));
    s->addRow(QCoreApplication::translate("OptionPages", "Indirizzo IP Locale :"), address);
    auto *test =
        new QPushButton(QCoreApplication::translate("OptionPages", "&Test Condivisione di Rete"), sharing);
    // Nothing reacts to this button yet: the name is the handle by which its command is attached.
    test->setObjectName(QStringLiteral("btnTestRete"));
    s->addRow(test);
    layout->addWidget(sharing);

    auto *backups = new QGroupBox(QCoreApplication::translate("OptionPages", "Backup Automatici"), page);
    auto *b = new QFormLayout(backups);
    b->addRow(check("cbBackupAutomatico", backups));
    b->addRow(check("cbBackupAutomaticoGiornaliero", backups));
    // The label is passed separately because a spin box, unlike the check boxes above, has no text
    // of its own.
    b->addRow(caption(QStringLiteral("csSalvataggioAutomaticoMinuti")),
              spin("csSalvataggioAutomaticoMinuti", backups));
    layout->addWidget(backups);

    auto *files = new QGroupBox(QCoreApplication::translate("OptionPages", "Files"), page);
    auto *f = new QFormLayout(files);
    // Runs parallel to the field names in the loop below: the first button belongs to edDataFile,
    // the second to edBackupFile. Both lists must keep the same order and length, as i indexes
    // this one without a check.
    const char *buttons[] = {"btnSelectDir", "btnSelectDirBK"};
    int i = 0;
    for (const char *name : {"edDataFile", "edBackupFile"}) {
        auto *row = new QHBoxLayout;
        auto *edit = new QLineEdit(files);
        // This name lets OptionBinder connect the field. Read-only stops typing but not setText(),
        // which still emits textChanged, so a path placed there by code reaches the model.
        edit->setObjectName(QLatin1String(name));
        // The paths change only through their choosers, which check them first.
        edit->setReadOnly(true);
        row->addWidget(edit, 1);
        auto *choose = new QToolButton(files);
        choose->setObjectName(QLatin1String(buttons[i++]));
        choose->setIcon(choose->style()->standardIcon(QStyle::SP_DirOpenIcon));
        // The index was already advanced when the button was named, so i is 1 for the data file
        // and 2 for the backup file. Moving the increment would swap or repeat the tool tips.
        choose->setToolTip(i == 1
                               ? QCoreApplication::translate("OptionPages", "Seleziona il File Dati Memo")
                               : QCoreApplication::translate("OptionPages", "Seleziona il File di BackUp"));
        row->addWidget(choose);
        f->addRow(caption(QLatin1String(name)), row);
    }
    layout->addWidget(files);
    layout->addStretch();
    // The tab widget is kept even for one tab, so the page has the same frame as the other tabbed
    // pages and its name sits on the returned widget.
    tabs->addTab(scrolled(page), QCoreApplication::translate("OptionPages", "Rete e Files"));
    return tabs;
}

} // namespace vorteka::gui::OptionPages
