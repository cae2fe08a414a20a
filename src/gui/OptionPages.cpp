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

const QHash<QString, QString> &captions()
{
    static const QHash<QString, QString> table{
        {QStringLiteral("cbExitNoConfirm"), QStringLiteral("Uscita senza Confe&rmare")},
        {QStringLiteral("cbShowGrid"), QStringLiteral("&Visualizza Griglia")},
        {QStringLiteral("cbBarrePiatte"), QStringLiteral("&Barre scorrimento Piatte")},
        {QStringLiteral("cbIconeMenu"), QStringLiteral("Visualizza le Icone nei &Menù")},
        {QStringLiteral("cbTestiGrafici"), QStringLiteral("Abilita Funzionalità per &Non Vedenti")},
        {QStringLiteral("cbAudioOn"), QStringLiteral("&Effetti Sonori Attivi")},
        {QStringLiteral("cbUseInternalAudio"), QStringLiteral("Utili&zza Suono Interno se Necessario")},
        {QStringLiteral("cbAttivaTutto"), QStringLiteral("Attiva Tutti i Memo all'Avvi&o")},
        {QStringLiteral("cbMonitorizzaSubito"), QStringLiteral("&Monitorizza alla Partenza")},
        {QStringLiteral("cbShowOldMemo"), QStringLiteral("Visualizza Memo Scaduti alla &Partenza")},
        {QStringLiteral("cbAvviaAuto"), QStringLiteral("A&vvia Automaticamente all'Accesso")},
        {QStringLiteral("cbScreenCenter"), QStringLiteral("Finestre Memo al Centro dello &Schermo")},
        {QStringLiteral("cbArrotonda"), QStringLiteral("Finestre Memo con Angoli A&rrotondati")},
        {QStringLiteral("cbCloseAnimate"), QStringLiteral("Chiusura Finestre Memo Anima&ta")},
        {QStringLiteral("cbBordiMagnetici"), QStringLiteral("Bordi &Magnetici")},
        {QStringLiteral("cbBordiMagneticiIT"), QStringLiteral("Bordi &Magnetici")},
        {QStringLiteral("cbShowLogo"), QStringLiteral("Visualizza il &Logo alla Partenza")},
        {QStringLiteral("cbIconCalendar"), QStringLiteral("Visualizza il Giorno del Mese come Icona")},
        {QStringLiteral("cbNascondiApplicazione"), QStringLiteral("&Nascondi dalla Barra Applicazioni")},
        {QStringLiteral("cbCloseMemo"), QStringLiteral("C&hiudi la Finestra Memo Automaticamente")},
        {QStringLiteral("cbNotifica"), QStringLiteral("Attiva &Gestione Database Condiviso in Rete")},
        {QStringLiteral("cbNotificaErrori"), QStringLiteral("Notifica Tutti i Messaggi di A&vviso/Errore")},
        {QStringLiteral("cbNotificaSenzaVerificaData"),
         QStringLiteral("Non Verificare la &Data del File Memo")},
        {QStringLiteral("cbBackupAutomatico"), QStringLiteral("&Backup Automatico dell'Elenco Memo")},
        {QStringLiteral("cbBackupAutomaticoGiornaliero"),
         QStringLiteral("Gestione Automatica dei Backup (funzionalità avanzate)")},
        {QStringLiteral("cbVerificaAggiornamenti"),
         QStringLiteral("Ricorda di Verificare &Disponibilità Aggiornamenti")},
        {QStringLiteral("cbScreenSaverStop"),
         QStringLiteral("&Interrompi lo Screen Saver all'Arrivo di un Memo")},
        {QStringLiteral("cbSaveMemoOnExit"), QStringLiteral("&Salva i Memo all'Uscita")},
        {QStringLiteral("cbSaveOnExit"), QStringLiteral("Salva le Impostazioni all'&Uscita")},
        {QStringLiteral("cbImpegniOggi"), QStringLiteral("Mostra gli Impegni del &Giorno all'Avvio")},
        {QStringLiteral("cbOmbraMemo"), QStringLiteral("&Ombra discendente")},
        {QStringLiteral("cbNotificaFestivi"), QStringLiteral("Notifica le Fes&tività")},
        {QStringLiteral("cbNotificaPopup"), QStringLiteral("Attiva le Notifiche &Popup della IconTray")},
        {QStringLiteral("cbNotificaDesktop"), QStringLiteral("Mostra anche una notifica del desktop")},
        {QStringLiteral("cbInternetCheck"),
         QStringLiteral("Controlla via &Internet Novità e Avvisi Importanti")},
        {QStringLiteral("cbVisualizzaTuttoSchermo"), QStringLiteral("Visualizza a Tutto Sc&hermo")},
        {QStringLiteral("cbMostraSempreCalendario"), QStringLiteral("Mostra Sempre il Pannello Calen&dario")},
        {QStringLiteral("cbNoPostITDisabilitati"), QStringLiteral("&Non visualizzare i PostIT Disabilitati")},
        {QStringLiteral("cbPostITNoDateTime"), QStringLiteral("Non includere &Data ed Ora nel PostIT")},
        {QStringLiteral("cbPostITCompact"), QStringLiteral("Visualizza PostIT &Compatti")},
        {QStringLiteral("cbCloseAnimateIT"), QStringLiteral("Chiusura Finestre PostIT Ani&mata")},
        {QStringLiteral("cmbInterfaccia"), QStringLiteral("Stile &Interfaccia")},
        {QStringLiteral("rdTipoFinestre"), QStringLiteral("Tipo Finestre Memo")},
        {QStringLiteral("csSecondi"), QStringLiteral("Freq. A&ggiornamento (sec.)")},
        {QStringLiteral("csRitardoAvvio"), QStringLiteral("Ritardo all'Avvio (sec.)")},
        {QStringLiteral("seRipetiSound"), QStringLiteral("Ripeti il Suono ogni (sec.)")},
        {QStringLiteral("seMaxRepeat"), QStringLiteral("Numero di Ripetizioni del Suono")},
        {QStringLiteral("seMonitorAttivoSec"), QStringLiteral("Controllo del File Memo ogni (sec.)")},
        {QStringLiteral("csSalvataggioAutomaticoMinuti"), QStringLiteral("Backup Automatico ogni (minuti)")},
        {QStringLiteral("cmbTitoloMemo"), QStringLiteral("Titolo delle Finestre Memo")},
        {QStringLiteral("TBTrasparenzaMemo"), QStringLiteral("Trasparenza Finestre Memo")},
        {QStringLiteral("TBTrasparenzaPostIT"), QStringLiteral("Trasparenza PostIT")},
        {QStringLiteral("edDataFile"), QStringLiteral("File Dati Memo")},
        {QStringLiteral("edBackupFile"), QStringLiteral("File di BackUp")},
        {QStringLiteral("sbBold"), QStringLiteral("Grassetto")},
        {QStringLiteral("sbItalic"), QStringLiteral("Corsivo")},
        {QStringLiteral("sbBoldIT"), QStringLiteral("Grassetto")},
        {QStringLiteral("sbItalicIT"), QStringLiteral("Corsivo")},
        {QStringLiteral("sbGrigliaBold"), QStringLiteral("Grassetto")},
        {QStringLiteral("sbGrigliaItalic"), QStringLiteral("Corsivo")},
        {QStringLiteral("PanTextColor"), QStringLiteral("Colore del Testo")},
        {QStringLiteral("PanBackColor"), QStringLiteral("Colore di Sfondo")},
        {QStringLiteral("PanBorderColor"), QStringLiteral("Colore del Bordo")},
        {QStringLiteral("PanTextColorIT"), QStringLiteral("Colore del Testo")},
        {QStringLiteral("PanBorderColorIT"), QStringLiteral("Colore del Bordo")},
        {QStringLiteral("PanBkColorITnormale"), QStringLiteral("Sfondo Priorità Normale")},
        {QStringLiteral("PanBkColorITimportante"), QStringLiteral("Sfondo Priorità Importante")},
        {QStringLiteral("PanBkColorITspeciale"), QStringLiteral("Sfondo Priorità Speciale")},
        {QStringLiteral("panGrigliaColoreFont"), QStringLiteral("Colore del Testo")},
        {QStringLiteral("cbFontName"), QStringLiteral("Carattere")},
        {QStringLiteral("cbFontSize"), QStringLiteral("Dimensione")},
        {QStringLiteral("cbFontNameIT"), QStringLiteral("Carattere")},
        {QStringLiteral("cbFontSizeIT"), QStringLiteral("Dimensione")},
        {QStringLiteral("cmbGrigliaFont"), QStringLiteral("Carattere")},
        {QStringLiteral("cmbGrigliaSize"), QStringLiteral("Dimensione")},
        {QStringLiteral("csNotificaPopupMinuti"), QStringLiteral("Notifica prossimo appuntamento ogni")},
    };
    return table;
}

