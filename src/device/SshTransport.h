#pragma once
#include "EthernetTimings.h"
#include "EthernetTransport.h"
#include "ExchangeDeadline.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// Texts as SSH lines (text and LF, no password prefix) on the shell of a session channel,
// logged in by password. Opening (connect, login, channel, shell, first line) and each
// exchange (send and the whole reply line) end at one deadline of timings.sshTimeoutMs, fixed
// when they start; events run while they wait. A reply is one line of at most kMaxReplyBytes;
// no whole line in time is a failed read. The box's host key is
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

    // "ERROR" (failed) when the line could not be sent, "" (failed) when no whole line came
    // back in time; the reply keeps its line end.
    EthernetReply Query(const EthernetEndpoint &box, const std::string &text) override;

    // 1, or -1 when the line could not be sent.
    int16_t Command(const EthernetEndpoint &box, const std::string &text) override;

private:
    struct Session;
    bool sendLine(const std::string &text);
    // The reply line, with its line end; nothing when none came whole before the deadline.
    std::optional<std::string> receiveLine(const ExchangeDeadline &deadline);
    // Whether the session a wait started on is still the one open.
    bool sessionLives(uint64_t generation) const;

    const EthernetTimings &timings_;
    std::string knownHostsFile_;
    std::unique_ptr<Session> session_;
    // Counts the sessions opened and closed: a handler run during a wait may close the session
    // or open another.
    uint64_t generation_ = 0;
};
