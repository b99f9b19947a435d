#pragma once
#include <string>
#include <string_view>

namespace boxsim {

struct HttpRequest {
    std::string method;
    std::string target;
    bool keepAlive = true;
};

// Collects the bytes of one HTTP/1.x connection and hands out its requests in order.
class HttpRequestParser {
public:
    enum class Status { Incomplete, Ready, Malformed };
    static constexpr size_t kMaxHeaderBytes = 16 * 1024;
    static constexpr size_t kMaxBodyBytes = 64 * 1024;

    void append(std::string_view bytes) { buffer_.append(bytes); }
    // Ready: the first complete request is moved into out and removed from the buffer.
    Status take(HttpRequest &out);

private:
    std::string buffer_;
};

// The box's command text in a request target: the path after "/", percent-decoded. A query
// mark belongs to the command ("/swPORT?"), so nothing is cut at "?".
std::string CommandFromTarget(std::string_view target);

} // namespace boxsim
