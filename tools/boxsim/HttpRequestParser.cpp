/*
 * Splits the bytes of one HTTP/1.x connection into requests and pulls the box command out of a
 * request target. append only buffers. take finds the end of the first header block and parses the
 * request line and the Connection and Content-Length headers. It removes the request and its body
 * from the buffer only once the body has fully arrived, so each call hands out one pipelined
 * request, in order.
 */
#include "HttpRequestParser.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace boxsim {
namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    // Also strips a trailing CR, since lines are cut at LF alone.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

struct HeaderEnd {
    size_t headerLength; // up to the blank line
    size_t totalLength;  // with the blank line
};

std::optional<HeaderEnd> FindHeaderEnd(std::string_view buffer)
{
    // Both blank-line forms are searched and whichever comes first wins. totalLength adds the 4 or
    // 2 bytes of the blank line itself.
    const size_t crlf = buffer.find("\r\n\r\n");
    const size_t lf = buffer.find("\n\n");
    if (crlf == std::string_view::npos && lf == std::string_view::npos)
        return std::nullopt;
    if (crlf != std::string_view::npos && (lf == std::string_view::npos || crlf < lf))
        return HeaderEnd{crlf, crlf + 4};
    return HeaderEnd{lf, lf + 2};
}

} // namespace

HttpRequestParser::Status HttpRequestParser::take(HttpRequest &out)
{
    const auto end = FindHeaderEnd(buffer_);
    if (!end)
        return buffer_.size() > kMaxHeaderBytes ? Status::Malformed : Status::Incomplete;
    const std::string_view head = std::string_view(buffer_).substr(0, end->headerLength);

    const size_t lineEnd = head.find('\n');
    const std::string_view requestLine = Trim(head.substr(0, lineEnd));
    const size_t firstSpace = requestLine.find(' ');
    const size_t lastSpace = requestLine.rfind(' ');
    // The method ends at the first space and the version starts after the last, so the target may
    // hold spaces; "GET HTTP/1.1", with one space, is malformed.
    if (firstSpace == std::string_view::npos || lastSpace == firstSpace)
        return Status::Malformed;
    const std::string_view version = requestLine.substr(lastSpace + 1);
    if (version.substr(0, 5) != "HTTP/")
        return Status::Malformed;

    HttpRequest request;
    request.method = std::string(requestLine.substr(0, firstSpace));
    request.target = std::string(Trim(requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1)));
    // HTTP/1.0 defaults to closing and any other version to keeping the connection. A Connection
    // header overrides this, and when there are several the last one wins.
    request.keepAlive = version != "HTTP/1.0";
    size_t bodyLength = 0;

    std::string_view rest = lineEnd == std::string_view::npos ? std::string_view{} : head.substr(lineEnd + 1);
    while (!rest.empty()) {
        const size_t next = rest.find('\n');
        const std::string_view line = rest.substr(0, next);
        rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
        const size_t colon = line.find(':');
        // A header line without a colon is skipped, not rejected.
        if (colon == std::string_view::npos)
            continue;
        const std::string name = Lower(Trim(line.substr(0, colon)));
        const std::string value = Lower(Trim(line.substr(colon + 1)));
        if (name == "connection" && value.find("close") != std::string::npos)
            request.keepAlive = false;
        else if (name == "connection" && value.find("keep-alive") != std::string::npos)
            request.keepAlive = true;
        if (name == "content-length") {
            // Nine digits at most keeps stoul far from overflow; the value must also stay within
            // kMaxBodyBytes.
            if (value.empty() || value.size() > 9 || !std::all_of(value.begin(), value.end(), ::isdigit))
                return Status::Malformed;
            bodyLength = std::stoul(value);
            if (bodyLength > kMaxBodyBytes)
                return Status::Malformed;
        }
    }
    // The whole body must be buffered before the request is handed out; otherwise its bytes would
    // be read as the start of the next request.
    if (buffer_.size() < end->totalLength + bodyLength)
        return Status::Incomplete;
    // A body (POST) carries nothing for the box; the command is in the path.
    buffer_.erase(0, end->totalLength + bodyLength);
    out = std::move(request);
    return Status::Ready;
}

std::string CommandFromTarget(std::string_view target)
{
    // An absolute target ("http://host:port/SETA=1") as a proxy-style client sends it.
    if (const size_t scheme = target.find("://"); scheme != std::string_view::npos && target[0] != '/') {
        const size_t path = target.find('/', scheme + 3);
        target = path == std::string_view::npos ? std::string_view{} : target.substr(path);
    }
    if (!target.empty() && target.front() == '/')
        target.remove_prefix(1);
    std::string command;
    for (size_t i = 0; i < target.size(); ++i) {
        // A '%' becomes one byte only when two hex digits follow it: "%3F" gives '?', while "%zz"
        // is kept as typed.
        const int high = target[i] == '%' && i + 2 < target.size() ? HexValue(target[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(target[i + 2]) : -1;
        if (low >= 0) {
            command += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            command += target[i];
        }
    }
    return command;
}

} // namespace boxsim
