/*
 * Tests BoxTextCommands. The static answerCommand applies one text to a BoxState and returns its
 * reply. The instance method answer adds a password check that depends on the channel, logs every
 * text in the model, and applies stored login settings only when the box restarts. Table tests run
 * through RunCases and compare the whole state as one text from Describe, so any side effect
 * beyond the expected change shows up.
 */
#include "BoxTextCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace boxsim {
namespace {

// Every field a network text may change, as one comparable text (the received log aside).
std::string Describe(const BoxState &s)
{
    std::ostringstream out;
    // Prints each octet followed by a dot, then a space: {10, 0, 0, 5} becomes "10.0.0.5. ".
    auto quad = [&](const auto &octets) {
        for (auto o : octets)
            out << int(o) << '.';
        out << ' ';
    };
    // The int() casts make every field print as a number rather than as a character.
    out << "word=" << int(s.stateWord) << " sp6t=" << int(s.sp6tA) << '/' << int(s.sp6tB) << " counters=";
    for (auto c : s.counters)
        out << c << ',';
    out << " supply=" << int(s.supply24V) << " heat=" << int(s.heatAlarm) << " address=" << int(s.address)
        << " powerUp=" << int(s.powerUpLastState) << " fan=" << int(s.fanOn)
        << " stored=" << s.countersStoredCount << " cpu=" << s.cpuRestarts << " net=" << s.networkRestarts
        << " | ";
    const NetworkSettings &n = s.net;
    quad(n.ip), quad(n.mask), quad(n.gateway), quad(n.ipInUse), quad(n.maskInUse), quad(n.gatewayInUse);
    out << n.httpPort << ' ' << n.telnetPort << ' ' << n.sshPort << ' ' << n.usePassword
        << " pwd=" << n.password << ' ' << n.useDhcp << " login=" << n.sshLoginName
        << " host=" << n.dhcpHostName << " prompt=" << n.telnetPromptEnabled;
    return out.str();
}

// Nonzero values let a change to them show in Describe. The last counter, 2147483647, is the
// largest 32-bit signed value, which checks that the widest count is printed in full.
BoxState StartState()
{
    BoxState s;
    s.modelName = "VK-2SP6T-A12";
    s.serialNumber = "11501010001";
    s.ethernetFirmware = "E9";
    s.stateWord = 5;
    s.sp6tA = 2;
    s.sp6tB = 4;
    s.counters = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 2147483647};
    s.heatAlarm = 1;
    s.address = 7;
    s.fanOn = 1;
    s.net.ip = {10, 0, 0, 5};
    s.net.password = "3916";
    return s;
}

struct TextCase {
    const char *text;
    const char *reply;
    std::function<void(BoxState &)> change; // what the text does to StartState(); none = nothing
};

// Each case starts from a fresh StartState(). The expected state gets the case's change, and the
// reply and the full description must both match.
void RunCases(const std::vector<TextCase> &cases, const AnswerOptions &options = {})
{
    for (const auto &c : cases) {
        BoxState state = StartState();
        BoxState expected = StartState();
        if (c.change)
            c.change(expected);
        EXPECT_EQ(BoxTextCommands::answerCommand(state, c.text, options), c.reply) << "text: " << c.text;
        EXPECT_EQ(Describe(state), Describe(expected)) << "text: " << c.text;
    }
}

TEST(BoxTextCommands, AnswersStatusAndIdentityQueries)
{
    // Query names accept several spellings: "swPORT?", "SWPORT?" and "SW_PORT?" all return the
    // state word. Counter letters run from A to L, so "scM?" and a bare "sc?" are unknown.
    RunCases({
        {"swPORT?", "5", {}},
        {"SWPORT?", "5", {}},
        {"SW_PORT?", "5", {}},
        {":MN?", "MN=VK-2SP6T-A12", {}},
        {"MN?", "MN=VK-2SP6T-A12", {}},
        {":SN?", "SN=11501010001", {}},
        {"SN?", "SN=11501010001", {}},
        {"Firmware?", "E9", {}},
        {"HeatAlarm?", "1", {}},
        {"HEATALARM?", "1", {}},
        {"PWR?", "1", {}},
        {"ADD?", "7", {}},
        {"OnPowerUp:LastState?", "0", {}},
        {"SP6TA:STATE?", "2", {}},
        {"SP6TB:STATE?", "4", {}},
        {"FAN?", "1", {}},
        {"TEMP1?", "23.5", {}},
        {"TEMP3?", "25.25", {}},
        {"scALL?", "A=10;B=11;C=12;D=13;E=14;F=15;G=16;H=17;I=18;J=19;K=20;L=2147483647", {}},
        {"scC?", "12", {}},
        {"scL?", "2147483647", {}},
        {"scM?", "Unknown Command", {}},
        {"sc?", "Unknown Command", {}},
        {"NOSUCH?", "Unknown Command", {}},
        {"", "Unknown Command", {}},
    });
}

