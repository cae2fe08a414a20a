<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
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
        <translation>? -&gt; Check for Updates.</translation>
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
    <name>CalendarMemos</name>
    <message>
        <source>%1 - ore %2 %3</source>
        <translation>%1 - at %2 %3</translation>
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

&apos;?&apos; -&gt; &apos;Check for New Messages from the Vorteka Internet Server&apos;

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
</TS>
