// Entry of the main program: wiring only.
#include "util/product.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "gui/MainWindow.h"

namespace {

void printVersion()
{
    const QByteArray text = (vorteka::product::titoloProgramma() + QLatin1Char('\n') +
                             vorteka::product::legalText() + QLatin1Char('\n'))
                                .toUtf8();
    std::fputs(text.constData(), stdout);
}

void printHelp()
{
    const QByteArray text =
        (vorteka::product::titoloProgramma() + QStringLiteral(" - ") + vorteka::product::description() +
         QStringLiteral("\n\n"
                        "Uso: vorteka [opzioni]\n\n"
                        "  /N<nome>     nome dell'istanza (predefinito: Vorteka)\n"
                        "  /D<cartella> cartella dell'utente sotto la cartella base\n"
                        "  /U<nome>     nome dell'utente mostrato\n"
                        "  /P           modalità protetta (sola lettura)\n"
                        "  /A<file>     file di Memo da aggiungere dopo il caricamento\n"
                        "  /S           il file /A sostituisce l'elenco\n"
                        "  --version    mostra la versione ed esce\n"
                        "  --help       mostra questo aiuto ed esce\n\n"
                        "Le opzioni possono iniziare anche con '-' al posto di '/'.\n"))
            .toUtf8();
    std::fputs(text.constData(), stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    // Answered before any window system is touched, so they work on a bare terminal.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            printVersion();
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            printHelp();
            return 0;
        }
    }

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(vorteka::product::name());
    QCoreApplication::setApplicationVersion(vorteka::product::version());
    QApplication::setQuitOnLastWindowClosed(false);

    vorteka::gui::MainWindow window;
    window.show();
    return QApplication::exec();
}
