// The Ethernet command set as a table: each operation, the exact texts the box receives, the
// replies the box gives and what the operation makes of them. A scripted Telnet box answers,
// so every reply, also the odd ones, is under the test's control.
#include "ETR_RF_Switch.h"
#include "ETR_RF_Switch2.h"
#include "EthernetError.h"
#include "EtrOperationCases.h"
#include "EtrScriptedTelnetBox.h"
#include "EtrTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using etrtest::Line;
using etrtest::OperationCase;
using etrtest::RunCases;
using etrtest::ScriptedTelnetBox;
using etrtest::SetUpTelnet;
using etrtest::Show;

// Each row holds an operation name, a lambda that runs the operation on a driver wired to a
// scripted Telnet box, the texts the box must receive, the lines the box replies with, and the
// expected printed result. "1 5" is Show of return code 1 and status 5.
TEST(EtrCommandTexts, StatusIdentityAndFirmwareQueries)
{
    // Rows with empty sent and reply lists, such as the SP6T name "C", expect the driver to answer
    // 0 locally without any exchange with the box.
    RunCases({
        {"status",
         [](ETR_RF_Switch &d) {
             // s starts at 0, so the "-1 -1" in the failing rows proves the driver wrote -1 into
             // the out-parameter rather than leaving it untouched.
             int16_t s = 0;
             const int16_t r = d.GetSwitchesStatus(s);
             return Show(r, s);
         },
         {"swPORT?"},
         {"5"},
         "1 5"},
        {"status failed",
         [](ETR_RF_Switch &d) {
             int16_t s = 0;
             const int16_t r = d.GetSwitchesStatus(s);
             return Show(r, s);
         },
         {"swPORT?"},
         {"-1"},
         "-1 -1"},
        // A reply without a number is no state: never all relays at rest.
        {"status empty",
         [](ETR_RF_Switch &d) {
             int16_t s = 0;
             const int16_t r = d.GetSwitchesStatus(s);
             return Show(r, s);
         },
         {"swPORT?"},
         {""},
         "-1 -1"},
        {"status text",
         [](ETR_RF_Switch &d) {
             int16_t s = 0;
             const int16_t r = d.GetSwitchesStatus(s);
             return Show(r, s);
         },
         {"swPORT?"},
         {"ERROR"},
         "-1 -1"},
        {"firmware",
         [](ETR_RF_Switch &d) {
             // Two calls are made but the row lists only one "Firmware?": the first good reply is
             // kept and returned by the second call.
             const std::string first = d.GetFirmware();
             return Show(first, d.GetFirmware());
         },
         {"Firmware?"},
         {"E9"},
         "E9 E9"}, // asked once, kept
        {"heat alarm", [](ETR_RF_Switch &d) { return d.GetHeatAlarm(); }, {"HeatAlarm?"}, {"0"}, "0"},
        {"counters",
         [](ETR_RF_Switch &d) {
             // c[2] is preset to 99 and the reply carries no C. The 99 in the result therefore
             // shows that a missing key leaves its slot untouched rather than zeroing it.
             std::array<int32_t, 13> c{};
             c[2] = 99;
             const int16_t r = d.GetAllSwitchCounters(c);
             return Show(r, c[0], c[1], c[2], c[11]);
         },
         {"scALL?"},
         {"A=10 B=20 L=120"},
         "1 10 20 99 120"},
        {"counters without A",
         [](ETR_RF_Switch &d) {
             // Without A the read returns 0 and writes nothing, so c[1] keeps 7 even though the
             // reply carries B=20.
             std::array<int32_t, 13> c{};
             c[1] = 7;
             const int16_t r = d.GetAllSwitchCounters(c);
             return Show(r, c[1]);
         },
         {"scALL?"},
         {"B=20 C=30"},
         "0 7"},
        {"one counter",
         [](ETR_RF_Switch &d) { return Show(d.GetSwitchCounter("C")); },
         {"scC?"},
         {"123456"},
         "123456"},
        {"power-up state",
         [](ETR_RF_Switch &d) { return Show(d.Get_OnPowerUp_LastState_Indicator()); },
         {"OnPowerUp:LastState?"},
         {"1"},
         "1"},
        {"address", [](ETR_RF_Switch &d) { return Show(d.Get_Address()); }, {"ADD?"}, {"12"}, "12"},
        {"address failed", [](ETR_RF_Switch &d) { return Show(d.Get_Address()); }, {"ADD?"}, {"-1"}, "-1"},
        {"24 V", [](ETR_RF_Switch &d) { return Show(d.Get_24V_Indicator()); }, {"PWR?"}, {"1"}, "1"},
        {"SP6T A",
         [](ETR_RF_Switch &d) { return Show(d.Get_2SP6T_State("A")); },
         {"SP6TA:STATE?"},
         {"3"},
         "3"},
        {"SP6T B",
         [](ETR_RF_Switch &d) { return Show(d.Get_2SP6T_State("B")); },
         {"SP6TB:STATE?"},
         {"6"},
         "6"},
        {"SP6T other name", [](ETR_RF_Switch &d) { return Show(d.Get_2SP6T_State("C")); }, {}, {}, "0"},
        {"single SP6T",
         [](ETR_RF_Switch &d) { return Show(d.Get_1SP6T_State()); },
         {"SP6TA:STATE?"},
         {"2"},
         "2"},
        // What is no position (a port the switch lacks, a reply without a number) reads as a
        // failed query, never as a port or as "Disconnect".
        {"SP6T A beyond port 6",
         [](ETR_RF_Switch &d) { return Show(d.Get_2SP6T_State("A")); },
         {"SP6TA:STATE?"},
         {"7"},
         "-1"},
        {"SP6T B without a number",
         [](ETR_RF_Switch &d) { return Show(d.Get_2SP6T_State("B")); },
         {"SP6TB:STATE?"},
         {"ERR"},
         "-1"},
        {"single SP6T empty reply",
         [](ETR_RF_Switch &d) { return Show(d.Get_1SP6T_State()); },
         {"SP6TA:STATE?"},
         {""},
         "-1"},
        {"single SP6T negative",
         [](ETR_RF_Switch &d) { return Show(d.Get_1SP6T_State()); },
         {"SP6TA:STATE?"},
         {"-3"},
         "-1"},
        {"address without a number",
         [](ETR_RF_Switch &d) { return Show(d.Get_Address()); },
         {"ADD?"},
         {""},
         "-1"},
        {"power-up indicator without a number",
         [](ETR_RF_Switch &d) { return Show(d.Get_OnPowerUp_LastState_Indicator()); },
         {"OnPowerUp:LastState?"},
         {"on"},
         "-1"},
        {"model name",
         [](ETR_RF_Switch &d) {
             // The box echoes "MN=" before the value, and only the part after "=" reaches mn.
             std::string mn;
             const int16_t r = d.Read_ModelName(mn);
             return Show(r, "[" + mn + "]");
         },
         {":MN?"},
         {"MN=VK-2SP6T-A12"},
         "1 [VK-2SP6T-A12]"},
        {"short model name",
         [](ETR_RF_Switch &d) {
             // mn starts as "old", so the empty result shows a bare "MN=" overwrites it with an
             // empty value while still returning 1.
             std::string mn = "old";
             const int16_t r = d.Read_ModelName(mn);
             return Show(r, "[" + mn + "]");
         },
         {":MN?"},
         {"MN="},
         "1 []"},
        {"serial number failed",
         [](ETR_RF_Switch &d) {
             // A reply of -1 makes the call return 0, yet sn still receives the raw "-1".
             std::string sn;
             const int16_t r = d.Read_SN(sn);
             return Show(r, "[" + sn + "]");
         },
         {":SN?"},
         {"-1"},
         "0 [-1]"},
        {"serial number",
         [](ETR_RF_Switch &d) {
             std::string sn;
             const int16_t r = d.Read_SN(sn);
             return Show(r, "[" + sn + "]");
         },
         {":SN?"},
         {"SN=11501010001"},
         "1 [11501010001]"},
    });
}

