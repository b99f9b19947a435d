#pragma once
#include "UsbSettings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace boxsim {

// A box's stored network configuration and what it uses at the moment.
struct NetworkSettings {
    std::array<uint8_t, 4> ip{192, 168, 9, 40};
    std::array<uint8_t, 4> mask{255, 255, 255, 0};
    std::array<uint8_t, 4> gateway{192, 168, 9, 1};
    int httpPort = 80;
    int telnetPort = 23;
    int sshPort = 22;
    bool usePassword = false;
    std::string password; // also the SSH login password
    bool useDhcp = false;
    std::string sshLoginName = "ssh_user";
    std::string dhcpHostName = "RFSWITCH";
    std::array<uint8_t, 6> mac{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    // The configuration in use (with DHCP on, what the network assigned).
    std::array<uint8_t, 4> ipInUse{192, 168, 9, 40};
    std::array<uint8_t, 4> maskInUse{255, 255, 255, 0};
    std::array<uint8_t, 4> gatewayInUse{192, 168, 9, 1};
    int telnetPromptEnabled = 0;
};

// Everything a simulated switch box knows. Plain data; BoxModel guards it.
struct BoxState {
    std::string modelName = "VK-2SPDT-50";
    std::string serialNumber = "11501010001";
    uint8_t firmwareNumber = 19;          // identity byte 2 (command 99)
    uint8_t familyId = 121;               // identity byte 3
    char kindLetter1 = 'S';               // identity byte 4
    char kindLetter2 = 'W';               // identity byte 5
    std::string firmwareLetters = "E9A1"; // identity bytes 6 to 9
    std::string ethernetFirmware = "E9";  // reply to "Firmware?" over Ethernet

    uint8_t stateWord = 0; // relay A = bit 0 ... H = bit 7; SP4T: one-hot nibbles
    // Non-empty: the network reply to "swPORT?" instead of the state word (a box that answers
    // with a number out of any state's range, say).
    std::string stateReplyOverride;
    uint8_t sp6tA = 0; // SP6T positions, 0 = disconnected
    uint8_t sp6tB = 0;
    std::array<uint32_t, 12> counters{};
    uint8_t supply24V = 1; // 1 = present
    uint8_t heatAlarm = 0; // above 0 = too hot
    std::array<std::string, 3> temperatures{"23.5", "24.0", "25.25"};
    uint8_t address = 0;          // memory location 40
    uint8_t powerUpLastState = 0; // 1 = restore the last state at power-up
    uint8_t resetCause = 0;

    NetworkSettings net;

    // Firmware loader: product 0x12 while loading; the records flashed so far.
    bool inLoader = false;
    std::vector<std::string> flashedRecords;
    int loaderRefuseRecord = -1; // 0-based record the loader answers with loaderRefusalStatus
    uint8_t loaderRefusalStatus = 'E';

    // Texts the box received over the network, in order (for assertions).
    std::vector<std::string> received;
    // What the box was asked, one token per request on every road (see CommandTokens.h).
    std::vector<std::string> commandLog;

    // USB side: what the box answers and keeps beyond the fields above.
    UsbCommandGuards usbGuards;  // guard bytes the box accepts (the driver's defaults)
    uint8_t setCommandReply = 1; // reply byte 2 to a switching command
    uint8_t secondPortByte = 0;  // second port byte of command 39
    uint8_t fanOn = 0;
    uint8_t lastMemoryByte = 0;  // memory location 255
    int countersStoredCount = 0; // times the box was told to store its counters
    int cpuRestarts = 0;         // restarts by command 100
    int networkRestarts = 0;     // network-part restarts by command 101
};

// One box shared by every transport that serves it (HID bus, HTTP, Telnet, SSH, UDP).
// Network servers run on their own threads, so every access goes through the lock.
class BoxModel {
public:
    explicit BoxModel(BoxState initial = {}) : state_(std::move(initial)) {}

    template <typename F> auto with(F &&f)
    {
        std::lock_guard<std::mutex> guard(mutex_);
        return f(state_);
    }

    BoxState snapshot() const
    {
        std::lock_guard<std::mutex> guard(mutex_);
        return state_;
    }

    // A mark in the command log: the number of tokens logged so far.
    std::size_t commandLogMark() const
    {
        std::lock_guard<std::mutex> guard(mutex_);
        return state_.commandLog.size();
    }

    // The tokens logged after `mark` (from the start when the log was cleared since).
    std::vector<std::string> commandLogSince(std::size_t mark) const
    {
        std::lock_guard<std::mutex> guard(mutex_);
        const std::vector<std::string> &log = state_.commandLog;
        const std::size_t first = mark <= log.size() ? mark : 0;
        return {log.begin() + static_cast<std::ptrdiff_t>(first), log.end()};
    }

private:
    mutable std::mutex mutex_;
    BoxState state_;
};

} // namespace boxsim