TEST(BoxTextCommands, SwitchesAndStoresBoxSettings)
{
    RunCases({
        {"SETA=1", "1", [](BoxState &s) { s.stateWord = 5; }},
        {"SETB=1", "1", [](BoxState &s) { s.stateWord = 7; }},
        {"SETC=0", "1", [](BoxState &s) { s.stateWord = 1; }},
        {"SETH=1", "1", [](BoxState &s) { s.stateWord = 133; }},
        {"SETB=5", "1", [](BoxState &s) { s.stateWord = 7; }}, // any value but 0 energizes
        {"SETB=256", "0", {}},
        {"SETB=x", "0", {}},
        {"SETI=1", "0", {}},
        {"SETA=", "0", {}},
        {"SETP=255", "1", [](BoxState &s) { s.stateWord = 255; }},
        {"SETP=0", "1", [](BoxState &s) { s.stateWord = 0; }},
        {"SETP=256", "0", {}},
        {"SETP=-1", "0", {}},
        {"SETP=3x", "0", {}},
        {":SP6TA:State:6", "1", [](BoxState &s) { s.sp6tA = 6; }},
        {":SP6TB:State:0", "1", [](BoxState &s) { s.sp6tB = 0; }},
        {":SP6TA:State:7", "0", {}},
        {"SetADD=200", "1", [](BoxState &s) { s.address = 200; }},
        {"SetADD=256", "0", {}},
        {"SCOUNTERS:STORE:INITIATE", "1", [](BoxState &s) { s.countersStoredCount = 1; }},
        {"ONPOWERUP:LASTSTATE:ON", "1", [](BoxState &s) { s.powerUpLastState = 1; }},
        {"ONPOWERUP:LASTSTATE:OFF", "1", {}},
    });
}

TEST(BoxTextCommands, SwitchingAnswersTheBoxReplyOrTwoWithoutSupply)
{
    // setCommandReply replaces the usual "1". With the 24 V supply off, switching answers "2" but
    // is still carried out: SETP=9 gives bits 1 and 8, and SETA=0 clears bit 1, which leaves 8.
    BoxState state = StartState();
    state.setCommandReply = 3;
    EXPECT_EQ(BoxTextCommands::answerCommand(state, "SETP=9"), "3");
    state.supply24V = 0;
    EXPECT_EQ(BoxTextCommands::answerCommand(state, "SETA=0"), "2");
    EXPECT_EQ(BoxTextCommands::answerCommand(state, ":SP6TA:State:1"), "2");
    EXPECT_EQ(state.stateWord, 8);
}

TEST(BoxTextCommands, ReadsNetworkSettings)
{
    // Every value apart from the IP address comes from BoxState's defaults. LISTEN answers the
    // address, mask and gateway in use, separated by ';'.
    RunCases({
        {":ETHERNET:CONFIG:IP?", "10.0.0.5", {}},
        {":ETHERNET:CONFIG:SM?", "255.255.255.0", {}},
        {":ETHERNET:CONFIG:NG?", "192.168.9.1", {}},
        {":ETHERNET:CONFIG:HTPort?", "80", {}},
        {":ETHERNET:CONFIG:PWDENABLED?", "0", {}},
        {":ETHERNET:CONFIG:PWD?", "3916", {}},
        {":ETHERNET:CONFIG:DHCPENABLED?", "0", {}},
        {":ETHERNET:CONFIG:TELNETPORT?", "23", {}},
        {":ETHERNET:CONFIG:SSHPORT?", "22", {}},
        {":ETHERNET:CONFIG:SSHLoginName?", "ssh_user", {}},
        {":ETHERNET:CONFIG:DHCPHostName?", "RFSWITCH", {}},
        {":ETHERNET:CONFIG:MAC?", "00-1A-2B-3C-4D-5E", {}},
        {":ETHERNET:CONFIG:LISTEN?", "192.168.9.40;255.255.255.0;192.168.9.1", {}},
    });
}