// Commands go out as NAME=value or :SP6Tx:State:n, and the box's reply 1 is handed back. Values
// pass through unchecked here, as the 5 sent to relay A and the -3 sent to SETP show.
TEST(EtrCommandTexts, Commands)
{
    RunCases({
        {"store counters",
         [](ETR_RF_Switch &d) { return Show(d.InitiateStoreSCounters()); },
         {"SCOUNTERS:STORE:INITIATE"},
         {"1"},
         "1"},
        {"power-up on",
         [](ETR_RF_Switch &d) { return Show(d.OnPowerUp_LastState_ON()); },
         {"ONPOWERUP:LASTSTATE:ON"},
         {"1"},
         "1"},
        {"power-up off",
         [](ETR_RF_Switch &d) { return Show(d.OnPowerUp_LastState_OFF()); },
         {"ONPOWERUP:LASTSTATE:OFF"},
         {"1"},
         "1"},
        {"relay B on", [](ETR_RF_Switch &d) { return Show(d.Set_Switch("B", 1)); }, {"SETB=1"}, {"1"}, "1"},
        {"value sent unchanged",
         [](ETR_RF_Switch &d) { return Show(d.Set_Switch("A", 5)); },
         {"SETA=5"},
         {"1"},
         "1"},
        {"state word", [](ETR_RF_Switch &d) { return Show(d.Set_SwitchesPort(5)); }, {"SETP=5"}, {"1"}, "1"},
        {"SP6T A",
         [](ETR_RF_Switch &d) { return Show(d.Set_2SP6T_COMA_To(3)); },
         {":SP6TA:State:3"},
         {"1"},
         "1"},
        {"single SP6T",
         [](ETR_RF_Switch &d) { return Show(d.Set_1SP6T_COM_To(2)); },
         {":SP6TA:State:2"},
         {"1"},
         "1"},
        {"SP6T B",
         [](ETR_RF_Switch &d) { return Show(d.Set_2SP6T_COMB_To(6)); },
         {":SP6TB:State:6"},
         {"1"},
         "1"},
        {"address", [](ETR_RF_Switch &d) { return Show(d.Set_Address(12)); }, {"SetADD=12"}, {"1"}, "1"},
        {"negative number",
         [](ETR_RF_Switch &d) { return Show(d.Set_SwitchesPort(-3)); },
         {"SETP=-3"},
         {"1"},
         "1"},
    });
}

