#pragma once

#include <QString>

namespace vorteka {

class Prompter;
struct MemoRecord;

// Windows of Memo (alert window, PostIT note). Core decides when they open and close; the GUI
// implements this and keeps MemoRecord::window up to date (set on open, cleared on close).
class MemoPresenter
{
public:
    virtual ~MemoPresenter() = default;
    // ShowMemo with a Memo: opens its alert window, or its note for a PostIT. `live` also runs the
    // Memo's program and other actions; the list commands always pass false.
    virtual void showMemo(MemoRecord &memo, bool live) = 0;
    // Brings the Memo's open window to the front.
    virtual void raiseWindow(MemoRecord &memo) = 0;
    // ChiudiFinestraMemo's window part: tells the window that the program closes it, closes it and
    // clears memo.window. `animated` false switches off the closing animation for this close.
    virtual void closeWindow(MemoRecord &memo, bool animated) = 0;
    // Whether a window is open for the Memo.
    virtual bool hasWindow(const MemoRecord &memo) const;
};

// A presenter with no windows: for the command-line tool and headless runs.
class NoWindowsPresenter : public MemoPresenter
{
public:
    void showMemo(MemoRecord &, bool) override {}
    void raiseWindow(MemoRecord &) override {}
    void closeWindow(MemoRecord &memo, bool) override;
};

// Operations that protected mode refuses.
enum class ProtectedOperation {
    NuovoMemo,            // "Crea &Nuovo Memo"
    ModificaMemo,         // edit a Memo
    NuovoPostIT,          // "&Crea Nuovo PostIT"
    EliminaScaduti,       // "&Elimina i Memo Scaduti"
    AzzeraMemo,           // "&Elimina Selettivamente TUTTI i Memo Visualizzati in Elenco"
    CaricaLista,          // "&Sincronizza l'elenco Memo con il Database"
    Backup,               // "Crea &BackUp Elenco Memo"
    Restore,              // "&Ripristina Elenco Memo dal BackUP"
    CancellaMemo,         // delete a Memo
    CopiaMemo,            // "&Crea una Copia del Memo Selezionato"
    OpenFile,             // "Carica un File Memo da &Disco ..."
    MergeMemo,            // "&Aggiungi Memo da un File ..."
    DisattivaMonitoraggio // switching monitoring off
};

// Protected mode (read-only account).
class ProtectedModeGuard
{
public:
    virtual ~ProtectedModeGuard() = default;
    // ModalitaProtetta.
    virtual bool protetto() const = 0;
    // In protected mode shows the refusal (AccountProtetto) and returns true: the caller must do
    // nothing else. Otherwise returns false and shows nothing.
    virtual bool refuse(ProtectedOperation operation) = 0;
};

// Never protected: the command-line tool and tests.
class AllowAllProtectedMode : public ProtectedModeGuard
{
public:
    bool protetto() const override { return false; }
    bool refuse(ProtectedOperation) override { return false; }
};

// A fixed protected mode that refuses with the standard message through a Prompter:
// "L'account '<user>' è in modalità protetta, in tale modalità non è permesso effettuare questa
// operazione." (error icon).
class FixedProtectedMode : public ProtectedModeGuard
{
public:
    FixedProtectedMode(bool protectedMode, const QString &userLabel, Prompter &prompter);
    bool protetto() const override { return m_protected; }
    bool refuse(ProtectedOperation operation) override;
    static QString refusalText(const QString &userLabel);

private:
    bool m_protected;
    QString m_userLabel;
    Prompter &m_prompter;
};

// The write lock of the shared database. acquire() is DBBloccato seen from the other side.
class WriteLock
{
public:
    virtual ~WriteLock() = default;
    // Takes the shared write lock; false when another station holds it (the caller must not change
    // anything then). Reports "busy" to the user itself, as the shared-database code does.
    virtual bool acquire() = 0;
    // Releases the lock taken by acquire() (also when the caller changed nothing).
    virtual void release() = 0;
    // DBBloccato: true when the database is busy.
    bool DBBloccato() { return !acquire(); }
};

// No sharing: the lock is always free.
class NoWriteLock : public WriteLock
{
public:
    bool acquire() override { return true; }
    void release() override {}
};

// What the list commands need from the rest of the program: the monitor's search, the data file,
// the calendar page, the editor and a few options. The application controller implements it.
class ListCommandHost
{
public:
    virtual ~ListCommandHost() = default;
    // CercaProssimoMemo: with `riordina` it runs the catch-up and the sort (which rebuilds the
    // view) before searching. Returns the position of the next due Memo, -1 for none.
    virtual int cercaProssimoMemo(bool riordina) = 0;
    // NewSaveFile: saves the data file; false when nothing was saved, and then the change stays
    // pending (ModificheDB) until a later save writes it.
    virtual bool saveDataFile() = 0;
    // The editor: nullptr creates a new Memo, otherwise ModificaMemo on `memo`. Called with the
    // write lock already taken and protected mode already checked; the editor does the rest of its
    // work (closing the Memo's window, writing the fields, sorting, searching, saving).
    // True when the user confirmed.
    virtual bool editMemo(MemoRecord *memo) = 0;
    // ModificheDB grows by one.
    virtual void addPendingChange() = 0;
    // Refresh of the calendar page.
    virtual void refreshCalendar() {}
    // The monitor ticks, or waits while a command changes the list.
    virtual void setTicking(bool) {}
    // cbNoPostITDisabilitati: "&Non visualizzare i PostIT Disabilitati".
    virtual bool noPostITDisabilitati() const { return false; }
};

} // namespace vorteka
