/*
 * Keeps desktop notices in step with alert windows. alertOpened() builds a notice from the
 * session, hands it to the service and stores the returned handle under the session's address;
 * alertClosed() looks the handle up again and withdraws the notice. The option is asked anew at
 * each opening, but not at closing, so a notice raised before the option was switched off still
 * goes away.
 */
#include "gui/alert/AlertNotices.h"

#include "controller/alert_session.h"
#include "memo/memo_record.h"
#include "util/product.h"
#include "util/prompt.h"

#include <QCoreApplication>

namespace vorteka::gui {

AlertNotices::AlertNotices(DesktopNotificationService &service, std::function<bool()> enabled)
    : m_service(service)
    , m_enabled(std::move(enabled))
{}

void AlertNotices::checkService(Prompter &prompter)
{
    if (!m_enabled())
        return;
    // The prompter is captured by reference, so it must still exist when the service calls back.
    m_service.probe([&prompter](bool available) {
        if (!available)
            prompter.warn(noNotificationServiceText(), product::titoloProgramma());
    });
}

DesktopNotice AlertNotices::noticeFor(const AlertSession &session)
{
    DesktopNotice notice;
    // The kind (or the category, as the window's title shows it) and, for a Memo, the moment it
    // fell due: the window is opened before a recurrence moves on.
    notice.summary = session.title();
    if (const MemoRecord *memo = session.memo()) {
        // Trimming covers a Memo lacking either part: with an empty caption, " 10:30" becomes
        // "10:30".
        const QString when = (memo->caption + QLatin1Char(' ') + memo->field(MemoField::Ora)).trimmed();
        if (!when.isEmpty())
            notice.summary += QStringLiteral(" - ") + when;
    }
    if (notice.summary.isEmpty())
        notice.summary = product::name();
    notice.body = session.testoMemo().trimmed();
    notice.actionLabel = QCoreApplication::translate("AlertNotices", "Mostra il Memo");
    return notice;
}

void AlertNotices::alertOpened(const AlertSession &session, std::function<void()> bringToFront)
{
    if (!m_enabled())
        return;
    m_handles.insert(&session, m_service.notify(noticeFor(session), std::move(bringToFront)));
}

void AlertNotices::alertClosed(const AlertSession &session)
{
    // take() also removes the entry and gives 0 for a session that raised no notice, so closing
    // twice does nothing more.
    const quint64 handle = m_handles.take(&session);
    if (handle != 0)
        m_service.withdraw(handle);
}

QString noNotificationServiceText()
{
    return QCoreApplication::translate(
        "AlertNotices", "Nessun servizio di notifiche del desktop risponde: i Memo saranno mostrati "
                        "solo nelle loro finestre.\n\nPer ricevere anche le notifiche occorre un "
                        "servizio di notifiche del desktop (ad esempio quello dell'ambiente grafico in "
                        "uso).");
}

} // namespace vorteka::gui
