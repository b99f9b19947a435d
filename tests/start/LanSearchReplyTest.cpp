/*
 * Checks the two routines for device search replies. LanSearchEntry turns one reply into a list
 * entry, or no value when no address can be read. ParseLanSearchEntry splits such an entry back
 * into its address and optional ports. Each table row names its case so a failure shows which one.
 */
#include "LanSearchReply.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct ReplyCase {
    const char *name;
    std::string reply;
    // No value means the reply yields no entry at all.
    std::optional<std::string> entry;
};

TEST(LanSearchReply, BuildsTheEntryFromAReply)
{
    // The rows show how missing keys are handled. A non-numeric HTTP port leaves only the address.
    // A missing Telnet key gives Telnet 23 and drops SSH. The SSH key is matched in any case, and
    // blanks around its port are trimmed. CR, LF or the end of the reply all end a value.
    const ReplyCase cases[] = {
        {"all keys", "IP Address=192.168.9.40 \rPort: 80 Telnet: 23 SSH: 22\r",
         "192.168.9.40:80 Telnet: 23 SSH: 22"},
        {"HTTP: instead of Port:", "IP Address=192.168.9.40 \rHTTP: 80 Telnet: 23 SSH: 22\r",
         "192.168.9.40:80 Telnet: 23 SSH: 22"},
        {"HTTP port xx", "IP Address=10.1.1.5 \rPort: xx Telnet: 23 SSH: 22\r", "10.1.1.5"},
        {"no Telnet key loses SSH", "IP Address=10.1.1.5 \rPort: 80 SSH: 22\r", "10.1.1.5:80 Telnet: 23"},
        {"ssh key in lower case", "IP Address=10.1.1.5 \rPort: 80 Telnet: 23 ssh: 2222\r",
         "10.1.1.5:80 Telnet: 23 SSH: 2222"},
        {"blanks around the ssh port", "IP Address=10.1.1.5 \rPort: 80 Telnet: 23 SSH:   22  \r",
         "10.1.1.5:80 Telnet: 23 SSH: 22"},
        {"no SSH key", "IP Address=10.1.1.5 \rPort: 8080 Telnet: 2323 \r", "10.1.1.5:8080 Telnet: 2323"},
        {"address without blank before CR", "IP Address=10.1.1.5\rPort: 80 Telnet: 23 \r",
         "10.1.1.5:80 Telnet: 23"},
        {"no CR after the ssh port", "IP Address=10.1.1.5 \rPort: 80 Telnet: 23 SSH: 22",
         "10.1.1.5:80 Telnet: 23 SSH: 22"},
        {"LF line ends", "IP Address=10.1.1.5\nPort: 80 Telnet: 23 SSH: 22\n",
         "10.1.1.5:80 Telnet: 23 SSH: 22"},
        {"telnet port last", "IP Address=10.1.1.5 \rPort: 80 Telnet: 23", "10.1.1.5:80 Telnet: 23"},
        // Without the address key the address is read from the 11th character on.
        {"no address key", "0123456789ABC \rPort: 80 Telnet: 23 \r", "ABC:80 Telnet: 23"},
        // Without "Port:" and "HTTP:" the HTTP port is read from the 6th character on.
        {"no port key", "IP Address=1.2.3.4 \r", "1.2.3.4:dress=1.2.3.4 Telnet: 23"},
        {"empty reply", "", std::nullopt},
        {"too short for an address", "0123456789", std::nullopt},
        {"address key with nothing after it", "IP Address= \rPort: 80 Telnet: 23 \r", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LanSearchEntry(c.reply), c.entry) << c.name;
}

struct SelectionCase {
    const char *entry;
    const char *address;
    // No value means the entry carries no such port. A Telnet port that is not a number reads as
    // "0".
    std::optional<std::string> http, telnet, ssh;
};

TEST(LanSearchReply, SelectTakesTheAddressAndPortsFromAnEntry)
{
    const SelectionCase cases[] = {
        {"192.168.9.40:80 Telnet: 23 SSH: 22", "192.168.9.40", "80", "23", "22"},
        {"10.1.1.5:80 Telnet: 23", "10.1.1.5", "80", "23", std::nullopt},
        {"10.1.1.5:8080 Telnet: 2323 SSH: 2222", "10.1.1.5", "8080", "2323", "2222"},
        {"10.1.1.5", "10.1.1.5", std::nullopt, std::nullopt, std::nullopt},
        {"10.1.1.5:80", "10.1.1.5", "80", std::nullopt, std::nullopt},
        {"10.1.1.5:80 telnet: 7 ssh: 9", "10.1.1.5", "80", "7", "9"},
        {"10.1.1.5:80 Telnet: abc", "10.1.1.5", "80", "0", std::nullopt},
        {"", "", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        const LanSearchSelection s = ParseLanSearchEntry(c.entry);
        EXPECT_EQ(s.address, c.address) << c.entry;
        EXPECT_EQ(s.httpPort, c.http) << c.entry;
        EXPECT_EQ(s.telnetPort, c.telnet) << c.entry;
        EXPECT_EQ(s.sshPort, c.ssh) << c.entry;
    }
}

TEST(LanSearchReply, AnEntryRoundTripsThroughSelect)
{
    // The reply is turned into an entry and the entry is parsed back, so each port must come out
    // as it was sent.
    const auto entry = LanSearchEntry("IP Address=172.16.0.9 \rPort: 81 Telnet: 24 SSH: 25\r");
    ASSERT_TRUE(entry);
    const LanSearchSelection s = ParseLanSearchEntry(*entry);
    EXPECT_EQ(s.address, "172.16.0.9");
    EXPECT_EQ(s.httpPort, "81");
    EXPECT_EQ(s.telnetPort, "24");
    EXPECT_EQ(s.sshPort, "25");
}

} // namespace
