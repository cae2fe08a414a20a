/*
 * Settles which data file the program works with, tries out a shared folder, and applies the
 * user's choice of a new data or backup file. The settings tie these steps together: DataFileNET
 * proposes the file at start-up, DataFile receives the one in use, and FileNotify says whether it
 * is shared. Questions go through the Prompter, while loading and saving the list is left to the
 * ChooserHost, so the decisions here hold no window code.
 */
#include "shared/network_tools.h"

#include "memo/data_file.h"
#include "settings/settings_model.h"
#include "shared/network_path.h"
#include "shared/shared_database.h"
#include "util/prompt.h"
#include "util/text_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace vorteka {

namespace {

// Plain ASCII, so it survives the Latin-1 conversion both ways and can be compared exactly after
// reading back.
const QString kTestLine = QStringLiteral("VORTEKA_LV_14");

// Keeps the final slash, so a file name can be appended directly: "/srv/memo/a.dat" gives
// "/srv/memo/". A bare file name gives an empty folder, which means the working directory.
QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString missingFileText(const QString &path)
{
    return QCoreApplication::translate(
               "NetworkTools", "Il file Dati :\n\n%1\n\nNon è stato trovato. Se il file è collocato in "
                               "un'altro computer\n\n"
                               "in rete, è necessario che questo sia acceso, e la cartella disponibile.\n\n"
                               "Rendere disponibile tale risorsa e selezionare :\n\n"
                               "'Riprova' - per ritentare il collegamento con lo stesso file.\n\n"
                               "'Ignora'  - per utilizzare il file dati locale.\n\n"
                               "'Termina' o 'Interrompi'  - per uscire subito dal programma.")
        .arg(path);
}

QString useLocalText()
{
    return QCoreApplication::translate(
        "NetworkTools", "Selezionando questa opzione il programma utilizzerà il file dati\n\n"
                        "locale, perdendo la configurazione di rete. Si desidera veramente utilizzare il\n\n"
                        "file dati locale ?\n\n"
                        "Selezionando 'NO' sarà riproposta la selezione precedente.\n\n"
                        "Selezionando 'SI' il programma utilizzerà il file locale.");
}

// Changes the settings only; it does not stop the monitor timer, which cbNotificaClick controls.
void sharingOff(SettingsModel &settings)
{
    settings.setFlag(QStringLiteral("FileNotify"), false);
    settings.setFlag(QStringLiteral("NotifyAllErrorMessages"), false);
}

} // namespace

DataFileSettlement settleDataFile(SettingsModel &settings, const QString &localPath, Prompter &prompter,
                                  const std::function<bool(const QString &)> &isNetworkPath)
{
    DataFileSettlement result;
    const QString networkPath = settings.text(QStringLiteral("DataFileNET"));
    QString path = networkPath.isEmpty() ? localPath : networkPath;
    // A missing local file raises no question: there is nothing else to fall back on, and the code
    // below settles on the local path anyway.
    if (!QFileInfo::exists(path) && path != localPath) {
        // The loop is left when the file has appeared, when the local file is confirmed, or by the
        // return below for any answer other than Retry and Ignore. A retry that still finds
        // nothing, or a "No" to the local file, asks the first question again.
        for (;;) {
            const PromptAnswer a = prompter.question(missingFileText(path), PromptButtons::AbortRetryIgnore,
                                                     PromptIcon::Question);
            if (a == PromptAnswer::Retry) {
                if (QFileInfo::exists(path))
                    break;
                continue;
            }
            if (a == PromptAnswer::Ignore) {
                if (prompter.question(useLocalText(), PromptButtons::YesNo, PromptIcon::Question) ==
                    PromptAnswer::Yes)
                    break;
                continue;
            }
            sharingOff(settings);
            // DataFile is left as it was and result.dataFile stays empty, so the caller must look
            // at abort first.
            result.abort = true;
            return result;
        }
    }
    // Checked afresh, as the loop ends both with the file back and with the local file accepted.
    if (QFileInfo::exists(path)) {
        // A function passed by the caller replaces the look at the mount table.
        const bool network = isNetworkPath ? isNetworkPath(path) : PercorsoDiRete(path);
        // Sharing is only switched on here: an existing file on a local disk leaves the flag as
        // the settings had it.
        if (network && path == networkPath)
            settings.setFlag(QStringLiteral("FileNotify"), true);
    } else {
        sharingOff(settings);
        path = localPath;
    }
    // DataFileNET is not touched, even after falling back to the local file, so the settings still
    // hold the network path.
    settings.setText(QStringLiteral("DataFile"), path);
    result.dataFile = path;
    return result;
}