QCheckBox *check(const char *name, QWidget *parent)
{
    const QString n = QLatin1String(name);
    auto *box = new QCheckBox(caption(n), parent);
    box->setObjectName(n);
    return box;
}

QSpinBox *spin(const char *name, QWidget *parent, int min = 0, int max = 0)
{
    const QString n = QLatin1String(name);
    auto *box = new QSpinBox(parent);
    box->setObjectName(n);
    if (const SettingDef *def = findSettingByControl(n); def && def->hasRange()) {
        min = def->minimum;
        max = def->maximum;
    }
    box->setRange(min, max);
    return box;
}

QSlider *slider(const char *name, QWidget *parent)
{
    auto *s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(30, 255);
    return s;
}

QToolButton *toggle(const char *name, const QString &text, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setCheckable(true);
    b->setText(text);
    b->setToolTip(caption(QLatin1String(name)));
    QFont f = b->font();
    f.setBold(text == QLatin1String("G"));
    f.setItalic(text == QLatin1String("C"));
    b->setFont(f);
    return b;
}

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
    c->setEditable(true);
    c->addItems(fontSizes());
    return c;
}

QFontComboBox *fonts(const char *name, QWidget *parent)
{
    auto *c = new QFontComboBox(parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

QWidget *scrolled(QWidget *content)
{
    auto *area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(content);
    return area;
}

// The font row of a window look: font, size, bold, italic and its colour panels.
void fontRow(QFormLayout *form, QWidget *parent, const char *font, const char *size, const char *bold,
             const char *italic)
{
    auto *row = new QHBoxLayout;
    row->addWidget(fonts(font, parent), 1);
    row->addWidget(sizes(size, parent));
    row->addWidget(toggle(bold, QStringLiteral("G"), parent));
    row->addWidget(toggle(italic, QStringLiteral("C"), parent));
    form->addRow(QStringLiteral("Carattere"), row);
}

QLabel *preview(const char *name, QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("Anteprima Caratteri - 1234567890"), parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumHeight(56);
    label->setFrameShape(QFrame::StyledPanel);
    label->setAutoFillBackground(true);
    return label;
}

} // namespace

QString caption(const QString &objectName)
{
    return captions().value(objectName);
}

QStringList fontSizes()
{
    return {QStringLiteral("8"),  QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
            QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20"),
            QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("26"), QStringLiteral("28"),
            QStringLiteral("32"), QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("72")};
}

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
    static const QHash<QString, QString> captions{
        {QStringLiteral("Office 2003 Blue"), QStringLiteral("Azzurro")},
        {QStringLiteral("Office 2003 Classic"), QStringLiteral("Classico")},
        {QStringLiteral("Office 2003 Olive"), QStringLiteral("Oliva")},
        {QStringLiteral("Office 2003 Silver"), QStringLiteral("Argento")},
        {QStringLiteral("Office 2007 Luna"), QStringLiteral("Cielo")},
        {QStringLiteral("Office 2007 Obsidian"), QStringLiteral("Ossidiana")},
        {QStringLiteral("Office 2007 Silver"), QStringLiteral("Perla")},
        {QStringLiteral("Office XP"), QStringLiteral("Sabbia")},
        {QStringLiteral("Windows XP"), QStringLiteral("Avorio")},
    };
    return captions.value(style, style);
}

