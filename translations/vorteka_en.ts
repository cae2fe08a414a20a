<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>Agenda</name>
    <message>
        <source>Oggi</source>
        <translation>Today</translation>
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
        <source>GG</source>
        <translation>Days</translation>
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
        <source>Vorteka : Scadenze dal Giorno %1 al giorno %2</source>
        <translation>Vorteka : Due from %1 to %2</translation>
    </message>
    <message>
        <source>Vorteka : Scadenze del Giorno %1</source>
        <translation>Vorteka : Due on %1</translation>
    </message>
    <message>
        <source>Nessun Impegno visualizzato</source>
        <translation>No appointments shown</translation>
    </message>
    <message>
        <source>%1 Impegni visualizzati</source>
        <translation>%1 appointments shown</translation>
    </message>
</context>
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
    <name>AlertSession</name>
    <message>
        <source>Festività</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>Eseguo :</source>
        <translation>Running:</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>&amp;Spegni</source>
        <translation>&amp;Shut Down</translation>
    </message>
    <message>
        <source>&amp;Esegui</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>Consenti &amp;sempre questo spegnimento</source>
        <translation>&amp;Always allow this shutdown</translation>
    </message>
    <message>
        <source>Consenti &amp;sempre questo comando</source>
        <translation>&amp;Always allow this command</translation>
    </message>
    <message>
        <source>&amp;Non spegnere</source>
        <translation>Do&amp;n&apos;t shut down</translation>
    </message>
    <message>
        <source>&amp;Non eseguire</source>
        <translation>Do&amp;n&apos;t run</translation>
    </message>
    <message>
        <source>Attiva il Monitoraggio Allarmi</source>
        <translation>Turn on alarm monitoring</translation>
    </message>
    <message>
        <source>Benvenuto!</source>
        <translation>Welcome!</translation>
    </message>
    <message>
        <source>Questo messaggio conferma che Vorteka</source>
        <translation>This message confirms that Vorteka</translation>
    </message>
    <message>
        <source>è stato attivato correttamente, ed è funzionante!</source>
        <translation>has been set up correctly and is working!</translation>
    </message>
    <message>
        <source>Per visualizzare la finestra principale</source>
        <translation>To open the main window</translation>
    </message>
    <message>
        <source>individuare l&apos;icona in basso a destra con il</source>
        <translation>find the icon at the bottom right showing</translation>
    </message>
    <message>
        <source>numero del giorno, e fare un doppio CLICK</source>
        <translation>the day&apos;s number, and DOUBLE-CLICK it</translation>
    </message>
    <message>
        <source>con il pulsante sinistro del mouse.</source>
        <translation>with the left mouse button.</translation>
    </message>
    <message>
        <source>L&apos;autore di Vorteka invia i migliori Auguri di BUON Natale!</source>
        <translation>The author of Vorteka wishes you a very MERRY Christmas!</translation>
    </message>
    <message>
        <source>Ricorda di controllare se ci sono</source>
        <translation>Remember to check whether there are</translation>
    </message>
    <message>
        <source>nuove versioni di Vorteka su Internet!</source>
        <translation>new versions of Vorteka on the Internet!</translation>
    </message>
    <message>
        <source>Collegati al sito :</source>
        <translation>Visit the website:</translation>
    </message>
    <message>
        <source>oppure seleziona la funzione del Menù : </source>
        <translation>or choose the menu command: </translation>
    </message>
    <message>
        <source>? -&gt; Verifica Disponibilità Aggiornamenti.</source>
        <translation>Help -&gt; Check for Updates.</translation>
    </message>
    <message>
        <source> - Richiesta di Uscita</source>
        <translation> - Exit</translation>
    </message>
    <message>
        <source>Oggi</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>-Vorteka-
%1
Prossimo:
%2 alle %3</source>
        <translation>-Vorteka-
%1
Next:
%2 at %3</translation>
    </message>
    <message>
        <source>Prossimo Memo : %1 alle %2</source>
        <translation>Next Memo: %1 at %2</translation>
    </message>
    <message>
        <source>-Vorteka-
%1
Nessun MEMO DISPONIBILE</source>
        <translation>-Vorteka-
%1
No MEMO AVAILABLE</translation>
    </message>
    <message>
        <source>Nessun MEMO DISPONIBILE</source>
        <translation>No MEMO AVAILABLE</translation>
    </message>
    <message>
        <source>Vorteka - NON ATTIVO!</source>
        <translation>Vorteka - NOT ACTIVE!</translation>
    </message>
    <message>
        <source>NON ATTIVO!</source>
        <translation>NOT ACTIVE!</translation>
    </message>
    <message>
        <source>Disattiva il Monitoraggio Allarmi</source>
        <translation>Turn off alarm monitoring</translation>
    </message>
    <message>
        <source>
%1

Oggi è : %2
</source>
        <translation>
%1

Today is: %2
</translation>
    </message>
    <message>
        <source>

Segno zodiacale : %1
Giorno dell&apos;anno : %2
Settimana : %3

</source>
        <translation>

Zodiac sign: %1
Day of the year: %2
Week: %3

</translation>
    </message>
</context>
<context>
    <name>ApprovedCommands</name>
    <message>
        <source>momento</source>
        <translation>moment</translation>
    </message>
    <message>
        <source>ripetizione</source>
        <translation>repetition</translation>
    </message>
    <message>
        <source>opzioni</source>
        <translation>options</translation>
    </message>
    <message>
        <source>comando</source>
        <translation>command</translation>
    </message>
    <message>
        <source>messaggio</source>
        <translation>message</translation>
    </message>
    <message>
        <source>suono</source>
        <translation>sound</translation>
    </message>
    <message>
        <source>proprietario</source>
        <translation>owner</translation>
    </message>
    <message>
        <source>categoria</source>
        <translation>category</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Il file %1 è un collegamento simbolico creato da un altro utente: per sicurezza il programma non lo segue e il file non è stato scritto.</source>
        <translation>The file %1 is a symbolic link created by another user: for safety the program does not follow it, and the file was not written.</translation>
    </message>
    <message>
        <source>Il file %1 è un collegamento simbolico verso %2, che si trova in una cartella che non appartiene a questo utente: per sicurezza il programma non lo segue e il file non è stato scritto.</source>
        <translation>The file %1 is a symbolic link to %2, which is in a folder that does not belong to this user: for safety the program does not follow it, and the file was not written.</translation>
    </message>
    <message>
        <source>Il file %1 è un collegamento simbolico: per sicurezza il programma non lo segue e non crea il file.</source>
        <translation>The file %1 is a symbolic link: for safety the program does not follow it and does not create the file.</translation>
    </message>
    <message>
        <source>Il file %1 è un collegamento simbolico creato da un altro utente: per sicurezza il programma non lo segue e il file non è stato letto.</source>
        <translation>The file %1 is a symbolic link created by another user: for safety the program does not follow it, and the file was not read.</translation>
    </message>
    <message>
        <source>Il file %1 è un collegamento simbolico verso %2, che si trova in una cartella che non appartiene a questo utente: per sicurezza il programma non lo segue e il file non è stato letto.</source>
        <translation>The file %1 is a symbolic link to %2, which is in a folder that does not belong to this user: for safety the program does not follow it, and the file was not read.</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>Una copia dell&apos;attuale elenco dei Memo è stata salvata nel file:

%1

e sarà possibile ripristinare un&apos;eventuale perdita di dati con la Funzione di &apos;Ripristino Elenco da BackUp&apos;.</source>
        <translation>A copy of the current Memo list has been saved to the file:

%1

Should any data be lost, it can be recovered with the &apos;Restore List from Backup&apos; function.</translation>
    </message>
    <message>
        <source>Questa funzione permette di Ripristinare l&apos;elenco dei Memo ricaricando

l&apos;ultimo BackUP su disco eseguito nel file:

%1

Si desidera veramente ripristinare l&apos;Elenco dal File di BackUP?</source>
        <translation>This function restores the Memo list by reloading

the last backup saved to disk in the file:

%1

Do you really want to restore the list from the backup file?</translation>
    </message>
    <message>
        <source>Il file di BackUP :

%1

non è stato trovato su disco. Per poter utilizzare questa funzione

occorre eseguire un BackUP su disco dell&apos;elenco dei Memo.</source>
        <translation>The backup file:

%1

was not found on disk. To use this function

you must first back up the Memo list to disk.</translation>
    </message>
    <message>
        <source>Il nome del File selezionato, coincide con quello utilizzato attualmente da Vorteka.

Selezionare un&apos;altra posizione per il file, oppure un nome differente.</source>
        <translation>The selected file name is the one Vorteka is currently using.

Please choose another location for the file, or a different name.</translation>
    </message>
    <message>
        <source>Il nome del File selezionato, coincide con quello utilizzato attualmente da Vorteka.

Selezionare un&apos;altro file.</source>
        <translation>The selected file name is the one Vorteka is currently using.

Please choose another file.</translation>
    </message>
    <message>
        <source>Sono stati caricati %1 Memo.</source>
        <translation>%1 Memos were loaded.</translation>
    </message>
    <message>
        <source>Questa funzione permette di selezionare un File Memo da disco

quindi di caricare i Memo presenti su tale file aggiungendoli

a quelli presenti in elenco. Si desidera continuare ?</source>
        <translation>This function lets you select a Memo file on disk

and load the Memos it contains, adding them

to those already in the list. Do you want to continue?</translation>
    </message>
    <message>
        <source>%1 - Aggiungi Memo da File</source>
        <translation>%1 - Add Memos from File</translation>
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
    <name>CalendarMemos</name>
    <message>
        <source>%1 - ore %2 %3</source>
        <translation>%1 - at %2 %3</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Anniversario</source>
        <translation>Anniversary</translation>
    </message>
    <message>
        <source>Appuntamento</source>
        <translation>Appointment</translation>
    </message>
    <message>
        <source>Auguri</source>
        <translation>Greetings</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Dinner</translation>
    </message>
    <message>
        <source>Compleanno</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>Festa</source>
        <translation>Party</translation>
    </message>
    <message>
        <source>Lavoro</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Pranzo</source>
        <translation>Lunch</translation>
    </message>
    <message>
        <source>Ricorda</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>Riunione</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>Scadenza</source>
        <translation>Deadline</translation>
    </message>
    <message>
        <source>Spesa</source>
        <translation>Shopping</translation>
    </message>
    <message>
        <source>Telefonata</source>
        <translation>Phone call</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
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
  sta scrivendo, o dal programma in esecuzione (import, convert),
4 add: Memo aggiunto al programma in esecuzione ma non ancora salvato (lo salverà appena
  possibile; ripetere il comando non lo aggiunge due volte).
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
  writing it, or by the running program (import, convert),
4 add: Memo added to the running program but not saved yet (it saves it as soon as it
  can; running the command again does not add it twice).
Questions get the default answer; messages go to standard error.
</translation>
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
    <name>CommandSet</name>
    <message>
        <source>Salvataggio impostazioni e memo</source>
        <translation>Save settings and Memos</translation>
    </message>
    <message>
        <source>Sincronizza con il Database</source>
        <translation>Synchronise with the Database</translation>
    </message>
    <message>
        <source>Memo più Imminente</source>
        <translation>Next Memo Due</translation>
    </message>
    <message>
        <source>Visualizza Memo Selezionato</source>
        <translation>Show Selected Memo</translation>
    </message>
    <message>
        <source>Impegni di un Periodo</source>
        <translation>Appointments for a Period</translation>
    </message>
    <message>
        <source>Datario sul Desktop</source>
        <translation>Date Display on the Desktop</translation>
    </message>
    <message>
        <source>Ricerca di un Memo</source>
        <translation>Search for a Memo</translation>
    </message>
    <message>
        <source>Elimina Memo scaduti</source>
        <translation>Delete expired Memos</translation>
    </message>
    <message>
        <source>Chiudi Tutti i Memo</source>
        <translation>Close All Memos</translation>
    </message>
    <message>
        <source>Abilita Memo</source>
        <translation>Enable Memos</translation>
    </message>
    <message>
        <source>Attiva / Disattiva Monitoraggio</source>
        <translation>Start / Stop Monitoring</translation>
    </message>
    <message>
        <source>Genera Tabulato formato HTML</source>
        <translation>Generate HTML Listing</translation>
    </message>
    <message>
        <source>Elimina i Memo in Elenco</source>
        <translation>Delete the Memos in the List</translation>
    </message>
    <message>
        <source>Informazioni sul Programma</source>
        <translation>About the Program</translation>
    </message>
    <message>
        <source>Guida in Linea</source>
        <translation>Online Help</translation>
    </message>
    <message>
        <source>Disattiva Memo Scaduti</source>
        <translation>Disable Expired Memos</translation>
    </message>
    <message>
        <source>Orologio Analogico</source>
        <translation>Analogue Clock</translation>
    </message>
    <message>
        <source>Uscita</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Tabulato HTML del Giorno</source>
        <translation>Day&apos;s HTML Listing</translation>
    </message>
    <message>
        <source>Stampa i Memo del Giorno</source>
        <translation>Print the Day&apos;s Memos</translation>
    </message>
    <message>
        <source>Ripristino Barre Strumenti</source>
        <translation>Reset Toolbars</translation>
    </message>
</context>
<context>
    <name>ControlUtility</name>
    <message>
        <source>Problemi nell&apos;Invio del Messaggio!</source>
        <translation>The message could not be sent!</translation>
    </message>
