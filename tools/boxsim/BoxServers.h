#pragma once
#include "BoxModel.h"
#include "BoxTextCommands.h"
#include "NetworkFaults.h"

#include <memory>
#include <string>
#include <vector>

namespace boxsim {

struct ServerPorts {
    int http = -1; // -1 = not served, 0 = any free port
    int telnet = -1;
    int ssh = -1;
    int search = -1; // the UDP search responder (the real box listens on 4950)
};

// The network side of one simulated box: HTTP, Telnet and SSH servers and the UDP search
// responder, on background threads, all answering from the same BoxModel.
//
// Replies as the box sends them:
//   HTTP: status 200, body = reply text + CR LF, with Content-Length.
//   Telnet: greeting CR LF on connect; each command line (ended by CR, LF or CR LF) gets
//           one line, reply text + CR LF, written at once.
//   SSH: after the shell request the first line CR LF; then reply text + CR LF per line.
//   Search: see SearchReply.h; sent to the querying address at searchReplyPort().
class BoxServers {
public:
    static constexpr std::string_view kTelnetGreeting = "\r\n";
    static constexpr std::string_view kLineEnd = "\r\n";

    BoxServers(BoxModel &model, ServerPorts requested, std::string bindAddress = "127.0.0.1");
    ~BoxServers(); // stops everything, joins threads
    BoxServers(const BoxServers &) = delete;
    BoxServers &operator=(const BoxServers &) = delete;

    ServerPorts ports() const; // the ports actually bound
    void stop();               // close listeners and connections (box "unplugged")
    void start();              // listen again on the same ports as before
    NetworkFaults &faults();
    int telnetConnectionCount() const;                                    // connections open now
    std::vector<std::string> receivedOn(int telnetConnectionIndex) const; // texts per Telnet connection

    // Where search replies go (the searcher listens on 4951; tests listen elsewhere).
    void setSearchReplyPort(int port);
    int searchReplyPort() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace boxsim