int previewSize(const QString &sizeText)
{
    bool ok = false;
    const int size = sizeText.trimmed().toInt(&ok);
    return ok && size > 0 ? size : 8;
}

void applyPreview(QLabel *label, const QString &fontName, const QString &sizeText, bool bold, bool italic,
                  int textColour, int backColour)
{
    QFont font(fontName);
    font.setPointSize(previewSize(sizeText));
    font.setBold(bold);
    font.setItalic(italic);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(rgbFromColor(backColour)));
    pal.setColor(QPalette::WindowText, QColor::fromRgb(rgbFromColor(textColour)));
    label->setPalette(pal);
    label->update();
}

QWidget *mainOptions()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("pageOpzioniPrincipali"));
    auto *layout = new QHBoxLayout(page);

    auto *control = new QGroupBox(QStringLiteral("Opzioni di Controllo"), page);
    auto *c = new QVBoxLayout(control);
    for (const char *name : {"cbMonitorizzaSubito", "cbAttivaTutto", "cbShowOldMemo", "cbAvviaAuto",
                             "cbExitNoConfirm", "cbShowLogo", "cbIconCalendar", "cbNascondiApplicazione",
                             "cbMostraSempreCalendario", "cbVisualizzaTuttoSchermo", "cbSaveMemoOnExit",
                             "cbSaveOnExit", "cbImpegniOggi", "cbNotificaFestivi", "cbScreenSaverStop"})
        c->addWidget(check(name, control));
    auto *delay = new QFormLayout;
    delay->addRow(caption(QStringLiteral("csRitardoAvvio")), spin("csRitardoAvvio", control));
    c->addLayout(delay);
    c->addStretch();
    layout->addWidget(control);

    auto *sound = new QGroupBox(QStringLiteral("Opzioni &Suono"), page);
    auto *s = new QVBoxLayout(sound);
    s->addWidget(check("cbAudioOn", sound));
    s->addWidget(check("cbUseInternalAudio", sound));
    auto *form = new QFormLayout;
    form->addRow(caption(QStringLiteral("seRipetiSound")), spin("seRipetiSound", sound, 0, 3600));
    form->addRow(caption(QStringLiteral("seMaxRepeat")), spin("seMaxRepeat", sound, 1, 3600));
    s->addLayout(form);
    s->addStretch();
    layout->addWidget(sound);
    return scrolled(page);
}

