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

è di nuovo utilizzabile: i Memo che contiene sono stati aggiunti all&apos;elenco, che vi viene salvato.

Il file di recupero :

%2

non serve più e può essere eliminato.</source>
        <translation>The Memo file:

%1

can be used again: the Memos it contains have been added to the list, which is saved to it.

The recovery file:

%2

is no longer needed and can be deleted.</translation>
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

A copy of the original file has been kept in the file:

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
    <name>TextFile</name>
    <message>
        <source>il file è troppo grande (%1 MB): non può essere un file di questo programma</source>
        <translation>the file is too large (%1 MB): it cannot be a file of this program</translation>
    </message>
    <message>
        <source>il file è troppo grande: non può essere un file di questo programma</source>
        <translation>the file is too large: it cannot be a file of this program</translation>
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
</TS>
