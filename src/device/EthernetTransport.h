#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The most a reply may hold, on every transport. A box answers with one short line; a peer that
// sends this much without ending its reply is not a box, and the read fails instead of growing.
inline constexpr size_t kMaxReplyBytes = 64 * 1024;

// Where a box is and how to reach it, copied from an instance's public fields for one exchange.
struct EthernetEndpoint {
    std::string host;
    std::string httpPort;
    std::string telnetPort;
    int32_t sshPort = 0;
    std::string passwordPrefix; // HTTP and Telnet only
    std::string sshUser;
    std::string sshPassword;
};

// A reply text, or the text a failed transport gives ("-1", or "ERROR" over SSH) with
// `failed` set, so a failure is never read as a value.
struct EthernetReply {
    std::string text;
    bool failed = false;

    // A failed transport, or a box that answers with the failure text itself: no value either way.
    bool IsFailure() const { return failed || text == "-1"; }
};

// One way of carrying a command text to a box and its answer back: HTTP GET, a Telnet line
// or an SSH line. The Ethernet command set sits above all three.
//
// To add a transport: implement Query and Command (opening whatever it needs), give it a
// code in EthernetProtocol and route it in EthernetDriver::SendQuery and SendCommand.
class EthernetTransport {
public:
    virtual ~EthernetTransport() = default;

    // The box's reply to `text`, as it came (line ends included).
    virtual EthernetReply Query(const EthernetEndpoint &box, const std::string &text) = 0;

    // The command's result: over HTTP the box's reply number, over Telnet 1, over SSH 1 or -1.
    virtual int16_t Command(const EthernetEndpoint &box, const std::string &text) = 0;
};
