/*
 * Puts four commands into the main window's menus and runs them: the report window, the printout
 * of a day, the HTML page of a day and the help index. The constructor builds and connects the
 * actions, and install places them in the menus afterwards. What the commands need comes from the
 * host structure, whose pointers and callbacks may be empty, so they are tested first, with a
 * fallback or an early return. The two day commands share selectedDay, plannerTitle and dayRows.
 */
#include "gui/reports/ReportCommands.h"

#include "calendar/calendar_memos.h"
#include "gui/appearance/HelpFiles.h"
#include "gui/calendar/CalendarPage.h"
#include "gui/calendar/PlannerWidget.h"
#include "gui/calendar/TQVCalendar.h"
#include "gui/reports/DayPrint.h"
#include "gui/reports/TFormTabulato.h"
#include "memo/memo_list.h"
#include "reports/memo_report.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "util/clock.h"
#include "util/prompt.h"

#include <QAction>
#include <QDesktopServices>
#include <QMainWindow>
#include <QMenu>
#include <QUrl>

namespace vorteka::gui {

ReportCommands::ReportCommands(ReportCommandsHost host, QObject *parent)
    : QObject(parent)
    , m_host(std::move(host))
{
    // The window owns the actions when there is one; otherwise they are children of this object.
    // m_host is read here because host has already been moved from.
    QObject *owner = m_host.window ? static_cast<QObject *>(m_host.window) : this;
    const auto make = [owner](const char *name, const QString &text, const QString &hint) {
        auto *a = new QAction(text, owner);
        a->setObjectName(QLatin1String(name));
        a->setToolTip(hint);
        a->setStatusTip(text);
        return a;
    };
    m_genera =
        make("actGeneraTabulato", tr("&Genera Tabulato Elenco MEMO"), tr("Genera Tabulato formato HTML"));
    m_stampa = make("ActStampaGiorno", tr("S&tampa Tabulato con i Memo del Giorno Selezionato"),
                    tr("Stampa i Memo del Giorno"));
    m_html = make("ActStampaGiornoHTML", tr("Genera Tabulato &HTML con i Memo del Giorno Selezionato"),
                  tr("Tabulato HTML del Giorno"));
    m_help = make("ActHelp", tr("Mo&stra la Guida all'Uso"), tr("Guida in Linea"));
    m_help->setShortcut(QKeySequence::HelpContents);
    m_help->setShortcutContext(Qt::ApplicationShortcut);
    connect(m_genera, &QAction::triggered, this, &ReportCommands::actGeneraTabulatoExecute);
    connect(m_stampa, &QAction::triggered, this, &ReportCommands::ActStampaGiornoExecute);
    connect(m_html, &QAction::triggered, this, [this] { ActStampaGiornoHTMLExecute(); });
    connect(m_help, &QAction::triggered, this, [this] { ActHelpExecute(); });
}

void ReportCommands::install()
{
    QMainWindow *w = m_host.window;
    if (!w)
        return;
    if (auto *file = w->findChild<QMenu *>(QStringLiteral("MenuFile"))) {
        QAction *before = w->findChild<QAction *>(QStringLiteral("ActUscita"));
        // An exit action that is not in this menu cannot serve as an anchor. With a null anchor Qt
        // appends, so the commands still go in, at the end. Inserting them one by one before the
        // same anchor keeps the order: list report, print, HTML, separator, exit.
        if (!before || !file->actions().contains(before))
            before = nullptr;
        file->insertAction(before, m_genera);
        file->insertAction(before, m_stampa);
        file->insertAction(before, m_html);
        file->insertSeparator(before);
    }
    if (auto *help = w->findChild<QMenu *>(QStringLiteral("MenuHelp"))) {
        QAction *first = help->actions().isEmpty() ? nullptr : help->actions().constFirst();
        help->insertAction(first, m_help);
        help->insertSeparator(first);
    }
    // Attached to the window as well, so that the shortcut works even when there is no help menu
    // to hold it.
    w->addAction(m_help);
}

void ReportCommands::open(const QString &path) const
{
    if (m_host.openFile)
        m_host.openFile(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void ReportCommands::actGeneraTabulatoExecute()
{
    if (!m_host.settings || !m_host.list)
        return;
    TFormTabulato::Inputs in;
    in.settings = m_host.settings;
    in.list = m_host.list;
    in.context.marcaPostazione = m_host.marcaPostazione ? m_host.marcaPostazione() : QString();
    in.context.mainCaption = m_host.window ? m_host.window->windowTitle() : QString();
    in.context.now = m_host.clock ? m_host.clock->now() : Moment();
    in.context.marker = QChar(m_host.settings->returnCharByte());
    in.context.prompter = m_host.prompter;
    in.context.open = [this](const QString &p) { open(p); };
    in.categories = m_host.categories ? m_host.categories() : QStringList();
    in.currentCategory = m_host.currentCategory ? m_host.currentCategory() : QString();
    // The report's default place is the user's own folder: the program's folder of an installed
    // program is not writable.
    in.programFolder = m_host.userFolder ? m_host.userFolder() : m_host.programFolder;
    in.graphicTexts = m_host.settings->valueForControl(ctl::cbTestiGrafici).toBool();
    const QString settingsFile = m_host.settingsFile ? m_host.settingsFile() : QString();
    // The preferences must be in the settings before the window is built, as its constructor fills
    // the controls from them; in.settings points to the same object, so the window sees the loaded
    // values.
    if (!settingsFile.isEmpty() && m_host.prompter)
        caricaPreferenzeReport(*m_host.settings, settingsFile, *m_host.prompter);
    if (m_host.modalOpen)
        m_host.modalOpen(true);
    {
        // exec returns when the window closes, and the block destroys it before modalOpen(false)
        // is sent and the options are saved.
        TFormTabulato form(std::move(in), m_host.window);
        form.exec();
    }
    if (m_host.modalOpen)
        m_host.modalOpen(false);
    // The window wrote its options into the settings when it closed; they reach the file now.
    if (!settingsFile.isEmpty() && m_host.prompter)
        salvaPreferenzeReport(*m_host.settings, settingsFile, *m_host.prompter);
}

// Falls back from the calendar's selection to the program's clock, and to the system date when
// there is no clock.
QDate ReportCommands::selectedDay() const
{
    if (m_host.calendar && m_host.calendar->calendar())
        return m_host.calendar->calendar()->selectedDate();
    return m_host.clock ? m_host.clock->now().date() : QDate::currentDate();
}

QString ReportCommands::plannerTitle() const
{
    if (m_host.calendar && m_host.calendar->planner())
        return m_host.calendar->planner()->captionTitle();
    return QString();
}

// The list is used here without a test, so callers must check m_host.list first, as both day
// commands do.
QList<int> ReportCommands::dayRows(const QDate &day) const
{
    CalendarFilter filter;
    filter.marcaPostazione = m_host.marcaPostazione ? m_host.marcaPostazione() : QString();
    filter.snoozeCopies = false; // printed: the Memo itself is there already
    const Moment now = m_host.clock ? m_host.clock->now() : Moment();
    return memosOnDay(*m_host.list, day, filter, now);
}

void ReportCommands::ActStampaGiornoExecute()
{
    if (!m_host.list)
        return;
    // The print dialog runs its own event loop, so the action is off meanwhile to keep it from
    // being started twice. The early return stands before this line and the result of printing is
    // ignored, so a cancelled print also reaches the line that turns it on again.
    m_stampa->setEnabled(false);
    const QDate day = selectedDay();
    if (m_host.calendar)
        m_host.calendar->AggiornaVistaGiorno(true, day);
    DayPrintout out;
    out.plannerTitle = plannerTitle();
    out.mainCaption = m_host.window ? m_host.window->windowTitle() : QString();
    if (m_host.settings)
        out.marker = QChar(m_host.settings->returnCharByte());
    out.printWithDialog(m_host.window, *m_host.list, dayRows(day));
    m_stampa->setEnabled(true);
}

QString ReportCommands::ActStampaGiornoHTMLExecute()
{
    if (!m_host.list)
        return QString();
    m_html->setEnabled(false);
    // One date serves both the view update and dayRows, so the page lists the day the calendar was
    // told to show. The title is read after that update.
    const QDate day = selectedDay();
    if (m_host.calendar)
        m_host.calendar->AggiornaVistaGiorno(true, day);
    ReportContext ctx;
    ctx.marcaPostazione = m_host.marcaPostazione ? m_host.marcaPostazione() : QString();
    ctx.mainCaption = m_host.window ? m_host.window->windowTitle() : QString();
    ctx.now = m_host.clock ? m_host.clock->now() : Moment();
    if (m_host.settings)
        ctx.marker = QChar(m_host.settings->returnCharByte());
    ctx.prompter = m_host.prompter;
    const QString folder = m_host.userFolder ? m_host.userFolder() : QString();
    const QString page = scriviGiornoHTML(folder, plannerTitle(), *m_host.list, dayRows(day), ctx);
    if (!page.isEmpty())
        open(page);
    m_html->setEnabled(true);
    return page;
}

bool ReportCommands::ActHelpExecute()
{
    // Help is looked up in the program's folder, while the day page is written to the user's
    // folder. Without a prompter a missing guide is reported by the return value alone.
    const QString index = helpIndex(m_host.programFolder);
    if (index.isEmpty()) {
        if (m_host.prompter)
            m_host.prompter->error(tr("La Guida in Linea non è installata."));
        return false;
    }
    open(index);
    return true;
}

} // namespace vorteka::gui