QWidget *otherOptions()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("pageAltreOpzioni"));
    auto *layout = new QVBoxLayout(page);

    auto *internet = new QGroupBox(QStringLiteral("Internet e Aggiornamenti"), page);
    auto *i = new QVBoxLayout(internet);
    i->addWidget(check("cbVerificaAggiornamenti", internet));
    i->addWidget(check("cbInternetCheck", internet));
    layout->addWidget(internet);

    auto *timing = new QGroupBox(QStringLiteral("Temporizzazioni"), page);
    auto *t = new QFormLayout(timing);
    t->addRow(caption(QStringLiteral("csSecondi")), spin("csSecondi", timing));
    layout->addWidget(timing);

    auto *popup = new QGroupBox(QStringLiteral("Notifiche Popup"), page);
    auto *p = new QVBoxLayout(popup);
    p->addWidget(check("cbNotificaPopup", popup));
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Notifica prossimo appuntamento ogni"), popup));
    row->addWidget(spin("csNotificaPopupMinuti", popup));
    row->addWidget(new QLabel(QStringLiteral("minuti"), popup));
    row->addStretch();
    p->addLayout(row);
    layout->addWidget(popup);
    layout->addStretch();
    return scrolled(page);
}

QWidget *interfaceOptions()
{
    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("pageInterfaccia"));

    auto *general = new QWidget;
    auto *g = new QVBoxLayout(general);
    auto *styleRow = new QFormLayout;
    auto *styles = new QComboBox(general);
    styles->setObjectName(QStringLiteral("cmbInterfaccia"));
    for (const QString &style : interfaceStyles())
        styles->addItem(interfaceStyleCaption(style), style);
    styleRow->addRow(caption(QStringLiteral("cmbInterfaccia")), styles);
    // In the order of the stored value; each language is named in its own words.
    auto *language = new QComboBox(general);
    language->setObjectName(QStringLiteral("cmbLingua"));
    language->addItems({QCoreApplication::translate("LanguageOption", "Automatica (come il desktop)"),
                        QStringLiteral("Italiano"), QStringLiteral("English")});
    language->setToolTip(
        QCoreApplication::translate("LanguageOption", "La lingua cambia al prossimo avvio di Vorteka"));
    styleRow->addRow(QCoreApplication::translate("LanguageOption", "&Lingua"), language);
    g->addLayout(styleRow);
    for (const char *name : {"cbShowGrid", "cbBarrePiatte", "cbIconeMenu", "cbTestiGrafici"})
        g->addWidget(check(name, general));
    g->addStretch();
    tabs->addTab(general, QStringLiteral("Generale"));

    auto *lists = new QWidget;
    auto *l = new QFormLayout(lists);
    auto *row = new QHBoxLayout;
    row->addWidget(fonts("cmbGrigliaFont", lists), 1);
    row->addWidget(sizes("cmbGrigliaSize", lists));
    row->addWidget(toggle("sbGrigliaBold", QStringLiteral("G"), lists));
    row->addWidget(toggle("sbGrigliaItalic", QStringLiteral("C"), lists));
    row->addWidget(colour("panGrigliaColoreFont", lists));
    l->addRow(QStringLiteral("Carattere degli Elenchi"), row);
    tabs->addTab(lists, QStringLiteral("Elenchi"));
    return tabs;
}

