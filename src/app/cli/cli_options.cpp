// The command line of vorteka-cli: its help text and the checks of its arguments.
#include "cli/cli_options.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace vorteka::cli {

namespace {

// What parseArguments checks once the command is known: the exact number of arguments after its
// name, and whether --json and --days may go with it.
struct CommandSpec
{
    const char *name;
    int arguments;
    bool json;
    bool days;
};

// Both "export" and "import" have a single entry whatever the file type, since the extension is
// not looked at here. The options of "add" have no column: parseArguments ties them to that
// command by name.
constexpr CommandSpec kCommands[] = {
    {"list", 0, true, false},     {"show", 1, true, false},    {"agenda", 0, true, true},
    {"next", 0, true, false},     {"export", 1, false, false}, {"import", 1, false, false},
    {"convert", 2, false, false}, {"backup", 0, false, false}, {"add", 0, false, false},
};

// The options of "add": those taking a value and the switches.
const char *const kAddValues[] = {"--date",    "--time",     "--kind",   "--message",  "--sound",
                                  "--program", "--category", "--colour", "--quantity", "--unit"};
// These share one container with the valued options above. An option missing from both lists is
// refused as unknown, unless parseArguments handles it by itself.
const char *const kAddSwitches[] = {"--run-only", "--shutdown", "--private"};

} // namespace

// The text is written by hand, not built from kCommands and the option lists: a new command or
// option, or a new limit for --days, has to be changed here as well.
QString usage()
{
    return QCoreApplication::translate(
        "CliOptions",
        "Uso: vorteka-cli [--data FILE | --dir NOME] COMANDO [opzioni]\n\n"
        "Comandi:\n"
        "  list [--json]               i Memo del file dati, dopo l'allineamento dei Memo scaduti\n"
        "  show FILE [--json]          i Memo di un file dati qualsiasi, come sono nel file\n"
        "  agenda [--days N] [--json]  gli impegni da oggi per N giorni (predefinito 0)\n"
        "  next [--json]               il prossimo Memo e il testo della barra di stato\n"
        "  export FILE                 esporta i Memo in un file \".mex\"\n"
        "  import FILE                 aggiunge al file dati i Memo di un file \".mex\"\n"
        "  export FILE.ics             esporta i Memo in un file iCalendar (eventi con allarme)\n"
        "  import FILE.ics             aggiunge al file dati gli eventi e le attività di un file iCalendar\n"
        "  convert IN OUT              scrive il file IN (qualsiasi formato) in OUT nel formato attuale\n"
        "  backup                      crea il BackUp dell'elenco dei Memo\n"
        "  add --date AAAA-MM-GG --time HH:MM --message TESTO [opzioni di add]\n"
        "                              aggiunge un Memo (al programma in esecuzione, se c'è)\n\n"
        "Opzioni di add:\n"
        "  --kind TIPO       nome italiano o numero del tipo (predefinito Singolo)\n"
        "  --sound FILE, --program COMANDO, --run-only, --shutdown, --private\n"
        "  --category NOME   (predefinita Memo), --colour COLORE (#RRGGBB, o numero 0x00BBGGRR)\n"
        "  --quantity N --unit 0|1|2   intervallo del tipo Personalizzato\n\n"
        "Opzioni:\n"
        "  --data FILE   usa questo file dati invece di quello delle impostazioni\n"
        "  --dir NOME    usa la cartella dell'utente NOME sotto la cartella base (come /D)\n"
        "  --json        risultato in JSON\n"
        "  --days N      giorni dell'agenda, da 0 a 366\n"
        "  --help        mostra questo aiuto\n"
        "  --version     mostra la versione\n\n"
        "Stato di uscita: 0 riuscito, 1 errore d'uso, 2 file non leggibile o non scrivibile,\n"
        "3 file dati occupato: da un'altra postazione (database condiviso), da un altro programma che lo\n"
        "  sta scrivendo, o dal programma in esecuzione (import, convert),\n"
        "4 add: Memo aggiunto al programma in esecuzione ma non ancora salvato (lo salverà appena\n"
        "  possibile; ripetere il comando non lo aggiunge due volte).\n"
        "Le domande ricevono la risposta predefinita; i messaggi vanno sullo standard error.\n");
}

