// The network settings of the Ethernet command set as a table: each operation, the exact texts
// the box receives, the replies the box gives and what the operation makes of them.
#include "ETR_RF_Switch.h"
#include "EtrOperationCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using etrtest::RunCases;
using etrtest::Show;

// Each case runs on a fresh scripted Telnet box through RunCases. RunCases compares the Show text,
// the exact lines the box received, that every scripted reply was used up, and that no endings
// were recorded. Store texts write "Config" in mixed case, while read texts write "CONFIG" and
// keep mixed key names such as HTPort, SSHLoginName and DHCPHostName. The box records lines byte
// for byte, so any change of case or spelling fails the case.
TEST(EtrNetworkSettingsTexts, EveryStoreAndRead)
{
    // In these cases, string stores end their text with ";" and number stores do not.
    // GetEthernet_UsePWD returns the reply's number as its own result: "1" gives 1, "-1" stays -1,
    // and the letters "on" give 0. ResetCPU gives 1 even for the reply "x".
    RunCases({
        {"store address",
         [](ETR_RF_Switch &d) { return Show(d.SaveEthernet_IPAddress(192, 168, 1, 20)); },
         {":ETHERNET:Config:IP:192.168.1.20"},
         {"1"},
         "1"},
        {"read address",
         [](ETR_RF_Switch &d) {
             // The outputs start at zero, so "1 192 168 9 40" shows that each dotted part of the
             // reply lands in its own output, in order.
             int16_t a = 0, b = 0, c = 0, e = 0;
             const int16_t r = d.GetEthernet_IPAddress(a, b, c, e);
             return Show(r, a, b, c, e);
         },
         {":ETHERNET:CONFIG:IP?"},
         {"192.168.9.40"},
         "1 192 168 9 40"},
        {"read address, two dots",
         [](ETR_RF_Switch &d) {
             // With only three dotted parts in "192.168.9", the read still gives 1. The first
             // three outputs are set and the fourth becomes 0, replacing its starting 5.
             int16_t a = 5, b = 5, c = 5, e = 5;
             const int16_t r = d.GetEthernet_IPAddress(a, b, c, e);
             return Show(r, a, b, c, e);
         },
         {":ETHERNET:CONFIG:IP?"},
         {"192.168.9"},
         "1 192 168 9 0"},
        {"read address failed",
         [](ETR_RF_Switch &d) {
             // A "-1" reply gives 0 and leaves all four outputs at their starting 5. Callers must
             // check the result before they trust the outputs.
             int16_t a = 5, b = 5, c = 5, e = 5;
             const int16_t r = d.GetEthernet_IPAddress(a, b, c, e);
             return Show(r, a, b, c, e);
         },
         {":ETHERNET:CONFIG:IP?"},
         {"-1"},
         "0 5 5 5 5"},
        {"store mask",
         [](ETR_RF_Switch &d) { return Show(d.SaveEthernet_SubnetMask(255, 255, 255, 0)); },
         {":ETHERNET:Config:SM:255.255.255.0"},
         {"1"},
         "1"},
        {"read mask",
         [](ETR_RF_Switch &d) {
             // The outputs start at 10, 0, 100 and 100, so the expected "255 255 0 0" proves that
             // every part is written, zeros included.
             int16_t a = 10, b = 0, c = 100, e = 100;
             const int16_t r = d.GetEthernet_SubNetMask(a, b, c, e);
             return Show(r, a, b, c, e);
         },
         {":ETHERNET:CONFIG:SM?"},
         {"255.255.0.0"},
         "1 255 255 0 0"},
        {"store gateway",
         [](ETR_RF_Switch &d) { return Show(d.SaveEthernet_NetworkGateway(10, 0, 0, 1)); },
         {":ETHERNET:Config:NG:10.0.0.1"},
         {"1"},
         "1"},
        {"read gateway",
         [](ETR_RF_Switch &d) {
             int16_t a = 0, b = 0, c = 0, e = 0;
             const int16_t r = d.GetEthernet_NetworkGateway(a, b, c, e);
             return Show(r, a, b, c, e);
         },
         {":ETHERNET:CONFIG:NG?"},
         {"10.0.0.1"},
         "1 10 0 0 1"},
        {"store HTTP port",
         [](ETR_RF_Switch &d) { return Show(d.SaveEthernet_TCPIPPort(800)); },
         {":ETHERNET:Config:HTPort:800"},
         {"1"},
         "1"},
        {"read HTTP port",
         [](ETR_RF_Switch &d) {
             // Ports are read into int32_t: the reply "80" gives result 1 and port 80.
             int32_t p = 0;
             const int16_t r = d.GetEthernet_TCPIPPort(p);
             return Show(r, p);
         },
         {":ETHERNET:CONFIG:HTPort?"},
         {"80"},
         "1 80"},
        {"read HTTP port, no number",
         [](ETR_RF_Switch &d) {
             // A reply with no digits still gives 1, but the port is overwritten with 0. The
             // starting 9 is lost.
             int32_t p = 9;
             const int16_t r = d.GetEthernet_TCPIPPort(p);
             return Show(r, p);
         },
         {":ETHERNET:CONFIG:HTPort?"},
         {"none"},
         "1 0"},
        {"read HTTP port, too big",
         [](ETR_RF_Switch &d) {
             // A number too large for int32_t, "99999999999", gives 0 and leaves the port at 9.
             // This differs from the no-number case, which gives 1 and 0.
             int32_t p = 9;
             const int16_t r = d.GetEthernet_TCPIPPort(p);
             return Show(r, p);
         },
         {":ETHERNET:CONFIG:HTPort?"},
         {"99999999999"},
         "0 9"},
        {"store password switch",
         [](ETR_RF_Switch &d) { return Show(d.SaveEthernet_UsePWD(1)); },
         {":ETHERNET:Config:PWDEnabled:1"},
         {"1"},
         "1"},
        {"read password switch",
         [](ETR_RF_Switch &d) { return Show(d.GetEthernet_UsePWD()); },
         {":ETHERNET:CONFIG:PWDENABLED?"},
         {"1"},
         "1"},
        {"read password switch failed",
         [](ETR_RF_Switch &d) { return Show(d.GetEthernet_UsePWD()); },
         {":ETHERNET:CONFIG:PWDENABLED?"},
         {"-1"},
         "-1"},
        {"read password switch, no number",
         [](ETR_RF_Switch &d) { return Show(d.GetEthernet_UsePWD()); },
         {":ETHERNET:CONFIG:PWDENABLED?"},
         {"on"},
         "0"},
        {"store password, letters unchanged",
         [](ETR_RF_Switch &d) { return Show(d.SaveEthernet_PWD("Secret")); },
         {":ETHERNET:Config:PWD:Secret;"},
         {"1"},
         "1"},
        {"read password",
         [](ETR_RF_Switch &d) {
             // The brackets in the Show text make an empty or unchanged string visible in the
             // outcome.
             std::string p;
             const int16_t r = d.GetEthernet_PWD(p);
             return Show(r, "[" + p + "]");
         },
         {":ETHERNET:CONFIG:PWD?"},
         {"abc"},
         "1 [abc]"},
        {"read password failed",
         [](ETR_RF_Switch &d) {
             // A "-1" reply gives 0, yet the text "-1" is still written into the output, so the
             // outcome reads "[-1]".
             std::string p;
             const int16_t r = d.GetEthernet_PWD(p);
             return Show(r, "[" + p + "]");
         },
         {":ETHERNET:CONFIG:PWD?"},
         {"-1"},
         "0 [-1]"},
        {"read empty password",
         [](ETR_RF_Switch &d) {
             // A reply line with nothing on it gives 1 and overwrites "old" with the empty text.
             std::string p = "old";
             const int16_t r = d.GetEthernet_PWD(p);
             return Show(r, "[" + p + "]");
         },
         {":ETHERNET:CONFIG:PWD?"},
         {""},
         "1 []"},
        {"store DHCP switch",
         [](ETR_RF_Switch &d) { return Show(d.SaveEthernet_UseDHCP(0)); },
         {":ETHERNET:Config:DHCPEnabled:0"},
         {"1"},
         "1"},
        {"read DHCP switch",
         [](ETR_RF_Switch &d) { return Show(d.GetEthernet_UseDHCP()); },
         {":ETHERNET:CONFIG:DHCPENABLED?"},
         {"0"},
         "0"},
        {"store Telnet port",
         [](ETR_RF_Switch &d) { return Show(d.SaveEthernet_TELNETPort(23)); },
         {":ETHERNET:Config:TELNETPORT:23"},
         {"1"},
         "1"},
        {"read Telnet port",
         [](ETR_RF_Switch &d) {
             // "2323" shows that a four-digit port is read whole.
             int32_t p = 0;
             const int16_t r = d.GetEthernet_TELNETPort(p);
             return Show(r, p);
         },
         {":ETHERNET:CONFIG:TELNETPORT?"},
         {"2323"},
         "1 2323"},
        {"store SSH port",
         [](ETR_RF_Switch &d) { return Show(d.SaveEthernet_SSHPort(22)); },
         {":ETHERNET:Config:SSHPORT:22"},
         {"1"},
         "1"},
        {"read SSH port",
         [](ETR_RF_Switch &d) {
             // SSH port reads follow the same shape as the HTTP and Telnet port reads.
             int32_t p = 0;
             const int16_t r = d.GetEthernet_SSHPort(p);
             return Show(r, p);
         },
         {":ETHERNET:CONFIG:SSHPORT?"},
         {"22"},
         "1 22"},
        {"store SSH login",
         [](ETR_RF_Switch &d) { return Show(d.SaveEthernet_SSHLoginName("ssh_user")); },
         {":ETHERNET:CONFIG:SSHLOGINNAME:ssh_user;"},
         {"1"},
         "1"},
        {"store empty SSH login",
         [](ETR_RF_Switch &d) { return Show(d.SaveEthernet_SSHLoginName("")); },
         {":ETHERNET:CONFIG:SSHLOGINNAME:;"},
         {"1"},
         "1"},
        {"read SSH login",
         [](ETR_RF_Switch &d) {
             // The store cases show the login is sent with a closing ";", even when it is empty
             // (":ETHERNET:CONFIG:SSHLOGINNAME:;"). The read returns the reply text as it stands.
             std::string n;
             const int16_t r = d.GetEthernet_SSHLoginName(n);
             return Show(r, "[" + n + "]");
         },
         {":ETHERNET:CONFIG:SSHLoginName?"},
         {"admin"},
         "1 [admin]"},
        {"store DHCP host name",
         [](ETR_RF_Switch &d) { return Show(d.SaveEthernet_DHCPHostName("RFSWITCH")); },
         {":ETHERNET:CONFIG:DHCPHostName:RFSWITCH;"},
         {"1"},
         "1"},
        {"read DHCP host name",
         [](ETR_RF_Switch &d) {
             // The host name comes back in the reply's own case.
             std::string n;
             const int16_t r = d.GetEthernet_DHCPHostName(n);
             return Show(r, "[" + n + "]");
         },
         {":ETHERNET:CONFIG:DHCPHostName?"},
         {"RFSWITCH"},
         "1 [RFSWITCH]"},
        {"MAC address",
         [](ETR_RF_Switch &d) {
             // The reply is six hyphen-separated hexadecimal pairs, and each pair is read as
             // hexadecimal. For example, "00" gives 0, "1A" gives 26 and "5E" gives 94.
             int16_t m[6] = {};
             const int16_t r = d.GetEthernet_MACAddress(m[0], m[1], m[2], m[3], m[4], m[5]);
             return Show(r, m[0], m[1], m[2], m[3], m[4], m[5]);
         },
         {":ETHERNET:CONFIG:MAC?"},
         {"00-1A-2B-3C-4D-5E"},
         "1 0 26 43 60 77 94"},
        {"configuration in use",
         [](ETR_RF_Switch &d) {
             // The twelve outputs are three dotted groups from the ";"-separated reply: address,
             // mask and gateway. Only the first and last part of each group are checked: v[0]=192,
             // v[3]=40, v[4]=255, v[7]=0, v[8]=192 and v[11]=1.
             int16_t v[12] = {};
             const int16_t r = d.GetEthernet_CurrentConfig(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
                                                           v[8], v[9], v[10], v[11]);
             return Show(r, v[0], v[3], v[4], v[7], v[8], v[11]);
         },
         {":ETHERNET:CONFIG:LISTEN?"},
         {"192.168.9.40;255.255.255.0;192.168.9.1"},
         "1 192 40 255 0 192 1"},
        {"configuration in use without ;",
         [](ETR_RF_Switch &d) {
             // A reply without ";" holds only one group. The read gives 0, and the checked outputs
             // v[0] and v[11] keep their starting 7.
             int16_t v[12] = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
             const int16_t r = d.GetEthernet_CurrentConfig(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
                                                           v[8], v[9], v[10], v[11]);
             return Show(r, v[0], v[11]);
         },
         {":ETHERNET:CONFIG:LISTEN?"},
         {"192.168.9.40"},
         "0 7 7"},
        {"Telnet prompt",
         [](ETR_RF_Switch &d) { return Show(d.SaveEthernet_TELNETPromptEn(1)); },
         {":ETHERNET:Config:TelnetPromptEnabled:1"},
         {"1"},
         "1"},
        {"restart network part",
         [](ETR_RF_Switch &d) { return Show(d.ResetDevice()); },
         {":ETHERNET:CONFIG:INIT"},
         {"1"},
         "1"},
        {"restart box",
         [](ETR_RF_Switch &d) { return Show(d.ResetCPU()); },
         {":SYSTEM:RESET_CPU"},
         {"x"},
         "1"},
    });
}

} // namespace
