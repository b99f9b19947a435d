// Any datagram on the search's reply port reaches the parser: no input may crash it, and
// "Select" on every entry it builds takes the address from the entry's start.
#include "LanSearchReply.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view reply(reinterpret_cast<const char *>(data), size);
    const auto entry = LanSearchEntry(reply);
    if (entry) {
        const LanSearchSelection selection = ParseLanSearchEntry(*entry);
        if (entry->compare(0, selection.address.size(), selection.address) != 0)
            std::abort();
    }
    ParseLanSearchEntry(reply);
    return 0;
}
