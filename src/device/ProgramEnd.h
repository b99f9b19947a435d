#pragma once
#include <functional>
#include <string>

// Ending the program. Production shows the message (when there is one) and ends the process
// at once, without any window's close handling. Tests install a recorder. Every caller
// returns right after calling EndProgram, so a recorder leaves the caller in a sane state.
using ProgramEndHandler = std::function<void(const std::string &message)>;

void SetProgramEndHandler(ProgramEndHandler handler);
void EndProgram(const std::string &message = {});
