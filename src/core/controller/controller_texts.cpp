// The texts the controller shows, in one place (tests compare with them too).
#include "controller/controller_texts.h"

#include "memo/memo_record.h"
#include "util/date_format.h"
#include "util/product.h"

#include <QCoreApplication>

namespace vorteka::ControllerTexts {

// The lookup runs at each call, so the text follows the translator installed at that moment. The
// context and the Italian source together are the lookup key, here and in the functions below:
// when either is changed without the translation files, Qt finds no match and returns the Italian.
QString giaInEsecuzione()
{
    return QCoreApplication::translate(
        "ControllerTexts",
        "Vorteka è già in esecuzione!\n\nVicino all'orologio di sistema (normalmente in basso a "
        "destra) c'è un'icona\n\nche mostra il giorno del mese. Cliccare 2 volte con il pulsante "
        "sinistro del mouse\n\nper visualizzare l'interfaccia del programma.");
}
QString fileDatiNonTrovato(const QString &path)
{
    // The path is filled in after the lookup, so a translation may place %1 where its sentence
    // needs it. The text explains 'Riprova', 'Ignora' and 'Termina' or 'Interrompi': the question
    // shown with it has to offer these same answers.
    return QCoreApplication::translate(
               "ControllerTexts",
               "Il file Dati :\n\n%1\n\nNon è stato trovato. Se il file è collocato in un'altro "
               "computer\n\nin "
               "rete, è necessario che questo sia acceso, e la cartella disponibile.\n\nRendere disponibile "
               "tale risorsa e selezionare :\n\n'Riprova' - per ritentare il collegamento con lo stesso "
               "file.\n\n'Ignora'  - per utilizzare il file dati locale.\n\n'Termina' o 'Interrompi'  - "
               "per uscire subito dal programma.")
        .arg(path);
}
// Second step after 'Ignora' in fileDatiNonTrovato. The text says that 'NO' brings the previous
// choice back, so the caller has to ask that one again instead of going on.
QString confermaFileLocale()
{
    return QCoreApplication::translate(
        "ControllerTexts",
        "Selezionando questa opzione il programma utilizzerà il file dati\n\nlocale, perdendo la "
        "configurazione di rete. Si desidera veramente utilizzare il\n\nfile dati locale "
        "?\n\nSelezionando 'NO' sarà riproposta la selezione precedente.\n\nSelezionando 'SI' il "
        "programma utilizzerà il file locale.");
}
// ActMonitoraggioExecute shows this when monitoring is already off and does not look at the
// answer: the text informs, it does not ask for consent.
QString monitoraggioDisattivato()
{
    return QCoreApplication::translate(
        "ControllerTexts",
        "Da questo momento il programma non controllerà più gli eventi\n\nquindi i Memo non "
        "saranno più notificati. Per tornare alla normale\n\nfunzionalità occorre attivare "
        "nuovamente il controllo appena disattivato.");
}
QString esciDalProgramma()
{
    return QCoreApplication::translate(
        "ControllerTexts",
        "Si desidera uscire dal programma e rischiare di dimenticare importanti appuntamenti?");
}
QString verificaAggiornamenti(int days)
{
    // The number reads as a limit that was passed, not as the exact days elapsed: 30 gives "più di
    // 30 giorni".
    return QCoreApplication::translate(
               "ControllerTexts",
               "Sono passati più di %1 giorni dall'ultima volta che si è effettuata la verifica\n\nvia "
               "Internet per controllare se è disponibile un'aggiornamento di questo programma.\n\nSi "
               "desidera effettuare la verifica ora ?  (occorre essere connessi ad internet).")
        .arg(days);
}
QString cancellaMemo()
{
    return QCoreApplication::translate("ControllerTexts", "Si desidera cancellare questo MEMO?");
}
QString spegnimentoImpossibile()
{
    return QCoreApplication::translate(
        "ControllerTexts", "Non è possibile chiudere Windows e spegnere il Computer in questo momento!");
}
QString verificareFile(const QString &command)
{
    // Asks to check where the file is, without saying that a launch was tried; erroreEsecuzione is
    // the text for that.
    return QCoreApplication::translate(
               "ControllerTexts",
               "Verificare che il file :\n\n%1\n\nesista, o non sia stato spostato in un'altra posizione.")
        .arg(command);
}
// The command is shown whole, because it is what the user is asked to approve. The Memo is there
// to recognise the request, so it is cut to 300 characters, counted after singleLineMessage: a
// result of 1000 shows its first 300 with no mark of the cut, a shorter one stays as it is.
QString comandoNonConsentito(const QString &command, const QString &memoText)
{
    // One pass for both values: a command or a Memo holding "%2" stays as it is.
    return QCoreApplication::translate(
               "ControllerTexts",
               "Un Memo chiede di eseguire questo comando, che non è stato impostato su questo "
               "computer (il Memo può venire da un'altra postazione o da un file importato):\n\n%1\n\nMemo:\n"
               "%2\n\nEseguire il comando?")
        .arg(command, singleLineMessage(memoText).left(300));
}
QString spegnimentoNonConsentito(const QString &memoText)
{
    // The same 300 character cut as in comandoNonConsentito; with no command to show, the Memo
    // itself takes %1.
    return QCoreApplication::translate(
               "ControllerTexts",
               "Un Memo chiede di chiudere la sessione e spegnere il computer, ma non è stato "
               "impostato su questo computer (può venire da un'altra postazione o da un file "
               "importato).\n\nMemo:\n%1\n\nSpegnere il computer?")
        .arg(singleLineMessage(memoText).left(300));
}
QString consensoCambiato(const QStringList &changes)
{
    // The changes keep the caller's order: "a" and "b" give "È cambiato: a, b". An empty list
    // would leave nothing after the colon.
    return QCoreApplication::translate("ControllerTexts", "È cambiato: %1")
        .arg(changes.join(QStringLiteral(", ")));
}
QString erroreEsecuzione(const QString &command)
{
    return QCoreApplication::translate(
               "ControllerTexts",
               "Errore nel tentativo di eseguire il programma :\n\n%1\n\nVerificare bene il "
               "nome ed il percorso del file.")
        .arg(command);
}
QString fileAudioMancante(const QString &path)
{
    // One text for a missing file and for one of the wrong format, so the caller need not tell
    // them apart.
    return QCoreApplication::translate(
               "ControllerTexts", "Il file :\n\n%1\n\nnon esiste o non è del giusto formato. Non è pertanto "
                                  "possibile riprodurre questo file.")
        .arg(path);
}
QString programmaMancante(const QString &command)
{
    // A question, not a refusal: the user may add the entry although its file is missing.
    return QCoreApplication::translate(
               "ControllerTexts",
               "Attenzione!  Il file :\n\n%1\n\nnon esiste, si desidera aggiungerlo comunque "
               "all'elenco dei programmi?")
        .arg(command);
}
QString controlCenterDomanda()
{
    return QCoreApplication::translate(
        "ControllerTexts", "Si desidera uscire da Vorteka ed eseguire il programma Vorteka Control Center "
                           "per gestire gli utenti e gli accessi?");
}
QString controlCenterMancante(const QString &folder)
{
    // Takes the folder, not the program's full path: the text already names VortekaCC.
    return QCoreApplication::translate(
               "ControllerTexts",
               "Il programma Vorteka Control Center non è installato o non è stato installato "
               "correttamente nel percorso :\n\n%1\n\nVerificare la presenza di VortekaCC in "
               "questo percorso.")
        .arg(folder);
}
QString esempio(const Moment &now, const LocaleFormats &formats)
{
    // Time and date stay outside the translated text, so a translation cannot move them. The line
    // break that opens the text ends their line.
    return formatShortTime(now.time(), formats) + QLatin1Char(' ') + formatShortDate(now.date(), formats) +
           QCoreApplication::translate(
               "ControllerTexts",
               "\nVortEKA!\n\nMessaggio esempio!\n\nLe finestre Memo verranno visualizzate "
               "in questo modo!\n\n");
}

} // namespace vorteka::ControllerTexts
