#pragma once
#include <functional>
#include <string>

// Ending the program. Production shows the message (when there is one) and ends the process
// at once with the given status, without any window's close handling. Tests install a
// recorder. Every caller returns right after calling EndProgram, so a recorder leaves the
// caller in a sane state.
//
// The status tells a script or service manager how the program ended: an end the operator
// chose (closing the last window, a restart, the firmware loader taking over) is a normal end;
// an end forced by a failure (a lost connection the operator gave up on, a failed update) is not.
inline constexpr int kProgramEndNormal = 0;
inline constexpr int kProgramEndOnError = 1;

using ProgramEndHandler = std::function<void(int exitStatus, const std::string &message)>;

void SetProgramEndHandler(ProgramEndHandler handler);
void EndProgram(int exitStatus = kProgramEndNormal, const std::string &message = {});
