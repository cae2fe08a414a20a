#pragma once

#include "util/prompt.h"

namespace vorteka {

// Messages of the programs run without a window (switches, subcommands): written to standard
// error; every question takes its default button.
class ConsolePrompter : public Prompter
{
public:
    PromptAnswer ask(const PromptRequest &request) override;
};

} // namespace vorteka
