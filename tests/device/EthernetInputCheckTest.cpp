/*
 * Tests the EthernetInputCheck validators. Each returns an empty optional for input it accepts and
 * a reason text for input it refuses. Every test walks a table of texts, each paired with whether
 * it should pass, and compares that flag with whether a reason came back. The refused text goes
 * into the failure message so a broken row names itself.
 */
#include "EthernetInputCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace EthernetInputCheck;

// One table row: the input, and whether the validator is expected to accept it by returning no
// reason.
struct TextCase {
    std::string text;
    bool safe;
};

TEST(EthernetInputCheck, SettingTextsThatWouldChangeTheCommandAreRefused)
{
    // The empty text is acceptable as a setting, unlike an empty host. The NUL row uses the
    // length-taking string constructor, because a plain literal would end at the NUL and give just
    // "a".
    const TextCase cases[] = {
        {"secret", true},       {"Pass-Word_1.2!", true},        {"", true},
        {"a;SETA=1", false},    // ends the password and adds a command
        {"a/b", false},         // another HTTP path
        {"a?b", false},         // an HTTP query
        {"a#b", false},         // an HTTP fragment
        {"a%2Fb", false},       // an escaped path character
        {"two words", false},   // a blank splits the request line
        {"a\r\nSETA=1", false}, // a second Telnet line
        {"a\tb", false},        {std::string("a\0b", 3), false}, {"a\x7F", false},
    };
    for (const auto &c : cases) {
        const auto reason = SettingText(c.text, "password");
        EXPECT_EQ(!reason.has_value(), c.safe) << "text \"" << c.text << "\"";
        // A refusal must name the setting it was handed, here "password", so the caller can tell
        // which field failed.
        if (reason) {
            EXPECT_NE(reason->find("password"), std::string::npos);
            // Only texts longer than three characters are searched for, so a short refused text
            // cannot match by chance inside the reason's own words. The check keeps refused input,
            // which may be a password, out of the message.
            if (c.text.size() > 3) {
                EXPECT_EQ(reason->find(c.text), std::string::npos) << "the reason repeats the refused text";
            }
        }
    }
}

TEST(EthernetInputCheck, PasswordPrefix)
{
    // A prefix must be empty or exactly "PWD=" + value + ";" with upper-case PWD. A value holding
    // ";", a blank, "/" or a line end is refused, and so is an all-blank value.
    const TextCase cases[] = {
        {"", true},          {"PWD=secret;", true}, {"PWD=;", true},
        {"PWD=a;b;", false}, {"PWD=a b;", false},   {"PWD=   ;", false},
        {"secret", false},   {"PWD=secret", false}, {"pwd=secret;", false},
        {"PWD=a/b;", false}, {"PWD=a\r\n;", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(!PasswordPrefix(c.text).has_value(), c.safe) << "prefix \"" << c.text << "\"";
}

TEST(EthernetInputCheck, BoxHosts)
{
    // Hosts may be IPv4 addresses, names, or IPv6 with or without brackets. Anything that would
    // add a port, user, path, query or fragment to a URL is refused, including a bracketed address
    // followed by a port.
    const TextCase cases[] = {
        {"192.168.9.40", true},
        {"127.0.0.1", true},
        {"box-1.lab.example", true},
        {"::1", true},
        {"[::1]", true},
        {"fe80::1", true},
        {"", false},
        {"host:8080", false},
        {"user@host", false},
        {"host/path", false},
        {"host name", false},
        {"host\r\n", false},
        {"[::1]:80", false},
        {"host?x", false},
        {"host#x", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(!BoxHost(c.text).has_value(), c.safe) << "host \"" << c.text << "\"";
}

TEST(EthernetInputCheck, PortTexts)
{
    // A port must be plain decimal digits in 1..65535. A leading blank, a sign, trailing text, 0
    // and a digit run too long for any integer are all refused.
    const TextCase cases[] = {
        {"80", true},     {"1", true},   {"65535", true},           {"0", false},
        {"65536", false}, {"", false},   {"80abc", false},          {"80/x", false},
        {" 80", false},   {"-1", false}, {"99999999999999", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(!PortText(c.text, "HTTP port").has_value(), c.safe) << "port \"" << c.text << "\"";
}

TEST(EthernetInputCheck, CommandTextsAndLogins)
{
    // Colons, "?" and ";" pass in a command, while a line end or a blank, which would split a
    // Telnet line or an HTTP request line, is refused.
    EXPECT_FALSE(CommandText(":ETHERNET:Config:PWD:secret;").has_value());
    EXPECT_FALSE(CommandText("swPORT?").has_value());
    EXPECT_TRUE(CommandText("SETA=1\r\nSETB=1").has_value());
    EXPECT_TRUE(CommandText("SET A=1").has_value());

    // A login only goes to the SSH client, so a blank passes, but an embedded NUL is still
    // refused.
    EXPECT_FALSE(SshLogin("ssh_user").has_value());
    EXPECT_FALSE(SshLogin("with blank").has_value()); // handed to the SSH client, not a command
    EXPECT_TRUE(SshLogin(std::string("a\0b", 3)).has_value());
}

} // namespace
