/*
 * Judges a box's Ethernet identity answers and builds the messages shown, naming its address, when
 * an answer is unreadable or its model has no panel.
 */
#include "EthernetIdentity.h"

#include <algorithm>

bool IsIdentityText(std::string_view value)
{
    // An empty value passes, since all_of is true over no characters.
    return value.size() <= kMaxIdentityLength &&
           std::all_of(value.begin(), value.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

std::string JunkIdentityMessage(std::string_view address)
{
    return "The device at " + std::string(address) +
           " does not answer like a switch box: its serial number or model name is not readable text.";
}

std::string UnknownModelMessage(std::string_view address, std::string_view model)
{
    return "The device at " + std::string(address) + " reports the model name \"" + std::string(model) +
           "\", for which this program has no panel.";
}
