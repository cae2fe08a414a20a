#include "controller/memo_channel.h"

#include "controller/app_controller.h"
#include "memo/memo_add_request.h"
#include "memo/memo_record.h"
#include "memo/store_interfaces.h"
#include "settings/settings_model.h"
#include "shared/shared_database.h"

namespace vorteka {

int MemoChannel::operator()(const QByteArray &payload) const
{
    AppController &controller = *m_controller;
    if (const std::optional<int> answer = answerForDataFile(payload, controller.paths().dataFile))
        return *answer;
    const std::optional<MemoAddRequest> request = decodeMemoAdd(payload);
    if (!request || controller.protection().refuse(ProtectedOperation::NuovoMemo))
        return 2;
    // Added to the list the data file is still being read into, the Memo would be saved over by
    // nothing or in the wrong order: the read is finished first. Before start-up reaches the
    // file at all, the Memo is refused, so the caller knows it was not added.
    controller.ensureListLoaded();
    if (!controller.listLoaded())
        return 2;
    // One more hold when a command of ours holds the lock already (the editor open): the save
    // below gives back only this one. A list just reloaded from disk is fine: the new Memo is
    // added to it.
    if (controller.sharedDatabase().lockForChange() == SharedDatabase::LockResult::Busy)
        return 2;
    const QChar marker(static_cast<char16_t>(controller.settings().returnCharByte()));
    const MemoRecord *memo = addMemo(controller.list(), *request, m_clock->now(), controller.formats(),
                                     controller.marcaPostazione(), marker,
                                     controller.settings().valueForControl(ctl::PanBackColor).toInt());
    // Only this user's own programs reach the channel: what it adds is trusted as the editor's.
    if (memo)
        controller.approveMemoActions(*memo);
    // As the editor does: sorted, caught up and searched again.
    controller.CercaProssimoMemo(true);
    const bool saved = controller.saveDataFile();
    controller.sharedDatabase().release();
    return memo && saved ? 1 : 2;
}

} // namespace vorteka
