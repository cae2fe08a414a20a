// vorteka-cli: the Memo list for scripts and terminals. Reads the same settings as the main
// program to find the data file; read commands never write any file.
#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/cli_station.h"
#include "cli/memo_add.h"
#include "ical/icalendar.h"
#include "memo/agenda.h"
#include "memo/backup.h"
#include "memo/data_file.h"
#include "memo/data_file_reader.h"
#include "memo/exchange.h"
#include "memo/memo_add_request.h"
#include "memo/recurrence.h"
#include "platform/command_channel.h"
#include "platform/instance_lock.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "settings/ui_language.h"
#include "shared/approved_commands.h"
#include "shared/lock_file.h"
#include "shared/shared_database.h"
#include "util/file_lock.h"
#include "util/product.h"
#include "util/prompt.h"
#include "util/text_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QHostInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <optional>

using namespace vorteka;
using vorteka::cli::Options;

namespace {

// 4: "add" handed the Memo to the running program, which added it but could not save it yet.
enum ExitCode { ExitOk = 0, ExitUsage = 1, ExitFile = 2, ExitBusy = 3, ExitNotSaved = 4 };

void writeOut(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
}

// What goes to standard error may quote the files (the holder of a lock, a path): shown, never obeyed.
void writeErr(const QString &text)
{
    const QByteArray bytes = cli::terminalText(text, true).toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
}

// One line on standard error, then the exit status.
int fail(int code, const QString &message)
{
    writeErr(QStringLiteral("vorteka-cli: ") + message + QLatin1Char('\n'));
    return code;
}

// Nobody to ask: every question takes its default button; the texts go to standard error.
class StderrPrompter : public Prompter
{
public:
    PromptAnswer ask(const PromptRequest &request) override
    {
        writeErr(request.text + QLatin1Char('\n'));
        return defaultAnswer(request);
    }
};

class SystemClock : public Clock
{
public:
    Moment now() const override { return wallClockOf(QDateTime::currentDateTime()); }
};

// Folders, settings and data file, found as the main program finds them.
struct Context
{
    SettingsModel settings;
    QString userFolder; // the user's own folder, with its final "/"
    QString dataFile;
    QString backupFile;
    QString mark;
    LocaleFormats formats = LocaleFormats::system();
    QChar marker = QChar(DefaultReturnChar);
    SystemClock clock;
    StderrPrompter prompter;
    DataFileState state;

    DataFileEnv env()
    {
        return DataFileEnv{prompter,
                           clock,
                           formats,
                           state,
                           nullptr,
                           settings.number(QStringLiteral("BackColor")),
                           settings.flag(QStringLiteral("NotifyAllErrorMessages"))};
    }
};

void settle(Context &c, const Options &o)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString base = QDir(documents).filePath(QStringLiteral("Vorteka")) + QLatin1Char('/');
    QString user = base;
    if (!o.userDir.isEmpty() && QFileInfo(base + o.userDir).isDir())
        user = base + o.userDir + QLatin1Char('/');

    c.settings.setUserFolder(user);
    c.userFolder = user;
    SettingsPaths paths{base, user};
    caricaImpostazioniAvvio(c.settings, paths, c.prompter, product::version());

    // The network data file when it can be reached, else the local one (the start-up's "Ignora").
    const QString network = c.settings.text(QStringLiteral("DataFileNET"));
    c.dataFile = QFileInfo::exists(network) ? network : c.settings.text(QStringLiteral("DataFile"));
    if (!o.dataFile.isEmpty())
        c.dataFile = o.dataFile;
    c.state.dataFilePath = c.dataFile;
    c.backupFile = o.dataFile.isEmpty() ? c.settings.text(QStringLiteral("BackupFile")) : QString();
    if (c.backupFile.isEmpty())
        c.backupFile = defaultBackupPath(c.dataFile);

    const QString markerText =
        decodeWindows1252(QByteArray(1, static_cast<char>(c.settings.returnCharByte())));
    if (!markerText.isEmpty())
        c.marker = markerText.at(0);
    c.mark = cli::stationMark(c.settings.text(QStringLiteral("StationMark")));
}

// How long a write waits for another writer of the same file before it gives up with status 3.
int writerWaitMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("VORTEKA_CLI_LOCK_WAIT_MS", &ok);
    return ok && ms >= 0 ? ms : 5000;
}

