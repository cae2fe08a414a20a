/*
 * Watches the clicks, focus changes and keys of a time edit and steers typed digits into the right
 * field. A click or new focus starts a fresh entry and selects the field at the caret. Digits that
 * reach the minutes are collected in m_typed while the widget also takes them as usual; when
 * further input shows that they were the hours, keyPress moves them there and selects the minutes
 * again.
 */
#include "gui/editor/TimeTyping.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace vorteka::gui {

TimeTyping::TimeTyping(QDateTimeEdit *edit)
    : QObject(edit)
    , m_edit(edit)
{
    edit->installEventFilter(this);
    // Clicks on the text land on the inner line edit, so it is watched as well as the edit itself.
    edit->findChild<QLineEdit *>()->installEventFilter(this);
}

bool TimeTyping::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::MouseButtonRelease:
        if (watched == m_edit || event->type() == QEvent::MouseButtonRelease) {
            m_typed.clear();
            m_fresh = true;
            // After the widget's own handling has placed the caret.
            QTimer::singleShot(0, m_edit, [e = m_edit] {
                if (e->hasFocus() && !e->findChild<QLineEdit *>()->hasSelectedText())
                    e->setSelectedSection(e->currentSection());
            });
        }
        break;
    case QEvent::KeyPress:
        if (watched == m_edit)
            return keyPress(static_cast<const QKeyEvent *>(event));
        break;
    default:
        break;
    }
    return false;
}

bool TimeTyping::keyPress(const QKeyEvent *key)
{
    QLineEdit *line = m_edit->findChild<QLineEdit *>();
    const QString text = key->text();
    const bool digit = text.size() == 1 && text.at(0).isDigit() && text.at(0).unicode() < 128;
    const bool separator = text == QLatin1String(":") || text == QLatin1String(".");
    if (!digit && !separator) {
        // Typing ':' can need Shift, whose own key press must not drop the digits collected before
        // it.
        if (key->key() != Qt::Key_Shift && key->key() != Qt::Key_AltGr) {
            m_typed.clear();
            m_fresh = true;
        }
        return false;
    }
    if (m_fresh) {
        // A whole selection is a new time; a bare caret types into the field it sits in.
        m_fresh = false;
        m_typed.clear();
        if (line->hasSelectedText() && line->selectedText() == line->text())
            m_edit->setSelectedSection(QDateTimeEdit::HourSection);
        else if (!line->hasSelectedText())
            m_edit->setSelectedSection(m_edit->currentSection());
    }
    if (m_edit->currentSection() != QDateTimeEdit::MinuteSection) {
        m_typed.clear();
        return false;
    }
    // Typing 1130 into the minutes: the third key finds "11", sets 11:00, selects the minutes and
    // lets the widget enter the 3 and then the 0. With "45" collected the time stays as it was,
    // since 45 is no hour.
    if (separator || m_typed.size() == 2) {
        if (m_typed.isEmpty())
            return separator; // nothing to move: a lone ':' is ignored
        const int hour = m_typed.toInt();
        if (hour <= 23)
            m_edit->setTime(QTime(hour, 0)); // "11:" alone means eleven o'clock
        m_typed.clear();
        m_edit->setSelectedSection(QDateTimeEdit::MinuteSection);
        if (separator)
            return true;
    }
    m_typed.append(text);
    return false;
}

} // namespace vorteka::gui
