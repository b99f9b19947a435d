#pragma once
// The Ethernet command set as a table of operations: each case names the exact texts the box
// receives, the replies a scripted Telnet box gives and what the operation makes of them.
#include "ETR_RF_Switch.h"
#include "EtrScriptedTelnetBox.h"
#include "EtrTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace etrtest {

template <typename... Values> std::string Show(const Values &...values)
{
    std::ostringstream out;
    ((out << values << ' '), ...);
    std::string text = out.str();
    text.pop_back();
    return text;
}

struct OperationCase {
    const char *name;
    std::function<std::string(ETR_RF_Switch &)> call;
    std::vector<std::string> sent;    // every text the box receives, in order
    std::vector<std::string> replies; // the box's answers, one line each
    std::string outcome;              // the result, then the output arguments
};

inline void SetUpTelnet(EthernetDriver &driver, const ScriptedTelnetBox &box)
{
    driver.SetTimings(etrtest::ShortTimings());
    driver.DeviceIPAddress = "127.0.0.1";
    driver.DeviceTelnetPort = box.port();
    driver.DeviceHttpPort = "1"; // never reached: the box answers on Telnet
    driver.PreferedProtocol = EthernetProtocol::Telnet;
}

inline void RunCases(const std::vector<OperationCase> &cases)
{
    for (const auto &c : cases) {
        etrtest::ServiceRecorder services;
        ScriptedTelnetBox box;
        for (const auto &reply : c.replies)
            box.Reply(Line(reply));
        ETR_RF_Switch driver;
        SetUpTelnet(driver, box);
        EXPECT_EQ(c.call(driver), c.outcome) << c.name;
        EXPECT_EQ(box.Received(), c.sent) << c.name;
        EXPECT_EQ(box.RepliesLeft(), 0u) << c.name;
        EXPECT_TRUE(services.endings.empty()) << c.name;
    }
}

} // namespace etrtest