// Every write holds the writers' lock of its file from the read to the rename, so that writers
// started together (this tool, the running program) take turns instead of overwriting each
// other's Memo. Nothing when the lock is held (or cannot be had here at all); else the exit
// status, the user told why.
std::optional<int> lockForWrite(FileWriteLock &lock, const QString &path)
{
    if (lock.lock(writerWaitMs()) != FileWriteLock::Result::Busy)
        return std::nullopt;
    return fail(ExitBusy, QCoreApplication::translate("VortekaCli",
                                                      "il file %1 è in uso da un altro programma che lo sta "
                                                      "scrivendo; nulla è stato scritto, riprovare tra poco")
                              .arg(path));
}

// Whether a running program uses `path` as its data file: it is asked over the command channel,
// and the paths are compared there, on disk.
bool runningProgramUses(const QString &path)
{
    return platform::sendMemo(encodeDataFileProbe(canonicalDataFilePath(path))) == kMemoOwnFile;
}

int refuseRunningProgramFile(const QString &path)
{
    return fail(ExitBusy, QCoreApplication::translate(
                              "VortekaCli", "il file %1 è il file dati del programma in esecuzione, che "
                                            "lo riscrive a ogni salvataggio: usare il comando dal "
                                            "programma")
                              .arg(path));
}

// With the file held: a program that started while we waited for it may have read it already, and
// its next save would drop what we write. It is asked again without holding the file (its start-up
// waits for the file too) with `ask`, whose answer ends the command; else the file is taken
// again. Nothing: go on, the file held.
std::optional<int> askAgainIfAProgramStarted(FileWriteLock &writer, const QString &path,
                                             const std::function<std::optional<int>()> &ask)
{
    if (!platform::InstanceLock::isHeldElsewhere(product::name()))
        return std::nullopt;
    writer.unlock();
    if (const std::optional<int> answer = ask())
        return answer;
    return lockForWrite(writer, path);
}

// The same for commands that only refuse the running program's own data file.
std::optional<int> recheckRunningProgram(FileWriteLock &writer, const QString &path)
{
    return askAgainIfAProgramStarted(writer, path, [&path]() -> std::optional<int> {
        if (runningProgramUses(path))
            return refuseRunningProgramFile(path);
        return std::nullopt;
    });
}

// The lock of a data file shared between stations (its ".xpx" file), taken for one write and
// given back when the command ends.
class StationLock
{
public:
    StationLock() = default;
    StationLock(const StationLock &) = delete;
    StationLock &operator=(const StationLock &) = delete;
    ~StationLock()
    {
        if (!m_path.isEmpty())
            RimuoviFileBlocco(m_path);
    }

    // Takes the lock of `file` for `operation`. Another station holds it for a change and gives it
    // back within moments: it is waited for as a writer waits for the file, and only then is its
    // holder reported. A holder may also remove its lock between our attempt and our reading it:
    // the lock is free again. Nothing when taken; else the exit status, the user told why.
    std::optional<int> take(const Context &c, const QString &file, const QString &operation)
    {
        const QString lockPath = lockPathFor(file);
        const QString host = QHostInfo::localHostName();
        QString lockError;
        QElapsedTimer waited;
        waited.start();
        const int waitMs = writerWaitMs();
        for (;;) {
            if (ScriviFileBlocco(lockPath, host, c.clock.now(), host.toUpper(), operation, c.formats,
                                 &lockError)) {
                m_path = lockPath;
                return std::nullopt;
            }
            if (!lockError.isEmpty())
                return fail(ExitFile,
                            QCoreApplication::translate("VortekaCli", "impossibile creare il blocco %1: %2")
                                .arg(lockPath, lockError));
            if (waited.elapsed() >= waitMs) {
                QStringList lines;
                if (!LeggiFileBlocco(lockPath, &lines))
                    lines = QStringList{QString(), QString(), QString(), QString()};
                writeErr(SharedDatabase::busyText(lines) + QLatin1Char('\n'));
                return ExitBusy;
            }
            QThread::msleep(20);
        }
    }

private:
    QString m_path;
};

// Whether a rewrite of `file` (import, convert) goes through the stations' lock: the data file
// while sharing is on, and any file another station holds now (its lock file is there).
bool sharedBetweenStations(const Context &c, const QString &file)
{
    return (c.settings.valueForControl(ctl::cbNotifica).toBool() && sameFileOnDisk(file, c.dataFile)) ||
           QFileInfo::exists(lockPathFor(file));
}

