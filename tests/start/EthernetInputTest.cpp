/*
 * Tests the window's pure input helpers: whether a typed address or port is acceptable and what
 * text reaches the driver, the defaults and messages of the three port rules, the password prefix,
 * recognising a refused password, and shortest decimal formatting. Each table case is checked
 * against two functions at once, with the input echoed on failure.
 */
#include "EthernetInput.h"

#include <gtest/gtest.h>

namespace {

// An address needs at least two characters. HostPart cuts at the first colon, so ":80" gives an
// empty host and is refused. A slash, '@', a trailing space or a line break makes the address
// unacceptable, although HostPart still returns it whole.
TEST(EthernetInput, AddressNeedsTwoCharactersAndAPlainHost)
{
    const struct {
        const char *typed;
        bool acceptable;
        const char *host;
    } cases[] = {
        {"", false, ""},
        {"1", false, "1"},
        {"12", true, "12"},
        {"192.168.9.40", true, "192.168.9.40"},
        {"127.0.0.1:8080", true, "127.0.0.1"}, // what follows the colon is not used
        {"box-1.lab_net", true, "box-1.lab_net"},
        {":80", false, ""},
        {"1.2.3.4/SETP=255?", false, "1.2.3.4/SETP=255?"},
        {"user@host", false, "user@host"},
        {"1.2.3.4 ", false, "1.2.3.4 "},
        {"a\r\nb", false, "a\r\nb"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(AddressAcceptable(c.typed), c.acceptable) << "typed: \"" << c.typed << "\"";
        EXPECT_EQ(HostPart(c.typed), c.host) << "typed: \"" << c.typed << "\"";
    }
}

// Only the leading number counts: "80abc" and "80/SETP=255?" give 80, inner spaces are dropped ("
// 8 0 " gives 80), "&H50" is read as hex 0x50 = 80, and "22.5" gives 22. Values outside 1–65535,
// and text with no number, are refused and reach the driver as "0"; "65535.4" is refused too.
TEST(EthernetInput, PortPassesOnItsLeadingNumberAndReachesTheDriverAsThatNumber)
{
    const struct {
        const char *text;
        bool acceptable;
        const char *forDriver;
    } cases[] = {
        {"23", true, "23"},    {"1", true, "1"},      {"65535", true, "65535"},     {"0", false, "0"},
        {"65536", false, "0"}, {"", false, "0"},      {"abc", false, "0"},          {"-5", false, "0"},
        {"80abc", true, "80"}, {" 8 0 ", true, "80"}, {"80/SETP=255?", true, "80"}, {"&H50", true, "80"},
        {"22.5", true, "22"},  {"0.6", false, "0"},   {"65535.4", false, "0"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PortAcceptable(c.text), c.acceptable) << "port: \"" << c.text << "\"";
        EXPECT_EQ(PortForDriver(c.text), c.forDriver) << "port: \"" << c.text << "\"";
    }
}

// Each rule pairs the default port used when a field is not read with its refusal message.
TEST(EthernetInput, PortRulesCarryTheirDefaultsAndMessages)
{
    EXPECT_EQ(kHttpPortRule.defaultPort, "80");
    EXPECT_EQ(kHttpPortRule.illegalMessage, "Illegal Http Port");
    EXPECT_EQ(kTelnetPortRule.defaultPort, "23");
    EXPECT_EQ(kTelnetPortRule.illegalMessage, "Illegal Telnet Port");
    EXPECT_EQ(kSshPortRule.defaultPort, "22");
    EXPECT_EQ(kSshPortRule.illegalMessage, "Illegal SSH Port");
}

TEST(EthernetInput, PasswordPrefix)
{
    // Only an empty password gives no prefix; spaces alone still get wrapped.
    EXPECT_EQ(PasswordPrefix(""), "");
    EXPECT_EQ(PasswordPrefix("secret"), "PWD=secret;");
    EXPECT_EQ(PasswordPrefix("   "), "PWD=   ;");
}

// The match is case-sensitive and also accepts a tail piece such as "orrect Password", as left
// when the identity read loses the start of the reply.
TEST(EthernetInput, PasswordRefusalIsRecognisedAlsoWhenTheIdentityReadCutItsStart)
{
    EXPECT_TRUE(IsPasswordRefusal("Incorrect Password"));
    EXPECT_TRUE(IsPasswordRefusal("=Incorrect Password!"));
    EXPECT_TRUE(IsPasswordRefusal("orrect Password")); // the reply was "Incorrect Password"
    EXPECT_FALSE(IsPasswordRefusal("11501010042"));
    EXPECT_FALSE(IsPasswordRefusal("incorrect password"));
    EXPECT_FALSE(IsPasswordRefusal(""));
}

TEST(EthernetInput, ShortestDecimal)
{
    // Whole values print with no decimal point; fractions keep their digits.
    EXPECT_EQ(ShortestDecimal(23), "23");
    EXPECT_EQ(ShortestDecimal(0), "0");
    EXPECT_EQ(ShortestDecimal(-4), "-4");
    EXPECT_EQ(ShortestDecimal(23.5), "23.5");
}

} // namespace