QWidget *memoOptions()
{
    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("pageOpzioniMemo"));

    auto *memo = new QWidget;
    memo->setObjectName(QStringLiteral("tabMemo"));
    auto *m = new QVBoxLayout(memo);
    auto *kind = new QGroupBox(caption(QStringLiteral("rdTipoFinestre")), memo);
    kind->setObjectName(QStringLiteral("rdTipoFinestre"));
    auto *k = new QVBoxLayout(kind);
    k->addWidget(new QRadioButton(QStringLiteral("&Usa le Finestre di Dialogo del Desktop"), kind));
    k->addWidget(new QRadioButton(QStringLiteral("Usa Finestre &Personalizzate"), kind));
    m->addWidget(kind);

    auto *look = new QGroupBox(QStringLiteral("Aspetto predefinito Finestre Memo"), memo);
    look->setObjectName(QStringLiteral("grpAspettoMemo"));
    auto *f = new QFormLayout(look);
    fontRow(f, look, "cbFontName", "cbFontSize", "sbBold", "sbItalic");
    auto *colours = new QHBoxLayout;
    for (const char *name : {"PanTextColor", "PanBackColor", "PanBorderColor"}) {
        colours->addWidget(new QLabel(caption(QLatin1String(name)), look));
        colours->addWidget(colour(name, look));
    }
    colours->addStretch();
    f->addRow(QStringLiteral("Colori"), colours);
    f->addRow(preview("panAnteprima", look));
    m->addWidget(look);

    auto *behaviour = new QGroupBox(QStringLiteral("Comportamento"), memo);
    auto *b = new QFormLayout(behaviour);
    for (const char *name : {"cbCloseMemo", "cbCloseAnimate", "cbScreenCenter", "cbArrotonda",
                             "cbBordiMagnetici", "cbOmbraMemo", "cbNotificaDesktop"})
        b->addRow(check(name, behaviour));
    auto *title = new QComboBox(behaviour);
    title->setObjectName(QStringLiteral("cmbTitoloMemo"));
    title->addItems({QStringLiteral("Ricorrenza"), QStringLiteral("Categoria")});
    b->addRow(caption(QStringLiteral("cmbTitoloMemo")), title);
    b->addRow(caption(QStringLiteral("TBTrasparenzaMemo")), slider("TBTrasparenzaMemo", behaviour));
    m->addWidget(behaviour);
    m->addStretch();
    tabs->addTab(scrolled(memo), QStringLiteral("Memo"));

    auto *postit = new QWidget;
    postit->setObjectName(QStringLiteral("tabPostIT"));
    auto *p = new QVBoxLayout(postit);
    auto *lookIT = new QGroupBox(QStringLiteral("Aspetto predefinito PostIT"), postit);
    auto *fi = new QFormLayout(lookIT);
    fontRow(fi, lookIT, "cbFontNameIT", "cbFontSizeIT", "sbBoldIT", "sbItalicIT");
    auto *coloursIT = new QGridLayout;
    int cell = 0;
    for (const char *name : {"PanTextColorIT", "PanBorderColorIT", "PanBkColorITnormale",
                             "PanBkColorITimportante", "PanBkColorITspeciale"}) {
        coloursIT->addWidget(new QLabel(caption(QLatin1String(name)), lookIT), cell / 2, (cell % 2) * 2);
        coloursIT->addWidget(colour(name, lookIT), cell / 2, (cell % 2) * 2 + 1);
        ++cell;
    }
    fi->addRow(QStringLiteral("Colori"), coloursIT);
    fi->addRow(preview("panAnteprimaIT", lookIT));
    p->addWidget(lookIT);
    auto *behaviourIT = new QGroupBox(QStringLiteral("Comportamento"), postit);
    auto *bi = new QFormLayout(behaviourIT);
    for (const char *name : {"cbNoPostITDisabilitati", "cbPostITNoDateTime", "cbPostITCompact",
                             "cbCloseAnimateIT", "cbBordiMagneticiIT"})
        bi->addRow(check(name, behaviourIT));
    bi->addRow(caption(QStringLiteral("TBTrasparenzaPostIT")), slider("TBTrasparenzaPostIT", behaviourIT));
    p->addWidget(behaviourIT);
    p->addStretch();
    tabs->addTab(scrolled(postit), QStringLiteral("PostIT"));
    return tabs;
}

