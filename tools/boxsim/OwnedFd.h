/*
 * Holds one descriptor number, with -1 meaning none, and closes it on reset, on move-assignment
 * over it, or at destruction. A move hands the number over and leaves the source at -1, and
 * release gives it up without closing it.
 */
#pragma once
#include <unistd.h>

#include <utility>

namespace boxsim {

// Owns one file descriptor (socket, pipe end) and closes it once.
class OwnedFd {
public:
    OwnedFd() = default;
    explicit OwnedFd(int fd) : fd_(fd) {}
    ~OwnedFd() { reset(); }
    OwnedFd(OwnedFd &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    OwnedFd &operator=(OwnedFd &&other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.fd_, -1));
        return *this;
    }
    OwnedFd(const OwnedFd &) = delete;
    OwnedFd &operator=(const OwnedFd &) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd = -1)
    {
        // Only a held descriptor is closed, so resetting an empty holder never calls close.
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

} // namespace boxsim
