/*
 * Recognises a request for help and builds the translated usage texts of the control utility and
 * of the starter, with the product name filled in.
 */
#include "launcher/usage.h"

#include "util/product.h"
#include <QCoreApplication>

namespace vorteka {

bool asksForHelp(const QStringList &arguments)
{
    for (const QString &a : arguments) {
        // Whole arguments are compared, case included, so "-H" or "--help=x" does not count; one
        // match at any position is enough.
        if (a == QLatin1String("--help") || a == QLatin1String("-h") || a == QLatin1String("-?") ||
            a == QLatin1String("/?"))
            return true;
    }
    return false;
}

QString controlUtilityUsage()
{
    // The product name is inserted after the translation, so a translated text has to keep its %1.
    return QCoreApplication::translate(
               "Usage", "VortekaOpt - mostra, nasconde o termina %1 in esecuzione\n\n"
                        "Uso: vorteka-opt [opzioni]\n\n"
                        "Senza opzioni apre la finestra di controllo.\n\n"
                        "  /V        mostra l'interfaccia di Vorteka\n"
                        "  /C        termina Vorteka\n"
                        "  /X        termina Vorteka e disabilita l'avvio automatico all'accesso\n"
                        "  --help    mostra questo aiuto ed esce\n\n"
                        "Più opzioni sono eseguite nel loro ordine; possono iniziare anche con '-' al posto "
                        "di '/'.\n"
                        "Il codice di uscita è 1 quando un comando non è riuscito.\n")
        .arg(product::name());
}

QString starterUsage()
{
    // The text repeats rules kept elsewhere: the spelling of kAutostartSwitch and the minimum of
    // two arguments in forwardedArguments. A change to either has to be made here and in the
    // translations as well.
    return QCoreApplication::translate(
               "Usage",
               "VortekaStart - avvia %1\n\n"
               "Uso: vorteka-start [opzioni di vorteka]\n\n"
               "Avvia Vorteka; con più utenti mostra prima la finestra di accesso. Se Vorteka è già\n"
               "in esecuzione, ne mostra l'interfaccia.\n\n"
               "  --autostart  avvio all'accesso al desktop: attende prima il ritardo di avvio\n"
               "               impostato nelle opzioni di Vorteka\n"
               "  --help       mostra questo aiuto ed esce\n\n"
               "Le altre opzioni, quando sono almeno due, passano a vorteka (vedere vorteka --help).\n")
        .arg(product::name());
}

} // namespace vorteka
