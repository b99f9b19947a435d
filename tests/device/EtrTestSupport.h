#pragma once
// What the Ethernet driver tests share: short waits and recorders for the services the
// driver calls (program end, messages, beeps, the event pump).
#include "DeviceEventPump.h"
#include "DeviceNotice.h"
#include "EthernetTimings.h"
#include "ProgramEnd.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <filesystem>
#include <string>
#include <vector>

namespace etrtest {

// The driver's waits, short enough for tests and long enough for a loaded machine to answer
// on loopback.
inline EthernetTimings ShortTimings()
{
    EthernetTimings t;
    t.httpStageMs = 400;
    t.telnetConnectMs = 1000;
    t.telnetGreetingMs = 300;
    t.telnetCommandWaitMs = 200;
    t.telnetQueryWaitMs = 200;
    t.telnetReopenPauseMs = 30;
    t.sshTimeoutMs = 3000;
    return t;
}

// Installs recorders for the program end, the device messages, the beep and the event pump,
// and takes them away again.
class ServiceRecorder {
public:
    ServiceRecorder()
    {
        SetProgramEndHandler([this](int exitStatus, const std::string &message) {
            endings.push_back(message);
            endStatuses.push_back(exitStatus);
        });
        SetDeviceMessageHandler([this](const std::string &message) { messages.push_back(message); });
        SetDeviceBeepHandler([this] { ++beeps; });
        SetEventPump([this] { ++pumps; });
    }
    ~ServiceRecorder()
    {
        SetProgramEndHandler({});
        SetDeviceMessageHandler({});
        SetDeviceBeepHandler({});
        SetEventPump(nullptr);
    }
    ServiceRecorder(const ServiceRecorder &) = delete;
    ServiceRecorder &operator=(const ServiceRecorder &) = delete;

    std::vector<std::string> endings;
    std::vector<int> endStatuses; // the exit status of each ending
    std::vector<std::string> messages;
    int beeps = 0;
    int pumps = 0;
};

constexpr const char *kEthernetErrorMessage =
    "Error in Ethernet Connection , Check Cable and restart the program";

// A TCP socket listening on 127.0.0.1 at a port the system picks, for a box that a test plays
// itself; `port` receives the port.
inline int ListenOnLoopback(int &port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    EXPECT_GE(fd, 0);
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    EXPECT_EQ(::listen(fd, 8), 0);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

// A folder of its own for one test, removed afterwards.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "etr-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    std::filesystem::path path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace etrtest
