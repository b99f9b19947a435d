#pragma once

// Raises a busy flag for as long as it lives, unless it was already raised, and leaves it as it
// found it: a handler kept from running inside itself while it lets events run (a timer tick that
// talks to a box, say), or a driver marked busy while it waits on a box.
//   ReentryGuard guard(pollRunning_);
//   if (!guard.entered()) return;
class ReentryGuard {
public:
    explicit ReentryGuard(bool &busy) : busy_(busy), entered_(!busy)
    {
        if (entered_)
            busy_ = true;
    }
    ~ReentryGuard()
    {
        if (entered_)
            busy_ = false;
    }
    ReentryGuard(const ReentryGuard &) = delete;
    ReentryGuard &operator=(const ReentryGuard &) = delete;

    // This guard raised the flag (it was down when the guard was made).
    bool entered() const { return entered_; }

private:
    bool &busy_;
    bool entered_;
};