TEST(BoxTextCommands, StoresNetworkSettingsAndRestarts)
{
    // An address needs exactly four numbers from 0 to 255 with nothing empty between the dots.
    // Ports take 1 to 65535, and text settings end at ';', which may leave them empty. A restart
    // copies the stored IP into ipInUse; the mask and gateway in use already equal the stored
    // ones, so only the address changes.
    RunCases({
        {":ETHERNET:Config:IP:192.168.1.20", "1",
         [](BoxState &s) {
             s.net.ip = {192, 168, 1, 20};
         }},
        {":ETHERNET:Config:SM:255.255.0.0", "1",
         [](BoxState &s) {
             s.net.mask = {255, 255, 0, 0};
         }},
        {":ETHERNET:Config:NG:10.0.0.1", "1",
         [](BoxState &s) {
             s.net.gateway = {10, 0, 0, 1};
         }},
        {":ETHERNET:Config:IP:192.168.1", "0", {}},
        {":ETHERNET:Config:IP:192.168.1.2.3", "0", {}},
        {":ETHERNET:Config:IP:256.0.0.1", "0", {}},
        {":ETHERNET:Config:IP:1..2.3", "0", {}},
        {":ETHERNET:Config:HTPort:800", "1", [](BoxState &s) { s.net.httpPort = 800; }},
        {":ETHERNET:Config:HTPort:0", "0", {}},
        {":ETHERNET:Config:HTPort:65536", "0", {}},
        {":ETHERNET:Config:TELNETPORT:65535", "1", [](BoxState &s) { s.net.telnetPort = 65535; }},
        {":ETHERNET:Config:SSHPORT:2222", "1", [](BoxState &s) { s.net.sshPort = 2222; }},
        {":ETHERNET:Config:PWDEnabled:1", "1", [](BoxState &s) { s.net.usePassword = true; }},
        {":ETHERNET:Config:PWDEnabled:2", "0", {}},
        {":ETHERNET:Config:DHCPEnabled:1", "1", [](BoxState &s) { s.net.useDhcp = true; }},
        {":ETHERNET:Config:PWD:abc;", "1", [](BoxState &s) { s.net.password = "abc"; }},
        {":ETHERNET:Config:PWD:;", "1", [](BoxState &s) { s.net.password = ""; }},
        {":ETHERNET:CONFIG:SSHLOGINNAME:user1;", "1", [](BoxState &s) { s.net.sshLoginName = "user1"; }},
        {":ETHERNET:CONFIG:DHCPHostName:LAB7;", "1", [](BoxState &s) { s.net.dhcpHostName = "LAB7"; }},
        {":ETHERNET:Config:TelnetPromptEnabled:1", "1", [](BoxState &s) { s.net.telnetPromptEnabled = 1; }},
        {":ETHERNET:CONFIG:INIT", "1",
         [](BoxState &s) {
             s.networkRestarts = 1;
             s.net.ipInUse = {10, 0, 0, 5};
         }},
        {":SYSTEM:RESET_CPU", "1",
         [](BoxState &s) {
             s.cpuRestarts = 1;
             s.net.ipInUse = {10, 0, 0, 5};
         }},
    });
}

TEST(BoxTextCommands, RestartWithDhcpKeepsTheAssignedConfiguration)
{
    BoxState state = StartState();
    // With DHCP on, a restart keeps the assigned address instead of copying the stored one.
    state.net.useDhcp = true;
    state.net.ipInUse = {172, 16, 0, 9};
    EXPECT_EQ(BoxTextCommands::answerCommand(state, ":ETHERNET:CONFIG:INIT"), "1");
    EXPECT_EQ(state.net.ipInUse, (std::array<uint8_t, 4>{172, 16, 0, 9}));
}