// The bytes of a data file; nothing (the user told why) when it cannot be read.
std::optional<QByteArray> readBytes(const QString &path, int *exitCode)
{
    if (!QFileInfo(path).isFile()) {
        *exitCode =
            fail(ExitFile, QCoreApplication::translate("VortekaCli", "file non trovato: %1").arg(path));
        return std::nullopt;
    }
    QString error;
    QByteArray bytes;
    if (!readFileBytes(path, &bytes, &error)) {
        *exitCode =
            fail(ExitFile,
                 QCoreApplication::translate("VortekaCli", "impossibile leggere %1: %2").arg(path, error));
        return std::nullopt;
    }
    return bytes;
}

void warnIncomplete(const QString &path)
{
    writeErr(QStringLiteral("vorteka-cli: ") +
             QCoreApplication::translate(
                 "VortekaCli", "il file %1 è danneggiato o incompleto: sono letti solo i Memo leggibili")
                 .arg(path) +
             QLatin1Char('\n'));
}

// Reads a data file of any layout without writing anything.
std::optional<DataFileContents> readOnly(Context &c, const QString &path, int *exitCode)
{
    const std::optional<QByteArray> bytes = readBytes(path, exitCode);
    if (!bytes)
        return std::nullopt;
    std::optional<DataFileContents> contents =
        parseDataFile(withoutByteOrderMark(*bytes), c.env().readOptions());
    if (!contents->complete)
        warnIncomplete(path);
    return contents;
}

// "next": the file is scanned for the one Memo it names, no other Memo is made a record.
int runNext(Context &c, const Options &o)
{
    int code = ExitOk;
    const std::optional<QByteArray> bytes = readBytes(c.dataFile, &code);
    if (!bytes)
        return code;
    // The clock is read where the loader, the catch-up and the search read it.
    const DataFileReadOptions options = c.env().readOptions();
    const Moment catchUpNow = c.clock.now();
    const Moment now = c.clock.now();
    bool complete = true;
    const std::optional<MemoRecord> found =
        nextDueInFile(withoutByteOrderMark(*bytes), options, catchUpNow, now, c.mark, &complete);
    if (!complete)
        warnIncomplete(c.dataFile);
    const MemoRecord *memo = found ? &*found : nullptr;
    if (o.json) {
        writeOut(cli::nextJson(memo, now, c.formats));
    } else {
        writeOut(cli::nextMemoLine(memo, now, c.formats).toUtf8() + '\n');
        if (memo)
            writeOut(cli::memoTable({memo}, c.marker).toUtf8());
    }
    return ExitOk;
}

// The main program's list after start-up: the catch-up, then the chronological sort.
void catchUp(Context &c, MemoList &list)
{
    AllineaMemoScaduti(list, c.clock.now(), c.formats);
    list.RiordinaMemo();
}

QList<const MemoRecord *> visible(const MemoList &list, const QString &mark)
{
    QList<const MemoRecord *> out;
    for (const MemoRecord &memo : list) {
        if (!PrivatoAltrui(memo, mark))
            out.append(&memo);
    }
    return out;
}

void printMemos(const QList<const MemoRecord *> &memos, const Options &o, QChar marker)
{
    writeOut(o.json ? cli::memosJson(memos) : cli::memoTable(memos, marker).toUtf8());
}

