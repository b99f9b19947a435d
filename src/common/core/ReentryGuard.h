#pragma once

// Keeps a handler from running inside itself while it lets events run (a timer tick that
// talks to a box, say):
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

    bool entered() const { return entered_; }

private:
    bool &busy_;
    bool entered_;
};