// Each step leaves its own flag, so the final message can name exactly the ones that failed. When
// the file cannot even be created, all three stay false and all three are listed.
bool btnTestReteClick(const QString &dataFileText, Prompter &prompter)
{
    const QString folder = folderOf(dataFileText);
    if (prompter.question(
            QCoreApplication::translate("NetworkTools",
                                        "Questa funzione tenterà di determinare se le impostazioni di\n\n"
                                        "condivisione sono corrette. Sarà utilizzato il percorso per il file "
                                        "Memo :\n\n%1\n\nSi desidera procedere con il test ?")
                .arg(folder),
            PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes)
        return false;

    // A name of our own, created exclusively: a file of the user's is never truncated or removed,
    // and only the file made here is deleted again.
    QString testFile;
    bool created = false;
    bool writeOk = false;
    {
        QFile f;
        // Opening fails for a name already taken but also for a folder that cannot be written, so
        // the attempts are bounded; each one draws a new random name.
        for (int attempt = 0; attempt < 20 && !created; ++attempt) {
            testFile = folder + QStringLiteral(".vorteka-test-") +
                       QString::number(QRandomGenerator::global()->generate64(), 36) + QStringLiteral(".txt");
            f.setFileName(testFile);
            created = f.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        }
        if (created) {
            const QByteArray line = kTestLine.toLatin1();
            // QFile buffers its writes; flush() brings out errors, such as a full disk, that
            // write() alone may not report. The block's end then closes the file before it is read
            // and removed.
            writeOk = f.write(line) == line.size() && f.write("\r\n", 2) == 2 && f.flush();
        }
    }
    bool readOk = false;
    {
        // Read by the program's reading rules: in a folder others write, a named pipe put in the
        // file's place meanwhile must not hold the window.
        QByteArray line;
        // The 13 characters of the line and its CR LF take 15 bytes, so 128 are ample.
        if (created && readFileStart(testFile, 128, &line, nullptr, ReadLinks::Never)) {
            const qsizetype end = line.indexOf('\n');
            if (end >= 0)
                line.truncate(end);
            // Cutting at the LF leaves the CR of the pair at the end, which would spoil the
            // comparison.
            while (line.endsWith('\n') || line.endsWith('\r'))
                line.chop(1);
            readOk = QString::fromLatin1(line) == kTestLine;
        }
    }
    // The short circuit matters: when nothing was created, testFile names a file that is not ours
    // and must stay.
    const bool deleteOk = created && QFile::remove(testFile);

    if (writeOk && readOk && deleteOk) {
        prompter.inform(QCoreApplication::translate(
                            "NetworkTools",
                            "Complimenti!\n\nIl test di condivisione sulla directory :\n\n%1\n\nnon ha "
                            "riscontrato problemi.\n\nLa Condivisione risulta corretta.")
                            .arg(folder));
        return true;
    }
    QStringList failed;
    if (!writeOk)
        failed << QCoreApplication::translate("NetworkTools", "SCRITTURA");
    if (!readOk)
        failed << QCoreApplication::translate("NetworkTools", "LETTURA");
    if (!deleteOk)
        failed << QCoreApplication::translate("NetworkTools", "CANCELLAZIONE");
    // Both values go into one arg() call, so a "%1" or "%2" inside the folder's name is not taken
    // for a place to fill.
    prompter.error(QCoreApplication::translate(
                       "NetworkTools", "Il test ha riscontrato i seguenti problemi :\n\n%1\n\nLa cartella : "
                                       "\n\n%2\n\nnon è condivisa correttamente. Per ulteriori "
                                       "informazioni sulla\n\ncondivisione dei files e cartelle, "
                                       "consultare la guida del desktop.")
                       .arg(failed.join(QStringLiteral(" ; ")), folder));
    return false;
}

QString chooserStartPath(const QString &editText, bool backup, const QString &programPath)
{
    // Trimming serves the test only; the text is returned with its blanks, as they may belong to
    // the path.
    if (!editText.trimmed().isEmpty())
        return editText;
    return replaceExtension(programPath, backup ? QStringLiteral(".bck") : QStringLiteral(".dat"));
}

bool dataFileChosen(const QString &chosen, const QString &editText, SettingsModel &settings,
                    SharedDatabase &database, Prompter &prompter, ChooserHost &host)
{
    if (chosen.isEmpty())
        return false;
    const bool changed = chosen != editText;
    if (changed) {
        settings.setText(QStringLiteral("DataFile"), chosen);
        // Must come before the load or save below: it forgets the time and stamp known for the old
        // file, which would otherwise be compared with the new one.
        database.setDataFilePath(chosen);
        if (QFileInfo::exists(chosen)) {
            const PromptAnswer a = prompter.question(
                QCoreApplication::translate(
                    "NetworkTools",
                    "Il file selezionato è già presente su disco. Si desidera utilizzare i MEMO presenti "
                    "in questo file?\n\n"
                    "Selezionando 'SI' i Memo attualmente in memoria saranno sostituiti da quelli "
                    "presenti nel file indicato.\n\n"
                    "Selezionando 'No' i Memo presenti nel file specificato saranno Sostituiti da quelli "
                    "attuali presenti in memoria.\n\n"
                    "Si desidera caricare i Memo presenti nel file :\n\n%1 ?")
                    .arg(chosen),
                PromptButtons::YesNo, PromptIcon::Question);
            if (a == PromptAnswer::Yes)
                host.loadListFrom(chosen);
            else
                host.saveListTo(chosen);
        } else {
            host.saveListTo(chosen);
        }
    }
    // Reached also when the same path is chosen again, so confirming the current file makes it the
    // network file and asks about sharing, though the result is then false.
    settings.setText(QStringLiteral("DataFileNET"), settings.text(QStringLiteral("DataFile")));
    if (prompter.question(QCoreApplication::translate(
                              "NetworkTools",
                              "Il Database selezionato è condiviso con altri computer ?\n\n"
                              "Rispondendo 'SI' saranno attivate le opzioni di condivisione necessarie."),
                          PromptButtons::YesNo, PromptIcon::Question) == PromptAnswer::Yes)
        database.cbNotificaClick(true);
    // Comes last so that the paths and the sharing flags set by cbNotificaClick are all in the
    // settings when they are written.
    host.saveSettingsFiles();
    return changed;
}

bool backupFileChosen(const QString &chosen, const QString &editText, SettingsModel &settings,
                      ChooserHost &host)
{
    // The path is compared as chosen, before its extension is replaced: "old.dat" differs from
    // "old.bck" in the edit, and is then stored as "old.bck".
    if (chosen.isEmpty() || chosen == editText)
        return false;
    settings.setText(QStringLiteral("BackupFile"), replaceExtension(chosen, QStringLiteral(".bck")));
    host.saveSettingsFiles();
    return true;
}

} // namespace vorteka
