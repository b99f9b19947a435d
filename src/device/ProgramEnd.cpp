/*
 * Ends the program through the installed handler when one is set. Otherwise it prints any message
 * to stderr, flushes every C stream and leaves at once through _Exit, which skips atexit handlers
 * and static destructors.
 */
#include "ProgramEnd.h"

#include <cstdio>
#include <cstdlib>

namespace {
ProgramEndHandler &installedHandler()
{
    static ProgramEndHandler handler;
    return handler;
}
} // namespace

void SetProgramEndHandler(ProgramEndHandler handler)
{
    installedHandler() = std::move(handler);
}

void EndProgram(int exitStatus, const std::string &message)
{
    const auto handler = installedHandler();
    if (handler) {
        handler(exitStatus, message);
        return;
    }
    if (!message.empty())
        std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(nullptr);
    std::_Exit(exitStatus);
}
