#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Starting an external program and waiting for it to end (a sequence step's program).
// The program is started detached: it is never stopped by us, also not when the wait gives up,
// and it outlives this program if need be.

// Results of ShellAndWait.
inline constexpr int32_t kShellEnded = 0;         // the program ended
inline constexpr int32_t kShellFailed = 1;        // starting or waiting failed
inline constexpr int32_t kShellLimitPassed = 2;   // the limit passed; the program still runs
inline constexpr int32_t kShellBadArgument = 3;   // an argument is invalid
inline constexpr int32_t kShellWaitAbandoned = 4; // the wait was abandoned (no such case here)

// Window styles a caller may ask for: 0 hidden, 1 normal, 2 minimised, 3 maximised (each with the
// focus), 4 normal and 6 minimised without the focus. Only "hidden" changes anything here: a
// hidden program's standard streams go nowhere, so it cannot write into our terminal.
inline constexpr int32_t kWindowHidden = 0;

// The program to start: a program and its arguments, never a shell command line, so nothing in
// a name or an argument can turn into another command.
struct ShellProgram {
    std::string program;
    std::vector<std::string> arguments;
    std::string workingDirectory; // "" = our own
};

// The length of one wait; the elapsed count grows by one step per wait that timed out,
// however long the pending events took in between.
inline constexpr std::chrono::milliseconds kShellWaitStep{500};

// Starts the program and waits for it in steps, letting pending events run after every step
// that did not see it end. timeLimitMs = 0 waits without limit; breakMode must be 0, 1 or 2 and
// has no other effect. Returns one of the kShell results above.
int32_t ShellAndWait(const ShellProgram &command, int32_t timeLimitMs, int32_t windowStyle, int32_t breakMode,
                     std::chrono::milliseconds waitStep = kShellWaitStep);

// One wait on a started program, and the loop over such waits; apart so the loop's counting
// can be checked without real programs.
enum class ProcessWait { Ended, TimedOut, Abandoned, Failed };
using ProcessWaiter = std::function<ProcessWait(std::chrono::milliseconds)>;
int32_t WaitForProgram(const ProcessWaiter &waitOnce, int32_t timeLimitMs,
                       std::chrono::milliseconds waitStep);