TEST(BoxTextCommands, ReadsTextsWithoutRegardToLetterCaseUnlessStrict)
{
    struct SpellingCase {
        const char *text;
        bool acceptedWhenStrict;
    };
    // Lenient reading accepts every spelling. Strict reading accepts only the exact spelling,
    // including the leading ':' where the command has one.
    const SpellingCase cases[] = {
        {":ETHERNET:Config:IP:1.2.3.4", true},
        {":ETHERNET:CONFIG:IP:1.2.3.4", false},
        {"ETHERNET:Config:IP:1.2.3.4", false},
        {":ETHERNET:CONFIG:IP?", true},
        {":ETHERNET:Config:IP?", false},
        {":ETHERNET:CONFIG:SSHLOGINNAME:x;", true},
        {":ETHERNET:Config:SSHLoginName:x;", false},
        {":ETHERNET:CONFIG:SSHLoginName?", true},
        {":ETHERNET:CONFIG:SSHLOGINNAME?", false},
        {":ETHERNET:Config:TelnetPromptEnabled:0", true},
        {":ETHERNET:CONFIG:TELNETPROMPTENABLED:0", false},
        {"swPORT?", true},
        {"Swport?", false},
        {":SP6TA:State:1", true},
        {"SP6TA:STATE:1", false},
        {"SETA=1", true},
        {"seta=1", false},
        {"SetADD=3", true},
        {"SETADD=3", false},
        {"OnPowerUp:LastState?", true},
        {"ONPOWERUP:LASTSTATE?", false},
    };
    BoxState start = StartState();
    start.powerUpLastState = 1; // so that no accepted text answers "0"
    for (const auto &c : cases) {
        BoxState lenient = start;
        BoxState strict = start;
        EXPECT_NE(BoxTextCommands::answerCommand(lenient, c.text), "Unknown Command") << "text: " << c.text;
        // The first option makes reading strict. A refused text may answer "Unknown Command" or
        // "0", and both count as not accepted.
        const std::string strictReply = BoxTextCommands::answerCommand(strict, c.text, {true, false});
        const bool accepted = strictReply != "Unknown Command" && strictReply != "0";
        EXPECT_EQ(accepted, c.acceptedWhenStrict) << "text: " << c.text << " reply: " << strictReply;
    }
}

TEST(BoxTextCommands, RefusingBoxAnswersCommandsZeroButStillAnswersQueries)
{
    BoxState state = StartState();
    // The second option makes the box refuse: commands answer "0" and change nothing, while
    // queries are still answered.
    const AnswerOptions refusing{false, true};
    EXPECT_EQ(BoxTextCommands::answerCommand(state, "SETP=0", refusing), "0");
    EXPECT_EQ(BoxTextCommands::answerCommand(state, ":ETHERNET:Config:HTPort:81", refusing), "0");
    EXPECT_EQ(BoxTextCommands::answerCommand(state, "swPORT?", refusing), "5");
    EXPECT_EQ(state.net.httpPort, 80);
}

struct PasswordCase {
    bool usePassword;
    TextChannel channel;
    const char *text;
    const char *reply;
};

TEST(BoxTextCommands, PasswordPrefixRules)
{
    // HTTP also accepts '&' after the password. A prefix with no command is unknown, and SSH texts
    // never carry a prefix.
    const PasswordCase cases[] = {
        {false, TextChannel::Http, "SN?", "SN=11501010001"},
        {false, TextChannel::Telnet, "PWD=anything;SN?", "SN=11501010001"}, // prefix dropped when not in use
        {true, TextChannel::Http, "PWD=3916;SN?", "SN=11501010001"},
        {true, TextChannel::Telnet, "PWD=3916;SN?", "SN=11501010001"},
        {true, TextChannel::Http, "PWD=3916&SN?", "SN=11501010001"}, // the help page's form
        {true, TextChannel::Telnet, "SN?", "Incorrect Password"},
        {true, TextChannel::Http, "SN?", "Incorrect Password"},
        {true, TextChannel::Telnet, "PWD=3917;SN?", "Incorrect Password"},
        {true, TextChannel::Telnet, "PWD=;SN?", "Incorrect Password"},
        {true, TextChannel::Telnet, "PWD=3916", "Unknown Command"},
        {true, TextChannel::Ssh, "SN?", "SN=11501010001"},           // SSH logs in instead
        {true, TextChannel::Ssh, "PWD=3916;SN?", "Unknown Command"}, // and carries no prefix
        {false, TextChannel::Ssh, "PWD=3916;SN?", "Unknown Command"},
    };
    // A fresh model for each case. The log holds the raw text, prefix included, whatever the reply
    // was.
    for (const auto &c : cases) {
        BoxState initial = StartState();
        initial.net.usePassword = c.usePassword;
        BoxModel model(initial);
        BoxTextCommands commands(model);
        EXPECT_EQ(commands.answer(c.text, c.channel), c.reply)
            << "text: " << c.text << " password on: " << c.usePassword;
        EXPECT_EQ(model.snapshot().received, std::vector<std::string>{c.text}) << "text: " << c.text;
    }
}