// Works in two stages: the loop sorts the arguments into options and positional ones, then the
// checks after it judge them against the command. Options may therefore stand before or after the
// command. Each failure returns nullopt with a message in *error, so error must not be null.
std::optional<Options> parseArguments(const QStringList &args, QString *error)
{
    Options o;
    QStringList positional;
    // Steps i onto the value, so the loop carries on after it. The next argument is taken as it
    // is, even with a leading dash: "--message --json" gives the text "--json" and does not switch
    // JSON on.
    auto value = [&](qsizetype &i, const QString &name) -> std::optional<QString> {
        if (i + 1 >= args.size()) {
            *error = QCoreApplication::translate("CliOptions", "manca il valore di %1").arg(name);
            return std::nullopt;
        }
        return args.at(++i);
    };
    // The first argument is the program's own name.
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--json")) {
            o.json = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.help = true;
        } else if (a == QLatin1String("--version")) {
            o.version = true;
        } else if (a == QLatin1String("--days")) {
            const std::optional<QString> v = value(i, a);
            if (!v)
                return std::nullopt;
            bool ok = false;
            const int days = v->toInt(&ok);
            // An empty value or one like "12x" leaves ok false and is refused like a number out of
            // range; 0 and 366 are both accepted.
            if (!ok || days < 0 || days > 366) {
                *error = QCoreApplication::translate("CliOptions", "--days vuole un numero da 0 a 366: %1")
                             .arg(*v);
                return std::nullopt;
            }
            o.days = days;
        } else if (a == QLatin1String("--data") || a == QLatin1String("--dir")) {
            const std::optional<QString> v = value(i, a);
            if (!v)
                return std::nullopt;
            // An empty string stands for "not given" in the check for --data together with --dir
            // below, so an empty value has to be stopped here or it would pass as if the option
            // were absent.
            if (v->isEmpty()) {
                *error = QCoreApplication::translate("CliOptions", "%1 vuole un valore non vuoto").arg(a);
                return std::nullopt;
            }
            (a == QLatin1String("--data") ? o.dataFile : o.userDir) = *v;
        } else if (std::any_of(std::begin(kAddValues), std::end(kAddValues),
                               [&](const char *n) { return a == QLatin1String(n); })) {
            // The value is stored unchecked under the option's full name, dashes included: "--time
            // 25:00" gets through this function.
            const std::optional<QString> v = value(i, a);
            if (!v)
                return std::nullopt;
            o.add.insert(a, *v);
        } else if (std::any_of(std::begin(kAddSwitches), std::end(kAddSwitches),
                               [&](const char *n) { return a == QLatin1String(n); })) {
            // A switch takes no value; the "1" just marks it as present, and the argument after it
            // is read on its own.
            o.add.insert(a, QStringLiteral("1"));
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            *error = QCoreApplication::translate("CliOptions", "opzione sconosciuta: %1").arg(a);
            return std::nullopt;
        } else {
            // A lone "-" lands here too, as do empty arguments. Other words with a leading dash
            // are positional nowhere: they are known options, values of one, or errors.
            positional.append(a);
        }
    }
    // Help and version need no command, so they return before the checks below, with command and
    // arguments left unfilled. The loop has already read the whole line by then, so "--help --foo"
    // still fails on the unknown option.
    if (o.help || o.version)
        return o;
    if (!o.dataFile.isEmpty() && !o.userDir.isEmpty()) {
        *error = QCoreApplication::translate("CliOptions", "--data e --dir non si possono usare insieme");
        return std::nullopt;
    }
    if (positional.isEmpty()) {
        *error = QCoreApplication::translate("CliOptions", "manca il comando");
        return std::nullopt;
    }
    // The first positional argument is the command and the rest are its own: "convert A B" leaves
    // A and B, the two its entry asks for.
    o.command = positional.takeFirst();
    o.arguments = positional;
    for (const CommandSpec &known : kCommands) {
        // Names must match exactly, case included: "List" is an unknown command.
        if (o.command != QLatin1String(known.name))
            continue;
        if (o.arguments.size() != known.arguments) {
            *error =
                QCoreApplication::translate("CliOptions", "numero di argomenti errato per %1").arg(o.command);
            return std::nullopt;
        }
        // Options are accepted in the loop before the command is known, so misplaced ones are
        // caught only here: "next --days 3" and "list --private" both fail. --data and --dir are
        // not tested, as they go with every command.
        if ((o.json && !known.json) || (o.days && !known.days) ||
            (!o.add.isEmpty() && o.command != QLatin1String("add"))) {
            *error = QCoreApplication::translate("CliOptions", "opzione non valida per %1").arg(o.command);
            return std::nullopt;
        }
        return o;
    }
    *error = QCoreApplication::translate("CliOptions", "comando sconosciuto: %1").arg(o.command);
    // Reached only when no entry matched, because a matching one returns from inside the loop,
    // with the options or with an error.
    return std::nullopt;
}

} // namespace vorteka::cli
