#pragma once
#include <string>
#include <vector>

// Records every end of the program instead of ending the test process. When the recorder
// goes, an end of the program fails the test, so a test never ends the process silently.
class ProgramEndRecorder {
public:
    ProgramEndRecorder();
    ~ProgramEndRecorder();
    ProgramEndRecorder(const ProgramEndRecorder &) = delete;
    ProgramEndRecorder &operator=(const ProgramEndRecorder &) = delete;

    bool ended() const { return !messages_.empty(); }
    int count() const { return static_cast<int>(messages_.size()); }
    // The message of each end, in order ("" for an end without a message).
    const std::vector<std::string> &messages() const { return messages_; }
    // The exit status of each end, in order.
    const std::vector<int> &statuses() const { return statuses_; }
    // The status of the last end; -1 when the program has not ended.
    int lastStatus() const { return statuses_.empty() ? -1 : statuses_.back(); }

private:
    std::vector<std::string> messages_;
    std::vector<int> statuses_;
};
