#pragma once
// Opening the LAN search window in a test sends nothing anywhere: there is no address to send
// to, the ports are the system's choice and the window listens on the loopback only. The
// configuration before comes back when this goes. (Include it from tests that link the start
// windows' library.)
#include "LanSearchNetwork.h"

#include <QHostAddress>

#include <string>
#include <vector>

class SilentLanSearch {
public:
    SilentLanSearch() : saved_(LanSearchConfig())
    {
        LanSearchNetwork &search = LanSearchConfig();
        search.targets = [](std::string &error) {
            error = "no search in this test";
            return std::vector<std::string>{};
        };
        search.queryBindPort = 0;
        search.replyPort = 0;
        search.listenAddress = QHostAddress::LocalHost;
    }
    ~SilentLanSearch() { LanSearchConfig() = saved_; }
    SilentLanSearch(const SilentLanSearch &) = delete;
    SilentLanSearch &operator=(const SilentLanSearch &) = delete;

private:
    LanSearchNetwork saved_;
};
