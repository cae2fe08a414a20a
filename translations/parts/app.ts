<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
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
</TS>
