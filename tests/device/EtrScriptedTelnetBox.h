#pragma once
// A Telnet box that follows a script, for tests that must control every byte a box sends:
// each line it receives is recorded and answered with the next scripted reply (raw bytes,
// possibly in several pieces, or nothing at all). The test then compares the lines received
// with the lines it expected, so a text sent too many, too few or misspelt fails the test.
#include "EtrTestSupport.h"

#include <gtest/gtest.h>

#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace etrtest {

struct ScriptedReply {
    std::vector<std::string> pieces; // sent one after the other; empty = stay silent
    int gapMs = 0;                   // pause between pieces
};

inline ScriptedReply Line(const std::string &text)
{
    return {{text + "\r\n"}, 0};
}
inline ScriptedReply Silence()
{
    return {};
}

class ScriptedTelnetBox {
public:
    explicit ScriptedTelnetBox(std::string greeting = "\r\n") : greeting_(std::move(greeting))
    {
        listener_ = ListenOnLoopback(port_);
        thread_ = std::thread([this] { run(); });
    }

    ~ScriptedTelnetBox()
    {
        stopping_ = true;
        thread_.join();
        for (int fd : clients_)
            ::close(fd);
        ::close(listener_);
    }

    ScriptedTelnetBox(const ScriptedTelnetBox &) = delete;
    ScriptedTelnetBox &operator=(const ScriptedTelnetBox &) = delete;

    std::string port() const { return std::to_string(port_); }

    void Reply(ScriptedReply reply)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        replies_.push_back(std::move(reply));
    }

    // Bytes sent on the newest connection at once, outside any exchange. Returns once the client's
    // side has taken them in (acknowledged), so they are waiting there before the test goes on.
    void SendUnasked(const std::string &bytes)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        unasked_ += bytes;
        const bool delivered =
            unaskedDone_.wait_for(lock, std::chrono::milliseconds(kDeliveryWaitMs),
                                  [this] { return unasked_.empty() && !unaskedInFlight_; });
        EXPECT_TRUE(delivered) << "the unasked bytes never reached the client";
    }

    std::vector<std::string> Received() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return received_;
    }

    size_t RepliesLeft() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return replies_.size();
    }

    int Connections() const { return connections_; }

private:
    static constexpr int kPollMs = 5;
    static constexpr int kDeliveryWaitMs = 5000;

    void run()
    {
        while (!stopping_) {
            std::vector<pollfd> fds{{listener_, POLLIN, 0}};
            for (int fd : clients_)
                fds.push_back({fd, POLLIN, 0});
            ::poll(fds.data(), fds.size(), kPollMs);
            if (fds[0].revents & POLLIN)
                accept();
            for (size_t i = 1; i < fds.size(); ++i)
                if (fds[i].revents & (POLLIN | POLLHUP))
                    readFrom(fds[i].fd, i - 1);
            sendUnasked();
        }
    }

    void accept()
    {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            return;
        clients_.push_back(fd);
        buffers_.emplace_back();
        ++connections_;
        writeAll(fd, greeting_);
    }

    void readFrom(int fd, size_t index)
    {
        char chunk[1024];
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n <= 0)
            return;
        std::string &buffer = buffers_[index];
        buffer.append(chunk, static_cast<size_t>(n));
        size_t lf;
        while ((lf = buffer.find("\r\n")) != std::string::npos) {
            const std::string line = buffer.substr(0, lf);
            buffer.erase(0, lf + 2);
            answer(fd, line);
        }
    }

    void answer(int fd, const std::string &line)
    {
        ScriptedReply reply;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            received_.push_back(line);
            if (replies_.empty())
                return;
            reply = std::move(replies_.front());
            replies_.pop_front();
        }
        for (size_t i = 0; i < reply.pieces.size(); ++i) {
            if (i > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(reply.gapMs));
            writeAll(fd, reply.pieces[i]);
        }
    }

    void sendUnasked()
    {
        std::string bytes;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            bytes.swap(unasked_);
            unaskedInFlight_ = !bytes.empty();
        }
        if (bytes.empty())
            return;
        if (!clients_.empty()) {
            writeAll(clients_.back(), bytes);
            waitUntilAcknowledged(clients_.back());
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            unaskedInFlight_ = false;
        }
        unaskedDone_.notify_all();
    }

    // Sent bytes stay counted in the send queue until the peer acknowledges them, that is until
    // they sit in the client's receive queue.
    static void waitUntilAcknowledged(int fd)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDeliveryWaitMs);
        int unacknowledged = 0;
        while (::ioctl(fd, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged > 0 &&
               std::chrono::steady_clock::now() < deadline)
            ::poll(nullptr, 0, 1);
    }

    static void writeAll(int fd, const std::string &bytes)
    {
        size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += static_cast<size_t>(n);
        }
    }

    std::string greeting_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    std::vector<int> clients_;
    std::vector<std::string> buffers_;
    mutable std::mutex mutex_;
    std::deque<ScriptedReply> replies_;
    std::vector<std::string> received_;
    std::string unasked_;
    bool unaskedInFlight_ = false;
    std::condition_variable unaskedDone_;
};

} // namespace etrtest
