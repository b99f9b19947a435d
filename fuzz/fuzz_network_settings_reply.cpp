// Fuzzes the readers of the network-settings replies: dotted quads, the configuration in use
// (":ETHERNET:CONFIG:LISTEN?") and MAC addresses.
#include "EthernetReplyParsing.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
void check(const EthernetReplyParsing::NumberList &read, size_t expected)
{
    if (read.values.size() > expected || (read.complete && read.values.size() != expected))
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace EthernetReplyParsing;
    const std::string reply(reinterpret_cast<const char *>(data), size);
    check(DottedQuad(reply), 4);
    check(MacAddress(reply), 6);
    const NumberList inUse = ConfigurationInUse(reply);
    check(inUse, 12);
    if (reply.find(';') == std::string::npos && !inUse.values.empty())
        std::abort();
    return 0;
}
