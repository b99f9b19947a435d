#include "HttpTransport.h"

#include "DeviceEventPump.h"
#include "DeviceNotice.h"
#include "ExchangeDeadline.h"
#include "IntegerConversion.h"
#include "LeadingNumber.h"

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

namespace {

// Connecting may take one stage; from the moment the connection stands, the request and the
// whole reply one more. Two stages bound the transfer in curl as well.
constexpr int kStagesPerRequest = 2;
constexpr int kAttempts = 2;

struct EasyDeleter {
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;

struct MultiDeleter {
    void operator()(CURLM *handle) const { curl_multi_cleanup(handle); }
};
using MultiHandle = std::unique_ptr<CURLM, MultiDeleter>;

// Keeps an easy handle inside a multi handle for one transfer.
class MultiMembership {
public:
    MultiMembership(CURLM *multi, CURL *easy) : multi_(multi), easy_(easy)
    {
        curl_multi_add_handle(multi_, easy_);
    }
    ~MultiMembership() { curl_multi_remove_handle(multi_, easy_); }
    MultiMembership(const MultiMembership &) = delete;
    MultiMembership &operator=(const MultiMembership &) = delete;

private:
    CURLM *multi_;
    CURL *easy_;
};

void initialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What one transfer received; the body and the header lines are each held to a reply's worth.
struct Transfer {
    std::string body;
    size_t headerBytes = 0;
};

// Returning less than was handed over ends the transfer with an error.
size_t onBody(char *data, size_t size, size_t count, void *user)
{
    auto *transfer = static_cast<Transfer *>(user);
    const size_t bytes = size * count;
    if (transfer->body.size() + bytes > kMaxReplyBytes)
        return 0;
    transfer->body.append(data, bytes);
    return bytes;
}

size_t onHeader(char *, size_t size, size_t count, void *user)
{
    auto *transfer = static_cast<Transfer *>(user);
    const size_t bytes = size * count;
    transfer->headerBytes += bytes;
    return transfer->headerBytes > kMaxReplyBytes ? 0 : bytes;
}

std::string urlHost(const std::string &host)
{
    const bool bareIpv6 = host.find(':') != std::string::npos && host.front() != '[';
    return bareIpv6 ? "[" + host + "]" : host;
}

// When the exchange must be over: one stage to connect, then one stage from the moment the
// connection stood for the request and the whole reply.
ExchangeDeadline deadlineOf(CURL *easy, ExchangeDeadline::Clock::time_point start, int stageMs)
{
    curl_off_t connectMicroseconds = 0;
    curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connectMicroseconds);
    const auto stage = std::chrono::milliseconds(stageMs);
    if (connectMicroseconds <= 0)
        return ExchangeDeadline(start + stage);
    return ExchangeDeadline(start + std::chrono::microseconds(connectMicroseconds) + stage);
}

// A handle for one request. Each attempt gets a new one, as each request of the box's
// controller got a new client object: nothing a peer sent in an earlier answer stays in it
// (libcurl has been seen to read freed memory on a handle reused after an odd answer).
EasyHandle newRequest(const std::string &url, long stageMs)
{
    EasyHandle easy(curl_easy_init());
    CURL *h = easy.get();
    if (!h)
        return easy;
    const bool ready = curl_easy_setopt(h, CURLOPT_URL, url.c_str()) == CURLE_OK &&
                       curl_easy_setopt(h, CURLOPT_HTTPGET, 1L) == CURLE_OK &&
                       curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http") == CURLE_OK &&
                       curl_easy_setopt(h, CURLOPT_NOPROXY, "*") == CURLE_OK &&
                       curl_easy_setopt(h, CURLOPT_PATH_AS_IS, 1L) == CURLE_OK &&
                       curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
                       curl_easy_setopt(h, CURLOPT_TCP_NODELAY, 1L) == CURLE_OK &&
                       curl_easy_setopt(h, CURLOPT_FORBID_REUSE, 1L) == CURLE_OK &&
                       curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onBody) == CURLE_OK &&
                       curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, onHeader) == CURLE_OK &&
                       curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, stageMs) == CURLE_OK &&
                       curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, kStagesPerRequest * stageMs) == CURLE_OK;
    if (!ready)
        easy.reset();
    return easy;
}

// One GET of `url`: the body, or nothing when the request failed, did not finish in time or
// brought more than a reply's worth. Events run while it waits.
std::optional<std::string> getOnce(CURLM *multi, const std::string &url, int stageMs)
{
    const EasyHandle request = newRequest(url, stageMs);
    CURL *easy = request.get();
    if (!multi || !easy)
        return std::nullopt;
    Transfer transfer;
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    MultiMembership member(multi, easy);

    const auto start = ExchangeDeadline::Clock::now();
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK)
            return std::nullopt;
        if (running == 0)
            break;
        const ExchangeDeadline deadline = deadlineOf(easy, start, stageMs);
        if (deadline.Passed())
            return std::nullopt;
        PumpEvents();
        curl_multi_poll(multi, nullptr, 0, deadline.SliceMs(), nullptr);
    }
    int queued = 0;
    while (CURLMsg *message = curl_multi_info_read(multi, &queued)) {
        if (message->msg == CURLMSG_DONE && message->data.result != CURLE_OK)
            return std::nullopt;
    }
    return transfer.body;
}

std::string urlOf(const EthernetEndpoint &box, const std::string &text)
{
    return "http://" + urlHost(box.host) + ":" + box.httpPort + "/" + box.passwordPrefix + text;
}

} // namespace

struct HttpTransport::Handles {
    MultiHandle multi;
};

HttpTransport::HttpTransport(const EthernetTimings &timings) : timings_(timings)
{
    initialiseCurlOnce();
    handles_ = std::make_unique<Handles>();
    handles_->multi.reset(curl_multi_init());
}

HttpTransport::~HttpTransport() = default;

EthernetReply HttpTransport::Query(const EthernetEndpoint &box, const std::string &text)
{
    // The URL holds the password: it is handed to curl only, never logged or shown.
    const std::string url = urlOf(box, text);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        auto body = getOnce(handles_->multi.get(), url, timings_.httpStageMs);
        if (!body)
            continue;
        if (body->empty() && attempt == 0)
            DeviceBeep();
        return {std::move(*body), false};
    }
    return {"-1", true};
}

int16_t HttpTransport::Command(const EthernetEndpoint &box, const std::string &text)
{
    const std::string url = urlOf(box, text);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const auto body = getOnce(handles_->multi.get(), url, timings_.httpStageMs);
        if (!body)
            continue;
        if (body->empty() && attempt == 0)
            DeviceBeep();
        if (const auto result = ToInt16(LeadingNumber(*body)))
            return *result;
    }
    return 0;
}
