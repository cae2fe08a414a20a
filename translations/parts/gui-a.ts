<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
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
    <name>vorteka::gui::TFormLogo</name>
    <message>
        <source>Versione %1</source>
        <translation>Version %1</translation>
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
