// boxsim: a simulated switch box on the network, for pointing the controller's Ethernet
// connection at without hardware.
#include "BoxModel.h"
#include "BoxServers.h"
#include "BoxsimOptions.h"

#include <csignal>
#include <exception>
#include <iostream>

int main(int argc, char **argv)
{
    boxsim::BoxsimOptions options;
    std::string error;
    if (!boxsim::ParseBoxsimOptions({argv + 1, argv + argc}, options, error)) {
        std::cerr << "boxsim: " << error << "\n" << boxsim::kBoxsimUsage;
        return 2;
    }
    if (options.help) {
        std::cout << boxsim::kBoxsimUsage;
        return 0;
    }

    // Blocked before any server thread exists, so that only sigwait below takes them.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    try {
        boxsim::BoxModel model(options.box);
        boxsim::BoxServers servers(model, options.ports, options.bindAddress);
        servers.setSearchReplyPort(options.searchReplyPort);
        const boxsim::ServerPorts bound = servers.ports();
        const std::pair<const char *, int> served[] = {
            {"http", bound.http}, {"telnet", bound.telnet}, {"ssh", bound.ssh}, {"search", bound.search}};
        for (const auto &[name, port] : served) {
            if (port >= 0)
                std::cout << name << " " << options.bindAddress << ":" << port << "\n";
        }
        std::cout.flush();
        int signal = 0;
        sigwait(&endSignals, &signal);
    } catch (const std::exception &e) {
        std::cerr << "boxsim: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
