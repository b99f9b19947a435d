// The box's command log: a USB report and the Ethernet text that asks the same give one token,
// whichever road they came by; what the box did not take is marked.
#include "CommandTokens.h"
#include "BoxServers.h"
#include "BoxTextCommands.h"
#include "BoxUsbProtocol.h"
#include "NetTestClient.h"
#include "SimHidBus.h"
#include "UsbProtocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace boxsim {
namespace {

using Tokens = std::vector<std::string>;

// Holds one USB report, the Ethernet text that asks the same thing, and the token both must log.
struct Pair {
    device::Report usb;
    const char *text;
    const char *token;
};

device::Report Usb(uint8_t code, std::initializer_list<uint8_t> params = {})
{
    return MakeRequest(code, params);
}

// The table takes its guard bytes from a default UsbCommandGuards, so the guarded rows are taken
// only while a default BoxState holds the same values. Otherwise they would log a '!' token.
const UsbCommandGuards kGuards;

std::vector<Pair> Pairs()
{
    const uint8_t w = kGuards.memoryWrite;
    // The three reset bytes open both restart requests. Reset CPU adds a fourth byte: 0 gives a
    // plain restart, while kGuards.loader gives RESETCPU:LOADER (see the restart test).
    const auto [r, s, t] = kGuards.reset;
    // Queries log '?' followed by a name, and settings log NAME=value. For example, kSetSp6t {1,
    // 3} and ":SP6TA:State:3" both log "SP6T:A=3", and the port bytes 0x1F 0x90 match the text
    // 8080. The password text ends in ';', which its token leaves out.
    return {
        {Usb(usb::kSetRelayA + 1, {1}), "SETB=1", "B=1"},
        {Usb(usb::kSetRelayA, {0}), "SETA=0", "A=0"},
        {Usb(usb::kSetRelayH, {1}), "SETH=1", "H=1"},
        {Usb(usb::kSetSwitchesPort, {9}), "SETP=9", "P=9"},
        {Usb(usb::kSetSp6t, {1, 3}), ":SP6TA:State:3", "SP6T:A=3"},
        {Usb(usb::kSetSp6t, {2, 0}), ":SP6TB:State:0", "SP6T:B=0"},
        {Usb(usb::kGetSp6t, {'B'}), "SP6TB:STATE?", "?SP6T:B"},
        {Usb(usb::kGetSwitchesStatus), "swPORT?", "?STATE"},
        {Usb(usb::kGetSwitchCounter, {2}), "scC?", "?COUNTER:C"},
        {Usb(usb::kGetAllSwitchCounters), "scALL?", "?COUNTERS"},
        {Usb(usb::kMemoryWrite, {w, usb::kAddressLocation, 1, 7}), "SetADD=7", "ADDR=7"},
        {Usb(usb::kMemoryRead, {usb::kAddressLocation, 1}), "ADD?", "?ADDR"},
        {Usb(usb::kReadModelName), ":MN?", "?MN"},
        {Usb(usb::kReadSerial), ":SN?", "?SN"},
        {Usb(usb::kReadIdentity), "Firmware?", "?FW"},
        {Usb(usb::kGet24V), "PWR?", "?24V"},
        {Usb(usb::kGetHeatAlarm), "HeatAlarm?", "?HEAT"},
        {Usb(usb::kGetFan), "FAN?", "?FAN"},
        {Usb(usb::kTemperature3), "TEMP3?", "?TEMP3"},
        {Usb(usb::kStoreCounters), "SCOUNTERS:STORE:INITIATE", "STORECOUNTERS"},
        {Usb(usb::kSetPowerUpMode, {1}), "ONPOWERUP:LASTSTATE:ON", "POWERUP=1"},
        {Usb(usb::kSetPowerUpMode, {0}), "ONPOWERUP:LASTSTATE:OFF", "POWERUP=0"},
        {Usb(usb::kGetPowerUpMode), "OnPowerUp:LastState?", "?POWERUP"},
        {Usb(usb::kResetNetwork, {r, s, t}), ":ETHERNET:CONFIG:INIT", "NET:INIT"},
        {Usb(usb::kResetCpu, {r, s, t, 0}), ":SYSTEM:RESET_CPU", "RESETCPU"},
        {Usb(usb::kStoreNetworkSetting, {usb::kSettingIp, 10, 0, 0, 5}), ":ETHERNET:Config:IP:10.0.0.5",
         "NET:IP=10.0.0.5"},
        {Usb(usb::kStoreNetworkSetting, {usb::kSettingHttpPort, 0x1F, 0x90}), ":ETHERNET:Config:HTPort:8080",
         "NET:HTPORT=8080"},
        {Usb(usb::kStoreNetworkSetting, {usb::kSettingUseDhcp, 1}), ":ETHERNET:Config:DHCPEnabled:1",
         "NET:DHCPENABLED=1"},
        {Usb(usb::kStoreNetworkSetting, {usb::kSettingPassword, 4, 'a', 'b', 'c', 'd'}),
         ":ETHERNET:Config:PWD:abcd;", "NET:PWD=abcd"},
        {Usb(usb::kReadNetworkSetting, {usb::kSettingSshPort}), ":ETHERNET:CONFIG:SSHPORT?", "?NET:SSHPORT"},
        {Usb(usb::kReadMac), ":ETHERNET:CONFIG:MAC?", "?NET:MAC"},
        {Usb(usb::kReadConfigInUse), ":ETHERNET:CONFIG:LISTEN?", "?NET:LISTEN"},
    };
}

// The state is taken by value, so each call starts from the same box and the log holds only this
// request's tokens.
Tokens UsbTokens(BoxState state, const device::Report &request)
{
    AnswerUsbRequest(state, request);
    return state.commandLog;
}

// Wraps a copy of the state in a BoxModel, answers through BoxTextCommands, and reads the log from
// a snapshot.
Tokens TextTokens(const BoxState &state, std::string_view text, TextChannel channel,
                  const AnswerOptions &options = {})
{
    BoxModel model(state);
    BoxTextCommands commands(model);
    commands.answer(text, channel, options);
    return model.snapshot().commandLog;
}

TEST(CommandTokensTest, AUsbReportAndTheMatchingTextGiveTheSameToken)
{
    BoxState box;
    box.net.usePassword = true;
    box.net.password = "pw";
    for (const Pair &pair : Pairs()) {
        SCOPED_TRACE(pair.text);
        const Tokens expected{pair.token};
        EXPECT_EQ(UsbTokens(box, pair.usb), expected);
        // The box has a password, so HTTP and Telnet get the "PWD=pw;" prefix while SSH takes the
        // bare text. The prefix logs no token of its own.
        EXPECT_EQ(TextTokens(box, std::string("PWD=pw;") + pair.text, TextChannel::Http), expected);
        EXPECT_EQ(TextTokens(box, std::string("PWD=pw;") + pair.text, TextChannel::Telnet), expected);
        EXPECT_EQ(TextTokens(box, pair.text, TextChannel::Ssh), expected);
        // The USB text command logs its text's token.
        device::Report text = Usb(usb::kTextCommand);
        // The text is copied in without its terminator, starting at offset 2 of a kTextCommand
        // report.
        std::copy_n(pair.text, std::strlen(pair.text), text.begin() + 2);
        EXPECT_EQ(UsbTokens(box, text), expected);
    }
}

TEST(CommandTokensTest, TokensCarryTheValueAsTheBoxReadsIt)
{
    const struct {
        const char *text;
        const char *token;
    } cases[] = {
        {"seta=1", "A=1"},     {"SETB=7", "B=7"},      {"SETP=009", "P=9"},
        {"swport?", "?STATE"}, {"sca?", "?COUNTER:A"}, {"setadd=012", "ADDR=12"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextTokens({}, c.text, TextChannel::Ssh), Tokens{c.token}) << c.text;
    // The relay value 7 is logged as given.
    EXPECT_EQ(UsbTokens({}, Usb(usb::kSetRelayA + 1, {7})), Tokens{"B=7"});
}

TEST(CommandTokensTest, WhatTheBoxDidNotTakeIsMarked)
{
    BoxState old;
    old.firmwareNumber = 4;
    // A refused USB request logs '!' before the token it would have logged. An unknown code logs
    // "!USB:" followed by the code in decimal.
    EXPECT_EQ(UsbTokens(old, Usb(usb::kGet24V)), Tokens{"!?24V"}) << "the firmware lacks the query";
    EXPECT_EQ(UsbTokens(old, Usb(usb::kGetAllSwitchCounters)), Tokens{"!?COUNTERS"});
    EXPECT_EQ(UsbTokens({}, Usb(200)), Tokens{"!USB:200"});
    EXPECT_EQ(UsbTokens({}, Usb(usb::kMemoryWrite, {0, usb::kAddressLocation, 1, 9})), Tokens{"!ADDR=9"})
        << "wrong guard byte";
    EXPECT_EQ(UsbTokens({}, Usb(usb::kSetFan, {'X', 'X', 1})), Tokens{"!FAN=1"});

    // Refused text logs '!' before the whole text as received, including any password prefix.
    EXPECT_EQ(TextTokens({}, "SETA=x", TextChannel::Ssh), Tokens{"!SETA=x"});
    EXPECT_EQ(TextTokens({}, "SETP=300", TextChannel::Ssh), Tokens{"!SETP=300"});
    EXPECT_EQ(TextTokens({}, "sc?", TextChannel::Ssh), Tokens{"!sc?"});
    EXPECT_EQ(TextTokens({}, "HELLO", TextChannel::Ssh), Tokens{"!HELLO"});
    // With the options {false, true}, a setting is marked as refused while a query still logs
    // plainly.
    EXPECT_EQ(TextTokens({}, "SETP=0", TextChannel::Http, {false, true}), Tokens{"!SETP=0"})
        << "a box that refuses every command";
    EXPECT_EQ(TextTokens({}, "swPORT?", TextChannel::Http, {false, true}), Tokens{"?STATE"})
        << "it still answers queries";

    BoxState guarded;
    guarded.net.usePassword = true;
    guarded.net.password = "pw";
    EXPECT_EQ(TextTokens(guarded, "PWD=no;SETA=1", TextChannel::Telnet), Tokens{"!PWD=no;SETA=1"});
    EXPECT_EQ(TextTokens(guarded, "SETA=1", TextChannel::Http), Tokens{"!SETA=1"});
}

TEST(CommandTokensTest, RestartsAndTheLoader)
{
    const auto [r, s, t] = kGuards.reset;
    EXPECT_EQ(UsbTokens({}, Usb(usb::kResetCpu, {r, s, t, kGuards.loader})), Tokens{"RESETCPU:LOADER"});
    EXPECT_EQ(UsbTokens({}, Usb(usb::kResetCpu, {r, s, 'X', 0})), Tokens{"!RESETCPU"});
    BoxState loading;
    loading.inLoader = true;
    // In loader mode nothing is logged, not even a '!' token.
    EXPECT_TRUE(UsbTokens(loading, Usb(usb::kReadSerial)).empty()) << "the loader's records are no commands";
}

TEST(CommandTokensTest, CommandsOnlyDropsTheQueries)
{
    const Tokens log{"?FW", "?STATE", "A=1", "?24V", "!?COUNTERS", "P=0", "!SETA=x"};
    // Only tokens that start with '?' are dropped. "!?COUNTERS" starts with '!', so it stays, and
    // the order is kept.
    EXPECT_EQ(CommandsOnly(log), (Tokens{"A=1", "!?COUNTERS", "P=0", "!SETA=x"}));
}

// One box plugged into the simulated bus and served over HTTP: one log for both roads, and a
// mark that reads what came after it.
TEST(CommandTokensTest, OneLogForEveryRoadOfTheBox)
{
    // The same model sits behind the bus and the HTTP server. An http port of 0 is answered with
    // the port reported by ports().
    auto model = std::make_shared<BoxModel>();
    SimHidBus bus;
    const SimBox box = bus.addBox(model);
    BoxServers servers(*model, ServerPorts{.http = 0});

    const auto handle = bus.open(box.path);
    ASSERT_TRUE(handle);
    ASSERT_TRUE(handle->write(Usb(usb::kGetSwitchesStatus), 100));
    // The mark is taken after the status query, so commandLogSince(mark) leaves that query out.
    const std::size_t mark = model->commandLogMark();
    ASSERT_TRUE(handle->write(Usb(usb::kSetRelayA + 1, {1}), 100));

    const testing::TestSocket socket = testing::ConnectTcp(servers.ports().http);
    ASSERT_TRUE(socket.valid());
    // This box has no password, so the bare GET is taken.
    ASSERT_TRUE(testing::SendText(socket, "GET /SETB=0 HTTP/1.1\r\nHost: box\r\n\r\n"));
    EXPECT_TRUE(testing::ReadHttpReply(socket).complete);

    EXPECT_EQ(model->commandLogSince(mark), (Tokens{"B=1", "B=0"}));
    EXPECT_EQ(model->commandLogSince(0), (Tokens{"?STATE", "B=1", "B=0"}));
    model->with([](BoxState &state) { state.commandLog.clear(); });
    // After the log is cleared, the old mark lies past its end and yields an empty list.
    EXPECT_TRUE(model->commandLogSince(mark).empty()) << "a cleared log has nothing after any mark";
}

} // namespace
} // namespace boxsim
