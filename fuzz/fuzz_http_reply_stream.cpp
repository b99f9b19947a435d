// Fuzzes the HTTP transport's reading of a reply with arbitrary bytes as the whole answer of a
// server on 127.0.0.1: the first byte chooses how the answer is cut into sends, the server
// closes the connection after the last. Whatever comes back, a reply is never more than a
// reply's worth, and the exchange ends within its deadline.
#include "EthernetTransport.h"
#include "HttpTransport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

constexpr int kStageMs = 300;

// Answers every request with the current answer, in pieces, then hangs up.
class AnsweringServer {
public:
    AnsweringServer()
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(listener_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0)
            std::abort();
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr *>(&address), &length);
        port_ = ntohs(address.sin_port);
        std::thread([this] { serve(); }).detach(); // lives as long as the fuzzer
    }

    int port() const { return port_; }

    void Answer(std::string bytes, size_t step)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        answer_ = std::move(bytes);
        step_ = step;
    }

private:
    void serve()
    {
        for (;;) {
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            const int on = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            std::string request;
            char chunk[1024];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
                if (n <= 0)
                    break;
                request.append(chunk, static_cast<size_t>(n));
            }
            std::string answer;
            size_t step = 1;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                answer = answer_;
                step = step_;
            }
            for (size_t at = 0; at < answer.size(); at += step)
                if (::send(fd, answer.data() + at, std::min(step, answer.size() - at), MSG_NOSIGNAL) < 0)
                    break;
            ::close(fd);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::string answer_;
    size_t step_ = 1;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static AnsweringServer server;
    static EthernetTimings timings = [] {
        EthernetTimings t;
        t.httpStageMs = kStageMs;
        return t;
    }();
    static HttpTransport transport(timings);
    if (size < 1)
        return 0;
    size_t step = 1 + (size_t{data[0]} * data[0]) % 3000;
    // Short inputs get a plausible head, so that the body reading is reached often.
    std::string answer(reinterpret_cast<const char *>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
        answer = "HTTP/1.1 200 OK\r\n" + answer;
    // And some a tail past a reply's worth, wherever the head said the body ends.
    if (data[0] % 4 == 0) {
        answer += std::string(kMaxReplyBytes + 100, 'b');
        step = std::max<size_t>(step, 1024); // not tens of thousands of sends per input
    }
    server.Answer(std::move(answer), step);

    EthernetEndpoint box;
    box.host = "127.0.0.1";
    box.httpPort = std::to_string(server.port());
    const auto start = std::chrono::steady_clock::now();
    const EthernetReply reply = transport.Query(box, "swPORT?");
    const auto elapsed = std::chrono::steady_clock::now() - start;
    if (!reply.failed && reply.text.size() > kMaxReplyBytes)
        std::abort();
    // Two attempts of two stages each, with room for a slow machine.
    if (elapsed > std::chrono::milliseconds(4 * kStageMs + 2000))
        std::abort();
    return 0;
}
