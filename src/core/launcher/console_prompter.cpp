/*
 * Writes messages to standard error and answers with the request's default, never waiting for
 * input.
 */
#include "launcher/console_prompter.h"

#include <cstdio>

namespace vorteka {

PromptAnswer ConsolePrompter::ask(const PromptRequest &request)
{
    std::fprintf(stderr, "%s\n", request.text.toLocal8Bit().constData());
    std::fflush(stderr);
    return defaultAnswer(request);
}

} // namespace vorteka
