#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reading the reply texts of a box on Ethernet. Pure functions over text, so they can be
// tested and fuzzed on their own. Where a read stops part-way, the values read before the
// failure are still handed back: the callers store them, so a reply cut short still updates
// what it did carry.
namespace EthernetReplyParsing {

// Values read in order; `complete` is false when reading stopped before the last one.
struct NumberList {
    std::vector<int16_t> values;
    bool complete = false;
};

// Whether the text begins with a number that LeadingNumber would read (blanks skipped).
bool BeginsWithNumber(std::string_view text);

// Removes one trailing CR or LF, then one more: at most two characters go.
std::string CutTwoLineEnds(std::string text);

// Removes every trailing CR and LF.
std::string CutAllLineEnds(std::string text);

// A dotted quad "a.b.c.d": four 16-bit numbers. Stops at a missing piece (fewer than two dots)
// or a number beyond 16 bits; a reply with exactly two dots reads 0 as the fourth number.
NumberList DottedQuad(std::string_view reply);

// The ":ETHERNET:CONFIG:LISTEN?" reply: address, mask and gateway as three dotted quads
// joined by ";" (twelve numbers). Without a ";" nothing is read.
NumberList ConfigurationInUse(std::string_view reply);

// The ":ETHERNET:CONFIG:MAC?" reply: six hexadecimal pairs joined by "-". Stops at a missing
// piece (fewer than four "-"); exactly four "-" read 0 as the sixth byte.
NumberList MacAddress(std::string_view reply);

// A port reply: its leading number as a 32-bit integer; nothing when it does not fit.
std::optional<int32_t> PortNumber(std::string_view reply);

// A flag reply: its leading number as a 16-bit integer, -1 when it does not fit.
int16_t Flag(std::string_view reply);

// The "scALL?" reply: keys "A=" to "L=" each followed by a number. `writes` lists
// (index, value) in key order for the keys present; `found` is false when "A=" is absent
// (then nothing is written); `complete` is false when a number beyond 32 bits stopped the read.
struct CounterList {
    std::vector<std::pair<int, int32_t>> writes;
    bool found = false;
    bool complete = false;
};
constexpr int kCounterKeys = 12;
CounterList Counters(std::string_view reply);

// The ":MN?" and ":SN?" replies carry a three-character echo before the value.
std::string IdentityValue(std::string_view reply);

} // namespace EthernetReplyParsing
