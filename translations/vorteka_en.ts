<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>AlertNotices</name>
    <message>
        <source>Mostra il Memo</source>
        <translation>Show the Memo</translation>
    </message>
    <message>
        <source>Nessun servizio di notifiche del desktop risponde: i Memo saranno mostrati solo nelle loro finestre.

Per ricevere anche le notifiche occorre un servizio di notifiche del desktop (ad esempio quello dell&apos;ambiente grafico in uso).</source>
        <translation>No desktop notification service is responding: Memo will be shown only in their own windows.

To receive notifications as well, a desktop notification service is needed (for example the one of the desktop environment in use).</translation>
    </message>
</context>
<context>
    <name>CalendarColourOptions</name>
    <message>
        <source>Giorni</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Festività</source>
        <translation>Holidays</translation>
    </message>
    <message>
        <source>Giorni con Memo</source>
        <translation>Days with Memo</translation>
    </message>
    <message>
        <source>Intestazioni</source>
        <translation>Headings</translation>
    </message>
    <message>
        <source>Selezione</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Celle Vuote</source>
        <translation>Empty Cells</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>Uso: vorteka-cli [--data FILE | --dir NOME] COMANDO [opzioni]

Comandi:
  list [--json]               i Memo del file dati, dopo l&apos;allineamento dei Memo scaduti
  show FILE [--json]          i Memo di un file dati qualsiasi, come sono nel file
  agenda [--days N] [--json]  gli impegni da oggi per N giorni (predefinito 0)
  next [--json]               il prossimo Memo e il testo della barra di stato
  export FILE                 esporta i Memo in un file &quot;.mex&quot;
  import FILE                 aggiunge al file dati i Memo di un file &quot;.mex&quot;
  export FILE.ics             esporta i Memo in un file iCalendar (eventi con allarme)
  import FILE.ics             aggiunge al file dati gli eventi e le attività di un file iCalendar
  convert IN OUT              scrive il file IN (qualsiasi formato) in OUT nel formato attuale
  backup                      crea il BackUp dell&apos;elenco dei Memo
  add --date AAAA-MM-GG --time HH:MM --message TESTO [opzioni di add]
                              aggiunge un Memo (al programma in esecuzione, se c&apos;è)

