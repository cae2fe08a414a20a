/*
 * Turns a PromptRequest into a modal message box and the button pressed into a PromptAnswer. One
 * ordered list of button and answer pairs drives the whole exchange: it decides which buttons
 * appear, which one a caption or the default index refers to, and which answer goes back.
 */
#include "gui/GuiPrompter.h"

#include "util/product.h"

#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace vorteka::gui {

namespace {

// The order is part of the contract, since ask() uses positions in this list as indexes. For
// YesNoCancel, position 0 is Yes, 1 is No and 2 is Cancel.
QList<std::pair<QMessageBox::StandardButton, PromptAnswer>> buttonsOf(PromptButtons buttons)
{
    using B = QMessageBox;
    switch (buttons) {
    case PromptButtons::Ok:
        return {{B::Ok, PromptAnswer::Ok}};
    case PromptButtons::OkCancel:
        return {{B::Ok, PromptAnswer::Ok}, {B::Cancel, PromptAnswer::Cancel}};
    case PromptButtons::YesNo:
        return {{B::Yes, PromptAnswer::Yes}, {B::No, PromptAnswer::No}};
    case PromptButtons::YesNoCancel:
        return {{B::Yes, PromptAnswer::Yes}, {B::No, PromptAnswer::No}, {B::Cancel, PromptAnswer::Cancel}};
    case PromptButtons::AbortRetryIgnore:
        return {{B::Abort, PromptAnswer::Abort},
                {B::Retry, PromptAnswer::Retry},
                {B::Ignore, PromptAnswer::Ignore}};
    case PromptButtons::RetryCancel:
        return {{B::Retry, PromptAnswer::Retry}, {B::Cancel, PromptAnswer::Cancel}};
    }
    // Reached for a value outside the enumeration, so the box still has a button to close it.
    return {{B::Ok, PromptAnswer::Ok}};
}

QMessageBox::Icon iconOf(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Warning:
        return QMessageBox::Warning;
    case PromptIcon::Error:
        return QMessageBox::Critical;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

PromptAnswer GuiPrompter::ask(const PromptRequest &request)
{
    QMessageBox box(m_parent);
    box.setIcon(iconOf(request.icon));
    box.setWindowTitle(request.caption.isEmpty() ? product::titoloProgramma() : request.caption);
    // The program's texts are plain; what they quote (a file name, a Memo, the update server's
    // message) must not turn them into markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(request.text);
    const auto buttons = buttonsOf(request.buttons);
    QMessageBox::StandardButtons set;
    for (const auto &b : buttons)
        set |= b.first;
    box.setStandardButtons(set);
    // The captions replace the text by position, and surplus ones are ignored. The answer still
    // follows the standard button, whatever its caption says. The buttons exist only after
    // setStandardButtons().
    for (int i = 0; i < request.buttonTexts.size() && i < buttons.size(); ++i) {
        if (QAbstractButton *button = box.button(buttons.at(i).first))
            button->setText(request.buttonTexts.at(i));
    }
    // An index outside the list, such as -1 or 2 for YesNo, leaves the choice of default to Qt.
    if (request.defaultButton >= 0 && request.defaultButton < buttons.size())
        box.setDefaultButton(buttons.at(request.defaultButton).first);
    const auto chosen = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto &b : buttons) {
        if (b.first == chosen)
            return b.second;
    }
    // Closed with Escape or the window's close box: the safe way out of the question.
    if (set.testFlag(QMessageBox::Cancel))
        return PromptAnswer::Cancel;
    // Tested after Cancel, so a box with both buttons answers Cancel.
    if (set.testFlag(QMessageBox::No))
        return PromptAnswer::No;
    return defaultAnswer(request);
}

} // namespace vorteka::gui
