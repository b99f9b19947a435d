// Fuzzes the readers of the Ethernet command set's replies (status numbers, counters,
// identity texts, line ends) with arbitrary reply text.
#include "EthernetReplyParsing.h"
#include "IntegerConversion.h"
#include "LeadingNumber.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace EthernetReplyParsing;
    const std::string reply(reinterpret_cast<const char *>(data), size);

    // A text that does not begin with a number reads 0: a status read must be able to tell.
    if (!BeginsWithNumber(reply) && LeadingNumber(reply) != 0)
        std::abort();

    const CounterList counters = Counters(reply);
    if (!counters.found && !counters.writes.empty())
        std::abort();
    int last = -1;
    for (const auto &[index, value] : counters.writes) {
        (void)value;
        if (index <= last || index >= kCounterKeys)
            std::abort();
        last = index;
    }

    const std::string two = CutTwoLineEnds(reply);
    const std::string all = CutAllLineEnds(reply);
    if (two.size() + 2 < reply.size() || all.size() > two.size() || reply.compare(0, two.size(), two) != 0)
        std::abort();
    if (!all.empty() && (all.back() == '\r' || all.back() == '\n'))
        std::abort();

    const std::string identity = IdentityValue(reply);
    if (reply.size() > 3 && identity != reply.substr(3))
        std::abort();

    (void)Flag(reply);
    (void)PortNumber(reply);
    return 0;
}
