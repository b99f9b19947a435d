/*
 * Checks the simulator's command-line parser. ParseBoxsimOptions takes the argument list and fills
 * a BoxsimOptions: its box part holds the simulated box state, its ports part the server ports,
 * and the rest the search reply port and bind address. On failure it returns false and leaves a
 * message in error. One test sets every option, one checks the defaults, and one lists inputs that
 * must be refused.
 */
#include "BoxsimOptions.h"
#include "LanSearchProtocol.h"

#include <gtest/gtest.h>

namespace boxsim {
namespace {

TEST(BoxsimOptions, ReadsEveryOption)
{
    BoxsimOptions options;
    std::string error;
    // --password sets both the password and usePassword. A port given as 0 stays 0, which the
    // parser keeps apart from the -1 default.
    ASSERT_TRUE(ParseBoxsimOptions(
        {"--model",  "VK-2SP6T-A12", "--serial", "123",        "--firmware", "21",     "--firmware-text",
         "ID121",    "--password",   "3916",     "--ssh-user", "admin",      "--http", "0",
         "--telnet", "2323",         "--ssh",    "0",          "--search",   "0",      "--search-reply-port",
         "5000",     "--bind",       "127.0.0.2"},
        options, error))
        << error;
    EXPECT_EQ(options.box.modelName, "VK-2SP6T-A12");
    EXPECT_EQ(options.box.serialNumber, "123");
    EXPECT_EQ(options.box.firmwareNumber, 21);
    EXPECT_EQ(options.box.ethernetFirmware, "ID121");
    EXPECT_TRUE(options.box.net.usePassword);
    EXPECT_EQ(options.box.net.password, "3916");
    EXPECT_EQ(options.box.net.sshLoginName, "admin");
    EXPECT_EQ(options.ports.http, 0);
    EXPECT_EQ(options.ports.telnet, 2323);
    EXPECT_EQ(options.ports.ssh, 0);
    EXPECT_EQ(options.ports.search, 0);
    EXPECT_EQ(options.searchReplyPort, 5000);
    EXPECT_EQ(options.bindAddress, "127.0.0.2");
}

TEST(BoxsimOptions, DefaultsServeNothingOnLoopback)
{
    BoxsimOptions options;
    std::string error;
    ASSERT_TRUE(ParseBoxsimOptions({}, options, error));
    // Unless an option asks for it, each server port stays -1.
    EXPECT_EQ(options.ports.http, -1);
    EXPECT_EQ(options.ports.telnet, -1);
    EXPECT_EQ(options.ports.ssh, -1);
    EXPECT_EQ(options.ports.search, -1);
    EXPECT_EQ(options.bindAddress, "127.0.0.1");
    EXPECT_EQ(options.searchReplyPort, kLanSearchReplyPort);
    EXPECT_FALSE(options.box.net.usePassword);
}

TEST(BoxsimOptions, RefusesMistakes)
{
    // These are refused: a missing value, a port above 65535, a negative port, a number with
    // trailing letters, firmware 256 (while 21 is taken), a reply port of 0 (even though server
    // ports take 0), an unknown option, and an argument without dashes.
    const std::vector<std::vector<std::string>> mistakes = {
        {"--http"},          {"--http", "65536"},   {"--http", "-1"},
        {"--telnet", "23x"}, {"--firmware", "256"}, {"--search-reply-port", "0"},
        {"--colour", "red"}, {"http", "80"},
    };
    for (const auto &args : mistakes) {
        BoxsimOptions options;
        std::string error;
        EXPECT_FALSE(ParseBoxsimOptions(args, options, error)) << "args: " << args[0];
        // Every refusal must also leave a message.
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
} // namespace boxsim
