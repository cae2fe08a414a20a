#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMainWindow;

namespace vorteka {
class Clock;
class MemoList;
class Prompter;
class SettingsModel;
} // namespace vorteka

namespace vorteka::gui {

class CalendarPage;

// What the report and help commands need from the running program.
struct ReportCommandsHost
{
    QMainWindow *window = nullptr;
    SettingsModel *settings = nullptr;
    MemoList *list = nullptr;
    Prompter *prompter = nullptr;
    const Clock *clock = nullptr;
    CalendarPage *calendar = nullptr;
    QString programFolder;
    std::function<QString()> userFolder; // CartellaUtente, where the day page is written
    // The user's settings file, where the report window keeps its options; empty: kept in memory only.
    std::function<QString()> settingsFile;
    std::function<QString()> marcaPostazione;
    std::function<QStringList()> categories; // the entries of the category combo
    std::function<QString()> currentCategory;
    std::function<void(bool open)> modalOpen; // the tray stops responding meanwhile
    // Opens a file in the desktop's default handler; empty: QDesktopServices.
    std::function<void(const QString &path)> openFile;
};

// The commands "&Genera Tabulato Elenco MEMO", "S&tampa Tabulato con i Memo del Giorno
// Selezionato", "Genera Tabulato &HTML con i Memo del Giorno Selezionato" and "Mo&stra la Guida all'Uso"
// (F1), added to the main window's menus.
class ReportCommands : public QObject
{
    Q_OBJECT
public:
    explicit ReportCommands(ReportCommandsHost host, QObject *parent = nullptr);

    // Adds the actions to the window (menus "&File" and "&?", F1 anywhere in it).
    void install();

    QAction *actGeneraTabulato() const { return m_genera; }
    QAction *actStampaGiorno() const { return m_stampa; }
    QAction *actStampaGiornoHTML() const { return m_html; }
    QAction *actHelp() const { return m_help; }

    void actGeneraTabulatoExecute();
    void ActStampaGiornoExecute();
    // Returns the page written, empty on failure.
    QString ActStampaGiornoHTMLExecute();
    // Opens the help index; false (after telling the user) when it is not installed.
    bool ActHelpExecute();

private:
    QDate selectedDay() const;
    QString plannerTitle() const;
    QList<int> dayRows(const QDate &day) const;
    void open(const QString &path) const;

    ReportCommandsHost m_host;
    QAction *m_genera;
    QAction *m_stampa;
    QAction *m_html;
    QAction *m_help;
};

} // namespace vorteka::gui