Opzioni di add:
  --kind TIPO       nome italiano o numero del tipo (predefinito Singolo)
  --sound FILE, --program COMANDO, --run-only, --shutdown, --private
  --category NOME   (predefinita Memo), --colour COLORE (#RRGGBB, o numero 0x00BBGGRR)
  --quantity N --unit 0|1|2   intervallo del tipo Personalizzato

Opzioni:
  --data FILE   usa questo file dati invece di quello delle impostazioni
  --dir NOME    usa la cartella dell&apos;utente NOME sotto la cartella base (come /D)
  --json        risultato in JSON
  --days N      giorni dell&apos;agenda, da 0 a 366
  --help        mostra questo aiuto
  --version     mostra la versione

Stato di uscita: 0 riuscito, 1 errore d&apos;uso, 2 file non leggibile o non scrivibile,
3 file dati occupato: da un&apos;altra postazione (database condiviso), da un altro programma che lo
  sta scrivendo, o dal programma in esecuzione (import, convert).
Le domande ricevono la risposta predefinita; i messaggi vanno sullo standard error.
</source>
        <translation>Usage: vorteka-cli [--data FILE | --dir NAME] COMMAND [options]

Commands:
  list [--json]               the Memo of the data file, after overdue Memo are brought up to date
  show FILE [--json]          the Memo of any data file, as they are in the file
  agenda [--days N] [--json]  the appointments from today for N days (default 0)
  next [--json]               the next Memo and the status bar text
  export FILE                 exports the Memo to a &quot;.mex&quot; file
  import FILE                 adds the Memo of a &quot;.mex&quot; file to the data file
  export FILE.ics             exports the Memo to an iCalendar file (events with an alarm)
  import FILE.ics             adds the events and tasks of an iCalendar file to the data file
  convert IN OUT              writes the file IN (any format) to OUT in the current format
  backup                      creates the BackUp of the Memo list
  add --date YYYY-MM-DD --time HH:MM --message TEXT [add options]
                              adds a Memo (to the running program, if there is one)

Add options:
  --kind KIND       Italian name or number of the kind (default Singolo)
  --sound FILE, --program COMMAND, --run-only, --shutdown, --private
  --category NAME   (default Memo), --colour COLOUR (#RRGGBB, or number 0x00BBGGRR)
  --quantity N --unit 0|1|2   interval of the Personalizzato kind

Options:
  --data FILE   uses this data file instead of the one in the settings
  --dir NAME    uses the user folder NAME under the base folder (like /D)
  --json        output in JSON
  --days N      days of the agenda, from 0 to 366
  --help        shows this help
  --version     shows the version

Exit status: 0 success, 1 usage error, 2 file not readable or not writable,
3 data file busy: by another workstation (shared database), by another program that is
  writing it, or by the running program (import, convert).
Questions get the default answer; messages go to standard error.
</translation>
    </message>
    <message>
        <source>manca il valore di %1</source>
        <translation>missing value for %1</translation>
    </message>
    <message>
        <source>--days vuole un numero da 0 a 366: %1</source>
        <translation>--days needs a number from 0 to 366: %1</translation>
    </message>
    <message>
        <source>%1 vuole un valore non vuoto</source>
        <translation>%1 needs a non-empty value</translation>
    </message>
    <message>
        <source>opzione sconosciuta: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>--data e --dir non si possono usare insieme</source>
        <translation>--data and --dir cannot be used together</translation>
    </message>
    <message>
        <source>manca il comando</source>
        <translation>missing command</translation>
    </message>
    <message>
        <source>numero di argomenti errato per %1</source>
        <translation>wrong number of arguments for %1</translation>
    </message>
    <message>
        <source>opzione non valida per %1</source>
        <translation>option not valid for %1</translation>
    </message>
    <message>
        <source>comando sconosciuto: %1</source>
        <translation>unknown command: %1</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>Attivo</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Orario</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Giorno</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Messaggio da Ricordare</source>
        <translation>Reminder Message</translation>
    </message>
    <message>
        <source>Suono associato</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>File da Eseguire</source>
        <translation>File to Run</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Nessun MEMO DISPONIBILE</source>
        <translation>No MEMO AVAILABLE</translation>
    </message>
    <message>
        <source>Oggi</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Prossimo Memo : %1 alle %2</source>
        <translation>Next Memo : %1 at %2</translation>
    </message>
</context>
<context>
    <name>ClockFaces</name>
    <message>
        <source>Solo lancette</source>
        <translation>Hands only</translation>
    </message>
    <message>
        <source>Rilievo metallico blue</source>
        <translation>Blue metal relief</translation>
    </message>
    <message>
        <source>Rilievo plastico giallo</source>
        <translation>Yellow plastic relief</translation>
    </message>
    <message>
        <source>Rilievo in legno</source>
        <translation>Wooden relief</translation>
    </message>
    <message>
        <source>Plastico Azzurro</source>
        <translation>Light blue plastic</translation>
    </message>
    <message>
        <source>Plastico Acqua</source>
        <translation>Aqua plastic</translation>
    </message>
    <message>
        <source>Plastico Rosso</source>
        <translation>Red plastic</translation>
    </message>
    <message>
        <source>Plastico Oro</source>
        <translation>Gold plastic</translation>
    </message>
    <message>
        <source>Plastico Blue</source>
        <translation>Blue plastic</translation>
    </message>
</context>
<context>
    <name>DayPrintout</name>
    <message>
        <source>Orario</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Ricorrenza</source>
        <translation>Recurrence</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Messaggio da Ricordare</source>
        <translation>Message to Remember</translation>
    </message>
    <message>
        <source>Stampa Memo : %1</source>
        <translation>Memo Printout : %1</translation>
    </message>
    <message>
        <source>Generato con : %1</source>
        <translation>Generated with : %1</translation>
    </message>
</context>
<context>
    <name>DesktopOptionsPage</name>
    <message>
        <source>G</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Grassetto</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>C</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Corsivo</source>
        <translation>Italic</translation>
    </message>
</context>
<context>
    <name>HttpDownload</name>
    <message>
        <source>Aggiornamento</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>LanguageOption</name>
    <message>
        <source>Automatica (come il desktop)</source>
        <translation>Automatic (as the desktop)</translation>
    </message>
    <message>
        <source>La lingua cambia al prossimo avvio di Vorteka</source>
        <translation>The language changes the next time Vorteka starts</translation>
    </message>
    <message>
        <source>&amp;Lingua</source>
        <translation>&amp;Language</translation>
    </message>
</context>
<context>
    <name>MemoEditor</name>
    <message>
        <source>Errore nell&apos;Inserimento del nuovo Memo!</source>
        <translation>Error while adding the new Memo!</translation>
    </message>
</context>
<context>
    <name>PostItNotes</name>
    <message>
        <source>Si desidera cancellare questo PostIT?</source>
        <translation>Do you want to delete this PostIT?</translation>
    </message>
</context>
<context>
    <name>TFormFind</name>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>File Allegato</source>
        <translation>Attached File</translation>
    </message>
    <message>
        <source>&amp;Trova il Primo</source>
        <translation>Find &amp;First</translation>
    </message>
    <message>
        <source>Trova il &amp;Prossimo</source>
        <translation>Find &amp;Next</translation>
    </message>
    <message>
        <source>T&amp;rova il Precedente</source>
        <translation>Find &amp;Previous</translation>
    </message>
    <message>
        <source>Trova l&apos;&amp;Ultimo</source>
        <translation>Find &amp;Last</translation>
    </message>
</context>
<context>
    <name>TFormMemo</name>
    <message>
        <source>&amp;5 minuti</source>
        <translation>&amp;5 minutes</translation>
    </message>
    <message>
        <source>&amp;10 minuti</source>
        <translation>&amp;10 minutes</translation>
    </message>
    <message>
        <source>15 m&amp;inuti</source>
        <translation>15 m&amp;inutes</translation>
    </message>
    <message>
        <source>&amp;30 minuti</source>
        <translation>&amp;30 minutes</translation>
    </message>
    <message>
        <source>1 &amp;ora</source>
        <translation>1 &amp;hour</translation>
    </message>
</context>
<context>
    <name>TFormModifica</name>
    <message>
        <source>Normale</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Importante</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>Speciale</source>
        <translation>Special</translation>
    </message>
</context>
<context>
    <name>TFormOpzioniPlanner</name>
    <message>
        <source>Colore Fascia Riposo</source>
        <translation>Off-Hours Colour</translation>
    </message>
    <message>
        <source>Colore Fascia Lavorativa</source>
        <translation>Working Hours Colour</translation>
    </message>
    <message>
        <source>Colore Ora attuale</source>
        <translation>Current Time Colour</translation>
    </message>
    <message>
        <source>Colore Linee Divisorie</source>
        <translation>Divider Lines Colour</translation>
    </message>
</context>
<context>
    <name>TFormPostIT</name>
    <message>
        <source>&amp;Normale</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Importante</source>
        <translation>&amp;Important</translation>
    </message>
    <message>
        <source>&amp;Speciale</source>
        <translation>&amp;Special</translation>
    </message>
</context>
<context>
    <name>TFormTabulato</name>
    <message>
        <source>&amp;Escludi MEMO Giornalieri</source>
        <translation>&amp;Exclude Daily MEMO</translation>
    </message>
    <message>
        <source>Escludi MEMO &amp;Disattivi</source>
        <translation>Exclude &amp;Disabled MEMO</translation>
    </message>
    <message>
        <source>Includi solo i Memo &amp;Privati</source>
        <translation>Include only &amp;Private Memo</translation>
    </message>
    <message>
        <source>&amp;Genera una Tabella a Colori</source>
        <translation>&amp;Generate a Coloured Table</translation>
    </message>
    <message>
        <source>Ricorrenza</source>
        <translation>Recurrence</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Orario</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Giorno</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Messaggio</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Suono</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>File Allegato</source>
        <translation>Attached File</translation>
    </message>
    <message>
        <source>&amp;Tutti i Memo in Elenco</source>
        <translation>&amp;All Memo in the List</translation>
    </message>
    <message>
        <source>&amp;Tutti i Memo in Elenco (nessu filtro)</source>
        <translation>&amp;All Memo in the List (no filter)</translation>
    </message>
    <message>
        <source>Memo Scaduti</source>
        <translation>Expired Memo</translation>
    </message>
    <message>
        <source>Memo Singoli</source>
        <translation>One-time Memo</translation>
    </message>
    <message>
        <source>Memo Giornalieri</source>
        <translation>Daily Memo</translation>
    </message>
    <message>
        <source>Memo Settimanali</source>
        <translation>Weekly Memo</translation>
    </message>
    <message>
        <source>Memo Quindicinali</source>
        <translation>Fortnightly Memo</translation>
    </message>
    <message>
        <source>Memo Mensili</source>
        <translation>Monthly Memo</translation>
    </message>
    <message>
        <source>Memo Bimestrali</source>
        <translation>Two-monthly Memo</translation>
    </message>
    <message>
        <source>Memo Trimestrali</source>
        <translation>Quarterly Memo</translation>
    </message>
    <message>
        <source>Memo Quadrimestrali</source>
        <translation>Four-monthly Memo</translation>
    </message>
    <message>
        <source>Memo Semestrali</source>
        <translation>Half-yearly Memo</translation>
    </message>
    <message>
        <source>Memo Annuali</source>
        <translation>Yearly Memo</translation>
    </message>
    <message>
        <source>Memo Biennali</source>
        <translation>Two-yearly Memo</translation>
    </message>
    <message>
        <source>Memo Triennali</source>
        <translation>Three-yearly Memo</translation>
    </message>
    <message>
        <source>Memo Quadriennali</source>
        <translation>Four-yearly Memo</translation>
    </message>
    <message>
        <source>Memo PostIT</source>
        <translation>PostIT Memo</translation>
    </message>
    <message>
        <source>Memo Personali</source>
        <translation>Custom Memo</translation>
    </message>
    <message>
        <source>Bordo</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Spaziatura</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>Margine</source>
        <translation>Padding</translation>
    </message>
</context>
<context>
    <name>VortekaCc</name>
    <message>
        <source>Ripetere la password: </source>
        <translation>Repeat the password: </translation>
    </message>
    <message>
        <source>Le due password non coincidono.</source>
        <translation>The two passwords do not match.</translation>
    </message>
    <message>
        <source>comando sconosciuto: %1</source>
        <translation>unknown command: %1</translation>
    </message>
    <message>
        <source>Non è possibile leggere il file

%1</source>
        <translation>Cannot read the file

%1</translation>
    </message>
</context>
<context>
    <name>VortekaCli</name>
    <message>
        <source>il file %1 è in uso da un altro programma che lo sta scrivendo; nulla è stato scritto, riprovare tra poco</source>
        <translation>the file %1 is in use by another program that is writing it; nothing was written, try again shortly</translation>
    </message>
    <message>
        <source>il file %1 è il file dati del programma in esecuzione, che lo riscrive a ogni salvataggio: usare il comando dal programma</source>
        <translation>the file %1 is the data file of the running program, which rewrites it at every save: use the command from the program</translation>
    </message>
    <message>
        <source>file non trovato: %1</source>
        <translation>file not found: %1</translation>
    </message>
    <message>
        <source>impossibile leggere %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>il file %1 è danneggiato o incompleto: sono letti solo i Memo leggibili</source>
        <translation>the file %1 is damaged or incomplete: only the readable Memo are read</translation>
    </message>
    <message>
        <source>manca %1</source>
        <translation>missing %1</translation>
    </message>
    <message>
        <source>tipo sconosciuto: %1</source>
        <translation>unknown kind: %1</translation>
    </message>
    <message>
        <source>%1 vuole un numero: %2</source>
        <translation>%1 needs a number: %2</translation>
    </message>
    <message>
        <source>--colour vuole un numero o un colore #RRGGBB: %1</source>
        <translation>--colour needs a number or a colour #RRGGBB: %1</translation>
    </message>
    <message>
        <source>--quantity e --unit valgono solo per il tipo Personalizzato</source>
        <translation>--quantity and --unit apply only to the Personalizzato kind</translation>
    </message>
    <message>
        <source>Memo aggiunto al programma in esecuzione</source>
        <translation>Memo added to the running program</translation>
    </message>
    <message>
        <source>il programma in esecuzione non ha aggiunto il Memo</source>
        <translation>the running program did not add the Memo</translation>
    </message>
    <message>
        <source>il programma è in esecuzione ma non risponde: Memo non aggiunto</source>
        <translation>the program is running but does not answer: Memo not added</translation>
    </message>
    <message>
        <source>impossibile creare il blocco %1: %2</source>
        <translation>cannot create the lock %1: %2</translation>
    </message>
    <message>
        <source>il file danneggiato non viene riscritto: %1</source>
        <translation>the damaged file is not rewritten: %1</translation>
    </message>
    <message>
        <source>impossibile convertire %1</source>
        <translation>cannot convert %1</translation>
    </message>
    <message>
        <source>Errore nell&apos;Inserimento del nuovo Memo!</source>
        <translation>Error while inserting the new Memo!</translation>
    </message>
    <message>
        <source>impossibile scrivere %1</source>
        <translation>cannot write %1</translation>
    </message>
    <message>
        <source>il file danneggiato non viene riscritto su se stesso: %1</source>
        <translation>the damaged file is not rewritten over itself: %1</translation>
    </message>
    <message>
        <source>impossibile leggere %1</source>
        <translation>cannot read %1</translation>
    </message>
    <message>
        <source>impossibile importare %1</source>
        <translation>cannot import %1</translation>
    </message>
</context>
<context>
    <name>VortekaMain</name>
    <message>
        <source>Uso: vorteka [opzioni]

  /N&lt;nome&gt;     nome dell&apos;istanza (predefinito: Vorteka)
  /D&lt;cartella&gt; cartella dell&apos;utente sotto la cartella base
  /U&lt;nome&gt;     nome dell&apos;utente mostrato
  /P           modalità protetta (sola lettura)
  /A&lt;file&gt;     file di Memo da aggiungere dopo il caricamento
  /S           il file /A sostituisce l&apos;elenco
  --version    mostra la versione ed esce
  --help       mostra questo aiuto ed esce

Le opzioni possono iniziare anche con &apos;-&apos; al posto di &apos;/&apos;.
</source>
        <translation>Usage: vorteka [options]

  /N&lt;name&gt;     name of the instance (default: Vorteka)
  /D&lt;folder&gt;   user folder under the base folder
  /U&lt;name&gt;     name of the user shown
  /P           protected mode (read-only)
  /A&lt;file&gt;     Memo file to add after loading
  /S           the /A file replaces the list
  --version    shows the version and exits
  --help       shows this help and exits

Options may also start with &apos;-&apos; instead of &apos;/&apos;.
</translation>
    </message>
    <message>
        <source>Impossibile avviare Vorteka:

%1</source>
        <translation>Cannot start Vorteka:

%1</translation>
    </message>
    <message>
        <source>Inizializzazione di Vorteka fallita.</source>
        <translation>Vorteka failed to initialise.</translation>
    </message>
</context>
<context>
    <name>VortekaStart</name>
    <message>
        <source>Inizializzazione di Vorteka fallita!</source>
        <translation>Vorteka failed to initialise!</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::AlertWindowPresenter</name>
    <message>
        <source> - Memo non visualizzati</source>
        <translation> - Memo not shown</translation>
    </message>
    <message>
        <source>&amp;Chiudi</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>%1 Memo in scadenza non hanno avuto una finestra propria, perché sullo schermo erano già aperte tutte le finestre consentite:</source>
        <translation>%1 Memo falling due did not get a window of their own, because all the allowed windows were already open on the screen:</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::CalendarColourOptions</name>
    <message>
        <source>&amp;Visualizza Griglia</source>
        <translation>Show &amp;Grid</translation>
    </message>
    <message>
        <source>&amp;Ripristina Predefiniti</source>
        <translation>&amp;Restore Defaults</translation>
    </message>
    <message>
        <source>Ripristina i colori predefiniti</source>
        <translation>Restore the default colours</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::CalendarPage</name>
    <message>
        <source>Attiva &amp;Vista Giornaliera</source>
        <translation>Switch to &amp;Day View</translation>
    </message>
    <message>
        <source>Attiva &amp;Vista Settimanale</source>
        <translation>Switch to &amp;Week View</translation>
    </message>
    <message>
        <source>Selezionato %1</source>
        <translation>Selected %1</translation>
    </message>
    <message>
        <source>  (%1 memo)</source>
        <translation>  (%1 memo)</translation>
    </message>
    <message>
        <source>Settimana dal %1  al %2</source>
        <translation>Week from %1  to %2</translation>
    </message>
    <message>
        <source>ABILITATO - </source>
        <translation>ENABLED - </translation>
    </message>
    <message>
        <source>Visualizza Elenco Standard</source>
        <translation>Show Standard List</translation>
    </message>
    <message>
        <source>Visualizza Elenco stile Outlook</source>
        <translation>Show Outlook-style List</translation>
    </message>
    <message>
        <source>Attiva la vista Giornaliera</source>
        <translation>Switch to the Day view</translation>
    </message>
    <message>
        <source>Attiva la vista Settimanale</source>
        <translation>Switch to the Week view</translation>
    </message>
    <message>
        <source>Elimina Festa : &apos;%1&apos;</source>
        <translation>Delete Holiday : &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Elimina Festività</source>
        <translation>Delete Holiday</translation>
    </message>
    <message>
        <source>Non ci sono festività impostate per il giorno : %1</source>
        <translation>No holiday is set for the day : %1</translation>
    </message>
    <message>
        <source>Si desidera veramente cancellare la festività :

%1%2 ?</source>
        <translation>Do you really want to delete the holiday :

%1%2 ?</translation>
    </message>
    <message>
        <source>Si desidera Cancellare il Memo Selezionato?</source>
        <translation>Do you want to Delete the Selected Memo?</translation>
    </message>
    <message>
        <source>&amp;Gestione Festività</source>
        <translation>&amp;Holiday Manager</translation>
    </message>
    <message>
        <source>&amp;Impostazioni Visive Planner</source>
        <translation>Planner &amp;Display Settings</translation>
    </message>
    <message>
        <source>Imposta le Opzioni di Visualizzazione Planner</source>
        <translation>Set the Planner Display Options</translation>
    </message>
    <message>
        <source>Reimposta le Impostazioni Predefinite del Planner</source>
        <translation>Restore the Planner Default Settings</translation>
    </message>
    <message>
        <source>Reimposta le Opzioni di Visualizzazione del Planner</source>
        <translation>Reset the Planner Display Options</translation>
    </message>
    <message>
        <source>&amp;Oggi</source>
        <translation>&amp;Today</translation>
    </message>
    <message>
        <source>Crea &amp;Nuovo Memo</source>
        <translation>Create &amp;New Memo</translation>
    </message>
    <message>
        <source>&amp;Crea Nuovo PostIT</source>
        <translation>&amp;Create New PostIT</translation>
    </message>
    <message>
        <source>&amp;Elimina Festività</source>
        <translation>&amp;Delete Holiday</translation>
    </message>
    <message>
        <source>Elimina la Festività del giorno selezionato</source>
        <translation>Delete the Holiday of the selected day</translation>
    </message>
    <message>
        <source>&amp;Cancella</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Mese Precedente</source>
        <translation>Previous Month</translation>
    </message>
    <message>
        <source>Prossimo Mese</source>
        <translation>Next Month</translation>
    </message>
    <message>
        <source>Anno Precedente</source>
        <translation>Previous Year</translation>
    </message>
    <message>
        <source>Prossimo Anno</source>
        <translation>Next Year</translation>
    </message>
    <message>
        <source>Settimana :</source>
        <translation>Week :</translation>
    </message>
    <message>
        <source>Giorno :</source>
        <translation>Day :</translation>
    </message>
    <message>
        <source>Zodiaco :</source>
        <translation>Zodiac :</translation>
    </message>
    <message>
        <source>Ora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Fare un doppio Click su questa zona per creare un Memo il giorno ed ora selezionati</source>
        <translation>Double-click this area to create a Memo on the selected day and time</translation>
    </message>
    <message>
        <source>Fare un doppio click per creare un memo per il %1 alle ore %2</source>
        <translation>Double-click to create a memo for %1 at %2</translation>
    </message>
    <message>
        <source>Fare un doppio click per creare un memo per il %1</source>
        <translation>Double-click to create a memo for %1</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::DesktopOptionsPage</name>
    <message>
        <source>Datario</source>
        <translation>Date Display</translation>
    </message>
    <message>
        <source>Mostra Datario su Desktop</source>
        <translation>Show Date on the Desktop</translation>
    </message>
    <message>
        <source>Formato :</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Carattere :</source>
        <translation>Font :</translation>
    </message>
    <message>
        <source>Testo</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Ombra</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>Ombra anteriore</source>
        <translation>Front shadow</translation>
    </message>
    <message>
        <source>Fondo</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Ombreggiatura Carattere</source>
        <translation>Text Shadow</translation>
    </message>
    <message>
        <source>Fondo Trasparente</source>
        <translation>Transparent Background</translation>
    </message>
    <message>
        <source>Trasparenza :</source>
        <translation>Transparency :</translation>
    </message>
    <message>
        <source>Trasparenza Datario</source>
        <translation>Date Display Transparency</translation>
    </message>
    <message>
        <source>Orologio</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Mostra l&apos;Orologio sul Desktop</source>
        <translation>Show the Clock on the Desktop</translation>
    </message>
    <message>
        <source>Stile :</source>
        <translation>Style :</translation>
    </message>
    <message>
        <source>Ore</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Minuti</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Secondi</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Visualizza Giorno e Data</source>
        <translation>Show Day and Date</translation>
    </message>
    <message>
        <source>Sempre in Primo Piano</source>
        <translation>Always on Top</translation>
    </message>
    <message>
        <source>Trasparenza Orologio</source>
        <translation>Clock Transparency</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::DocumentOpener</name>
    <message>
        <source>Non è stato trovato un browser per aprire il file

%1

Visualizzarlo nella finestra della Guida di Vorteka?</source>
        <translation>No browser was found to open the file

%1

Show it in the Vorteka Help window?</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::HelpWindow</name>
    <message>
        <source> - Guida in Linea</source>
        <translation> - Online Help</translation>
    </message>
    <message>
        <source>Indietro</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Avanti</source>
        <translation>Forward</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::ReportCommands</name>
    <message>
        <source>&amp;Genera Tabulato Elenco MEMO</source>
        <translation>&amp;Generate MEMO List Report</translation>
    </message>
    <message>
        <source>Genera Tabulato formato HTML</source>
        <translation>Generate an HTML Report</translation>
    </message>
    <message>
        <source>S&amp;tampa Tabulato con i Memo del Giorno Selezionato</source>
        <translation>&amp;Print a Report of the Selected Day&apos;s Memo</translation>
    </message>
    <message>
        <source>Stampa i Memo del Giorno</source>
        <translation>Print the Day&apos;s Memo</translation>
    </message>
    <message>
        <source>Genera Tabulato &amp;HTML con i Memo del Giorno Selezionato</source>
        <translation>Generate an &amp;HTML Report of the Selected Day&apos;s Memo</translation>
    </message>
    <message>
        <source>Tabulato HTML del Giorno</source>
        <translation>HTML Report of the Day</translation>
    </message>
    <message>
        <source>Mo&amp;stra la Guida all&apos;Uso</source>
        <translation>&amp;Show the User Guide</translation>
    </message>
    <message>
        <source>Guida in Linea</source>
        <translation>Online Help</translation>
    </message>
    <message>
        <source>La Guida in Linea non è installata.</source>
        <translation>The Online Help is not installed.</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::TFormClock</name>
    <message>
        <source>Nascondi Orologio</source>
        <translation>Hide Clock</translation>
    </message>
    <message>
        <source>Visualizza Interfaccia di Vorteka</source>
        <translation>Show the Vorteka Window</translation>
    </message>
    <message>
        <source>Selezione Stile Orologio</source>
        <translation>Clock Style</translation>
    </message>
    <message>
        <source>Sempre in Primo Piano</source>
        <translation>Always on Top</translation>
    </message>
    <message>
        <source>Crea &amp;Nuovo Memo</source>
        <translation>Create &amp;New Memo</translation>
    </message>
    <message>
        <source>&amp;Crea Nuovo PostIT</source>
        <translation>&amp;Create New PostIT</translation>
    </message>
    <message>
        <source> - Orologio Analogico
</source>
        <translation> - Analogue Clock
</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::TFormDesktop</name>
    <message>
        <source>Datario di Vorteka</source>
        <translation>Vorteka Date Display</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::TFormFestivi</name>
    <message>
        <source>&amp;Segnala Pasqua</source>
        <translation>&amp;Mark Easter</translation>
    </message>
    <message>
        <source> - Gestione Festività</source>
        <translation> - Holiday Manager</translation>
    </message>
    <message>
        <source>Seleziona il Mese dell&apos;anno</source>
        <translation>Select the Month of the year</translation>
    </message>
    <message>
        <source>Quando selezionato visualizza sul calendario la SS.Pasqua</source>
        <translation>When checked, Easter is shown on the calendar</translation>
    </message>
    <message>
        <source>&amp;Imposta Festività</source>
        <translation>&amp;Set Holiday</translation>
    </message>
    <message>
        <source>Imposta la festività per la data selezionata</source>
        <translation>Set the holiday for the selected date</translation>
    </message>
    <message>
        <source>&amp;Elimina Festività</source>
        <translation>&amp;Delete Holiday</translation>
    </message>
    <message>
        <source>Cancella la festività per la data selezionata</source>
        <translation>Delete the holiday for the selected date</translation>
    </message>
    <message>
        <source>&amp;Carica Festività da File</source>
        <translation>&amp;Load Holidays from File</translation>
    </message>
    <message>
        <source>Carica le Festività da un File</source>
        <translation>Load the Holidays from a File</translation>
    </message>
    <message>
        <source>&amp;Conferma e Salva</source>
        <translation>&amp;Confirm and Save</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Guida</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Data Selezionata</source>
        <translation>Selected Date</translation>
    </message>
    <message>
        <source>F&amp;estività</source>
        <translation>&amp;Holiday</translation>
    </message>
    <message>
        <source>Occorre specificare un nome per la festività!</source>
        <translation>A name for the holiday is required!</translation>
    </message>
    <message>
        <source>Carica Festività da File</source>
        <translation>Load Holidays from File</translation>
    </message>
    <message>
        <source>File Festività (*.fst);;Tutti i Files (*.*)</source>
        <translation>Holiday Files (*.fst);;All Files (*.*)</translation>
    </message>
    <message>
        <source>Il file indicato contiene : %1 festività, e sono correttamente caricate.</source>
        <translation>The chosen file contains : %1 holidays, and they have been loaded correctly.</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::TFormFind</name>
    <message>
        <source>Trova un Memo</source>
        <translation>Find a Memo</translation>
    </message>
    <message>
        <source>Stringa di Ricerca</source>
        <translation>Search Text</translation>
    </message>
    <message>
        <source>Inserire il Testo da Cercare</source>
        <translation>Enter the Text to Find</translation>
    </message>
    <message>
        <source>Campo di Ricerca</source>
        <translation>Search Field</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Non sono state trovate altre ricorrenze.</source>
        <translation>No further matches were found.</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::TFormHTMLHelp</name>
    <message>
        <source>&lt;CENTER&gt;&lt;B&gt;Colori del Tabulato&lt;/B&gt;&lt;/CENTER&gt;</source>
        <translation>&lt;CENTER&gt;&lt;B&gt;Report Colours&lt;/B&gt;&lt;/CENTER&gt;</translation>
    </message>
    <message>
        <source>I colori scelti nella tabella sono scritti nel file HTML così come sono: alcuni browser e alcune stampanti li adattano al proprio schema, per cui le righe possono apparire più chiare o più scure.</source>
        <translation>The colours chosen in the table are written to the HTML file as they are: some browsers and printers adapt them to their own scheme, so the rows may look lighter or darker.</translation>
    </message>
    <message>
        <source>Per un tabulato da stampare conviene usare colori &lt;B&gt;chiari&lt;/B&gt;, così il testo resta leggibile; con &lt;I&gt;Genera una Tabella a Colori&lt;/I&gt; disattivato le righe sono bianche.</source>
        <translation>For a report to be printed, &lt;B&gt;light&lt;/B&gt; colours are best, so the text stays readable; with &lt;I&gt;Generate a Coloured Table&lt;/I&gt; unchecked the rows are white.</translation>
    </message>
    <message>
        <source>&lt;RIGHT&gt;&lt;I&gt;Fare clic per chiudere&lt;/I&gt;&lt;/RIGHT&gt;</source>
        <translation>&lt;RIGHT&gt;&lt;I&gt;Click to close&lt;/I&gt;&lt;/RIGHT&gt;</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::TFormLegenda</name>
    <message>
        <source>Questo MEMO verrà visualizzato solamente nella DATA ed ORA specificata.</source>
        <translation>This MEMO will be shown only on the DATE and at the TIME given.</translation>
    </message>
    <message>
        <source>Il MEMO con questa Icona, verrà visualizzato TUTTI i giorni all&apos;ORA specificata.</source>
        <translation>The MEMO with this Icon will be shown EVERY day at the TIME given.</translation>
    </message>
    <message>
        <source>Questo MEMO viene ripetuto a cadenza SETTIMANALE</source>
        <translation>This MEMO repeats WEEKLY</translation>
    </message>
    <message>
        <source>Questo MEMO viene ripetuto ogni 15 Giorni</source>
        <translation>This MEMO repeats every 15 Days</translation>
    </message>
    <message>
        <source>Questo MEMO viene ripetuto a cadenza MENSILE</source>
        <translation>This MEMO repeats MONTHLY</translation>
    </message>
    <message>
        <source>Questo MEMO viene ripetuto ogni 2 MESI</source>
        <translation>This MEMO repeats every 2 MONTHS</translation>
    </message>
    <message>
        <source>Questo MEMO viene ripetuto ogni 3 MESI</source>
        <translation>This MEMO repeats every 3 MONTHS</translation>
    </message>
    <message>
        <source>Questo MEMO viene ripetuto ogni 4 MESI</source>
        <translation>This MEMO repeats every 4 MONTHS</translation>
    </message>
    <message>
        <source>Questo MEMO viene ripetuto ogni 6 MESI</source>
        <translation>This MEMO repeats every 6 MONTHS</translation>
    </message>
    <message>
        <source>Questo MEMO viene ripetuto a cadenza  ANNUALE</source>
        <translation>This MEMO repeats  YEARLY</translation>
    </message>
    <message>
        <source>Questo MEMO viene ripetuto ogni 2 Anni</source>
        <translation>This MEMO repeats every 2 Years</translation>
    </message>
    <message>
        <source>Questo MEMO viene ripetuto ogni 3 Anni</source>
        <translation>This MEMO repeats every 3 Years</translation>
    </message>
    <message>
        <source>Questo MEMO viene ripetuto ogni 4 Anni</source>
        <translation>This MEMO repeats every 4 Years</translation>
    </message>
    <message>
        <source>Memo tipo Personale, ha una cadenza completamente personalizzabile.</source>
        <translation>Custom Memo: its recurrence can be set freely.</translation>
    </message>
    <message>
        <source>Memo tipo PostIT, questo rimane fisso sullo schermo,non ha scadenza ed ha un&apos;aspetto particolare</source>
        <translation>PostIT Memo: it stays on the screen, never falls due and has a look of its own</translation>
    </message>
    <message>
        <source>Questo memo ha una data precedente a quella attuale, di conseguenza viene marcato come scaduto e ignorato.</source>
        <translation>This memo has a date earlier than today, so it is marked as expired and ignored.</translation>
    </message>
    <message>
        <source>Questo memo è stato caricato in maniera errata e viene segnalato. Sarà Ignorato dal programma.</source>
        <translation>This memo was not loaded correctly and is flagged. The program will Ignore it.</translation>
    </message>
    <message>
        <source>Vorteka - Legenda Icone Memo</source>
        <translation>Vorteka - Memo Icon Legend</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::TFormLista</name>
    <message>
        <source>Modifica Lista</source>
        <translation>Edit List</translation>
    </message>
    <message>
        <source>A&amp;ggiungi</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Elimina</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Importa Lista</source>
        <translation>&amp;Import List</translation>
    </message>
    <message>
        <source>&amp;Riordino Alfabetico</source>
        <translation>&amp;Sort Alphabetically</translation>
    </message>
    <message>
        <source>&amp;Conferma e Salva</source>
        <translation>&amp;Confirm and Save</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Selezionare un file per %1</source>
        <translation>Select a file for %1</translation>
    </message>
    <message>
        <source>File Lista di Quorvel (*.lst)</source>
        <translation>Quorvel List Files (*.lst)</translation>
    </message>
    <message>
        <source>Elemento già presente nella Lista!</source>
        <translation>The item is already in the List!</translation>
    </message>
    <message>
        <source>Si desidera uscire senza salvare le modifiche?

Selezionando OK la lista &apos;%1&apos; non verrà salvata.</source>
        <translation>Do you want to leave without saving the changes?

If you choose OK the list &apos;%1&apos; will not be saved.</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::TFormMemo</name>
    <message>
        <source>Spegne il PC</source>
        <translation>Shuts down the PC</translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Posponi</source>
        <translation>Snooze</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Cancella</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Disabilita</source>
        <translation>D&amp;isable</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Trasforma in PostIT</source>
        <translation>&amp;Turn into PostIT</translation>
    </message>
    <message>
        <source>&amp;Posponi</source>
        <translation>&amp;Snooze</translation>
    </message>
    <message>
        <source>&amp;Altro…</source>
        <translation>&amp;Other…</translation>
    </message>
    <message>
        <source>Mostrare di nuovo il Memo tra (minuti):</source>
        <translation>Show the Memo again in (minutes):</translation>
    </message>
    <message>
        <source>C&amp;hiudi</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::TFormMemoOggi</name>
    <message>
        <source>Visualizza i Memo per i prossimi</source>
        <translation>Show the Memo for the next</translation>
    </message>
    <message>
        <source>Numero di Giorni</source>
        <translation>Number of Days</translation>
    </message>
    <message>
        <source>giorni</source>
        <translation>days</translation>
    </message>
    <message>
        <source>&amp;Aggiorna</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>&amp;Salva come Testo</source>
        <translation>&amp;Save as Text</translation>
    </message>
    <message>
        <source>Crea un File di Testo pronto da Stampare</source>
        <translation>Create a Text File ready to Print</translation>
    </message>
    <message>
        <source>&amp;Chiudi</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Elaborazione in corso ...</source>
        <translation>Processing ...</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::TFormModifica</name>
    <message>
        <source>Inserimento/Modifica Memo/PostIT</source>
        <translation>New/Edit Memo/PostIT</translation>
    </message>
    <message>
        <source>Seleziona l&apos;Importanza del PostIT</source>
        <translation>Choose the Importance of the PostIT</translation>
    </message>
    <message>
        <source>&amp;Sempre in Primo Piano</source>
        <translation>Always on &amp;Top</translation>
    </message>
    <message>
        <source>Selezione diretta Orario</source>
        <translation>Pick a Time</translation>
    </message>
    <message>
        <source>Giorno della Settimana</source>
        <translation>Day of the Week</translation>
    </message>
    <message>
        <source>Imposta la data Odierna</source>
        <translation>Set Today&apos;s date</translation>
    </message>
    <message>
        <source>Ricorrenza Personalizzata</source>
        <translation>Custom Recurrence</translation>
    </message>
    <message>
        <source>Imposta Quantità</source>
        <translation>Set Amount</translation>
    </message>
    <message>
        <source>Minuti</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Ore</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Giorni</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Imposta Unità di Misura</source>
        <translation>Set Unit</translation>
    </message>
    <message>
        <source>&amp;Privato</source>
        <translation>&amp;Private</translation>
    </message>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Seleziona il colore fondo</source>
        <translation>Choose the background colour</translation>
    </message>
    <message>
        <source>Messaggio da Visualizzare</source>
        <translation>Message to Show</translation>
    </message>
    <message>
        <source>Suono da associare al Messaggio</source>
        <translation>Sound to play with the Message</translation>
    </message>
    <message>
        <source>Scegli un file sonoro</source>
        <translation>Choose a sound file</translation>
    </message>
    <message>
        <source>Ascolta il file sonoro</source>
        <translation>Play the sound file</translation>
    </message>
    <message>
        <source>Selezionare il file Sonoro da associare</source>
        <translation>Select the Sound file to play</translation>
    </message>
    <message>
        <source>File Audio (*.wav)</source>
        <translation>Audio Files (*.wav)</translation>
    </message>
    <message>
        <source>Programma da eseguire all&apos;orario indicato</source>
        <translation>Program to run at the given time</translation>
    </message>
    <message>
        <source>Scegli il programma</source>
        <translation>Choose the program</translation>
    </message>
    <message>
        <source>Esegui il programma</source>
        <translation>Run the program</translation>
    </message>
    <message>
        <source>Selezionare il programma da eseguire</source>
        <translation>Select the program to run</translation>
    </message>
    <message>
        <source>Programmi (*.exe);;Tutti i Files (*)</source>
        <translation>Programs (*.exe);;All Files (*)</translation>
    </message>
    <message>
        <source>Errore nel tentativo di eseguire il programma :

%1

Verificare bene il nome ed il percorso del file.</source>
        <translation>Error while trying to run the program :

%1

Please check the name and path of the file.</translation>
    </message>
    <message>
        <source>&amp;Esegui il File senza Visualizzare il Memo</source>
        <translation>&amp;Run the File without Showing the Memo</translation>
    </message>
    <message>
        <source>C&amp;hiudi la Sessione e Spegni il Computer</source>
        <translation>Log Out and S&amp;hut Down the Computer</translation>
    </message>
    <message>
        <source>&amp;Conferma</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>A&amp;nnulla</source>
        <translation>Ca&amp;ncel</translation>
    </message>
    <message>
        <source>&amp;Guida</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Vorteka - Inserimento Nuovo Memo</source>
        <translation>Vorteka - New Memo</translation>
    </message>
    <message>
        <source>Vorteka - Modifica Memo</source>
        <translation>Vorteka - Edit Memo</translation>
    </message>
    <message>
        <source>Vorteka - Modifica Memo (%1)</source>
        <translation>Vorteka - Edit Memo (%1)</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::TFormOpzioniPlanner</name>
    <message>
        <source>&amp;Visualizza Memo Esempio</source>
        <translation>Show &amp;Sample Memo</translation>
    </message>
    <message>
        <source>Visualizza Intestazione &amp;Memo</source>
        <translation>Show &amp;Memo Heading</translation>
    </message>
    <message>
        <source>&amp;Visualizza solo Orario Lavoro</source>
        <translation>Show &amp;Working Hours Only</translation>
    </message>
    <message>
        <source>Posizionamento automatico su ora attuale</source>
        <translation>Scroll to the current time automatically</translation>
    </message>
    <message>
        <source>Impostazioni Planner</source>
        <translation>Planner Settings</translation>
    </message>
    <message>
        <source>Scala Visualizzazione</source>
        <translation>Display Scale</translation>
    </message>
    <message>
        <source>Imposta le Unità visualizzate in Minuti</source>
        <translation>Set the Units shown in Minutes</translation>
    </message>
    <message>
        <source>Blocca la visualizzazione al solo orario lavorativo</source>
        <translation>Limit the view to working hours only</translation>
    </message>
    <message>
        <source>Unità (minuti) </source>
        <translation>Unit (minutes) </translation>
    </message>
    <message>
        <source>Fascia oraria lavorativa</source>
        <translation>Working hours</translation>
    </message>
    <message>
        <source>Inizio </source>
        <translation>Start </translation>
    </message>
    <message>
        <source>Fine </source>
        <translation>End </translation>
    </message>
    <message>
        <source>Colori</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Reimposta &amp;Predefinite</source>
        <translation>Restore &amp;Defaults</translation>
    </message>
    <message>
        <source>&amp;Reimposta</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>&amp;Guida</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Conferma e Salva</source>
        <translation>&amp;Confirm and Save</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Scala Visualizzazione (%1%)</source>
        <translation>Display Scale (%1%)</translation>
    </message>
    <message>
        <source>Memo esempio - %1</source>
        <translation>Sample memo - %1</translation>
    </message>
    <message>
        <source>Intestazione</source>
        <translation>Heading</translation>
    </message>
    <message>
        <source>Si desidera reimpostare tutti i parametri ?</source>
        <translation>Do you want to reset all the settings ?</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::TFormPostIT</name>
    <message>
        <source>PostIT</source>
        <translation>PostIT</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Cancella</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Cancella questo PostIT</source>
        <translation>Delete this PostIT</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Modifica questo MEMO</source>
        <translation>Edit this MEMO</translation>
    </message>
    <message>
        <source>C&amp;ambia Importanza</source>
        <translation>Change &amp;Importance</translation>
    </message>
    <message>
        <source>&amp;Sempre in Primo Piano</source>
        <translation>Always on &amp;Top</translation>
    </message>
    <message>
        <source>Imposta questo PostIT in Primo piano </source>
        <translation>Keep this PostIT on Top </translation>
    </message>
    <message>
        <source>C&amp;hiudi</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Chiude questo PostIT</source>
        <translation>Closes this PostIT</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::TFormRequest</name>
    <message>
        <source> - Richiesta di Uscita</source>
        <translation> - Exit Request</translation>
    </message>
    <message>
        <source>Si desidera uscire dal programma e rischiare di dimenticare importanti appuntamenti?</source>
        <translation>Do you want to quit the program and risk forgetting important appointments?</translation>
    </message>
    <message>
        <source>Esegui Vorteka al Prossimo Accesso</source>
        <translation>Run Vorteka at the Next Login</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::TFormShutdown</name>
    <message>
        <source>Tempo rimanente</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>&amp;Spegni Adesso</source>
        <translation>&amp;Shut Down Now</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::TFormTabulato</name>
    <message>
        <source> - Generazione Tabulato</source>
        <translation> - Report Generation</translation>
    </message>
    <message>
        <source>Selezionare posizione e nome del File</source>
        <translation>Select the location and name of the File</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>File :</translation>
    </message>
    <message>
        <source>Titolo :</source>
        <translation>Title :</translation>
    </message>
    <message>
        <source>Tabella :</source>
        <translation>Table :</translation>
    </message>
    <message>
        <source>Tutti i Memo</source>
        <translation>All Memo</translation>
    </message>
    <message>
        <source>Memo di Oggi</source>
        <translation>Today&apos;s Memo</translation>
    </message>
    <message>
        <source>Tipo :</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Colonne :</source>
        <translation>Columns :</translation>
    </message>
    <message>
        <source>Periodo :</source>
        <translation>Period :</translation>
    </message>
    <message>
        <source>Testo :</source>
        <translation>Text :</translation>
    </message>
    <message>
        <source>&amp;Qualsiasi categoria in Elenco (nessu filtro)</source>
        <translation>A&amp;ny category in the List (no filter)</translation>
    </message>
    <message>
        <source>Categoria :</source>
        <translation>Category :</translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Ripristina i &amp;Colori</source>
        <translation>Restore the &amp;Colours</translation>
    </message>
    <message>
        <source>&amp;Suggerimenti</source>
        <translation>&amp;Tips</translation>
    </message>
    <message>
        <source>Tabella Colori</source>
        <translation>Colour Table</translation>
    </message>
    <message>
        <source>&amp;Genera Tabulato</source>
        <translation>&amp;Generate Report</translation>
    </message>
    <message>
        <source>&amp;Visualizza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Chiudi</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>File HTML (*.htm)</source>
        <translation>HTML Files (*.htm)</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::TFormWebCheck</name>
    <message>
        <source>Verifica Aggiornamenti</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>da verificare ...</source>
        <translation>not checked yet ...</translation>
    </message>
    <message>
        <source>Attendere prego ...</source>
        <translation>Please wait ...</translation>
    </message>
    <message>
        <source>Per prelevare la nuova versione selezionare il puslante &apos;Preleva&apos;</source>
        <translation>To get the new version press the &apos;Download&apos; button</translation>
    </message>
    <message>
        <source>&amp;Verifica Aggiornamenti</source>
        <translation>&amp;Check for Updates</translation>
    </message>
    <message>
        <source>&amp;Preleva</source>
        <translation>&amp;Download</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Programma :</source>
        <translation>Program :</translation>
    </message>
    <message>
        <source>Versione in uso :</source>
        <translation>Version in use :</translation>
    </message>
    <message>
        <source>Versione disponibile :</source>
        <translation>Available version :</translation>
    </message>
    <message>
        <source>Collegamento in corso ...</source>
        <translation>Connecting ...</translation>
    </message>
    <message>
        <source>Verifica in corso...</source>
        <translation>Checking...</translation>
    </message>
    <message>
        <source>Collegamento riuscito</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Scarico nuova versione...</source>
        <translation>Downloading the new version...</translation>
    </message>
</context>
</TS>