</context>
<context>
    <name>ControlWindow</name>
    <message>
        <source>&amp;Visualizza Vorteka</source>
        <translation>&amp;Show Vorteka</translation>
    </message>
    <message>
        <source>Mostra l&apos;Interfaccia di Vorteka</source>
        <translation>Shows Vorteka&apos;s window</translation>
    </message>
    <message>
        <source>&amp;Nascondi Vorteka</source>
        <translation>&amp;Hide Vorteka</translation>
    </message>
    <message>
        <source>Nasconde l&apos;Interfaccia di Vorteka</source>
        <translation>Hides Vorteka&apos;s window</translation>
    </message>
    <message>
        <source>&amp;Termina Vorteka</source>
        <translation>&amp;Quit Vorteka</translation>
    </message>
    <message>
        <source>Termina Vorteka</source>
        <translation>Quits Vorteka</translation>
    </message>
    <message>
        <source>Termina Vorteka &amp;NoRestart</source>
        <translation>Quit Vorteka, &amp;No Restart</translation>
    </message>
    <message>
        <source>Termina Vorteka e disabilita la partenza Automatica all&apos;Accesso</source>
        <translation>Quits Vorteka and turns off starting automatically at login</translation>
    </message>
</context>
<context>
    <name>ControllerTexts</name>
    <message>
        <source>Vorteka è già in esecuzione!

Vicino all&apos;orologio di sistema (normalmente in basso a destra) c&apos;è un&apos;icona

che mostra il giorno del mese. Cliccare 2 volte con il pulsante sinistro del mouse

per visualizzare l&apos;interfaccia del programma.</source>
        <translation>Vorteka is already running!

Next to the system clock (usually at the bottom right) there is an icon

showing the day of the month. Double-click it with the left mouse button

to open the program&apos;s window.</translation>
    </message>
    <message>
        <source>Il file Dati :

%1

Non è stato trovato. Se il file è collocato in un&apos;altro computer

in rete, è necessario che questo sia acceso, e la cartella disponibile.

Rendere disponibile tale risorsa e selezionare :

&apos;Riprova&apos; - per ritentare il collegamento con lo stesso file.

&apos;Ignora&apos;  - per utilizzare il file dati locale.

&apos;Termina&apos; o &apos;Interrompi&apos;  - per uscire subito dal programma.</source>
        <translation>The data file:

%1

was not found. If the file is on another computer

in the network, that computer must be switched on and the folder available.

Make that resource available and choose:

&apos;Retry&apos; - to try the same file again.

&apos;Ignore&apos;  - to use the local data file.

&apos;Abort&apos;  - to quit the program at once.</translation>
    </message>
    <message>
        <source>Selezionando questa opzione il programma utilizzerà il file dati

locale, perdendo la configurazione di rete. Si desidera veramente utilizzare il

file dati locale ?

Selezionando &apos;NO&apos; sarà riproposta la selezione precedente.

Selezionando &apos;SI&apos; il programma utilizzerà il file locale.</source>
        <translation>With this option the program will use the local data file

and lose its network configuration. Do you really want to use the

local data file?

Choosing &apos;No&apos; offers the previous choice again.

Choosing &apos;Yes&apos; makes the program use the local file.</translation>
    </message>
    <message>
        <source>Da questo momento il programma non controllerà più gli eventi

quindi i Memo non saranno più notificati. Per tornare alla normale

funzionalità occorre attivare nuovamente il controllo appena disattivato.</source>
        <translation>From now on the program will no longer watch for events,

so Memos will no longer be announced. To return to normal

operation, turn monitoring back on.</translation>
    </message>
    <message>
        <source>Si desidera uscire dal programma e rischiare di dimenticare importanti appuntamenti?</source>
        <translation>Do you want to quit the program and risk forgetting important appointments?</translation>
    </message>
    <message>
        <source>Sono passati più di %1 giorni dall&apos;ultima volta che si è effettuata la verifica

via Internet per controllare se è disponibile un&apos;aggiornamento di questo programma.

Si desidera effettuare la verifica ora ?  (occorre essere connessi ad internet).</source>
        <translation>More than %1 days have passed since the last check

over the Internet for an update of this program.

Do you want to check now?  (An Internet connection is needed.)</translation>
    </message>
    <message>
        <source>Si desidera cancellare questo MEMO?</source>
        <translation>Do you want to delete this MEMO?</translation>
    </message>
    <message>
        <source>Non è possibile chiudere Windows e spegnere il Computer in questo momento!</source>
        <translation>The session cannot be ended and the computer switched off at the moment!</translation>
    </message>
    <message>
        <source>Verificare che il file :

%1

esista, o non sia stato spostato in un&apos;altra posizione.</source>
        <translation>Check that the file:

%1

exists and has not been moved elsewhere.</translation>
    </message>
    <message>
        <source>Un Memo chiede di eseguire questo comando, che non è stato impostato su questo computer (il Memo può venire da un&apos;altra postazione o da un file importato):

%1

Memo:
%2

Eseguire il comando?</source>
        <translation>A Memo asks to run this command, which was not set up on this computer (the Memo may come from another workstation or from an imported file):

%1

Memo:
%2

Run the command?</translation>
    </message>
    <message>
        <source>Un Memo chiede di chiudere la sessione e spegnere il computer, ma non è stato impostato su questo computer (può venire da un&apos;altra postazione o da un file importato).

Memo:
%1

Spegnere il computer?</source>
        <translation>A Memo asks to end the session and switch off the computer, but it was not set up on this computer (it may come from another workstation or from an imported file).

Memo:
%1

Switch off the computer?</translation>
    </message>
    <message>
        <source>Errore nel tentativo di eseguire il programma :

%1

Verificare bene il nome ed il percorso del file.</source>
        <translation>Error while trying to run the program:

%1

Check the name and path of the file carefully.</translation>
    </message>
    <message>
        <source>Il file :

%1

non esiste o non è del giusto formato. Non è pertanto possibile riprodurre questo file.</source>
        <translation>The file:

%1

does not exist or is not in the right format, so it cannot be played.</translation>
    </message>
    <message>
        <source>Attenzione!  Il file :

%1

non esiste, si desidera aggiungerlo comunque all&apos;elenco dei programmi?</source>
        <translation>Warning!  The file:

%1

does not exist. Add it to the list of programs anyway?</translation>
    </message>
    <message>
        <source>Si desidera uscire da Vorteka ed eseguire il programma Vorteka Control Center per gestire gli utenti e gli accessi?</source>
        <translation>Do you want to quit Vorteka and run Vorteka Control Center to manage users and access?</translation>
    </message>
    <message>
        <source>Il programma Vorteka Control Center non è installato o non è stato installato correttamente nel percorso :

%1

Verificare la presenza di VortekaCC in questo percorso.</source>
        <translation>Vorteka Control Center is not installed, or was not installed correctly, in the folder:

%1

Check that VortekaCC is in this folder.</translation>
    </message>
    <message>
        <source>
VortEKA!

Messaggio esempio!

Le finestre Memo verranno visualizzate in questo modo!

</source>
        <translation>
VortEKA!

Sample message!

Memo windows will look like this!

</translation>
    </message>
    <message>
        <source>È cambiato: %1</source>
        <translation>Changed: %1</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Il Formato dell&apos;Elenco dei Memo appartiene ad una versione precedente.

Il programma caricherà comunque l&apos;elenco dei Memo, e lo convertirà nel nuovo formato.

Verrà creato inoltre un file di sicurezza che sarà nominato

%1

con il quale sarà possibile ripristinare i dati salvati fino ad ora.</source>
        <translation>The Memo list is in the format of an earlier version.

The program will load the Memo list anyway and convert it to the new format.

A safety copy will also be created, named

%1

with which the data saved so far can be restored.</translation>
    </message>
    <message>
        <source>Il Formato dell&apos;Elenco dei Memo appartiene ad una versione precedente alla 1.3 di Vorteka.

Il programma caricherà comunque l&apos;elenco dei Memo, e lo convertirà nel nuovo formato.

Verrà creato inoltre un file di sicurezza che sarà nominato

%1

con il quale sarà possibile ripristinare i dati salvati fino ad ora.</source>
        <translation>The Memo list is in the format of a version of Vorteka earlier than 1.3.

The program will load the Memo list anyway and convert it to the new format.

A safety copy will also be created, named

%1

with which the data saved so far can be restored.</translation>
    </message>
    <message>
        <source>Il Formato dell&apos;Elenco dei Memo appartiene ad una versione precedente alla 1.2 di Vorteka.

Il programma caricherà comunque l&apos;elenco dei Memo, e lo convertirà nel nuovo formato.

Verrà creato inoltre un file di sicurezza che sarà nominato

%1

con il quale sarà possibile ripristinare i dati salvati fino ad ora nel caso in cui ci siano problemi con questo aggiornamento.</source>
        <translation>The Memo list is in the format of a version of Vorteka earlier than 1.2.

The program will load the Memo list anyway and convert it to the new format.

A safety copy will also be created, named

%1

with which the data saved so far can be restored should this update cause any problems.</translation>
    </message>
    <message>
        <source>Il file :

%1

è stato creato come Salvataggio del file nel vecchio formato.</source>
        <translation>The file:

%1

has been created as a copy of the file in the old format.</translation>
    </message>
    <message>
        <source>Il file selezionato contiene : %1 MEMO.

Si desidera procedere con il caricamento?</source>
        <translation>The selected file contains: %1 MEMOS.

Do you want to load them?</translation>
    </message>
    <message>
        <source>%1 - Caricamento Memo</source>
        <translation>%1 - Loading Memos</translation>
    </message>
    <message>
        <source>Errore nel salvataggio del database Memo :

%1</source>
        <translation>Error saving the Memo database:

%1</translation>
    </message>
    <message>
        <source>Salvataggio modifiche non possibile, database occupato!</source>
        <translation>Cannot save the changes: the database is busy!</translation>
    </message>
    <message>
        <source>Salvataggio modifiche non possibile: il file dei Memo :

%1

è in uso da un altro programma (ad esempio vorteka-cli).

Le modifiche restano in attesa e saranno salvate appena possibile.</source>
        <translation>Cannot save the changes: the Memo file:

%1

is in use by another program (for example vorteka-cli).

The changes are kept and will be saved as soon as possible.</translation>
    </message>
    <message>
        <source>Salvataggio modifiche non possibile: il file dei Memo :

%1

è protetto in scrittura (sola lettura).

Le modifiche restano in attesa: rimuovere la protezione dal file per salvarle.</source>
        <translation>Cannot save the changes: the Memo file:

%1

is write-protected (read-only).

The changes are kept: remove the protection from the file to save them.</translation>
    </message>
    <message>
        <source>Impossibile aprire il file dei Memo :

%1

%2

L&apos;elenco dei Memo resta in memoria: i Memo creati o modificati saranno salvati nel file di recupero :

%3

finché il file dei Memo non sarà di nuovo utilizzabile.</source>
        <translation>Cannot open the Memo file:

%1

%2

The Memo list stays in memory: new or changed Memos will be saved in the recovery file:

%3

until the Memo file can be used again.</translation>
    </message>
    <message>
        <source>Il file dei Memo :

%1

è danneggiato o incompleto: sono stati caricati solo i Memo leggibili.

Una copia del file originale è stata conservata nel file :

%2</source>
        <translation>The Memo file:

%1

is damaged or incomplete: only the readable Memos were loaded.

A copy of the file as it was has been kept in the file:

%2</translation>
    </message>
    <message>
        <source>Il file dei Memo :

%1

è danneggiato o incompleto: sono stati caricati solo i Memo leggibili.

Non è stato possibile conservarne una copia nel file :

%2

%3

Salvando l&apos;elenco, i dati non letti andranno persi.</source>
        <translation>The Memo file:

%1

is damaged or incomplete: only the readable Memos were loaded.

A copy of it could not be kept in the file:

%2

%3

Saving the list will lose the data that could not be read.</translation>
    </message>
    <message>
        <source>(Memo privato)</source>
        <translation>(private Memo)</translation>
    </message>
    <message>
        <source>... e altri %1</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>Nel file :

%1

la data di %2 Memo non è leggibile:

%3

Questi Memo compaiono in elenco come &quot;%4&quot; e non vengono mai attivati finché la data non viene corretta con &quot;Modifica&quot;. Il testo della data resta nel file così come è scritto.</source>
        <translation>In the file :

%1

the date of %2 Memos cannot be read:

%3

These Memos appear in the list as &quot;%4&quot; and never go off until their date is corrected with &quot;Edit&quot;. The text of the date stays in the file as it is written.</translation>
    </message>
    <message>
        <source>Il file dei Memo :

%1

è di nuovo utilizzabile: i Memo che contiene sono stati aggiunti all&apos;elenco, che vi viene salvato.</source>
        <translation>The Memo file:

%1

can be used again: the Memos it contains have been added to the list, which is saved to it.</translation>
    </message>
    <message>
        <source>Il file dei Memo :

%1

è di nuovo utilizzabile: i Memo che contiene sono stati aggiunti all&apos;elenco, che vi viene salvato.

I file di recupero, ora compresi nell&apos;elenco, sono stati conservati con un nuovo nome :

%2</source>
        <translation>The Memo file:

%1

can be used again: the Memos it contains have been added to the list, which is saved to it.

The recovery files, now part of the list, have been kept under a new name:

%2</translation>
    </message>
    <message>
        <source>I Memo dei file di recupero trovati accanto al file dei Memo :

%1

sono stati aggiunti all&apos;elenco, senza doppioni, e salvati nel file dei Memo.

I file di recupero sono stati conservati con un nuovo nome :

%2</source>
        <translation>The Memos of the recovery files found beside the Memo file:

%1

have been added to the list, without duplicates, and saved in the Memo file.

The recovery files have been kept under a new name:

%2</translation>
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
    <name>Exchange</name>
    <message>
        <source>Errore nel caricamento del file :

%1</source>
        <translation>Error loading the file:

%1</translation>
    </message>
    <message>
        <source>Data creazione file        : %1

Versione file          : %2

Memo presenti nel file : %3

I memo saranno aggiunti ai memo presenti nel database.

Si desidera importare questi dati ?</source>
        <translation>File created on        : %1

File version           : %2

Memos in the file      : %3

The Memos will be added to those in the database.

Do you want to import this data?</translation>
    </message>
    <message>
        <source>Il file : 

%1

è già presente sul disco. Si desidera sovrascrivere il file?</source>
        <translation>The file: 

%1

already exists on disk. Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>Il file : 

%1

è stato salvato correttamente.</source>
        <translation>The file: 

%1

has been saved successfully.</translation>
    </message>
    <message>
        <source>Il file : 

%1

è stato importato correttamente.

Si desidera salvare subito i dati importati nel database ?</source>
        <translation>The file: 

%1

has been imported successfully.

Do you want to save the imported data to the database now?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>File Memo (*.dat);;Tutti i file (*)</source>
        <translation>Memo Files (*.dat);;All Files (*)</translation>
    </message>
    <message>
        <source>File di BackUp (*.bck);;File Memo (*.dat);;Tutti i file (*)</source>
        <translation>Backup Files (*.bck);;Memo Files (*.dat);;All Files (*)</translation>
    </message>
    <message>
        <source>File di Scambio Memo (*.mex)</source>
        <translation>Memo Exchange Files (*.mex)</translation>
    </message>
    <message>
        <source>File iCalendar (*.ics);;Tutti i file (*)</source>
        <translation>iCalendar Files (*.ics);;All Files (*)</translation>
    </message>
    <message>
        <source>Lettura del file iCalendar...</source>
        <translation>Reading the iCalendar file...</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Holidays</name>
    <message>
        <source>SS. Pasqua</source>
        <translation>Easter Sunday</translation>
    </message>
    <message>
        <source>Lunedì dell&apos;Angelo</source>
        <translation>Easter Monday</translation>
    </message>
    <message>
        <source>Errore nel caricamento file :

%1</source>
        <translation>Error loading the file:

%1</translation>
    </message>
    <message>
        <source>Errore nel salvataggio file :

%1</source>
        <translation>Error saving the file:

%1</translation>
    </message>
</context>
<context>
    <name>HtmlWriter</name>
    <message>
        <source>
Errore nella creazione del file :

%1</source>
        <translation>
Error creating the file:

%1</translation>
    </message>
    <message>
        <source>Errore HTML</source>
        <translation>HTML Error</translation>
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
    <name>ICalCommands</name>
    <message>
        <source>Eventi e attività presenti nel file : %1

Memo che saranno creati : %2</source>
        <translation>Events and tasks in the file: %1

Memos that will be created: %2</translation>
    </message>
    <message>
        <source>

Voci non importate o importate con modifiche : %1</source>
        <translation>

Entries not imported or imported with changes: %1</translation>
    </message>
    <message>
        <source>

I memo saranno aggiunti ai memo presenti nel database.

Si desidera importare questi dati ?</source>
        <translation>

The Memos will be added to those in the database.

Do you want to import this data?</translation>
    </message>
    <message>
        <source>Alcune voci del file non sono state importate così come sono:

%1</source>
        <translation>Some entries of the file were not imported as they are:

%1</translation>
    </message>
    <message>
        <source>Il file :

%1

non è un file iCalendar leggibile.</source>
        <translation>The file:

%1

is not a readable iCalendar file.</translation>
    </message>
    <message>
        <source>

Voci non lette perché un&apos;importazione crea al massimo %1 memo : %2</source>
        <translation>

Entries not read because one import creates at most %1 memos : %2</translation>
    </message>
</context>
<context>
    <name>ICalImport</name>
    <message>
        <source>(senza titolo)</source>
        <translation>(untitled)</translation>
    </message>
    <message>
        <source>non importato: manca la data di inizio (DTSTART)</source>
        <translation>not imported: the start date (DTSTART) is missing</translation>
    </message>
    <message>
        <source>non importato: data di inizio non valida</source>
        <translation>not imported: invalid start date</translation>
    </message>
    <message>
        <source>non importato: più di una regola di ricorrenza (RRULE)</source>
        <translation>not imported: more than one recurrence rule (RRULE)</translation>
    </message>
    <message>
        <source>fuso orario «%1» sconosciuto: le ore sono prese come ore locali</source>
        <translation>unknown time zone «%1»: the times are taken as local times</translation>
    </message>
    <message>
        <source>non importato: più di %1 ricorrenze</source>
        <translation>not imported: more than %1 occurrences</translation>
    </message>
    <message>
        <source>non importato: le eccezioni (EXDATE) di una ricorrenza senza fine non si possono ripetere in Vorteka</source>
        <translation>not imported: the exceptions (EXDATE) of an endless recurrence cannot be repeated in Vorteka</translation>
    </message>
    <message>
        <source>non importato: regola di ricorrenza senza equivalente in Vorteka</source>
        <translation>not imported: recurrence rule with no equivalent in Vorteka</translation>
    </message>
    <message>
        <source> del %1</source>
        <translation> of %1</translation>
    </message>
    <message>
        <source>il fuso dell&apos;evento e quello locale non cambiano l&apos;ora insieme (ora legale): il %1 l&apos;evento cade alle %2 ora locale, mentre il Memo resta all&apos;ora dell&apos;inizio</source>
        <translation>the event&apos;s time zone and the local one do not change their clocks together (daylight saving time): on %1 the event falls at %2 local time, while the Memo stays at the time of its start</translation>
    </message>
    <message>
        <source>non importato: una regola più fitta di un giorno non può limitare i giorni (mesi, giorni del mese o dell&apos;anno, settimane)</source>
        <translation>not imported: a rule more frequent than daily cannot limit the days (months, days of the month or year, weeks)</translation>
    </message>
    <message>
        <source>non importato: le ricorrenze richiedono troppi calcoli</source>
        <translation>not imported: the occurrences take too much computation</translation>
    </message>
    <message>
        <source>il confronto con l&apos;ora legale locale non è stato fatto: il file richiede troppi calcoli</source>
        <translation>the comparison with local daylight saving time was not made: the file takes too much computation</translation>
    </message>
    <message>
        <source>riga %1: più lunga di %2 byte, ignorata</source>
        <translation>line %1: longer than %2 bytes, ignored</translation>
    </message>
    <message>
        <source>Riga %1: componenti annidati oltre %2 livelli.</source>
        <translation>Line %1: components nested deeper than %2 levels.</translation>
    </message>
    <message>
        <source>fuso orario «%1» non usato: le sue regole cambiano l&apos;ora più di una volta al mese</source>
        <translation>time zone «%1» not used: its rules change the time more than once a month</translation>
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
    <name>ListTexts</name>
    <message>
        <source>Si desidera Cancellare il Memo selezionato?</source>
        <translation>Do you want to delete the selected Memo?</translation>
    </message>
    <message>
        <source>Si desidera Cancellare il PostIT selezionato?</source>
        <translation>Do you want to delete the selected PostIT?</translation>
    </message>
    <message>
        <source>Questa funzione elimina in modo permanente tutti i MEMO SCADUTI

Si desidera ELIMINARE tutti i Memo SCADUTI ?</source>
        <translation>This function permanently deletes all EXPIRED MEMOS

Do you want to DELETE all EXPIRED Memos?</translation>
    </message>
    <message>
        <source>Memo di Oggi</source>
        <translation>Today&apos;s Memos</translation>
    </message>
    <message>
        <source>Questa funzione ELIMINA &apos;%1&apos; in elenco!

Se si utilizza accidentalmente sarà possibile ricaricare l&apos;intero elenco

caricando nuovamente i memo da file, prima di uscire dal programma.

Si desidera realmente ELIMINARE questi Memo?</source>
        <translation>This function DELETES &apos;%1&apos; in the list!

If used by mistake, the whole list can be restored

by loading the Memos from file again, before leaving the program.

Do you really want to DELETE these Memos?</translation>
    </message>
    <message>
        <source>Questa funzione ELIMINA TUTTI i Memo &apos;%1&apos; in elenco!

Se si utilizza accidentalmente sarà possibile ricaricare l&apos;intero elenco

caricando nuovamente i memo da file, prima di uscire dal programma.

Si desidera realmente ELIMINARE questi Memo?</source>
        <translation>This function DELETES ALL the &apos;%1&apos; Memos in the list!

If used by mistake, the whole list can be restored

by loading the Memos from file again, before leaving the program.

Do you really want to DELETE these Memos?</translation>
    </message>
    <message>
        <source>Errore durante la cancellazione Filtrata dei MEMO!</source>
        <translation>Error while deleting the filtered MEMOS!</translation>
    </message>
    <message>
        <source>Errore nel riordino della database memo.</source>
        <translation>Error while sorting the Memo database.</translation>
    </message>
    <message>
        <source>Errore nella preparazione dell&apos;elenco filtrato dei MEMO!</source>
        <translation>Error while preparing the filtered MEMO list!</translation>
    </message>
</context>
<context>
    <name>MemoAddRequest</name>
    <message>
        <source>richiesta non leggibile</source>
        <translation>unreadable request</translation>
    </message>