TEST(BoxTextCommands, WrongPasswordChangesNothingAndEveryTextIsRecordedInOrder)
{
    BoxState initial = StartState();
    initial.net.usePassword = true;
    BoxModel model(initial);
    BoxTextCommands commands(model);
    EXPECT_EQ(commands.answer("PWD=x;SETP=0", TextChannel::Telnet), "Incorrect Password");
    EXPECT_EQ(commands.answer("PWD=3916;SETP=1", TextChannel::Http), "1");
    // recordOnly logs a text without answering it, so the state word stays 1.
    commands.recordOnly("swPORT?");
    const BoxState after = model.snapshot();
    EXPECT_EQ(after.stateWord, 1);
    EXPECT_EQ(after.received, (std::vector<std::string>{"PWD=x;SETP=0", "PWD=3916;SETP=1", "swPORT?"}));
}

TEST(BoxTextCommands, StoredLoginSettingsTakeEffectWhenTheNetworkRestarts)
{
    BoxState initial = StartState();
    initial.net.usePassword = true;
    BoxModel model(initial);
    BoxTextCommands commands(model);
    // The settings window stores everything with the old password, then restarts the box.
    EXPECT_EQ(commands.answer("PWD=3916;:ETHERNET:Config:PWD:NEW;", TextChannel::Http), "1");
    EXPECT_EQ(commands.answer("PWD=3916;:ETHERNET:CONFIG:SSHLOGINNAME:admin;", TextChannel::Http), "1");
    EXPECT_EQ(commands.answer("PWD=3916;:ETHERNET:Config:PWDEnabled:0", TextChannel::Http), "1");
    // The stored PWDEnabled:0 is not yet in force, so a text without a password is still refused,
    // and SSH accepts only the old login.
    EXPECT_EQ(commands.answer("SN?", TextChannel::Http), "Incorrect Password");
    EXPECT_TRUE(commands.sshLoginAccepted("ssh_user", "3916"));
    EXPECT_FALSE(commands.sshLoginAccepted("admin", "NEW"));
    EXPECT_EQ(model.snapshot().net.password, "NEW");

    // After the CPU restart the stored settings apply: no password is needed, and SSH accepts only
    // the new login.
    EXPECT_EQ(commands.answer("PWD=3916;:SYSTEM:RESET_CPU", TextChannel::Http), "1");
    EXPECT_EQ(commands.answer("SN?", TextChannel::Http), "SN=11501010001");
    EXPECT_TRUE(commands.sshLoginAccepted("admin", "NEW"));
    EXPECT_FALSE(commands.sshLoginAccepted("ssh_user", "3916"));
}

TEST(BoxTextCommands, DirectEditsOfTheModelApplyAtOnce)
{
    BoxModel model(StartState());
    BoxTextCommands commands(model);
    // Editing the model directly applies at once, with no restart, both to the password prefix and
    // to SSH logins.
    model.with([](BoxState &s) {
        s.net.usePassword = true;
        s.net.password = "pw";
    });
    EXPECT_EQ(commands.answer("SN?", TextChannel::Telnet), "Incorrect Password");
    EXPECT_EQ(commands.answer("PWD=pw;SN?", TextChannel::Telnet), "SN=11501010001");
    EXPECT_TRUE(commands.sshLoginAccepted("ssh_user", "pw"));
    // The SSH password is compared with letter case, and the login name must match too.
    EXPECT_FALSE(commands.sshLoginAccepted("ssh_user", "PW"));
    EXPECT_FALSE(commands.sshLoginAccepted("other", "pw"));
}

} // namespace
} // namespace boxsim