// A port n in 1..4 becomes bit n-1 of a nibble: switch A uses the low nibble and B the high one.
// Example: (3,2) gives 4 + (2<<4) = 36, and B port 4 over a status of 4 gives 4 + 128 = 132. Port
// 0 clears the nibble, and ports outside 0..4 return 0 without sending. Reading back, a nibble
// with more than one bit set gives -1.
TEST(EtrCommandTexts, Sp4tHelpers)
{
    // The single setters and the both-switch setter send SETP directly. The one-side setters first
    // read swPORT? to keep the other nibble, so their rows script two replies.
    RunCases({
        {"SP4T off", [](ETR_RF_Switch &d) { return Show(d.Set_SP4T_COM_To(0)); }, {"SETP=0"}, {"1"}, "1"},
        {"SP4T port 3", [](ETR_RF_Switch &d) { return Show(d.Set_SP4T_COM_To(3)); }, {"SETP=4"}, {"1"}, "1"},
        {"SP4T port 4", [](ETR_RF_Switch &d) { return Show(d.Set_SP4T_COM_To(4)); }, {"SETP=8"}, {"1"}, "1"},
        {"SP4T port 5", [](ETR_RF_Switch &d) { return Show(d.Set_SP4T_COM_To(5)); }, {}, {}, "0"},
        {"SP4T port -1", [](ETR_RF_Switch &d) { return Show(d.Set_SP4T_COM_To(-1)); }, {}, {}, "0"},
        {"both SP4T",
         [](ETR_RF_Switch &d) { return Show(d.Set_2SP4T_COM_To(3, 2)); },
         {"SETP=36"},
         {"1"},
         "1"},
        {"both SP4T off",
         [](ETR_RF_Switch &d) { return Show(d.Set_2SP4T_COM_To(0, 0)); },
         {"SETP=0"},
         {"1"},
         "1"},
        {"both SP4T out of range",
         [](ETR_RF_Switch &d) { return Show(d.Set_2SP4T_COM_To(3, 5)); },
         {},
         {},
         "0"},
        {"A keeps B",
         [](ETR_RF_Switch &d) { return Show(d.Set_2SP4T_COMA_To(2)); },
         {"swPORT?", "SETP=34"},
         {"36", "1"},
         "1"},
        {"A off keeps B",
         [](ETR_RF_Switch &d) { return Show(d.Set_2SP4T_COMA_To(0)); },
         {"swPORT?", "SETP=32"},
         {"36", "1"},
         "1"},
        {"B keeps A",
         [](ETR_RF_Switch &d) { return Show(d.Set_2SP4T_COMB_To(1)); },
         {"swPORT?", "SETP=20"},
         {"36", "1"},
         "1"},
        {"B port 4",
         [](ETR_RF_Switch &d) { return Show(d.Set_2SP4T_COMB_To(4)); },
         {"swPORT?", "SETP=132"},
         {"4", "1"},
         "1"},
        // A failed status read sends nothing: "SETP=242" would close every port of switch B.
        {"A after failed read",
         [](ETR_RF_Switch &d) { return Show(d.Set_2SP4T_COMA_To(2)); },
         {"swPORT?"},
         {"-1"},
         "0"},
        {"B after failed read",
         [](ETR_RF_Switch &d) { return Show(d.Set_2SP4T_COMB_To(2)); },
         {"swPORT?"},
         {""},
         "0"},
        // A port beyond the switch would set a bit of the other switch.
        {"A port 5", [](ETR_RF_Switch &d) { return Show(d.Set_2SP4T_COMA_To(5)); }, {}, {}, "0"},
        {"B port -1", [](ETR_RF_Switch &d) { return Show(d.Set_2SP4T_COMB_To(-1)); }, {}, {}, "0"},
        {"state A", [](ETR_RF_Switch &d) { return Show(d.Get_2SP4T_State("A")); }, {"swPORT?"}, {"36"}, "3"},
        {"state B", [](ETR_RF_Switch &d) { return Show(d.Get_2SP4T_State("B")); }, {"swPORT?"}, {"36"}, "2"},
        {"state B port 4",
         [](ETR_RF_Switch &d) { return Show(d.Get_2SP4T_State("B")); },
         {"swPORT?"},
         {"128"},
         "4"},
        {"state A none",
         [](ETR_RF_Switch &d) { return Show(d.Get_2SP4T_State("A")); },
         {"swPORT?"},
         {"32"},
         "0"},
        {"state other name",
         [](ETR_RF_Switch &d) { return Show(d.Get_2SP4T_State("C")); },
         {"swPORT?"},
         {"36"},
         "0"},
        {"state failed read",
         [](ETR_RF_Switch &d) { return Show(d.Get_2SP4T_State("A")); },
         {"swPORT?"},
         {"-1"},
         "-1"},
        // Two bits in a nibble are no position: no reading, never a port made up from them.
        {"state A two bits",
         [](ETR_RF_Switch &d) { return Show(d.Get_2SP4T_State("A")); },
         {"swPORT?"},
         {"3"},
         "-1"},
        {"state A three bits",
         [](ETR_RF_Switch &d) { return Show(d.Get_2SP4T_State("A")); },
         {"swPORT?"},
         {"14"},
         "-1"},
        {"state B two bits",
         [](ETR_RF_Switch &d) { return Show(d.Get_2SP4T_State("B")); },
         {"swPORT?"},
         {"49"},
         "-1"},
        {"state A beside two bits of B",
         [](ETR_RF_Switch &d) { return Show(d.Get_2SP4T_State("A")); },
         {"swPORT?"},
         {"49"},
         "1"},
    });
}

