#pragma once
// Small blocking clients over 127.0.0.1 for the boxsim server tests.
#include "UniqueFd.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace boxsim::testing {

constexpr int kReplyWaitMs = 3000;  // generous: a loaded CI machine
constexpr int kSilenceWaitMs = 300; // how long "no answer" is watched for

// A socket of a test client, closed when it goes.
using TestSocket = UniqueFd;

inline sockaddr_in Loopback(int port)
{
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<uint16_t>(port));
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return where;
}

inline TestSocket ConnectTcp(int port)
{
    TestSocket socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_in where = Loopback(port);
    if (::connect(socket.get(), reinterpret_cast<const sockaddr *>(&where), sizeof where) != 0)
        return TestSocket();
    return socket;
}

inline bool SendText(const TestSocket &socket, std::string_view text)
{
    return ::send(socket.get(), text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

// What arrived within waitMs: reading stops once `enough` says the text is complete, at the
// end of the stream, or when waitMs pass with nothing new.
template <typename Enough>
std::string ReadUntil(const TestSocket &socket, Enough enough, int waitMs = kReplyWaitMs,
                      bool *ended = nullptr)
{
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (!enough(text)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd readable{socket.get(), POLLIN, 0};
        if (::poll(&readable, 1, static_cast<int>(left.count())) <= 0)
            break;
        char buffer[1024];
        const ssize_t length = ::read(socket.get(), buffer, sizeof buffer);
        if (length <= 0) {
            if (ended)
                *ended = true;
            break;
        }
        text.append(buffer, static_cast<size_t>(length));
    }
    return text;
}

inline std::string ReadLines(const TestSocket &socket, size_t lineCount, int waitMs = kReplyWaitMs)
{
    return ReadUntil(
        socket,
        [lineCount](const std::string &text) {
            size_t count = 0;
            for (char c : text)
                count += c == '\n';
            return count >= lineCount;
        },
        waitMs);
}

// True when the peer ended the connection (orderly or by reset) within waitMs.
inline bool PeerEnds(const TestSocket &socket, int waitMs = kReplyWaitMs)
{
    bool ended = false;
    ReadUntil(
        socket, [](const std::string &) { return false; }, waitMs, &ended);
    return ended;
}

struct HttpReply {
    std::string head;
    std::string body;
    bool complete = false;
};

// Reads one response whose body length Content-Length gives. Bytes of later responses that
// came with it wait in *leftover for the next call.
inline HttpReply ReadHttpReply(const TestSocket &socket, int waitMs = kReplyWaitMs,
                               std::string *leftover = nullptr)
{
    auto bodyLength = [](const std::string &text) -> std::optional<size_t> {
        const size_t end = text.find("\r\n\r\n");
        const size_t key = text.find("Content-Length: ");
        if (end == std::string::npos || key == std::string::npos || key > end)
            return std::nullopt;
        return std::stoul(text.substr(key + 16));
    };
    auto complete = [&](const std::string &t) {
        const auto length = bodyLength(t);
        return length && t.size() >= t.find("\r\n\r\n") + 4 + *length;
    };
    std::string text = leftover ? std::exchange(*leftover, {}) : std::string();
    if (!complete(text))
        text += ReadUntil(
            socket, [&](const std::string &t) { return complete(text + t); }, waitMs);
    HttpReply reply;
    const auto length = bodyLength(text);
    if (!length)
        return reply;
    const size_t end = text.find("\r\n\r\n");
    reply.head = text.substr(0, end);
    reply.body = text.substr(end + 4, *length);
    reply.complete = reply.body.size() == *length;
    if (leftover && reply.complete)
        *leftover = text.substr(end + 4 + *length);
    return reply;
}

inline std::string HttpGet(std::string_view path, bool keepAlive = false)
{
    return "GET " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
           (keepAlive ? "" : "Connection: close\r\n") + "\r\n";
}

} // namespace boxsim::testing
