#pragma once

#include "gui/postit/TFormPostIT.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

namespace vorteka {
class AppController;
class Clock;
class Prompter;
class SettingsModel;
} // namespace vorteka

namespace vorteka::gui {

// The notes' look from the "PostIT" options of the settings.
PostItLook postItLookFrom(const SettingsModel &settings, bool protectedMode);

// The open PostIT notes, at most one per Memo: the PostIT half of the alert presenter.
class PostItNotes : public QObject
{
    Q_OBJECT
public:
    // `text` composes a Memo's note text (null: the message as given); `look` is read at each opening.
    PostItNotes(std::function<PostItLook()> look, PostItHost host,
                std::function<QString(const MemoRecord *, const QString &)> text, QObject *parent = nullptr);
    ~PostItNotes() override;

    void show(MemoRecord *memo, const QString &text);
    void raise(MemoRecord &memo);
    void close(MemoRecord &memo, bool animated);
    void redraw(MemoRecord &memo);

    TFormPostIT *noteOf(const MemoRecord &memo) const;
    QList<TFormPostIT *> notes() const;

private:
    std::function<PostItLook()> m_look;
    PostItHost m_host;
    std::function<QString(const MemoRecord *, const QString &)> m_text;
    QList<QPointer<TFormPostIT>> m_notes;
    QHash<const MemoRecord *, QPointer<TFormPostIT>> m_byMemo;
};

// Notes that work on the controller's list: delete, edit, disable, the SaveFile rule and
// MemoInVideo go through the controller.
PostItNotes *createControllerNotes(AppController &controller, Prompter &prompter, const Clock &clock,
                                   QObject *parent);

} // namespace vorteka::gui