</context>
<context>
    <name>MemoChecks</name>
    <message>
        <source>Dev&apos;essere impostato un testo relativo a questo allarme!</source>
        <translation>A text must be set for this alarm!</translation>
    </message>
    <message>
        <source>data non valida (AAAA-MM-GG)</source>
        <translation>invalid date (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>orario non valido (HH:MM)</source>
        <translation>invalid time (HH:MM)</translation>
    </message>
    <message>
        <source>tipo di Memo non valido</source>
        <translation>invalid Memo kind</translation>
    </message>
    <message>
        <source>messaggio troppo lungo (al massimo 4000 caratteri)</source>
        <translation>message too long (4000 characters at most)</translation>
    </message>
    <message>
        <source>--quantity vuole un numero da 1 a 3600</source>
        <translation>--quantity needs a number from 1 to 3600</translation>
    </message>
    <message>
        <source>--unit vuole 0 (minuti), 1 (ore) o 2 (giorni)</source>
        <translation>--unit needs 0 (minutes), 1 (hours) or 2 (days)</translation>
    </message>
    <message>
        <source>colore non valido</source>
        <translation>invalid colour</translation>
    </message>
    <message>
        <source>--run-only vuole anche --program</source>
        <translation>--run-only also needs --program</translation>
    </message>
    <message>
        <source>caratteri di controllo non ammessi</source>
        <translation>control characters are not allowed</translation>
    </message>
</context>
<context>
    <name>MemoEdit</name>
    <message>
        <source>La data inserita è superiore a quella Odierna e la ricorrenza del Memo è Giornaliera.

Si desidera attivare il primo evento per questo memo a partire dal giorno : %1 ?

Selezionando &apos;NO&apos; la data verrà corretta con quella attuale, altrimenti il Memo partirà dalla data indicata.</source>
        <translation>The date entered is later than today and the Memo recurs Daily.

Do you want the first occurrence of this Memo to start on: %1?

If you choose &apos;NO&apos; the date will be set to today, otherwise the Memo will start on the date given.</translation>
    </message>
    <message>
        <source>La data ed orario inseriti (%1) sono già trascorsi,

il Memo SINGOLO risulta già scaduto, inserire comunque?</source>
        <translation>The date and time entered (%1) have already passed,

so the SINGLE Memo has already expired. Add it anyway?</translation>
    </message>
    <message>
        <source>La data ed orario inseriti (%1) sono già trascorsi,

il Memo sarà inserito nell&apos;elenco con una data aggiornata alla prossima scadenza valilda, inserire comunque?</source>
        <translation>The date and time entered (%1) have already passed,

so the Memo will be added to the list with its date moved to the next valid occurrence. Add it anyway?</translation>
    </message>
    <message>
        <source>Esiste già almeno un&apos;altro Memo il giorno %1 alle %2

con il messaggio :

%3

Si desidera confermare comunque anche questo ?</source>
        <translation>There is already at least one other Memo on %1 at %2

with the message:

%3

Do you want to confirm this one as well?</translation>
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
    <name>MemoKinds</name>
    <message>
        <source>Singolo</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Giornaliero</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>Scaduto</source>
        <translation>Expired</translation>
    </message>
    <message>
        <source>Settimanale</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>Quindicinale</source>
        <translation>Fortnightly</translation>
    </message>
    <message>
        <source>Mensile</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>Bimestrale</source>
        <translation>Every 2 months</translation>
    </message>
    <message>
        <source>Trimestrale</source>
        <translation>Quarterly</translation>
    </message>
    <message>
        <source>Quadrimestrale</source>
        <translation>Every 4 months</translation>
    </message>
    <message>
        <source>Semestrale</source>
        <translation>Half-yearly</translation>
    </message>
    <message>
        <source>Annuale</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <source>Biennale</source>
        <translation>Every 2 years</translation>
    </message>
    <message>
        <source>Triennale</source>
        <translation>Every 3 years</translation>
    </message>
    <message>
        <source>Quadriennale</source>
        <translation>Every 4 years</translation>
    </message>
    <message>
        <source>Personalizzato</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>PostIT</source>
        <translation>PostIT</translation>
    </message>
    <message>
        <source>Tutti i Memo</source>
        <translation>All Memos</translation>
    </message>
    <message>
        <source>Festivo</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>Posposto</source>
        <translation>Snoozed</translation>
    </message>
    <message>
        <source>[Posposto] %1</source>
        <translation>[Snoozed] %1</translation>
    </message>
</context>
<context>
    <name>MemoKindsPlural</name>
    <message>
        <source>Singoli</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Giornalieri</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>Scaduti</source>
        <translation>Expired</translation>
    </message>
    <message>
        <source>Settimanali</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>Quindicinali</source>
        <translation>Fortnightly</translation>
    </message>
    <message>
        <source>Mensili</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>Bimestrali</source>
        <translation>Every 2 months</translation>
    </message>
    <message>
        <source>Trimestrali</source>
        <translation>Quarterly</translation>
    </message>
    <message>
        <source>Quadrimestrali</source>
        <translation>Every 4 months</translation>
    </message>
    <message>
        <source>Semestrali</source>
        <translation>Half-yearly</translation>
    </message>
    <message>
        <source>Annuali</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <source>Biennali</source>
        <translation>Every 2 years</translation>
    </message>
    <message>
        <source>Triennali</source>
        <translation>Every 3 years</translation>
    </message>
    <message>
        <source>Quadriennali</source>
        <translation>Every 4 years</translation>
    </message>
    <message>
        <source>Personali</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>PostIT</source>
        <translation>PostIT</translation>
    </message>
    <message>
        <source>Tutti i Memo</source>
        <translation>All Memos</translation>
    </message>
</context>
<context>
    <name>MemoRecord</name>
    <message>
        <source>data non leggibile</source>
        <translation>unreadable date</translation>
    </message>
</context>
<context>
    <name>MemoReport</name>
    <message>
        <source>Scrivere il titolo del tabulato qui</source>
        <translation>Write the title of the report here</translation>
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
        <source>Messaggio da Ricordare</source>
        <translation>Message to Remember</translation>
    </message>
    <message>
        <source>Suono associato</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Programma da Eseguire</source>
        <translation>Program to Run</translation>
    </message>
    <message>
        <source>Periodo : %1 - %2</source>
        <translation>Period: %1 - %2</translation>
    </message>
    <message>
        <source>Il file :

%1

esiste già nella posizione indicata.

Si desidera sovrascriverlo?</source>
        <translation>The file:

%1

already exists in the chosen location.

Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>Errore nella creazione del Tabulato MEMO.</source>
        <translation>Error creating the MEMO report.</translation>
    </message>
    <message>
        <source>Errore nella scrittura del File Tabulato.</source>
        <translation>Error writing the report file.</translation>
    </message>
    <message>
        <source>Generazione Tabulato conclusa.

Si desidera visualizzare il file generato?</source>
        <translation>The report has been created.

Do you want to view the file?</translation>
    </message>
    <message>
        <source>Stampa Memo : %1</source>
        <translation>Memo Printout: %1</translation>
    </message>
    <message>
        <source>Errore nella scrittura del File HEADER di stampa giornaliera.</source>
        <translation>Error writing the HEADER file of the daily printout.</translation>
    </message>
    <message>
        <source>Errore nella scrittura del File FOOTER di stampa giornaliera.</source>
        <translation>Error writing the FOOTER file of the daily printout.</translation>
    </message>
</context>
<context>
    <name>NetworkTools</name>
    <message>
        <source>Il file Dati :

%1

Non è stato trovato. Se il file è collocato in un&apos;altro computer

in rete, è necessario che questo sia acceso, e la cartella disponibile.

Rendere disponibile tale risorsa e selezionare :

&apos;Riprova&apos; - per ritentare il collegamento con lo stesso file.

&apos;Ignora&apos;  - per utilizzare il file dati locale.

&apos;Termina&apos; o &apos;Interrompi&apos;  - per uscire subito dal programma.</source>
        <translation>The data file:

%1

was not found. If the file is on another computer

in the network, that computer must be switched on and the folder available.

Make that resource available and choose:

&apos;Retry&apos; - to try the same file again.

&apos;Ignore&apos;  - to use the local data file.

&apos;Abort&apos;  - to quit the program at once.</translation>
    </message>
    <message>
        <source>Selezionando questa opzione il programma utilizzerà il file dati

locale, perdendo la configurazione di rete. Si desidera veramente utilizzare il

file dati locale ?

Selezionando &apos;NO&apos; sarà riproposta la selezione precedente.

Selezionando &apos;SI&apos; il programma utilizzerà il file locale.</source>
        <translation>With this option the program will use the local data file

and lose its network configuration. Do you really want to use the

local data file?

Choosing &apos;No&apos; offers the previous choice again.

Choosing &apos;Yes&apos; makes the program use the local file.</translation>
    </message>
    <message>
        <source>Questa funzione tenterà di determinare se le impostazioni di

condivisione sono corrette. Sarà utilizzato il percorso per il file Memo :

%1

Si desidera procedere con il test ?</source>
        <translation>This function will try to find out whether the sharing

settings are correct. It will use the path of the Memo file:

%1

Do you want to run the test?</translation>
    </message>
    <message>
        <source>Complimenti!

Il test di condivisione sulla directory :

%1

non ha riscontrato problemi.

La Condivisione risulta corretta.</source>
        <translation>Well done!

The sharing test on the folder:

%1

found no problems.

Sharing is set up correctly.</translation>
    </message>
    <message>
        <source>SCRITTURA</source>
        <translation>WRITING</translation>
    </message>
    <message>
        <source>LETTURA</source>
        <translation>READING</translation>
    </message>
    <message>
        <source>CANCELLAZIONE</source>
        <translation>DELETING</translation>
    </message>
    <message>
        <source>Il test ha riscontrato i seguenti problemi :

%1

La cartella : 

%2

non è condivisa correttamente. Per ulteriori informazioni sulla

condivisione dei files e cartelle, consultare la guida del desktop.</source>
        <translation>The test found the following problems:

%1

The folder: 

%2

is not shared correctly. For more information about

sharing files and folders, see your desktop&apos;s help.</translation>
    </message>
    <message>
        <source>Il file selezionato è già presente su disco. Si desidera utilizzare i MEMO presenti in questo file?

Selezionando &apos;SI&apos; i Memo attualmente in memoria saranno sostituiti da quelli presenti nel file indicato.

Selezionando &apos;No&apos; i Memo presenti nel file specificato saranno Sostituiti da quelli attuali presenti in memoria.

Si desidera caricare i Memo presenti nel file :

%1 ?</source>
        <translation>The selected file already exists on disk. Do you want to use the MEMOS in this file?

Choosing &apos;Yes&apos; replaces the Memos now in memory with those in the chosen file.

Choosing &apos;No&apos; replaces the Memos in the chosen file with those now in memory.

Do you want to load the Memos in the file:

%1 ?</translation>
    </message>
    <message>
        <source>Il Database selezionato è condiviso con altri computer ?

Rispondendo &apos;SI&apos; saranno attivate le opzioni di condivisione necessarie.</source>
        <translation>Is the selected database shared with other computers?

Answering &apos;Yes&apos; turns on the sharing options it needs.</translation>
    </message>
</context>
<context>
    <name>OptionEffects</name>
    <message>
        <source>Per poter chiudere automaticamente la finestra del messaggio dopo un certo periodo

occorre impostare anche un tempo maggiore di &apos;0&apos; prima della chiusura finestra.

Si desidera impostare automaticamente un tempo di 10 secondi dopo il quale

la finestra sarà chiusa automaticamente ?</source>
        <translation>To close the message window automatically after a while

a time greater than &apos;0&apos; before the window closes must be set too.

Do you want to set a time of 10 seconds automatically, after which

the window will close by itself?</translation>
    </message>
</context>
<context>
    <name>OptionPages</name>
    <message>
        <source>Uscita senza Confe&amp;rmare</source>
        <translation>E&amp;xit without Confirmation</translation>
    </message>
    <message>
        <source>&amp;Visualizza Griglia</source>
        <translation>Show &amp;Grid</translation>
    </message>
    <message>
        <source>&amp;Barre scorrimento Piatte</source>
        <translation>&amp;Flat Scroll Bars</translation>
    </message>
    <message>
        <source>Visualizza le Icone nei &amp;Menù</source>
        <translation>Show Icons in &amp;Menus</translation>
    </message>
    <message>
        <source>Abilita Funzionalità per &amp;Non Vedenti</source>
        <translation>Enable Features for the &amp;Visually Impaired</translation>
    </message>
    <message>
        <source>&amp;Effetti Sonori Attivi</source>
        <translation>Sound &amp;Effects On</translation>
    </message>
    <message>
        <source>Utili&amp;zza Suono Interno se Necessario</source>
        <translation>Use Internal Sound &amp;When Needed</translation>
    </message>
    <message>
        <source>Attiva Tutti i Memo all&apos;Avvi&amp;o</source>
        <translation>&amp;Activate All Memos at Startup</translation>
    </message>
    <message>
        <source>&amp;Monitorizza alla Partenza</source>
        <translation>&amp;Monitor at Startup</translation>
    </message>
    <message>
        <source>Visualizza Memo Scaduti alla &amp;Partenza</source>
        <translation>Show Expired Memos at S&amp;tartup</translation>
    </message>
    <message>
        <source>A&amp;vvia Automaticamente all&apos;Accesso</source>
        <translation>Start Automatically at &amp;Login</translation>
    </message>
    <message>
        <source>Finestre Memo al Centro dello &amp;Schermo</source>
        <translation>Memo Windows in the Centre of the &amp;Screen</translation>
    </message>
    <message>
        <source>Finestre Memo con Angoli A&amp;rrotondati</source>
        <translation>Memo Windows with &amp;Rounded Corners</translation>
    </message>
    <message>
        <source>Chiusura Finestre Memo Anima&amp;ta</source>
        <translation>Anima&amp;ted Closing of Memo Windows</translation>
    </message>
    <message>
        <source>Bordi &amp;Magnetici</source>
        <translation>&amp;Magnetic Edges</translation>
    </message>
    <message>
        <source>Visualizza il &amp;Logo alla Partenza</source>
        <translation>Show the L&amp;ogo at Startup</translation>
    </message>
    <message>
        <source>Visualizza il Giorno del Mese come Icona</source>
        <translation>Show the Day of the Month as the Icon</translation>
    </message>
    <message>
        <source>&amp;Nascondi dalla Barra Applicazioni</source>
        <translation>&amp;Hide from the Taskbar</translation>
    </message>
    <message>
        <source>C&amp;hiudi la Finestra Memo Automaticamente</source>
        <translation>Close the Memo Window &amp;Automatically</translation>
    </message>
    <message>
        <source>Attiva &amp;Gestione Database Condiviso in Rete</source>
        <translation>Enable &amp;Shared Network Database</translation>
    </message>
    <message>
        <source>Notifica Tutti i Messaggi di A&amp;vviso/Errore</source>
        <translation>Report All &amp;Warning/Error Messages</translation>
    </message>
    <message>
        <source>Non Verificare la &amp;Data del File Memo</source>
        <translation>Do Not Check the Memo File&apos;s &amp;Date</translation>
    </message>
    <message>
        <source>&amp;Backup Automatico dell&apos;Elenco Memo</source>
        <translation>Automatic &amp;Backup of the Memo List</translation>
    </message>
    <message>
        <source>Gestione Automatica dei Backup (funzionalità avanzate)</source>
        <translation>Automatic Backup Management (advanced features)</translation>
    </message>
    <message>
        <source>Ricorda di Verificare &amp;Disponibilità Aggiornamenti</source>
        <translation>Remind Me to Check for &amp;Updates</translation>
    </message>
    <message>
        <source>&amp;Interrompi lo Screen Saver all&apos;Arrivo di un Memo</source>
        <translation>Stop the Screen Saver when a Memo A&amp;rrives</translation>
    </message>
    <message>
        <source>&amp;Salva i Memo all&apos;Uscita</source>
        <translation>Sa&amp;ve Memos on Exit</translation>
    </message>
    <message>
        <source>Salva le Impostazioni all&apos;&amp;Uscita</source>
        <translation>Save Settings o&amp;n Exit</translation>
    </message>
    <message>
        <source>Mostra gli Impegni del &amp;Giorno all&apos;Avvio</source>
        <translation>Show the Day&apos;s A&amp;ppointments at Startup</translation>
    </message>
    <message>
        <source>&amp;Ombra discendente</source>
        <translation>&amp;Drop Shadow</translation>
    </message>
    <message>
        <source>Notifica le Fes&amp;tività</source>
        <translation>Notify Hol&amp;idays</translation>
    </message>
    <message>
        <source>Attiva le Notifiche &amp;Popup della IconTray</source>
        <translation>Enable Tray Icon &amp;Popup Notifications</translation>
    </message>
    <message>
        <source>Mostra anche una notifica del desktop</source>
        <translation>Also show a desktop notification</translation>
    </message>
    <message>
        <source>Controlla via &amp;Internet Novità e Avvisi Importanti</source>
        <translation>Check the &amp;Internet for News and Important Notices</translation>
    </message>
    <message>
        <source>Visualizza a Tutto Sc&amp;hermo</source>
        <translation>Show F&amp;ull Screen</translation>
    </message>
    <message>
        <source>Mostra Sempre il Pannello Calen&amp;dario</source>
        <translation>Always Show the Calen&amp;dar Page</translation>
    </message>
    <message>
        <source>&amp;Non visualizzare i PostIT Disabilitati</source>
        <translation>Do &amp;Not Show Disabled PostITs</translation>
    </message>
    <message>
        <source>Non includere &amp;Data ed Ora nel PostIT</source>
        <translation>Do Not Include &amp;Date and Time in the PostIT</translation>
    </message>
    <message>
        <source>Visualizza PostIT &amp;Compatti</source>
        <translation>Show &amp;Compact PostITs</translation>
    </message>
    <message>
        <source>Chiusura Finestre PostIT Ani&amp;mata</source>
        <translation>Animated Closing of PostIT &amp;Windows</translation>
    </message>
    <message>
        <source>Stile &amp;Interfaccia</source>
        <translation>Interface &amp;Style</translation>
    </message>
    <message>
        <source>Tipo Finestre Memo</source>
        <translation>Memo Window Type</translation>
    </message>
    <message>
        <source>Freq. A&amp;ggiornamento (sec.)</source>
        <translation>Refresh Fre&amp;quency (sec.)</translation>
    </message>
    <message>
        <source>Ritardo all&apos;Avvio (sec.)</source>
        <translation>Startup Delay (sec.)</translation>
    </message>
    <message>
        <source>Ripeti il Suono ogni (sec.)</source>
        <translation>Repeat the Sound Every (sec.)</translation>
    </message>
    <message>
        <source>Numero di Ripetizioni del Suono</source>
        <translation>Number of Sound Repetitions</translation>
    </message>
    <message>
        <source>Controllo del File Memo ogni (sec.)</source>
        <translation>Check the Memo File Every (sec.)</translation>
    </message>
    <message>
        <source>Backup Automatico ogni (minuti)</source>
        <translation>Automatic Backup Every (minutes)</translation>
    </message>
    <message>
        <source>Titolo delle Finestre Memo</source>
        <translation>Memo Window Title</translation>
    </message>
    <message>
        <source>Trasparenza Finestre Memo</source>
        <translation>Memo Window Transparency</translation>
    </message>
    <message>
        <source>Trasparenza PostIT</source>
        <translation>PostIT Transparency</translation>
    </message>
    <message>
        <source>File Dati Memo</source>
        <translation>Memo Data File</translation>
    </message>
    <message>
        <source>File di BackUp</source>
        <translation>Backup File</translation>
    </message>
    <message>
        <source>Grassetto</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Corsivo</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Colore del Testo</source>
        <translation>Text Colour</translation>
    </message>
    <message>
        <source>Colore di Sfondo</source>
        <translation>Background Colour</translation>
    </message>
    <message>
        <source>Colore del Bordo</source>
        <translation>Border Colour</translation>
    </message>
    <message>
        <source>Sfondo Priorità Normale</source>
        <translation>Normal Priority Background</translation>
    </message>
    <message>
        <source>Sfondo Priorità Importante</source>
        <translation>Important Priority Background</translation>
    </message>
    <message>
        <source>Sfondo Priorità Speciale</source>
        <translation>Special Priority Background</translation>
    </message>
    <message>
        <source>Carattere</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Notifica prossimo appuntamento ogni</source>
        <translation>Notify the next appointment every</translation>
    </message>
    <message>
        <source>Anteprima Caratteri - 1234567890</source>
        <translation>Font Preview - 1234567890</translation>
    </message>
    <message>
        <source>C</source>
        <comment>initial of Corsivo (italic)</comment>
        <translation>I</translation>
    </message>
    <message>
        <source>G</source>
        <comment>initial of Grassetto (bold)</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>Azzurro</source>
        <translation>Azure</translation>
    </message>
    <message>
        <source>Classico</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Oliva</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Argento</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Cielo</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>Ossidiana</source>
        <translation>Obsidian</translation>
    </message>
    <message>
        <source>Perla</source>
        <translation>Pearl</translation>
    </message>
    <message>
        <source>Sabbia</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>Avorio</source>
        <translation>Ivory</translation>
    </message>
    <message>
        <source>Opzioni di Controllo</source>
        <translation>Control Options</translation>
    </message>
    <message>
        <source>Opzioni &amp;Suono</source>
        <translation>&amp;Sound Options</translation>
    </message>
    <message>
        <source>Internet e Aggiornamenti</source>
        <translation>Internet and Updates</translation>
    </message>
    <message>
        <source>Temporizzazioni</source>
        <translation>Timing</translation>
    </message>
    <message>
        <source>Notifiche Popup</source>
        <translation>Popup Notifications</translation>
    </message>
    <message>
        <source>minuti</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Generale</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Carattere degli Elenchi</source>
        <translation>List Font</translation>
    </message>
    <message>
        <source>Elenchi</source>
        <translation>Lists</translation>
    </message>
    <message>
        <source>&amp;Usa le Finestre di Dialogo del Desktop</source>
        <translation>&amp;Use the Desktop&apos;s Dialog Windows</translation>
    </message>
    <message>
        <source>Usa Finestre &amp;Personalizzate</source>
        <translation>Use &amp;Custom Windows</translation>
    </message>
    <message>
        <source>Aspetto predefinito Finestre Memo</source>
        <translation>Default Look of Memo Windows</translation>
    </message>
    <message>
        <source>Colori</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Comportamento</source>
        <translation>Behaviour</translation>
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
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Aspetto predefinito PostIT</source>
        <translation>Default Look of PostITs</translation>
    </message>
    <message>
        <source>PostIT</source>
        <translation>PostIT</translation>
    </message>
    <message>
        <source>Database Condiviso</source>
        <translation>Shared Database</translation>
    </message>
    <message>
        <source>Indirizzo IP Locale, cliccare qui per aggiornare</source>
        <translation>Local IP Address, click here to refresh</translation>
    </message>
    <message>
        <source>Indirizzo IP Locale :</source>
        <translation>Local IP Address:</translation>
    </message>
    <message>
        <source>&amp;Test Condivisione di Rete</source>
        <translation>&amp;Test Network Sharing</translation>
    </message>
    <message>
        <source>Backup Automatici</source>
        <translation>Automatic Backups</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Seleziona il File Dati Memo</source>
        <translation>Select the Memo Data File</translation>
    </message>
    <message>
        <source>Seleziona il File di BackUp</source>
        <translation>Select the Backup File</translation>
    </message>
    <message>
        <source>Rete e Files</source>
        <translation>Network and Files</translation>
    </message>
</context>
<context>
    <name>PostItNote</name>
    <message>
        <source>Messaggio POST IT esempio!</source>
        <translation>Sample POST IT message!</translation>
    </message>
    <message>
        <source>Le finestre di tipo POSTIT verranno visualizzate in questo modo!</source>
        <translation>POSTIT windows will look like this!</translation>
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
    <name>Product</name>
    <message>
        <source>Segreteria personale per il desktop</source>
        <translation>Personal secretary for the desktop</translation>
    </message>
</context>
<context>
    <name>ProtectedMode</name>
    <message>
        <source>L&apos;account &apos;%1&apos; è in modalità protetta, in tale modalità non è permesso effettuare questa operazione.</source>
        <translation>The account &apos;%1&apos; is in protected mode, and in this mode this operation is not allowed.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Non è possibile salvare il file delle impostazioni:

%1

Verificare che la cartella : %2

sia accessibile in scrittura da questo user di Windows.</source>
        <translation>The settings file cannot be saved:

%1

Check that the folder: %2

is writable for this user.</translation>
    </message>
    <message>
        <source>Non è possibile leggere il file

%1</source>
        <translation>The file cannot be read:

%1</translation>
    </message>
    <message>
        <source>Non è possibile salvare il file

%1</source>
        <translation>The file cannot be saved:

%1</translation>
    </message>
    <message>
        <source>Non è possibile salvare le impostazioni PLANNER nel file

%1</source>
        <translation>The PLANNER settings cannot be saved to the file:

%1</translation>
    </message>
    <message>
        <source>Non è possibile caricare le impostazioni PLANNER dal file

%1</source>
        <translation>The PLANNER settings cannot be loaded from the file:

%1</translation>
    </message>
    <message>
        <source>Non è possibile caricare il file

%1</source>
        <translation>The file cannot be loaded:

%1</translation>
    </message>
    <message>
        <source>Questa funzione permette di ripristinare il software alle opzioni predefinite.

Tutte le impostazioni personalizzate saranno reimpostate per garantire

il corretto funzionamento del programma. Il database non subirà alcuna modifica.

Si desidera ripristinare tutte le impostazioni (il programma sarà riavviato) ?</source>
        <translation>This function restores the program to its default options.

All custom settings will be reset to make sure

the program works correctly. The database will not be changed.

Do you want to restore all settings (the program will restart)?</translation>
    </message>
    <message>
        <source>Si desidera reimpostare le barre strumenti al loro stato iniziale ?</source>
        <translation>Do you want to reset the toolbars to their original layout?</translation>
    </message>
</context>
<context>
    <name>SharedDatabase</name>
    <message>
        <source>Sconosciuto</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Scrittura</source>
        <translation>Writing</translation>
    </message>
    <message>
        <source>Attenzione il Database è attualmente OCCUPATO dal computer :

 %1 - %2 - %3

Operazione : %4

Per procedere attendere che tale computer abbia terminato le operazioni.</source>
        <translation>Warning: the database is currently IN USE by the computer:

 %1 - %2 - %3

Operation: %4

To go on, wait until that computer has finished.</translation>
    </message>
    <message>
        <source>Il database è attualmente occupato!

E&apos; possibile rimovere la protezione sul file Memo utilizzando

la funzione del menù Accessori -&gt; Rimuovi Blocco sul file Memo.

NOTA BENE : SOLO SE SI E&apos; SICURI CHE IL DATABASE NON SIA
REALMENTE OCCUPATO DA UN&apos;ALTRO COMPUTER!</source>
        <translation>The database is currently in use!

You can remove the protection on the Memo file with

the menu command Tools -&gt; Remove Lock on the Memo File.

IMPORTANT: ONLY IF YOU ARE SURE THAT THE DATABASE IS NOT
REALLY IN USE BY ANOTHER COMPUTER!</translation>
    </message>
    <message>
        <source>Questa funzione sincronizza l&apos;elenco Memo

con quello realmente presente nel database su disco.

Eventuali modifiche locali, effettuate da questa postazione senza salvare, andranno perse.

Si desidera SINCRONIZZARE l&apos;elenco Memo dal database ?</source>
        <translation>This function synchronises the Memo list

with the one actually in the database on disk.

Any local changes made on this workstation without saving will be lost.

Do you want to SYNCHRONISE the Memo list from the database?</translation>
    </message>
    <message>
        <source>Attenzione!

Non è stato possibile sincronizzare il database,è indispensabile riuscire a sincronizzare

i dati con quelli presenti nel database centrale.

Si desidera riprovare ?</source>
        <translation>Warning!

The database could not be synchronised. The data must be synchronised

with the data in the central database.

Do you want to try again?</translation>
    </message>
    <message>
        <source>L&apos;elenco Memo è stato modificato da un&apos;altra postazione ed è stato aggiornato dal database.

Ripetere l&apos;operazione sull&apos;elenco aggiornato.</source>
        <translation>The Memo list was changed by another workstation and has been updated from the database.

Please repeat the operation on the updated list.</translation>
    </message>
    <message>
        <source>Impossibile creare il file di blocco del database :

%1

%2

La cartella del file Memo non è scrivibile da questa postazione: le modifiche non possono essere salvate.</source>
        <translation>The database lock file cannot be created:

%1

%2

The folder of the Memo file is not writable from this workstation: changes cannot be saved.</translation>
    </message>
    <message>
        <source>Non è stato rilevato nessun blocco sul file Memo.</source>
        <translation>No lock was found on the Memo file.</translation>
    </message>
    <message>
        <source>Questa funzione rimuove temporaneamente la protezione sulla scrittura del file MEMO

e permette di ripristinare le normali operazioni nel caso in cui sia impossibile

inserire o modificare i Memo a causa del messaggio di protezione. Se si è certi che nessun altro

computer in rete stia utilizzando l&apos;elenco Memo procedere con la rimozione del blocco.

Si desidera procedere con la rimozione del blocco ?</source>
        <translation>This function temporarily removes the write protection on the MEMO file

and restores normal operation when Memos cannot be

added or changed because of the protection message. If you are sure that no other

computer in the network is using the Memo list, go ahead and remove the lock.

Do you want to remove the lock?</translation>
    </message>
    <message>
        <source>Blocco sul file Memo rimosso correttamente.</source>
        <translation>The lock on the Memo file has been removed.</translation>
    </message>
    <message>
        <source>Impossibile creare il file di blocco del database :

%1

%2

Finché questo file resta al suo posto, le modifiche non possono essere salvate.</source>
        <translation>The database lock file cannot be created:

%1

%2

As long as this file stays in its place, changes cannot be saved.</translation>
    </message>
</context>
<context>
    <name>ShutdownCountdown</name>
    <message>
        <source>Vorteka stà per chiudere Windows e spegnere il computer! E&apos; possibile interrompere questa operazione cliccando su &apos;Annulla&apos; prima dello scadere del tempo utile.</source>
        <translation>Vorteka is about to end the session and switch off the computer! You can stop this by clicking &apos;Cancel&apos; before the time runs out.</translation>
    </message>
</context>
<context>
    <name>Starter</name>
    <message>
        <source>Non è possibile leggere il file

%1</source>
        <translation>The file cannot be read:

%1</translation>
    </message>
    <message>
        <source>Non è possibile creare la cartella

%1</source>
        <translation>The folder cannot be created:

%1</translation>
    </message>
    <message>
        <source>Vorteka è già in esecuzione!

Vicino all&apos;orologio di sistema (normalmente in basso a destra) c&apos;è un&apos;icona

a forma di orologio. Cliccare 2 volte con il pulsante sinistro del mouse

per visualizzare l&apos;interfaccia del programma.</source>
        <translation>Vorteka is already running!

Next to the system clock (usually at the bottom right) there is an icon

shaped like a clock. Double-click it with the left mouse button

to open the program&apos;s window.</translation>
    </message>
    <message>
        <source>Non è stato specificato un nome utente.</source>
        <translation>No user name was given.</translation>
    </message>
    <message>
        <source>La password specificata non è esatta.</source>
        <translation>The password is not correct.</translation>
    </message>
    <message>
        <source>L&apos;utente specificato non è presente nell&apos;elenco degli utenti.</source>
        <translation>The user is not in the list of users.</translation>
    </message>
    <message>
        <source>Il nome utente non può essere usato come nome di cartella.</source>
        <translation>The user name cannot be used as a folder name.</translation>
    </message>
    <message>
        <source>Impossibile avviare Vorteka:

</source>
        <translation>Vorteka could not be started:

</translation>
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
    <name>TextFile</name>
    <message>
        <source>il file è troppo grande (%1 MB): non può essere un file di questo programma</source>
        <translation>the file is too large (%1 MB): it cannot be a file of this program</translation>
    </message>
    <message>
        <source>il file è troppo grande: non può essere un file di questo programma</source>
        <translation>the file is too large: it cannot be a file of this program</translation>
    </message>
    <message>
        <source>una cartella</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>una pipe con nome</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <source>un dispositivo</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>un socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>un file di tipo sconosciuto</source>
        <translation>a file of an unknown kind</translation>
    </message>
    <message>
        <source>Il file %1 non è un file ordinario ma %2: per sicurezza il programma non lo apre.</source>
        <translation>The file %1 is not a regular file but %2: for safety the program does not open it.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Bytes ricevuti :  %1  di  %2</source>
        <translation>Bytes received:  %1  of  %2</translation>
    </message>
    <message>
        <source>    [ %1% ]</source>
        <translation>    [ %1% ]</translation>
    </message>
    <message>
        <source>Sono passati più di %1 giorni dall&apos;ultima volta che si è effettuata la verifica

via Internet per controllare se è disponibile un&apos;aggiornamento di questo programma.

Si desidera effettuare la verifica ora ?  (occorre essere connessi ad internet).</source>
        <translation>More than %1 days have passed since the last check

over the Internet for an update of this program.

Do you want to check now?  (An Internet connection is needed.)</translation>
    </message>
    <message>
        <source>Il server non è raggiungibile.

Verificare che la connessione ad Internet sia attiva e le impostazioni siano corrette.

Se il problema permane sarà sempre possibile verificare manualmente la versione

visitando il sito di riferimento : %1</source>
        <translation>The server cannot be reached.

Check that the Internet connection is working and the settings are correct.

If the problem persists, you can always check the version yourself

by visiting the website: %1</translation>
    </message>
    <message>
        <source>Problemi di connessione con il server. Si prega di riprovare più tarti.</source>
        <translation>Problems connecting to the server. Please try again later.</translation>
    </message>
    <message>
        <source>E&apos; disponibile una versione più recente di questo programma.

La versione disponibile è la : %1

Ulteriori informazioni sulla nuova versione sono disponibili sul sito :

%2

Si desidera aprire il collegamento con la pagina del sito?</source>
        <translation>A newer version of this program is available.

The available version is: %1

More information about the new version is on the website:

%2

Do you want to open the website page?</translation>
    </message>
    <message>
        <source>Complimenti!

La versione in uso è la più recente disponibile al momento.
Verificare tra qualche giorno per eventuali novità.</source>
        <translation>Well done!

You are using the latest version available.
Check again in a few days for news.</translation>
    </message>
    <message>
        <source>Impossibile prelevare la nuova versione,riprovare in un&apos;altro momento.</source>
        <translation>The new version could not be downloaded. Please try again later.</translation>
    </message>
    <message>
        <source>Procedura interrotta da utente.</source>
        <translation>Cancelled by the user.</translation>
    </message>
    <message>
        <source>La nuova versione è stata appena scaricata, si desidera lanciare l&apos;installazione adesso?</source>
        <translation>The new version has just been downloaded. Do you want to start the installation now?</translation>
    </message>
    <message>
        <source>Il file scaricato non porta una firma valida dell&apos;autore di Vorteka ed è stato eliminato.

Per sicurezza non verrà aperto.</source>
        <translation>The downloaded file does not carry a valid signature from Vorteka&apos;s author and has been deleted.

For your safety it will not be opened.</translation>
    </message>
    <message>
        <source>Non è stato possibile accedere ad Internet, impossibile recuperare informazioni dal server.</source>
        <translation>The Internet could not be reached, so no information could be fetched from the server.</translation>
    </message>
    <message>
        <source>Nessuna nuova informazione presente sul server di Vorteka.</source>
        <translation>There is no new information on the Vorteka server.</translation>
    </message>
    <message>
        <source>Questa funzione permette di controllare attraverso Internet

se sul Server di Vorteka ci sono avvisi o novità importanti.

Sarà necessaria una connessione attiva con Internet per procedere.

Si desidera procedere con la verifica ora ?</source>
        <translation>This function checks over the Internet

whether the Vorteka server has important notices or news.

An active Internet connection is needed.

Do you want to check now?</translation>
    </message>
    <message>
        <source>Disattivando l&apos;opzione di controllo si perde la possibilità di essere avvisati

su novità importanti e aggiornamenti. Sarà possibile comunque effettuare

tale controllo anche manualmente, utilizzando la funzione del menù :

&apos;?&apos; -&gt; &apos;Verifica Nuovi Messaggi dal Server Internet di Vorteka&apos;

Il controllo avviene in pieno rispetto della PRIVACY, non viene inviata alcuna

informazione, vengono ricevuti esclusivamente messaggi dal server di Vorteka.

Per una maggiore sicurezza si raccomanda di NON ESCLUDERE questa funzionalità.

Si desidera mantenere Attivo il controllo ?</source>
        <translation>Turning off this check means you will not be told

about important news and updates. You can still run

the check yourself with the menu command:

&apos;Help&apos; -&gt; &apos;Check for New Messages from Vorteka&apos;s Internet Server&apos;

The check fully respects your PRIVACY: no information

is sent, messages are only received from the Vorteka server.

For your safety we recommend that you do NOT TURN OFF this feature.

Do you want to keep the check turned on?</translation>
    </message>
    <message>
        <source>Il file ricevuto supera la dimensione attesa (più di %1 byte): il prelievo è stato interrotto e il file eliminato.</source>
        <translation>The file received is larger than expected (more than %1 bytes): the download was stopped and the file deleted.</translation>
    </message>
    <message>
        <source>Il server attualmente non è raggiungibile oppure è impegnato.

Si consiglia di riprovare più tardi.</source>
        <translation>The server cannot be reached at the moment or is busy.

Please try again later.</translation>
    </message>
    <message>
        <source>La risposta del server supera %1 byte: la lettura è stata interrotta e la risposta ignorata.</source>
        <translation>The server&apos;s answer exceeds %1 bytes: reading was stopped and the answer ignored.</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>VortekaOpt - mostra, nasconde o termina %1 in esecuzione

Uso: vorteka-opt [opzioni]

Senza opzioni apre la finestra di controllo.

  /V        mostra l&apos;interfaccia di Vorteka
  /C        termina Vorteka
  /X        termina Vorteka e disabilita l&apos;avvio automatico all&apos;accesso
  --help    mostra questo aiuto ed esce

Più opzioni sono eseguite nel loro ordine; possono iniziare anche con &apos;-&apos; al posto di &apos;/&apos;.
Il codice di uscita è 1 quando un comando non è riuscito.
</source>
        <translation>VortekaOpt - shows, hides or quits the running %1

Usage: vorteka-opt [options]

Without options it opens the control window.

  /V        show the Vorteka window
  /C        quit Vorteka
  /X        quit Vorteka and turn off starting at login
  --help    show this help and exit

Several options run in their order; they may also begin with &apos;-&apos; instead of &apos;/&apos;.
The exit code is 1 when a command failed.
</translation>
    </message>
    <message>
        <source>VortekaStart - avvia %1

Uso: vorteka-start [opzioni di vorteka]

Avvia Vorteka; con più utenti mostra prima la finestra di accesso. Se Vorteka è già
in esecuzione, ne mostra l&apos;interfaccia.

  --autostart  avvio all&apos;accesso al desktop: attende prima il ritardo di avvio
               impostato nelle opzioni di Vorteka
  --help       mostra questo aiuto ed esce

Le altre opzioni, quando sono almeno due, passano a vorteka (vedere vorteka --help).
</source>
        <translation>VortekaStart - starts %1

Usage: vorteka-start [vorteka options]

Starts Vorteka; with several users it shows the login window first. If Vorteka is already
running, it shows its window.

  --autostart  start at desktop login: first waits for the start delay
               set in the Vorteka options
  --help       show this help and exit

Other options, when there are at least two, are passed to vorteka (see vorteka --help).
</translation>
    </message>
</context>
<context>
    <name>UserAdmin</name>
    <message>
        <source>L&apos;utente &apos;%1&apos; non esiste.</source>
        <translation>The user &apos;%1&apos; does not exist.</translation>
    </message>
    <message>
        <source>Non è possibile salvare il file

%1</source>
        <translation>The file cannot be saved:

%1</translation>
    </message>
    <message>
        <source>Il nome &apos;%1&apos; non è valido: deve poter essere il nome di una cartella.</source>
        <translation>The name &apos;%1&apos; is not valid: it must be usable as a folder name.</translation>
    </message>
    <message>
        <source>L&apos;utente &apos;%1&apos; esiste già.</source>
        <translation>The user &apos;%1&apos; already exists.</translation>
    </message>
    <message>
        <source>Non è stato possibile calcolare la password.</source>
        <translation>The password could not be computed.</translation>
    </message>
    <message>
        <source>Per cambiare la protezione di &apos;%1&apos; occorre indicare di nuovo la password.</source>
        <translation>To change the protection of &apos;%1&apos;, the password must be given again.</translation>
    </message>
</context>
<context>
    <name>UserAdminCli</name>
    <message>
        <source>Uso: vorteka-cc [comando]

Senza comando apre la finestra di gestione degli utenti.

  list                     elenca gli utenti
  add NOME [--protected]   aggiunge un utente (password da standard input)
  rename NOME NUOVO        rinomina un utente
  remove NOME              elimina un utente
  passwd NOME              imposta la password (vuota: nessuna password)
  protect NOME on|off      account protetto o normale (se l&apos;utente ha una
                           password occorre indicarla di nuovo)

La password si legge da standard input (una riga), mai dagli argomenti.
</source>
        <translation>Usage: vorteka-cc [command]

Without a command it opens the user management window.

  list                     list the users
  add NAME [--protected]   add a user (password from standard input)
  rename NAME NEW          rename a user
  remove NAME              delete a user
  passwd NAME              set the password (empty: no password)
  protect NAME on|off      protected or normal account (if the user has a
                           password, it must be given again)

The password is read from standard input (one line), never from the arguments.
</translation>
    </message>
    <message>
        <source>Non è possibile leggere il file %1</source>
        <translation>The file %1 cannot be read</translation>
    </message>
    <message>
        <source>protetto</source>
        <translation>protected</translation>
    </message>
    <message>
        <source>normale</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>nessuna password</source>
        <translation>no password</translation>
    </message>
    <message>
        <source>password</source>
        <translation>password</translation>
    </message>
    <message>
        <source>Password per %1: </source>
        <translation>Password for %1: </translation>
    </message>
    <message>
        <source>Nessuna password letta.</source>
        <translation>No password read.</translation>
    </message>
    <message>
        <source>Nuova password per %1: </source>
        <translation>New password for %1: </translation>
    </message>
    <message>
        <source>Password di %1: </source>
        <translation>Password of %1: </translation>
    </message>
</context>
<context>
    <name>UserSession</name>
    <message>
        <source> - Modalità Protetta</source>
        <translation> - Protected Mode</translation>
    </message>
    <message>
        <source>Si desidera disconnettere l&apos;utente : %1 ?</source>
        <translation>Do you want to log out the user: %1 ?</translation>
    </message>
    <message>
        <source>Utente Standard</source>
        <translation>Standard User</translation>
    </message>
</context>
<context>
    <name>UsersWindow</name>
    <message>
        <source>&amp;Aggiungi...</source>
        <translation>&amp;Add...</translation>
    </message>
    <message>
        <source>&amp;Rinomina...</source>
        <translation>&amp;Rename...</translation>
    </message>
    <message>
        <source>&amp;Elimina</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Password...</source>
        <translation>&amp;Password...</translation>
    </message>
    <message>
        <source>Account &amp;Protetto</source>
        <translation>Pr&amp;otected Account</translation>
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
    <message>
        <source>Memo aggiunto al programma in esecuzione, ma non ancora salvato nel file dati: il programma lo salverà appena possibile (ripetere il comando non lo aggiunge una seconda volta)</source>
        <translation>Memo added to the running program, but not saved to the data file yet: the program will save it as soon as it can (running the command again does not add it a second time)</translation>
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
    <name>Zodiac</name>
    <message>
        <source>Ariete</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Toro</source>
        <translation>Taurus</translation>
    </message>
    <message>
        <source>Gemelli</source>
        <translation>Gemini</translation>
    </message>
    <message>
        <source>Cancro</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Leone</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Vergine</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Bilancia</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Scorpione</source>
        <translation>Scorpio</translation>
    </message>
    <message>
        <source>Sagittario</source>
        <translation>Sagittarius</translation>
    </message>
    <message>
        <source>Capricorno</source>
        <translation>Capricorn</translation>
    </message>
    <message>
        <source>Acquario</source>
        <translation>Aquarius</translation>
    </message>
    <message>
        <source>Pesci</source>
        <translation>Pisces</translation>
    </message>
</context>
<context>
    <name>vorteka::MemoListModel</name>
    <message>
        <source>Elimina TUTTI i Memo in Elenco</source>
        <translation>Delete ALL Memos in the List</translation>
    </message>
    <message>
        <source>Elimina Selettivamente i Memo &apos;%1&apos; dall&apos;elenco</source>
        <translation>Delete the &apos;%1&apos; Memos from the list</translation>
    </message>
    <message>
        <source>ATTIVO - %1 - %2</source>
        <translation>ACTIVE - %1 - %2</translation>
    </message>
    <message>
        <source>NON ATTIVO - %1 - %2</source>
        <translation>NOT ACTIVE - %1 - %2</translation>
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
        <source>Messaggio da Ricordare</source>
        <translation>Message to Remember</translation>
    </message>
    <message>
        <source>Suono associato</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>File da Eseguire</source>
        <translation>Program to Run</translation>
    </message>
    <message>
        <source>Memo di Oggi</source>
        <translation>Today&apos;s Memos</translation>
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
    <name>vorteka::gui::ControlWindow</name>
    <message>
        <source>Vorteka non è in esecuzione</source>
        <translation>Vorteka is not running</translation>
    </message>
    <message>
        <source>Esegui &amp;Vorteka</source>
        <translation>Run &amp;Vorteka</translation>
    </message>
    <message>
        <source>Lancia il programma Vorteka</source>
        <translation>Starts the Vorteka program</translation>
    </message>
    <message>
        <source>Non è possibile leggere il file

%1

.</source>
        <translation>Cannot read the file

%1

.</translation>
    </message>
    <message>
        <source>Non è possibile salvare il file

%1

.</source>
        <translation>Cannot save the file

%1

.</translation>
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
    <name>vorteka::gui::FavouritesPage</name>
    <message>
        <source>Suoni</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Suoni Preferiti</source>
        <translation>Favourite Sounds</translation>
    </message>
    <message>
        <source>Seleziona un File Audio WAV da disco</source>
        <translation>Select a WAV Audio File from Disk</translation>
    </message>
    <message>
        <source>Ascolta il File Audio</source>
        <translation>Play the Audio File</translation>
    </message>
    <message>
        <source>Aggiunge il File Audio all&apos;elenco</source>
        <translation>Adds the Audio File to the list</translation>
    </message>
    <message>
        <source>Elimina il File Audio dall&apos;elenco</source>
        <translation>Removes the Audio File from the list</translation>
    </message>
    <message>
        <source>Selezionare un File Audio</source>
        <translation>Select an Audio File</translation>
    </message>
    <message>
        <source>File Audio (*.wav)</source>
        <translation>Audio Files (*.wav)</translation>
    </message>
    <message>
        <source>Programmi Preferiti</source>
        <translation>Favourite Programs</translation>
    </message>
    <message>
        <source>Seleziona un Programma da disco</source>
        <translation>Select a Program from Disk</translation>
    </message>
    <message>
        <source>Esegue il Programma selezionato</source>
        <translation>Runs the selected Program</translation>
    </message>
    <message>
        <source>Aggiunge il Programma all&apos;elenco</source>
        <translation>Adds the Program to the list</translation>
    </message>
    <message>
        <source>Elimina il Programma dall&apos;elenco</source>
        <translation>Removes the Program from the list</translation>
    </message>
    <message>
        <source>Selezionare un Programma</source>
        <translation>Select a Program</translation>
    </message>
    <message>
        <source>Tutti i files (*)</source>
        <translation>All Files (*)</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::FileCommands</name>
    <message>
        <source>Selezionare il File di BackUp</source>
        <translation>Select the Backup File</translation>
    </message>
    <message>
        <source>Selezionare il File Dati Memo</source>
        <translation>Select the Memo Data File</translation>
    </message>
    <message>
        <source>Salva i Memo su File</source>
        <translation>Save Memos to File</translation>
    </message>
    <message>
        <source>Carica un File Memo da un Backup</source>
        <translation>Load a Memo File from a Backup</translation>
    </message>
    <message>
        <source>Carica un File Memo</source>
        <translation>Load a Memo File</translation>
    </message>
    <message>
        <source>Esporta i Memo in un File</source>
        <translation>Export Memos to a File</translation>
    </message>
    <message>
        <source>Importa i Memo da un File</source>
        <translation>Import Memos from a File</translation>
    </message>
    <message>
        <source>Esporta i Memo in un File iCalendar</source>
        <translation>Export Memos to an iCalendar File</translation>
    </message>
    <message>
        <source>Importa Eventi da un File iCalendar</source>
        <translation>Import Events from an iCalendar File</translation>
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
    <name>vorteka::gui::MainWindow</name>
    <message>
        <source>Si desidera reimpostare le barre strumenti al loro stato iniziale ?</source>
        <translation>Do you want to reset the toolbars to their initial state?</translation>
    </message>
    <message>
        <source>Datario e Orologio</source>
        <translation>Date Display and Clock</translation>
    </message>
    <message>
        <source>Trasparenza Datario : %1</source>
        <translation>Date Display Transparency: %1</translation>
    </message>
    <message>
        <source>Trasparenza Orologio : %1</source>
        <translation>Clock Transparency: %1</translation>
    </message>
    <message>
        <source>&amp;Salva Impostazioni</source>
        <translation>&amp;Save Settings</translation>
    </message>
    <message>
        <source>Salvataggio impostazioni e memo</source>
        <translation>Save settings and Memos</translation>
    </message>
    <message>
        <source>Salva i Memo su File ...</source>
        <translation>Save Memos to File ...</translation>
    </message>
    <message>
        <source>Salva l&apos;elenco dei Memo in un altro file</source>
        <translation>Saves the Memo list to another file</translation>
    </message>
    <message>
        <source>Carica un File Memo da &amp;Disco ...</source>
        <translation>Load a Memo File from &amp;Disk ...</translation>
    </message>
    <message>
        <source>Sostituisce l&apos;elenco con i Memo di un file</source>
        <translation>Replaces the list with a file&apos;s Memos</translation>
    </message>
    <message>
        <source>Carica un File Memo da un &amp;Backup ...</source>
        <translation>Load a Memo File from a &amp;Backup ...</translation>
    </message>
    <message>
        <source>Sostituisce l&apos;elenco con i Memo di un file di BackUp</source>
        <translation>Replaces the list with a backup file&apos;s Memos</translation>
    </message>
    <message>
        <source>&amp;Aggiungi Memo da un File ...</source>
        <translation>&amp;Add Memos from a File ...</translation>
    </message>
    <message>
        <source>Aggiunge all&apos;elenco i Memo di un file</source>
        <translation>Adds a file&apos;s Memos to the list</translation>
    </message>
    <message>
        <source>Esporta i &amp;Memo in un File</source>
        <translation>Export &amp;Memos to a File</translation>
    </message>
    <message>
        <source>Esporta i Memo in un file di scambio (.mex)</source>
        <translation>Exports the Memos to an exchange file (.mex)</translation>
    </message>
    <message>
        <source>Importa i Memo da un &amp;File</source>
        <translation>Import Memos from a &amp;File</translation>
    </message>
    <message>
        <source>Importa i Memo da un file di scambio (.mex)</source>
        <translation>Imports Memos from an exchange file (.mex)</translation>
    </message>
    <message>
        <source>Esporta i Memo in un File iCalendar ...</source>
        <translation>Export Memos to an iCalendar File ...</translation>
    </message>
    <message>
        <source>Esporta i Memo come eventi di calendario (.ics), per gli altri programmi di calendario</source>
        <translation>Exports the Memos as calendar events (.ics), for other calendar programs</translation>
    </message>
    <message>
        <source>Importa Eventi da un File iCalendar ...</source>
        <translation>Import Events from an iCalendar File ...</translation>
    </message>
    <message>
        <source>Aggiunge all&apos;elenco gli eventi e le attività di un file di calendario (.ics)</source>
        <translation>Adds a calendar file&apos;s events and tasks (.ics) to the list</translation>
    </message>
    <message>
        <source>&amp;Uscita dal Programma</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Uscita</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Monitoraggio MEMO</source>
        <translation>&amp;Monitor MEMOS</translation>
    </message>
    <message>
        <source>Attiva / Disattiva Monitoraggio</source>
        <translation>Start / Stop Monitoring</translation>
    </message>
    <message>
        <source>&amp;Abilita tutti i Memo</source>
        <translation>&amp;Enable All Memos</translation>
    </message>
    <message>
        <source>Abilita Memo</source>
        <translation>Enable Memos</translation>
    </message>
    <message>
        <source>&amp;Disabilita Tutti i Memo Scaduti</source>
        <translation>&amp;Disable All Expired Memos</translation>
    </message>
    <message>
        <source>Disattiva Memo Scaduti</source>
        <translation>Disable Expired Memos</translation>
    </message>
    <message>
        <source>&amp;Riordino Cronologico Memo</source>
        <translation>Sort Memos &amp;Chronologically</translation>
    </message>
    <message>
        <source>Riordina i Memo per data e ora</source>
        <translation>Sorts the Memos by date and time</translation>
    </message>
    <message>
        <source>&amp;Elimina i Memo Scaduti</source>
        <translation>Delete E&amp;xpired Memos</translation>
    </message>
    <message>
        <source>Elimina Memo scaduti</source>
        <translation>Delete expired Memos</translation>
    </message>
    <message>
        <source>Crea &amp;Nuovo Memo</source>
        <translation>Create &amp;New Memo</translation>
    </message>
    <message>
        <source>Crea un nuovo Memo</source>
        <translation>Creates a new Memo</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Modifica il Memo selezionato</source>
        <translation>Edits the selected Memo</translation>
    </message>
    <message>
        <source>&amp;Cancella</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Cancella il Memo selezionato</source>
        <translation>Deletes the selected Memo</translation>
    </message>
    <message>
        <source>&amp;Crea una Copia del Memo Selezionato</source>
        <translation>Cop&amp;y the Selected Memo</translation>
    </message>
    <message>
        <source>Crea una copia disattivata del Memo selezionato</source>
        <translation>Creates a disabled copy of the selected Memo</translation>
    </message>
    <message>
        <source>&amp;Visualizza un Esempio</source>
        <translation>Show a &amp;Sample</translation>
    </message>
    <message>
        <source>Mostra una finestra Memo di esempio</source>
        <translation>Shows a sample Memo window</translation>
    </message>
    <message>
        <source>M&amp;ostra il Memo più Imminente</source>
        <translation>Sh&amp;ow the Next Memo Due</translation>
    </message>
    <message>
        <source>Memo più Imminente</source>
        <translation>Next Memo Due</translation>
    </message>
    <message>
        <source>Visualizza il Memo Se&amp;lezionato</source>
        <translation>Show the Se&amp;lected Memo</translation>
    </message>
    <message>
        <source>Visualizza Memo Selezionato</source>
        <translation>Show Selected Memo</translation>
    </message>
    <message>
        <source>Rin&amp;fresca i Memo sul Desktop</source>
        <translation>Re&amp;fresh the Memos on the Desktop</translation>
    </message>
    <message>
        <source>Ridisegna le finestre dei Memo aperte</source>
        <translation>Redraws the open Memo windows</translation>
    </message>
    <message>
        <source>Chiudi &amp;Tutte le Finestre dei Memo</source>
        <translation>Close All Memo &amp;Windows</translation>
    </message>
    <message>
        <source>Chiudi Tutti i Memo</source>
        <translation>Close All Memos</translation>
    </message>
    <message>
        <source>&amp;Sincronizza l&apos;elenco Memo con il Database</source>
        <translation>&amp;Synchronise the Memo List with the Database</translation>
    </message>
    <message>
        <source>Sincronizza con il Database</source>
        <translation>Synchronise with the Database</translation>
    </message>
    <message>
        <source>Crea &amp;BackUp Elenco Memo</source>
        <translation>Create Memo List &amp;Backup</translation>
    </message>
    <message>
        <source>Crea il BackUp dei Memo</source>
        <translation>Creates the Memo backup</translation>
    </message>
    <message>
        <source>&amp;Ripristina Elenco Memo dal BackUP</source>
        <translation>&amp;Restore Memo List from Backup</translation>
    </message>
    <message>
        <source>Ripristina i Memo dal BackUp</source>
        <translation>Restores the Memos from the backup</translation>
    </message>
    <message>
        <source>&amp;Elimina Selettivamente TUTTI i Memo Visualizzati in Elenco</source>
        <translation>Selectively D&amp;elete ALL Memos Shown in the List</translation>
    </message>
    <message>
        <source>Elimina i Memo in Elenco</source>
        <translation>Delete the Memos in the List</translation>
    </message>
    <message>
        <source>Rimuovi il Blocco sul &amp;File Memo</source>
        <translation>Remove the Lock on the Memo &amp;File</translation>
    </message>
    <message>
        <source>Rimuove il file di blocco del database condiviso</source>
        <translation>Removes the shared database&apos;s lock file</translation>
    </message>
    <message>
        <source>Reimposta le Barre S&amp;trumenti</source>
        <translation>Reset the &amp;Toolbars</translation>
    </message>
    <message>
        <source>Ripristino Barre Strumenti</source>
        <translation>Reset Toolbars</translation>
    </message>
    <message>
        <source>Reimposta le Opzioni &amp;Predefinite</source>
        <translation>Reset All Options to Defa&amp;ults</translation>
    </message>
    <message>
        <source>Ripristina tutte le impostazioni predefinite</source>
        <translation>Restores all the default settings</translation>
    </message>
    <message>
        <source>Dis&amp;connetti</source>
        <translation>Dis&amp;connect</translation>
    </message>
    <message>
        <source>Disconnette l&apos;utente attuale</source>
        <translation>Disconnects the current user</translation>
    </message>
    <message>
        <source>Vorteka C&amp;ontrol Center</source>
        <translation>Vorteka C&amp;ontrol Center</translation>
    </message>
    <message>
        <source>Gestione degli utenti e degli accessi</source>
        <translation>Manages users and access</translation>
    </message>
    <message>
        <source>Visualizza l&apos;Interfa&amp;ccia</source>
        <translation>&amp;Show the Main Window</translation>
    </message>
    <message>
        <source>Mostra la finestra principale</source>
        <translation>Shows the main window</translation>
    </message>
    <message>
        <source>Contatta il supporto via &amp;Email</source>
        <translation>Contact Support by &amp;Email</translation>
    </message>
    <message>
        <source>Scrive un messaggio al supporto di Vorteka</source>
        <translation>Writes a message to Vorteka support</translation>
    </message>
    <message>
        <source>Attiva/Disattiva Filtro &amp;Categoria</source>
        <translation>Toggle Cate&amp;gory Filter</translation>
    </message>
    <message>
        <source>Visualizza solo i Memo della categoria scelta</source>
        <translation>Shows only the Memos of the chosen category</translation>
    </message>
    <message>
        <source>Abilita/Disabilita Filtro Memo Privati</source>
        <translation>Toggle Private Memo Filter</translation>
    </message>
    <message>
        <source>Visualizza solo i Memo privati di questa postazione</source>
        <translation>Shows only this workstation&apos;s private Memos</translation>
    </message>
    <message>
        <source>Crea Nuovo &amp;PostIT</source>
        <translation>Create New &amp;PostIT</translation>
    </message>
    <message>
        <source>Crea un nuovo PostIT</source>
        <translation>Creates a new PostIT</translation>
    </message>
    <message>
        <source>&amp;Gestione Festività</source>
        <translation>Hol&amp;iday Management</translation>
    </message>
    <message>
        <source>Gestione delle Festività</source>
        <translation>Manages the holidays</translation>
    </message>
    <message>
        <source>&amp;Impostazioni Visive Planner</source>
        <translation>&amp;Planner Display Settings</translation>
    </message>
    <message>
        <source>Imposta le Opzioni di Visualizzazione Planner</source>
        <translation>Sets the Planner&apos;s display options</translation>
    </message>
    <message>
        <source>Reimposta le Impostazioni Predefinite del Planner</source>
        <translation>Reset the Planner&apos;s Default Settings</translation>
    </message>
    <message>
        <source>Reimposta le Opzioni di Visualizzazione del Planner</source>
        <translation>Resets the Planner&apos;s display options</translation>
    </message>
    <message>
        <source>&amp;Visualizza gli Impegni di un Periodo</source>
        <translation>&amp;View Appointments for a Period</translation>
    </message>
    <message>
        <source>Visualizza gli Impegni di un Periodo</source>
        <translation>Shows the appointments for a period</translation>
    </message>
    <message>
        <source>Trova un &amp;Memo</source>
        <translation>Find a &amp;Memo</translation>
    </message>
    <message>
        <source>Trova un Memo nell&apos;elenco</source>
        <translation>Finds a Memo in the list</translation>
    </message>
    <message>
        <source>&amp;Gestisci Elenco Categorie</source>
        <translation>Manage Cate&amp;gories</translation>
    </message>
    <message>
        <source>Gestisci Elenco Categorie</source>
        <translation>Manages the category list</translation>
    </message>
    <message>
        <source>Mostra &amp;Legenda</source>
        <translation>Show &amp;Legend</translation>
    </message>
    <message>
        <source>Mostra la Legenda delle Icone</source>
        <translation>Shows the legend of the icons</translation>
    </message>
    <message>
        <source>Visualizza un PostIT di esempio</source>
        <translation>Shows a sample PostIT</translation>
    </message>
    <message>
        <source>Visualizza il &amp;Datario</source>
        <translation>Show the &amp;Date Display</translation>
    </message>
    <message>
        <source>Visualizza il Datario sul Desktop</source>
        <translation>Shows the date display on the desktop</translation>
    </message>
    <message>
        <source>Visualizza / Nasconde l&apos;Orologio analogico</source>
        <translation>Show / Hide the Analogue Clock</translation>
    </message>
    <message>
        <source>Visualizza l&apos;Orologio Analogico</source>
        <translation>Shows the analogue clock</translation>
    </message>
    <message>
        <source>&amp;Verifica Disponibilità Aggiornamenti</source>
        <translation>&amp;Check for Updates</translation>
    </message>
    <message>
        <source>Verifica via Internet la disponibilità di una nuova versione</source>
        <translation>Checks the Internet for a new version</translation>
    </message>
    <message>
        <source>Verifica Nuovi Messaggi dal Server Internet di Vorteka</source>
        <translation>Check for New Messages from Vorteka&apos;s Internet Server</translation>
    </message>
    <message>
        <source>Controlla avvisi e novità sul server di Vorteka</source>
        <translation>Checks Vorteka&apos;s server for notices and news</translation>
    </message>
    <message>
        <source>&amp;Informazioni sul Programma</source>
        <translation>&amp;About the Program</translation>
    </message>
    <message>
        <source>Informazioni sul programma</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Controllo</source>
        <translation>&amp;Control</translation>
    </message>
    <message>
        <source>&amp;Accessori</source>
        <translation>&amp;Accessories</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Barra Strumenti Principale</source>
        <translation>Main Toolbar</translation>
    </message>
    <message>
        <source>Ora attuale</source>
        <translation>Current time</translation>
    </message>
    <message>
        <source>Filtri</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Categoria  </source>
        <translation>Category  </translation>
    </message>
    <message>
        <source>Memo Visualizzati / Totali : </source>
        <translation>Memos Shown / Total: </translation>
    </message>
    <message>
        <source>Barra Strumenti Memo</source>
        <translation>Memo Toolbar</translation>
    </message>
    <message>
        <source>Barra Strumenti Interfaccia</source>
        <translation>Interface Toolbar</translation>
    </message>
    <message>
        <source>Selezione stile Interfaccia</source>
        <translation>Choose the interface style</translation>
    </message>
    <message>
        <source>Sincronizzazione in corso ...</source>
        <translation>Synchronising ...</translation>
    </message>
    <message>
        <source>Elenco Memo</source>
        <translation>Memo List</translation>
    </message>
    <message>
        <source>Suoni e Files</source>
        <translation>Sounds and Files</translation>
    </message>
    <message>
        <source>Opzioni Principali</source>
        <translation>Main Options</translation>
    </message>
    <message>
        <source>Altre Opzioni</source>
        <translation>Other Options</translation>
    </message>
    <message>
        <source>Interfaccia</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Opzioni Memo e PostIT</source>
        <translation>Memo and PostIT Options</translation>
    </message>
    <message>
        <source>Opzioni Rete e Files</source>
        <translation>Network and File Options</translation>
    </message>
    <message>
        <source>Calendario</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Aggiorna PostIT</source>
        <translation>Update PostITs</translation>
    </message>
    <message>
        <source>Categorie</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Caricamento dei Memo in corso ...</source>
        <translation>Loading the Memo ...</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::MemoListPage</name>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Cance&amp;lla</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>Crea &amp;Nuovo Memo</source>
        <translation>Create &amp;New Memo</translation>
    </message>
    <message>
        <source>Filtro di Visualizzazione</source>
        <translation>Display Filter</translation>
    </message>
    <message>
        <source>Visualizza tutti i Memo</source>
        <translation>Show all Memos</translation>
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
    <name>vorteka::gui::StarterLoginWindow</name>
    <message>
        <source>Vorteka - Selezione Utente</source>
        <translation>Vorteka - User Selection</translation>
    </message>
    <message>
        <source>Vorteka è stato predisposto per funzionare in Multiutenza. Per procedere occorre inserire un nominativo e la relativa password (se presente).</source>
        <translation>Vorteka has been set up for several users. To continue, enter a user name and its password (if any).</translation>
    </message>
    <message>
        <source>Se non si desidera utilizzare questa funzionalità selezionare il pulsante &apos;Avvia Normalmente&apos;, in questo caso Vorteka sarà avviato in modalità Singolo Utente.</source>
        <translation>If you do not want to use this feature, choose the &apos;Start Normally&apos; button: Vorteka will then start in single-user mode.</translation>
    </message>
    <message>
        <source>&amp;Nome Utente</source>
        <translation>&amp;User Name</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Password</translation>
    </message>
    <message>
        <source>&amp;Conferma</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>Conferma l&apos;accesso per l&apos;Utente Selezionato</source>
        <translation>Confirms the login of the selected user</translation>
    </message>
    <message>
        <source>&amp;Avvia Normalmente</source>
        <translation>&amp;Start Normally</translation>
    </message>
    <message>
        <source>Accede a Vorteka normalmente</source>
        <translation>Starts Vorteka normally</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::TAboutBox</name>
    <message>
        <source>Informazioni sul Programma</source>
        <translation>About the Program</translation>
    </message>
    <message>
        <source>Versione %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>vorteka::gui::TFormAssistenza</name>
    <message>
        <source>Leggere attentamente</source>
        <translation>Please read carefully</translation>
    </message>
    <message>
        <source>&lt;p&gt;Prima di scrivere al supporto, &lt;b&gt;consultare la guida&lt;/b&gt; del programma: la maggior parte delle domande vi trova già una risposta.&lt;/p&gt;&lt;p&gt;Se il problema persiste, descriverlo &lt;b&gt;in modo chiaro e completo&lt;/b&gt;: che cosa si stava facendo, che cosa è successo e quale messaggio è comparso.&lt;/p&gt;&lt;p&gt;Indicare sempre &lt;b&gt;nome e cognome&lt;/b&gt;: le richieste anonime non ricevono risposta.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Before writing to support, &lt;b&gt;read the program&apos;s help&lt;/b&gt;: most questions already find an answer there.&lt;/p&gt;&lt;p&gt;If the problem persists, describe it &lt;b&gt;clearly and completely&lt;/b&gt;: what you were doing, what happened and which message appeared.&lt;/p&gt;&lt;p&gt;Always give your &lt;b&gt;first name and surname&lt;/b&gt;: anonymous requests receive no reply.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Scrivi Email</source>
        <translation>&amp;Write Email</translation>
    </message>
    <message>
        <source>&amp;Consulta la Guida in linea</source>
        <translation>&amp;Read the Online Help</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Cancel</translation>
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
    <name>vorteka::gui::TFormLogo</name>
    <message>
        <source>Versione %1</source>
        <translation>Version %1</translation>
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
<context>
    <name>vorteka::gui::UsersWindow</name>
    <message>
        <source>%1 - Gestione Utenti</source>
        <translation>%1 - User Management</translation>
    </message>
    <message>
        <source>Nome Utente</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Protetto</source>
        <translation>Protected</translation>
    </message>
    <message>
        <source>Normale</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Nessuna</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Impostata</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Password per &apos;%1&apos; (vuota: nessuna password):</source>
        <translation>Password for &apos;%1&apos; (empty: no password):</translation>
    </message>
    <message>
        <source>Ripetere la password:</source>
        <translation>Repeat the password:</translation>
    </message>
    <message>
        <source>Le due password non coincidono.</source>
        <translation>The two passwords do not match.</translation>
    </message>
    <message>
        <source>Nome del nuovo utente:</source>
        <translation>Name of the new user:</translation>
    </message>
    <message>
        <source>Nuovo nome per &apos;%1&apos;:</source>
        <translation>New name for &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>Si desidera eliminare l&apos;utente &apos;%1&apos; ?</source>
        <translation>Do you want to delete the user &apos;%1&apos;?</translation>
    </message>
</context>
</TS>