// The prefix is glued to the front of each text with no separator, so each call sends one line
// such as "PWD=secret;SETB=1". Replies are queued in the order the two calls use them.
TEST(EtrCommandTexts, ThePasswordPrefixGoesBeforeEveryTelnetText)
{
    // services collects the endings and beeps the tests inspect. Being declared first, it is
    // destroyed last, after the driver.
    etrtest::ServiceRecorder services;
    ScriptedTelnetBox box;
    box.Reply(Line("1"));
    box.Reply(Line("5"));
    ETR_RF_Switch driver;
    // DevicePWD is set after SetUpTelnet and still appears in the sent texts, so the prefix is
    // picked up when each text is sent.
    SetUpTelnet(driver, box);
    driver.DevicePWD = "PWD=secret;";
    EXPECT_EQ(driver.Set_Switch("B", 1), 1);
    int16_t status = 0;
    EXPECT_EQ(driver.GetSwitchesStatus(status), 1);
    EXPECT_EQ(box.Received(), (std::vector<std::string>{"PWD=secret;SETB=1", "PWD=secret;swPORT?"}));
}

// Replies that parse as numbers too large for the result, 40000 for the address and 99999999999
// for a counter, throw EthernetError rather than coming back as some other number.
TEST(EtrCommandTexts, AReplyNumberBeyondTheResultReachesTheCaller)
{
    etrtest::ServiceRecorder services;
    ScriptedTelnetBox box;
    box.Reply(Line("40000"));
    box.Reply(Line("99999999999"));
    ETR_RF_Switch driver;
    SetUpTelnet(driver, box);
    EXPECT_THROW(driver.Get_Address(), EthernetError);
    EXPECT_THROW(driver.GetSwitchCounter("A"), EthernetError);
}

