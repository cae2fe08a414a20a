// The texts the controller shows, in one place (tests compare with them too).
#include "controller/controller_texts.h"

#include "memo/memo_record.h"
#include "util/date_format.h"
#include "util/product.h"

namespace vorteka::ControllerTexts {

QString giaInEsecuzione()
{
    return QStringLiteral(
        "Vorteka è già in esecuzione!\n\nVicino all'orologio di sistema (normalmente in basso a "
        "destra) c'è un'icona\n\nche mostra il giorno del mese. Cliccare 2 volte con il pulsante "
        "sinistro del mouse\n\nper visualizzare l'interfaccia del programma.");
}
QString fileDatiNonTrovato(const QString &path)
{
    return QStringLiteral("Il file Dati :\n\n") + path +
           QStringLiteral(
               "\n\nNon è stato trovato. Se il file è collocato in un'altro computer\n\nin rete, è "
               "necessario che questo sia acceso, e la cartella disponibile.\n\nRendere disponibile "
               "tale risorsa e selezionare :\n\n'Riprova' - per ritentare il collegamento con lo stesso "
               "file.\n\n'Ignora'  - per utilizzare il file dati locale.\n\n'Termina' o 'Interrompi'  - "
               "per uscire subito dal programma.");
}
QString confermaFileLocale()
{
    return QStringLiteral(
        "Selezionando questa opzione il programma utilizzerà il file dati\n\nlocale, perdendo la "
        "configurazione di rete. Si desidera veramente utilizzare il\n\nfile dati locale "
        "?\n\nSelezionando 'NO' sarà riproposta la selezione precedente.\n\nSelezionando 'SI' il "
        "programma utilizzerà il file locale.");
}
QString monitoraggioDisattivato()
{
    return QStringLiteral(
        "Da questo momento il programma non controllerà più gli eventi\n\nquindi i Memo non "
        "saranno più notificati. Per tornare alla normale\n\nfunzionalità occorre attivare "
        "nuovamente il controllo appena disattivato.");
}
QString esciDalProgramma()
{
    return QStringLiteral(
        "Si desidera uscire dal programma e rischiare di dimenticare importanti appuntamenti?");
}
QString verificaAggiornamenti(int days)
{
    return QStringLiteral("Sono passati più di ") + QString::number(days) +
           QStringLiteral(" giorni dall'ultima volta che si è effettuata la verifica\n\nvia Internet per "
                          "controllare se è disponibile un'aggiornamento di questo programma.\n\nSi desidera "
                          "effettuare la verifica ora ?  (occorre essere connessi ad internet).");
}
QString cancellaMemo()
{
    return QStringLiteral("Si desidera cancellare questo MEMO?");
}
QString spegnimentoImpossibile()
{
    return QStringLiteral("Non è possibile chiudere Windows e spegnere il Computer in questo momento!");
}
QString verificareFile(const QString &command)
{
    return QStringLiteral("Verificare che il file :\n\n") + command +
           QStringLiteral("\n\nesista, o non sia stato spostato in un'altra posizione.");
}
QString comandoNonConsentito(const QString &command, const QString &memoText)
{
    return QStringLiteral(
               "Un Memo chiede di eseguire questo comando, che non è stato impostato su questo "
               "computer (il Memo può venire da un'altra postazione o da un file importato):\n\n") +
           command + QStringLiteral("\n\nMemo:\n") + singleLineMessage(memoText).left(300) +
           QStringLiteral("\n\nEseguire il comando?");
}
QString spegnimentoNonConsentito(const QString &memoText)
{
    return QStringLiteral("Un Memo chiede di chiudere la sessione e spegnere il computer, ma non è stato "
                          "impostato su questo computer (può venire da un'altra postazione o da un file "
                          "importato).\n\nMemo:\n") +
           singleLineMessage(memoText).left(300) + QStringLiteral("\n\nSpegnere il computer?");
}
QString erroreEsecuzione(const QString &command)
{
    return QStringLiteral("Errore nel tentativo di eseguire il programma :\n\n") + command +
           QStringLiteral("\n\nVerificare bene il nome ed il percorso del file.");
}
QString fileAudioMancante(const QString &path)
{
    return QStringLiteral("Il file :\n\n") + path +
           QStringLiteral(
               "\n\nnon esiste o non è del giusto formato. Non è pertanto possibile riprodurre questo "
               "file.");
}
QString programmaMancante(const QString &command)
{
    return QStringLiteral("Attenzione!  Il file :\n\n") + command +
           QStringLiteral("\n\nnon esiste, si desidera aggiungerlo comunque all'elenco dei programmi?");
}
QString controlCenterDomanda()
{
    return QStringLiteral("Si desidera uscire da Vorteka ed eseguire il programma Vorteka Control Center per "
                          "gestire gli utenti e gli accessi?");
}
QString controlCenterMancante(const QString &folder)
{
    return QStringLiteral("Il programma Vorteka Control Center non è installato o non è stato installato "
                          "correttamente nel percorso :\n\n") +
           folder + QStringLiteral("\n\nVerificare la presenza di VortekaCC in questo percorso.");
}
QString esempio(const Moment &now, const LocaleFormats &formats)
{
    return formatShortTime(now.time(), formats) + QLatin1Char(' ') + formatShortDate(now.date(), formats) +
           QStringLiteral(
               "\nVortEKA!\n\nMessaggio esempio!\n\nLe finestre Memo verranno visualizzate in questo "
               "modo!\n\n");
}

} // namespace vorteka::ControllerTexts
