#pragma once
#include "BoxTextCommands.h"
#include "NetworkFaults.h"
#include "UniqueFd.h"

#include <libssh/server.h>

#include <list>
#include <memory>
#include <mutex>

namespace boxsim {

struct SshSession;

// The box's SSH side: password login with the SSH login name and password, one session
// channel with a shell, one reply line per command line. Connections are accepted by the
// caller and handed over; each runs on a thread of its own.
class SshServer {
public:
    static constexpr std::string_view kGreeting = "\r\n"; // the box's first line
    static constexpr std::string_view kLineEnd = "\r\n";

    SshServer(BoxTextCommands &commands, NetworkFaults &faults); // makes the host key in memory
    ~SshServer();
    SshServer(const SshServer &) = delete;
    SshServer &operator=(const SshServer &) = delete;

    void adopt(UniqueFd connection);
    void closeAll(); // ends every session and waits for its thread

private:
    struct BindDeleter {
        void operator()(ssh_bind bind) const { ssh_bind_free(bind); }
    };

    void serve(SshSession &session, UniqueFd connection);
    void exchangeLines(SshSession &session);
    void reapFinished();

    BoxTextCommands &commands_;
    NetworkFaults &faults_;
    std::unique_ptr<ssh_bind_struct, BindDeleter> bind_;
    std::mutex bindMutex_;
    std::mutex sessionsMutex_;
    std::list<std::unique_ptr<SshSession>> sessions_;
};

} // namespace boxsim
