#pragma once

#include "util/prompt.h"

class QWidget;

namespace vorteka::gui {

// Questions of the core shown as message boxes with the exact text, icon, buttons and caption
// (the program title when the request has none).
class GuiPrompter : public Prompter
{
public:
    explicit GuiPrompter(QWidget *parent = nullptr)
        : m_parent(parent)
    {}
    void setParent(QWidget *parent) { m_parent = parent; }
    PromptAnswer ask(const PromptRequest &request) override;

private:
    QWidget *m_parent;
};

} // namespace vorteka::gui
