#pragma once

// The File menu's commands and the options' file choosers: each asks the user for a file, then
// hands it to the controller.

#include <QObject>
#include <QString>

class QByteArray;
class QWidget;

namespace vorteka {
class AppController;
class Prompter;
struct BackupEnv;
struct DataFileEnv;
struct ICalendarImport;
struct ICalendarImportOptions;
struct LocaleFormats;
} // namespace vorteka

namespace vorteka::gui {

// decodeICalendar on a worker thread, while a progress window over `parent` with "Annulla" keeps
// the window thread running; "Annulla" stops the reading (the result is then cancelled).
ICalendarImport decodeICalendarWithProgress(QWidget *parent, const QByteArray &bytes,
                                            const ICalendarImportOptions &options,
                                            const LocaleFormats &formats);

class FileCommands : public QObject
{
    Q_OBJECT
public:
    // The dialogs are `window`'s; the file controls are found among its children.
    FileCommands(AppController &controller, Prompter &prompter, QWidget &window);

    void saveAs();
    void open(bool fromBackup);
    void merge();
    void exportMemos();
    void importMemos();
    // The same for iCalendar files (".ics"), read and written by other calendars.
    void exportICalendar();
    void importICalendar();
    void backup();
    void restore();
    // "btnSelectDir" and "btnSelectDirBK": the data or backup file of the options.
    void chooseFile(bool backupFile);
    // The paths are chosen only while sharing is off; in multi-user mode the data file is fixed.
    void updateControls();

signals:
    // The list was replaced or extended from a file.
    void listReloaded();
    // A chooser has finished: the sharing state may have changed with the data file.
    void fileChosen();

private:
    // What the core's exchange commands work on; `file` must outlive it.
    BackupEnv backupEnv(DataFileEnv &file);
    // The line-break marker of messages (settings key "ReturnChar").
    QChar marker() const;

    AppController &m_c;
    Prompter &m_prompter;
    QWidget &m_window;
    QString m_backupPath; // the backup file the core's exchange commands refer to
};

} // namespace vorteka::gui
