#pragma once

// Raises a flag for as long as it lives: a driver marks itself busy while it lets events run or
// waits on a box, so a handler served meanwhile cannot start a second operation on it.
class ScopedFlag {
public:
    explicit ScopedFlag(bool &flag) : flag_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = false; }
    ScopedFlag(const ScopedFlag &) = delete;
    ScopedFlag &operator=(const ScopedFlag &) = delete;

private:
    bool &flag_;
};
