/*
 * Holds the few bodies behind the presenter and protected-mode interfaces: window state read from
 * the record itself, and a refusal shown through the prompter.
 */
#include "memo/store_interfaces.h"

#include "memo/memo_record.h"
#include "util/prompt.h"

#include <QCoreApplication>

namespace vorteka {

bool MemoPresenter::hasWindow(const MemoRecord &memo) const
{
    return memo.hasWindow();
}

void NoWindowsPresenter::closeWindow(MemoRecord &memo, bool)
{
    // There is nothing to close, but closeWindow must still leave the record without a window.
    memo.window = nullptr;
}

FixedProtectedMode::FixedProtectedMode(bool protectedMode, const QString &userLabel, Prompter &prompter)
    : m_protected(protectedMode)
    , m_userLabel(userLabel)
    , m_prompter(prompter)
{}

QString FixedProtectedMode::refusalText(const QString &userLabel)
{
    return QCoreApplication::translate(
               "ProtectedMode", "L'account '%1' è in modalità protetta, in tale modalità non è permesso "
                                "effettuare questa operazione.")
        .arg(userLabel);
}

bool FixedProtectedMode::refuse(ProtectedOperation)
{
    if (!m_protected)
        return false;
    // The message comes before the return, so callers only have to stop on true.
    m_prompter.error(refusalText(m_userLabel));
    return true;
}

} // namespace vorteka
