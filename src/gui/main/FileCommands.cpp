// The file commands: save as, open, merge, export, import, backup and restore, and the options'
// data and backup file choosers.
#include "gui/main/FileCommands.h"

#include "controller/app_controller.h"
#include "ical/icalendar.h"
#include "memo/backup.h"
#include "memo/exchange.h"
#include "settings/settings_file.h"
#include "shared/network_tools.h"
#include "util/product.h"
#include "util/text_file.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>

namespace vorteka::gui {

namespace {

// Carries out the window's file commands, most of which follow one path: a file dialog yields a
// path, an empty path ends the command, and the work goes to the controller or to a function given
// a BackupEnv. When an operation that changes the list succeeds, listReloaded tells the views.
// Reading an iCalendar file is the exception in method, as it decodes on a worker thread while the
// window keeps handling events. The options' file choosers share the same dialogs and refresh
// their own controls afterwards.
QString dataFilter()
{
    return QCoreApplication::translate("FileCommands", "File Memo (*.dat);;Tutti i file (*)");
}

QString backupFilter()
{
    return QCoreApplication::translate("FileCommands",
                                       "File di BackUp (*.bck);;File Memo (*.dat);;Tutti i file (*)");
}

QString exchangeFilter()
{
    return QCoreApplication::translate("FileCommands", "File di Scambio Memo (*.mex)");
}

QString calendarFilter()
{
    return QCoreApplication::translate("FileCommands", "File iCalendar (*.ics);;Tutti i file (*)");
}

// The data and backup file choosers' work on the list and the settings files.
class WindowChooserHost : public ChooserHost
{
public:
    // Keeps references only, so it must not outlive the controller or the prompter; chooseFile
    // makes one on the stack for a single choice.
    WindowChooserHost(AppController &c, Prompter &prompter)
        : m_c(c)
        , m_prompter(prompter)
    {}
    bool loadListFrom(const QString &path) override { return m_c.loadListFrom(path); }
    bool saveListTo(const QString &path) override
    {
        DataFileEnv env = m_c.dataEnv();
        return NewSaveFile(path, m_c.list(), env);
    }
    void saveSettingsFiles() override
    {
        salvaImpostazioni(m_c.settings(), SettingsPaths{m_c.cartellaBase(), m_c.cartellaUtente()}, m_prompter,
                          product::version());
        salvaImpostazioniRete(m_c.settings(), m_c.paths().network, m_prompter);
    }

private:
    AppController &m_c;
    Prompter &m_prompter;
};

} // namespace

FileCommands::FileCommands(AppController &controller, Prompter &prompter, QWidget &window)
    : QObject(&window)
    , m_c(controller)
    , m_prompter(prompter)
    , m_window(window)
{}

BackupEnv FileCommands::backupEnv(DataFileEnv &file)
{
    // Read afresh on each call, so a backup path changed in the options applies to the next
    // operation.
    m_backupPath = m_c.settings().valueForControl(ctl::edBackupFile).toString();
    BackupEnv env{file, m_c.list(), m_backupPath, m_c.cartellaBase(), &m_c.protection(), &m_c};
    return env;
}

void FileCommands::updateControls()
{
    // Notification sharing locks both pairs of controls, while multi-user mode locks only the data
    // file. With sharing off and multi-user on, the backup field stays editable. Controls that are
    // not found in the window are skipped.
    const bool sharing = m_c.settings().valueForControl(ctl::cbNotifica).toBool();
    const bool multi = m_c.multiUser();
    for (const char *name : {"edDataFile", "btnSelectDir"}) {
        if (auto *w = m_window.findChild<QWidget *>(QLatin1String(name)))
            w->setEnabled(!sharing && !multi);
    }
    for (const char *name : {"edBackupFile", "btnSelectDirBK"}) {
        if (auto *w = m_window.findChild<QWidget *>(QLatin1String(name)))
            w->setEnabled(!sharing);
    }
}

void FileCommands::chooseFile(bool backupFile)
{
    const QString edit =
        m_c.settings().text(backupFile ? QStringLiteral("BackupFile") : QStringLiteral("DataFile"));
    const QString start = chooserStartPath(edit, backupFile, QCoreApplication::applicationFilePath());
    // A save dialog is used because it accepts a name that does not exist yet. Its overwrite
    // question is turned off, so choosing an existing file raises no warning from the dialog.
    const QString chosen =
        backupFile ? QFileDialog::getSaveFileName(&m_window, tr("Selezionare il File di BackUp"), start,
                                                  backupFilter(), nullptr, QFileDialog::DontConfirmOverwrite)
                   : QFileDialog::getSaveFileName(&m_window, tr("Selezionare il File Dati Memo"), start,
                                                  dataFilter(), nullptr, QFileDialog::DontConfirmOverwrite);
    // There is no early return for a cancelled dialog: the empty path goes to the handlers
    // together with the previous text, and the controls are refreshed and fileChosen is emitted
    // whatever the outcome.
    WindowChooserHost host(m_c, m_prompter);
    if (backupFile)
        backupFileChosen(chosen, edit, m_c.settings(), host);
    else if (dataFileChosen(chosen, edit, m_c.settings(), m_c.sharedDatabase(), m_prompter, host))
        emit listReloaded();
    updateControls();
    emit fileChosen();
}

void FileCommands::saveAs()
{
    const QString path = QFileDialog::getSaveFileName(&m_window, tr("Salva i Memo su File"),
                                                      m_c.cartellaUtente(), dataFilter());
    if (path.isEmpty())
        return;
    DataFileEnv file = m_c.dataEnv();
    BackupEnv env = backupEnv(file);
    ActSaveMemoAsExecute(env, path);
}

void FileCommands::open(bool fromBackup)
{
    // Protected mode is checked before the dialog, so the user is not asked for a file that would
    // then be refused.
    if (m_c.protection().refuse(ProtectedOperation::OpenFile))
        return;
    // The fromBackup argument changes only the title and the filter; both kinds of file are loaded
    // by the same controller call.
    const QString path = QFileDialog::getOpenFileName(
        &m_window, fromBackup ? tr("Carica un File Memo da un Backup") : tr("Carica un File Memo"),
        m_c.cartellaUtente(), fromBackup ? backupFilter() : dataFilter());
    if (path.isEmpty())
        return;
    if (m_c.ActOpenFileExecute(path))
        emit listReloaded();
}

void FileCommands::merge()
{
    if (m_c.protection().refuse(ProtectedOperation::MergeMemo))
        return;
    if (!askMergeMemo(m_prompter))
        return;
    const QString path = QFileDialog::getOpenFileName(&m_window, backup_text::mergeCaption(),
                                                      m_c.cartellaUtente(), dataFilter());
    if (path.isEmpty())
        return;
    if (m_c.ActMergeMemoExecute(path))
        emit listReloaded();
}

void FileCommands::exportMemos()
{
    const QString path =
        QFileDialog::getSaveFileName(&m_window, tr("Esporta i Memo in un File"), m_c.cartellaUtente(),
                                     exchangeFilter(), nullptr, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    DataFileEnv file = m_c.dataEnv();
    BackupEnv env = backupEnv(file);
    ActEsportaExecute(env, path);
}

void FileCommands::importMemos()
{
    const QString path = QFileDialog::getOpenFileName(&m_window, tr("Importa i Memo da un File"),
                                                      m_c.cartellaUtente(), exchangeFilter());
    if (path.isEmpty())
        return;
    if (m_c.ActImportaExecute(path))
        emit listReloaded();
}

QChar FileCommands::marker() const
{
    // The setting is a single Windows-1252 byte, decoded to one Unicode character: 0xB6, for
    // example, becomes the pilcrow sign. If decoding gives nothing, the default marker is used.
    const QString text = decodeWindows1252(QByteArray(1, static_cast<char>(m_c.settings().returnCharByte())));
    return text.isEmpty() ? QChar(DefaultReturnChar) : text.at(0);
}

void FileCommands::exportICalendar()
{
    const QString path = QFileDialog::getSaveFileName(&m_window, tr("Esporta i Memo in un File iCalendar"),
                                                      m_c.cartellaUtente(), calendarFilter(), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    DataFileEnv file = m_c.dataEnv();
    BackupEnv env = backupEnv(file);
    esportaICalendar(env, path, marker());
}

// A big or hostile calendar never freezes the window, and the user may stop the reading.
ICalendarImport decodeICalendarWithProgress(QWidget *parent, const QByteArray &bytes,
                                            const ICalendarImportOptions &options,
                                            const LocaleFormats &formats)
{
    // A range of 0 to 0 shows a busy indicator until the decoder reports a total. The dialog
    // appears only if the work is expected to exceed the minimum duration, so short files do not
    // make it flash.
    QProgressDialog dialog(QCoreApplication::translate("FileCommands", "Lettura del file iCalendar..."),
                           QCoreApplication::translate("FileCommands", "Annulla"), 0, 0, parent);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(500);
    // These three values are the only link between the threads while decoding runs. The worker
    // writes the counts and reads the cancel flag; the dialog is touched from the window's thread
    // alone.
    std::atomic<bool> cancel{false};
    std::atomic<int> read{0};
    std::atomic<int> total{0};
    ICalendarImportOptions withProgress = options;
    // Runs on the worker thread and replaces any progress callback in the caller's options.
    // Returning false passes the user's cancellation to the decoder at its next report.
    withProgress.progress = [&](int done, int all) {
        read = done;
        total = all;
        return !cancel.load();
    };
    ICalendarImport result;
    std::unique_ptr<QThread> worker(
        QThread::create([&] { result = decodeICalendar(bytes, withProgress, formats); }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (dialog.wasCanceled())
            cancel = true;
        else if (total > 0) {
            dialog.setMaximum(total);
            // The two counters are stored separately, so a new count can be read beside an older
            // total. Clamping keeps 120 read against a total of 100 at 100.
            dialog.setValue(std::min<int>(read, total));
        }
    });
    poll.start();
    worker->start();
    // A worker that has already ended needs no loop. If it ends just after this test, its quit
    // call is queued to this thread and still stops the loop once it starts.
    if (!worker->isFinished())
        loop.exec();
    // The finished signal comes slightly before the thread has really ended. Waiting makes the
    // result complete and keeps the QThread from being destroyed while running; it also protects
    // the locals the worker holds by reference.
    worker->wait();
    return result;
}

void FileCommands::importICalendar()
{
    const QString path = QFileDialog::getOpenFileName(&m_window, tr("Importa Eventi da un File iCalendar"),
                                                      m_c.cartellaUtente(), calendarFilter());
    if (path.isEmpty())
        return;
    DataFileEnv file = m_c.dataEnv();
    BackupEnv env = backupEnv(file);
    const auto decode = [this](const QByteArray &bytes, const ICalendarImportOptions &options,
                               const LocaleFormats &formats) {
        return decodeICalendarWithProgress(&m_window, bytes, options, formats);
    };
    // A false result leaves the views alone. On success the views are rebuilt before the signal,
    // so its receivers find them up to date.
    if (!importaICalendar(env, path, marker(), QTime(9, 0), decode))
        return;
    // As after the exchange import: the catch-up and the next-Memo search over the longer list.
    m_c.rebuildViews();
    emit listReloaded();
}

void FileCommands::backup()
{
    m_c.ActBackupExecute();
}

void FileCommands::restore()
{
    if (m_c.ActRestoreExecute())
        emit listReloaded();
}

} // namespace vorteka::gui
