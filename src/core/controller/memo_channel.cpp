#include "controller/memo_channel.h"

#include "controller/app_controller.h"
#include "memo/memo_add_request.h"
#include "memo/memo_record.h"
#include "memo/store_interfaces.h"
#include "settings/settings_model.h"
#include "shared/shared_database.h"

#include <algorithm>

namespace vorteka {

QStringList MemoChannel::textsOf(const MemoRecord &memo)
{
    return {memo.field(MemoField::Messaggio), memo.field(MemoField::Suono), memo.field(MemoField::Programma),
            memo.field(MemoField::Proprietario), memo.field(MemoField::Categoria)};
}

const MemoRecord *MemoChannel::addedBefore(const QByteArray &payload) const
{
    const MemoList &list = m_controller->list();
    // Gone from the list (deleted, or replaced by a reload): nothing to recognise any more. A
    // record made later at the same address does not pass for it: its texts differ.
    std::erase_if(*m_unsaved, [&list](const Unsaved &u) {
        return list.indexOf(u.memo) < 0 || textsOf(*u.memo) != u.texts;
    });
    const auto it = std::find_if(m_unsaved->begin(), m_unsaved->end(),
                                 [&payload](const Unsaved &u) { return u.payload == payload; });
    return it == m_unsaved->end() ? nullptr : it->memo;
}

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
    // The tool run again after "added, not yet saved": its Memo is in the list already, and only
    // its save is tried again. A reload of the shared file made by that save may have dropped it:
    // then it is added again below.
    if (addedBefore(payload)) {
        const bool saved = controller.dataState().ModificheDB <= 0 || controller.saveDataFile();
        if (addedBefore(payload))
            return saved ? 1 : kMemoAddedNotSaved;
    }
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
    if (!memo || controller.list().indexOf(memo) < 0)
        return 2;
    if (saved)
        return 1;
    // In the list, counted as a change: the next save that works writes it.
    m_unsaved->push_back({payload, memo, textsOf(*memo)});
    return kMemoAddedNotSaved;
}

} // namespace vorteka