// Only a good firmware reply is kept. The -1 is returned, but the next call asks again and then
// keeps "E9".
TEST(EtrCommandTexts, AFailedFirmwareReadIsNotKept)
{
    etrtest::ServiceRecorder services;
    ScriptedTelnetBox box;
    box.Reply(Line("-1"));
    box.Reply(Line("E9"));
    ETR_RF_Switch driver;
    SetUpTelnet(driver, box);
    EXPECT_EQ(driver.GetFirmware(), "-1");
    EXPECT_EQ(driver.GetFirmware(), "E9");
    EXPECT_EQ(box.Received(), (std::vector<std::string>{"Firmware?", "Firmware?"}));
}

// arrange places unsafe settings on the driver before the operation runs; call runs the operation
// that must throw EthernetInputError.
struct UnsafeCase {
    const char *name;
    std::function<void(ETR_RF_Switch &)> arrange;
    std::function<void(ETR_RF_Switch &)> call;
};

// For every unsafe input, the refusal comes before any connection. The box receives nothing and
// counts no connection, the program does not end, and the message contains neither the password
// fragment nor "PWD=".
TEST(EtrCommandTexts, UnsafeTextsAreRefusedBeforeAnythingIsSent)
{
    const std::vector<UnsafeCase> cases = {
        {"password with ;", [](ETR_RF_Switch &) {},
         [](ETR_RF_Switch &d) { d.SaveEthernet_PWD("se;SETA=1"); }},
        {"password with line end", [](ETR_RF_Switch &) {},
         [](ETR_RF_Switch &d) { d.SaveEthernet_PWD("se\r\nSETA=1"); }},
        {"password with /", [](ETR_RF_Switch &) {}, [](ETR_RF_Switch &d) { d.SaveEthernet_PWD("se/cret"); }},
        {"password with blank", [](ETR_RF_Switch &) {},
         [](ETR_RF_Switch &d) { d.SaveEthernet_PWD("se cret"); }},
        {"login with ?", [](ETR_RF_Switch &) {},
         [](ETR_RF_Switch &d) { d.SaveEthernet_SSHLoginName("ad?min"); }},
        {"host name with #", [](ETR_RF_Switch &) {},
         [](ETR_RF_Switch &d) { d.SaveEthernet_DHCPHostName("box#1"); }},
        {"prefix with ;", [](ETR_RF_Switch &d) { d.DevicePWD = "PWD=se;SETA=1;"; },
         [](ETR_RF_Switch &d) { d.Set_Switch("B", 1); }},
        {"prefix with blanks", [](ETR_RF_Switch &d) { d.DevicePWD = "PWD=   ;"; },
         [](ETR_RF_Switch &d) {
             // s is never read, because the call is expected to throw before writing it.
             int16_t s;
             d.GetSwitchesStatus(s);
         }},
        {"prefix with line end", [](ETR_RF_Switch &d) { d.DevicePWD = "PWD=se\r\nSETA=1;"; },
         [](ETR_RF_Switch &d) { d.Set_Switch("B", 1); }},
        {"host with a path", [](ETR_RF_Switch &d) { d.DeviceIPAddress = "127.0.0.1/x?"; },
         [](ETR_RF_Switch &d) { d.Set_Switch("B", 1); }},
        {"relay name with a line end", [](ETR_RF_Switch &) {},
         [](ETR_RF_Switch &d) { d.Set_Switch("A=1\r\nSETB", 1); }},
    };
    for (const auto &c : cases) {
        // A fresh recorder, box and driver for each case, so one case's traffic or endings cannot
        // satisfy another case's checks.
        etrtest::ServiceRecorder services;
        ScriptedTelnetBox box;
        ETR_RF_Switch driver;
        SetUpTelnet(driver, box);
        // arrange runs after SetUpTelnet, so the values it writes replace any that the setup
        // wrote.
        c.arrange(driver);
        try {
            c.call(driver);
            // Reached only if call returns normally. Any exception other than EthernetInputError
            // escapes the catch and fails the test.
            ADD_FAILURE() << c.name << ": not refused";
        } catch (const EthernetInputError &error) {
            const std::string what = error.what();
            EXPECT_EQ(what.find("se;"), std::string::npos) << c.name << ": the message shows the password";
            EXPECT_EQ(what.find("PWD="), std::string::npos) << c.name << ": the message shows the prefix";
        }
        EXPECT_TRUE(box.Received().empty()) << c.name;
        EXPECT_EQ(box.Connections(), 0) << c.name;
        EXPECT_TRUE(services.endings.empty()) << c.name;
    }
}

// ETR_RF_Switch2 is driven through an EthernetSwitchInterface reference and sends the same texts
// as ETR_RF_Switch. Its default Telnet query wait is 5000 ms against the other class's 3000 ms,
// with the same 3000 ms command wait.
TEST(EtrCommandTexts, ThePollInstanceAnswersTheSameOperationsThroughTheInterface)
{
    etrtest::ServiceRecorder services;
    ScriptedTelnetBox box;
    box.Reply(Line("3"));
    box.Reply(Line("1"));
    ETR_RF_Switch2 poll;
    SetUpTelnet(poll, box);
    EthernetSwitchInterface &either = poll;
    int16_t status = 0;
    EXPECT_EQ(either.GetSwitchesStatus(status), 1);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(either.Set_SwitchesPort(1), 1);
    EXPECT_EQ(box.Received(), (std::vector<std::string>{"swPORT?", "SETP=1"}));
    EXPECT_EQ(ETR_RF_Switch2().Timings().telnetQueryWaitMs, 5000);
    EXPECT_EQ(ETR_RF_Switch().Timings().telnetQueryWaitMs, 3000);
    EXPECT_EQ(ETR_RF_Switch2().Timings().telnetCommandWaitMs, 3000);
}

} // namespace
