#pragma once

#include "memo/agenda.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QTimer;
class QTreeView;

namespace vorteka {
class Clock;
class MemoList;
class SettingsModel;
struct LocaleFormats;
} // namespace vorteka

namespace vorteka::gui {

class AgendaModel;

// The period agenda: every occurrence of the enabled Memo from today to a number of days ahead.
class TFormMemoOggi : public QDialog
{
    Q_OBJECT
public:
    struct Setup
    {
        const MemoList &list;
        SettingsModel &settings;
        const Clock &clock;
        std::function<LocaleFormats()> formats;
        QString marcaPostazione;
        QString textFile;     // "Giornaliero.txt" in the program's folder
        QString settingsFile; // where the TodayForm section is saved on close ("" for none)
        std::function<void(const QString &)> openFile; // opens a file with its associated program
    };

    explicit TFormMemoOggi(Setup setup, QWidget *parent = nullptr);
    ~TFormMemoOggi() override;

    // Slices of work on the event loop: the window answers between them.
    static constexpr int SliceMs = 15;

    // btnAggiornaClick: starts the agenda over. Its first screenful is there on return; the rest
    // comes in slices of about SliceMs while the event loop runs.
    void btnAggiornaClick();
    // btnStampaClick: writes the text file of the whole agenda, completing it first, and opens it
    // (false when it could not be written).
    bool btnStampaClick();
    // Whether lines are still being added.
    bool computing() const;
    // The lines so far; the caption and status once complete.
    const Agenda &agenda() const;
    QTreeView *list() const { return m_lvElenco; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    void finish();
    void startAgenda();
    void addSlice();
    void showLines();
    void completeAgenda();
    void dropAgenda();

    Setup m_s;
    std::unique_ptr<AgendaBuilder> m_builder;
    bool m_finished = false;
    bool m_columnsFitted = false;
    QSpinBox *m_csGiorni = nullptr;
    QPushButton *m_btnAggiorna = nullptr;
    QPushButton *m_btnStampa = nullptr;
    QTreeView *m_lvElenco = nullptr;
    AgendaModel *m_model = nullptr;
    QProgressBar *m_progress = nullptr;
    QStatusBar *m_status = nullptr;
    QTimer *m_timerStart = nullptr;
    QTimer *m_timerSlice = nullptr;
};

} // namespace vorteka::gui