// The Memo of "add" from its options; nothing, with the reason, when they do not make one.
std::optional<MemoAddRequest> addRequest(const Options &o, QString *error)
{
    MemoAddRequest r;
    const auto &a = o.add;
    for (const char *needed : {"--date", "--time", "--message"}) {
        if (!a.contains(QLatin1String(needed))) {
            *error = QCoreApplication::translate("VortekaCli", "manca %1").arg(QLatin1String(needed));
            return std::nullopt;
        }
    }
    r.date = QDate::fromString(a.value(QStringLiteral("--date")), QStringLiteral("yyyy-MM-dd"));
    r.time = QTime::fromString(a.value(QStringLiteral("--time")), QStringLiteral("HH:mm"));
    r.message = a.value(QStringLiteral("--message"));
    if (a.contains(QStringLiteral("--kind"))) {
        const std::optional<int> kind = memoKindFromText(a.value(QStringLiteral("--kind")));
        if (!kind) {
            *error = QCoreApplication::translate("VortekaCli", "tipo sconosciuto: %1")
                         .arg(a.value(QStringLiteral("--kind")));
            return std::nullopt;
        }
        r.kind = *kind;
    }
    r.sound = a.value(QStringLiteral("--sound"));
    r.program = a.value(QStringLiteral("--program"));
    r.exeOnly = a.contains(QStringLiteral("--run-only"));
    r.shutDown = a.contains(QStringLiteral("--shutdown"));
    r.privato = a.contains(QStringLiteral("--private"));
    if (a.contains(QStringLiteral("--category")))
        r.category = a.value(QStringLiteral("--category"));
    auto number = [&](const char *name, int *target) {
        if (!a.contains(QLatin1String(name)))
            return true;
        bool ok = false;
        *target = a.value(QLatin1String(name)).toInt(&ok, 0);
        if (!ok)
            *error = QCoreApplication::translate("VortekaCli", "%1 vuole un numero: %2")
                         .arg(QLatin1String(name), a.value(QLatin1String(name)));
        return ok;
    };
    if (!number("--quantity", &r.quantity) || !number("--unit", &r.unit))
        return std::nullopt;
    if (a.contains(QStringLiteral("--colour"))) {
        r.colour = cli::colourFromText(a.value(QStringLiteral("--colour")));
        if (!r.colour) {
            *error =
                QCoreApplication::translate("VortekaCli", "--colour vuole un numero o un colore #RRGGBB: %1")
                    .arg(a.value(QStringLiteral("--colour")));
            return std::nullopt;
        }
    }
    if ((a.contains(QStringLiteral("--quantity")) || a.contains(QStringLiteral("--unit"))) &&
        r.kind != MemoKind::Personalizzato) {
        *error = QCoreApplication::translate("VortekaCli",
                                             "--quantity e --unit valgono solo per il tipo Personalizzato");
        return std::nullopt;
    }
    *error = memoAddProblem(r);
    if (!error->isEmpty())
        return std::nullopt;
    return r;
}

int runAdd(Context &c, const Options &o)
{
    QString error;
    const std::optional<MemoAddRequest> request = addRequest(o, &error);
    if (!request)
        return fail(ExitUsage, error);

    // A running program adds it itself: its list in memory is the newest, and a file written
    // here would be overwritten by its next save. With --data or --dir the file is named: the
    // program takes the Memo only when that is its own data file (compared on disk, there).
    bool otherFile = false;
    const auto handOver = [&]() -> std::optional<int> {
        MemoAddRequest sent = *request;
        if (!o.dataFile.isEmpty() || !o.userDir.isEmpty())
            sent.dataFile = canonicalDataFilePath(c.dataFile);
        const int answer = platform::sendMemo(encodeMemoAdd(sent));
        if (answer == 1) {
            writeOut((QCoreApplication::translate("VortekaCli", "Memo aggiunto al programma in esecuzione") +
                      QLatin1Char('\n'))
                         .toUtf8());
            return ExitOk;
        }
        if (answer == kMemoAddedNotSaved)
            return fail(ExitNotSaved,
                        QCoreApplication::translate(
                            "VortekaCli",
                            "Memo aggiunto al programma in esecuzione, ma non ancora salvato nel "
                            "file dati: il programma lo salverà appena possibile (ripetere il "
                            "comando non lo aggiunge una seconda volta)"));
        if (answer != 0 && answer != kMemoOtherFile)
            return fail(ExitFile, QCoreApplication::translate(
                                      "VortekaCli", "il programma in esecuzione non ha aggiunto il Memo"));
        if (answer == 0 && platform::InstanceLock::isHeldElsewhere(product::name()))
            return fail(ExitFile,
                        QCoreApplication::translate(
                            "VortekaCli", "il programma è in esecuzione ma non risponde: Memo non aggiunto"));
        otherFile = answer == kMemoOtherFile;
        return std::nullopt;
    };
    if (const std::optional<int> code = handOver())
        return *code;
    QDir().mkpath(QFileInfo(c.dataFile).absolutePath());

    // Sharing on: the write lock of the data file, or the busy text of its holder.
    StationLock station;
    if (c.settings.valueForControl(ctl::cbNotifica).toBool()) {
        if (const std::optional<int> busy = station.take(c, c.dataFile, QStringLiteral("Aggiunta Memo")))
            return *busy;
    }
    FileWriteLock writer(c.dataFile);
    if (const std::optional<int> busy = lockForWrite(writer, c.dataFile))
        return *busy;
    // A program that started meanwhile takes the Memo (its own file), or is reported.
    if (!otherFile) {
        if (const std::optional<int> code = askAgainIfAProgramStarted(writer, c.dataFile, handOver))
            return *code;
    }

    DataFileEnv env = c.env();
    MemoList list;
    if (QFileInfo::exists(c.dataFile)) {
        int code = ExitOk;
        std::optional<DataFileContents> contents = readOnly(c, c.dataFile, &code);
        if (!contents)
            return code;
        if (!contents->complete)
            return fail(ExitFile, QCoreApplication::translate("VortekaCli",
                                                              "il file danneggiato non viene riscritto: %1")
                                      .arg(c.dataFile));
        if (contents->layout == DataFileLayout::V19 || contents->layout == DataFileLayout::Empty) {
            list = std::move(contents->memos);
        } else {
            // An older layout: converted as the program's load converts it, with its safety copies.
            NewCaricaListaAllarmi19(c.dataFile, list, true, false, env);
            if (list.size() != contents->memos.size())
                return fail(
                    ExitFile,
                    QCoreApplication::translate("VortekaCli", "impossibile convertire %1").arg(c.dataFile));
        }
    }
    const int defaultColour = c.settings.valueForControl(ctl::PanBackColor).toInt();
    const MemoRecord *added =
        addMemo(list, *request, c.clock.now(), c.formats, c.mark, c.marker, defaultColour);
    if (!added)
        return fail(ExitFile,
                    QCoreApplication::translate("VortekaCli", "Errore nell'Inserimento del nuovo Memo!"));
    // The user's own command: its program runs at its minute without a question.
    const QStringList trusted = ApprovedCommands::entriesOf(*added);
    if (!trusted.isEmpty())
        ApprovedCommands(c.userFolder + QLatin1String(kApprovedCommandsFile)).addAll(trusted);
    list.RiordinaMemo();
    if (!NewSaveFile(c.dataFile, list, env))
        return fail(ExitFile,
                    QCoreApplication::translate("VortekaCli", "impossibile scrivere %1").arg(c.dataFile));
    writeOut(QDir::toNativeSeparators(c.dataFile).toUtf8() + '\n');
    return ExitOk;
}

