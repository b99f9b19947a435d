/*
 * Tests the text the simulated box sends in answer to a LAN search. One test checks its exact
 * bytes for a given model, serial, address and HTTP, Telnet and SSH ports. Another checks that a
 * searcher reading it field by field recovers the address and all three ports, whatever the model
 * name. The last checks that only the exact query string, with or without a trailing CR LF, counts
 * as a search.
 */
#include "SearchReply.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace boxsim {
namespace {

// The searcher's reading of a reply, step by step as the controller's LAN search does it.
std::string SearcherEntry(const std::string &r)
{
    // Keeps the text before the first c, or all of it when c is absent (find gives npos, and
    // substr then takes everything).
    auto cutBefore = [](std::string text, char c) { return text.substr(0, text.find(c)); };
    // Yields an empty string past the end, so a missing field does not make substr throw.
    auto from = [&](size_t index) { return index < r.size() ? r.substr(index) : std::string(); };
    const size_t ip = r.find("IP Address=");
    // Without "IP Address=" the address is read from offset 10. The value is cut at the CR and
    // then at the first space, so the space the reply puts after the address is dropped.
    const std::string address = cutBefore(cutBefore(from(ip == std::string::npos ? 10 : ip + 11), '\r'), ' ');
    // "Port:" also matches inside "HTTP Port:". The +6 skips "Port: " to the number, which ends at
    // the next space.
    size_t port = r.find("Port:");
    if (port == std::string::npos)
        port = r.find("HTTP:");
    const std::string http = cutBefore(from(port == std::string::npos ? 5 : port + 6), ' ');
    const size_t telnetAt = r.find("Telnet:");
    // The +8 skips "Telnet: ". A reply without a Telnet field leaves this empty.
    const std::string telnet = telnetAt == std::string::npos ? "" : cutBefore(from(telnetAt + 8), ' ');
    std::string upper = r;
    // The SSH field is looked up without regard to case. Its value runs to the CR, after any
    // leading spaces are skipped.
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    std::string ssh;
    if (const size_t at = upper.find("SSH:"); at != std::string::npos) {
        std::string rest = from(at + 5);
        rest.erase(0, rest.find_first_not_of(' '));
        ssh = " SSH: " + cutBefore(rest, '\r');
    }
    // An HTTP port of "xx" gives the address alone.
    if (http == "xx")
        return address;
    // With no Telnet field the entry gets " Telnet: 23" and no SSH part. The SSH part is only
    // added after a Telnet port that was read.
    return address + ":" + http + (telnet.empty() ? " Telnet: 23" : " Telnet: " + telnet + ssh);
}

TEST(SearchReply, SearcherReadsAddressAndAllThreePorts)
{
    BoxState box;
    box.modelName = "VK-2SP6T-A12";
    box.serialNumber = "11501010001";
    const std::string reply = SearchReplyText(box, "127.0.0.1", {8080, 2323, 2222});
    EXPECT_EQ(reply, "Model Name: VK-2SP6T-A12\r\nSerial Number: 11501010001\r\nIP Address=127.0.0.1 \r\n"
                     "HTTP Port: 8080 Telnet: 2323 SSH: 2222\r\n");
    EXPECT_EQ(SearcherEntry(reply), "127.0.0.1:8080 Telnet: 2323 SSH: 2222");
}

TEST(SearchReply, ModelNamesDoNotDisturbTheFields)
{
    // Model names of different lengths and forms must not shift any field the searcher reads.
    for (const char *model : {"HNX-4SPDT-A18", "WJVK-8SPDT-A18", "WJ-741", "X"}) {
        BoxState box;
        box.modelName = model;
        EXPECT_EQ(SearcherEntry(SearchReplyText(box, "10.1.2.3", {80, 23, 22})),
                  "10.1.2.3:80 Telnet: 23 SSH: 22")
            << "model: " << model;
    }
}

TEST(SearchReply, OnlyTheExactQueryIsAnswered)
{
    EXPECT_TRUE(IsSearchQuery("SIKCKCGLOIW?"));
    // A trailing CR LF is accepted. Lower case, a missing question mark and a leading space are
    // not.
    EXPECT_TRUE(IsSearchQuery("SIKCKCGLOIW?\r\n"));
    EXPECT_FALSE(IsSearchQuery("sikckcgloiw?"));
    EXPECT_FALSE(IsSearchQuery("SIKCKCGLOIW"));
    EXPECT_FALSE(IsSearchQuery(" SIKCKCGLOIW?"));
    EXPECT_FALSE(IsSearchQuery(""));
}

} // namespace
} // namespace boxsim