QWidget *networkOptions()
{
    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("pageOpzioniRete"));
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *sharing = new QGroupBox(QStringLiteral("Database Condiviso"), page);
    auto *s = new QFormLayout(sharing);
    for (const char *name : {"cbNotifica", "cbNotificaErrori", "cbNotificaSenzaVerificaData"})
        s->addRow(check(name, sharing));
    s->addRow(caption(QStringLiteral("seMonitorAttivoSec")), spin("seMonitorAttivoSec", sharing));
    // The station's mark for private Memo; the main window fills it and reads it again on a click.
    auto *address = new QToolButton(sharing);
    address->setObjectName(QStringLiteral("stIPLocale"));
    address->setAutoRaise(true);
    address->setToolTip(QStringLiteral("Indirizzo IP Locale, cliccare qui per aggiornare"));
    s->addRow(QStringLiteral("Indirizzo IP Locale :"), address);
    auto *test = new QPushButton(QStringLiteral("&Test Condivisione di Rete"), sharing);
    test->setObjectName(QStringLiteral("btnTestRete"));
    s->addRow(test);
    layout->addWidget(sharing);

    auto *backups = new QGroupBox(QStringLiteral("Backup Automatici"), page);
    auto *b = new QFormLayout(backups);
    b->addRow(check("cbBackupAutomatico", backups));
    b->addRow(check("cbBackupAutomaticoGiornaliero", backups));
    b->addRow(caption(QStringLiteral("csSalvataggioAutomaticoMinuti")),
              spin("csSalvataggioAutomaticoMinuti", backups));
    layout->addWidget(backups);

    auto *files = new QGroupBox(QStringLiteral("Files"), page);
    auto *f = new QFormLayout(files);
    const char *buttons[] = {"btnSelectDir", "btnSelectDirBK"};
    int i = 0;
    for (const char *name : {"edDataFile", "edBackupFile"}) {
        auto *row = new QHBoxLayout;
        auto *edit = new QLineEdit(files);
        edit->setObjectName(QLatin1String(name));
        // The paths change only through their choosers, which check them first.
        edit->setReadOnly(true);
        row->addWidget(edit, 1);
        auto *choose = new QToolButton(files);
        choose->setObjectName(QLatin1String(buttons[i++]));
        choose->setIcon(choose->style()->standardIcon(QStyle::SP_DirOpenIcon));
        choose->setToolTip(i == 1 ? QStringLiteral("Seleziona il File Dati Memo")
                                  : QStringLiteral("Seleziona il File di BackUp"));
        row->addWidget(choose);
        f->addRow(caption(QLatin1String(name)), row);
    }
    layout->addWidget(files);
    layout->addStretch();
    tabs->addTab(scrolled(page), QStringLiteral("Rete e Files"));
    return tabs;
}

} // namespace vorteka::gui::OptionPages
