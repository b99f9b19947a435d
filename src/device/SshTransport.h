#pragma once
#include "EthernetTimings.h"
#include "EthernetTransport.h"

#include <memory>
#include <string>

// Texts as SSH lines (text and LF, no password prefix) on the shell of a session channel,
// logged in by password. Every step is bounded by timings.sshTimeoutMs. The box's host key is
// checked against a known-hosts file of the program's own (never ~/.ssh): the first key a box
// shows is remembered, a changed key refuses the connection with a message naming the box.
class SshTransport : public EthernetTransport {
public:
    // Results of Open.
    static constexpr int16_t kOpened = 1;
    static constexpr int16_t kConnectFailed = -2;
    static constexpr int16_t kLoginRefused = -3;
    static constexpr int16_t kNoChannel = -4;

    explicit SshTransport(const EthernetTimings &timings);
    ~SshTransport() override;

    void SetKnownHostsFile(std::string path);

    // Drops any session, connects, checks the host key, logs in, opens the shell and drops
    // the box's first line.
    int16_t Open(const EthernetEndpoint &box);
    void Close();

    // "ERROR" (failed) when the line could not be sent; the reply keeps its line end.
    EthernetReply Query(const EthernetEndpoint &box, const std::string &text) override;

    // 1, or -1 when the line could not be sent.
    int16_t Command(const EthernetEndpoint &box, const std::string &text) override;

private:
    struct Session;
    bool sendLine(const std::string &text);
    std::string receiveLine();

    const EthernetTimings &timings_;
    std::string knownHostsFile_;
    std::unique_ptr<Session> session_;
};
