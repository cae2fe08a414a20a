#pragma once

#include <QObject>
#include <QString>

class QDateTimeEdit;
class QKeyEvent;

namespace vorteka::gui {

// Makes a time typed into an "HH:mm" edit land in both fields whatever the caret: a click selects
// the field under it, a whole selection starts at the hours, and digits typed into the minutes
// that are followed by ':' (or '.') or by a third digit were the hours. Qt alone keeps the hours
// when the caret sits before them or everything is selected. Owned by the edit.
class TimeTyping : public QObject
{
public:
    explicit TimeTyping(QDateTimeEdit *edit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPress(const QKeyEvent *key);

    QDateTimeEdit *m_edit;
    QString m_typed;     // digits typed into the minutes since they were entered
    bool m_fresh = true; // the next key starts a new entry
};

} // namespace vorteka::gui