int run(const Options &o)
{
    Context c;
    settle(c, o);
    int code = ExitOk;

    if (o.command == QLatin1String("add"))
        return runAdd(c, o);

    if (o.command == QLatin1String("show")) {
        std::optional<DataFileContents> contents = readOnly(c, o.arguments.at(0), &code);
        if (!contents)
            return code;
        printMemos(visible(contents->memos, c.mark), o, c.marker);
        return ExitOk;
    }

    if (o.command == QLatin1String("convert")) {
        const QString in = o.arguments.at(0);
        const QString out = o.arguments.at(1);
        std::optional<DataFileContents> contents = readOnly(c, in, &code);
        if (!contents)
            return code;
        if (!contents->complete && sameFilePath(in, out))
            return fail(ExitFile,
                        QCoreApplication::translate(
                            "VortekaCli", "il file danneggiato non viene riscritto su se stesso: %1")
                            .arg(in));
        if (QFileInfo::exists(out) && runningProgramUses(out))
            return refuseRunningProgramFile(out);
        StationLock station;
        if (sharedBetweenStations(c, out)) {
            if (const std::optional<int> busy = station.take(c, out, QStringLiteral("Conversione")))
                return *busy;
        }
        FileWriteLock writer(out);
        if (const std::optional<int> busy = lockForWrite(writer, out))
            return *busy;
        if (QFileInfo::exists(out)) {
            if (const std::optional<int> refused = recheckRunningProgram(writer, out))
                return *refused;
        }
        if (sameFilePath(in, out)) {
            // Read again under the lock: a write made meanwhile is not dropped.
            contents = readOnly(c, in, &code);
            if (!contents)
                return code;
        }
        DataFileEnv env = c.env();
        if (!NewSaveFile(out, contents->memos, env))
            return fail(ExitFile,
                        QCoreApplication::translate("VortekaCli", "impossibile scrivere %1").arg(out));
        writeOut(QDir::toNativeSeparators(out).toUtf8() + '\n');
        return ExitOk;
    }

    if (o.command == QLatin1String("import")) {
        const bool ics = isICalendarPath(o.arguments.at(0));
        const QString exchange = ics ? o.arguments.at(0) : withMexExtension(o.arguments.at(0));
        if (!QFileInfo(exchange).isFile())
            return fail(ExitFile,
                        QCoreApplication::translate("VortekaCli", "file non trovato: %1").arg(exchange));
        if (runningProgramUses(c.dataFile))
            return refuseRunningProgramFile(c.dataFile);
        QDir().mkpath(QFileInfo(c.dataFile).absolutePath());
        StationLock station;
        if (sharedBetweenStations(c, c.dataFile)) {
            if (const std::optional<int> busy = station.take(c, c.dataFile, QStringLiteral("Importazione")))
                return *busy;
        }
        FileWriteLock writer(c.dataFile);
        if (const std::optional<int> busy = lockForWrite(writer, c.dataFile))
            return *busy;
        if (const std::optional<int> refused = recheckRunningProgram(writer, c.dataFile))
            return *refused;
        DataFileEnv env = c.env();
        MemoList list;
        if (QFileInfo::exists(c.dataFile)) {
            if (!QFileInfo(c.dataFile).isReadable())
                return fail(
                    ExitFile,
                    QCoreApplication::translate("VortekaCli", "impossibile leggere %1").arg(c.dataFile));
            NewCaricaListaAllarmi19(c.dataFile, list, true, false, env);
        }
        QString backupPath = c.backupFile;
        BackupEnv backup{env, list, backupPath, QString()};
        if (!(ics ? importaICalendar(backup, exchange, c.marker) : ActImportaExecute(backup, exchange)))
            return fail(ExitFile,
                        QCoreApplication::translate("VortekaCli", "impossibile importare %1").arg(exchange));
        if (!c.state.failingSavePath.isEmpty())
            return fail(ExitFile,
                        QCoreApplication::translate("VortekaCli", "impossibile scrivere %1").arg(c.dataFile));
        writeOut(QDir::toNativeSeparators(c.dataFile).toUtf8() + '\n');
        return ExitOk;
    }

    if (o.command == QLatin1String("next"))
        return runNext(c, o);

    std::optional<DataFileContents> contents = readOnly(c, c.dataFile, &code);
    if (!contents)
        return code;
    MemoList &list = contents->memos;

    if (o.command == QLatin1String("export") || o.command == QLatin1String("backup")) {
        DataFileEnv env = c.env();
        QString backupPath = c.backupFile;
        BackupEnv backup{env, list, backupPath, QString()};
        if (o.command == QLatin1String("export")) {
            const bool ics = isICalendarPath(o.arguments.at(0));
            const QString exchange = ics ? o.arguments.at(0) : withMexExtension(o.arguments.at(0));
            if (!(ics ? esportaICalendar(backup, exchange, c.marker) : ActEsportaExecute(backup, exchange)))
                return fail(
                    ExitFile,
                    QCoreApplication::translate("VortekaCli", "impossibile scrivere %1").arg(exchange));
            writeOut(QDir::toNativeSeparators(exchange).toUtf8() + '\n');
        } else {
            // Another program writing the backup file: given up after the wait, as every write
            // does, rather than waited for again inside the save.
            FileWriteLock writer(backupPath);
            if (const std::optional<int> busy = lockForWrite(writer, backupPath))
                return *busy;
            if (!ActBackupExecute(backup))
                return fail(
                    ExitFile,
                    QCoreApplication::translate("VortekaCli", "impossibile scrivere %1").arg(backupPath));
            writeOut(QDir::toNativeSeparators(backupPath).toUtf8() + '\n');
        }
        return ExitOk;
    }

    catchUp(c, list);
    const Moment now = c.clock.now();
    if (o.command == QLatin1String("list")) {
        printMemos(visible(list, c.mark), o, c.marker);
    } else if (o.command == QLatin1String("agenda")) {
        AgendaWalk walk(list, o.days.value_or(0), now, c.mark);
        if (o.json) {
            AgendaLineTexts texts(walk, now, c.formats, c.marker);
            writeAgendaJson(walk, texts, writeOut);
        } else {
            writeAgendaText(walk, now, c.formats, c.marker,
                            [](const QByteArray &block) { writeOut(cli::terminalLines(block)); });
        }
    }
    return ExitOk;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(product::name());
    QCoreApplication::setApplicationVersion(product::version());
    // Messages for people follow the desktop's language; what scripts read (JSON, exit codes,
    // command and option names) never changes with it.
    applyUiLanguage(UiLanguage::Automatic);

    QString error;
    const std::optional<Options> options = cli::parseArguments(QCoreApplication::arguments(), &error);
    if (!options) {
        writeErr(QStringLiteral("vorteka-cli: ") + error + QStringLiteral(" (vorteka-cli --help)\n"));
        return ExitUsage;
    }
    if (options->help) {
        writeOut(cli::usage().toUtf8());
        return ExitOk;
    }
    if (options->version) {
        writeOut((product::titoloProgramma() + QLatin1Char('\n')).toUtf8());
        return ExitOk;
    }
    return run(*options);
}
