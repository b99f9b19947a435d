#pragma once
#include <QString>

#include <optional>

// The program a step names: a file in the work folder and nowhere else. The name is used as typed
// (no trimming); it is refused when it holds a path separator ("/" or "\"), "..", or a control
// character, so it can never reach outside the folder. ".exe" is appended only when the name does
// not end in ".exe" (any case) and a file of the name with ".exe" exists in the folder.
struct StepProgramPath {
    QString program;          // the full path to start
    QString workingDirectory; // the work folder
};

// Empty for a refused name (or an empty one).
std::optional<StepProgramPath> ResolveStepProgram(const QString &workDir, const QString &name);

// How long a step waits for its program before it goes on (the program keeps running).
inline constexpr int kStepProgramWaitMs = 5000;
