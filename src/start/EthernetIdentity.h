#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// What a box reached over Ethernet answered to ":SN?" and ":MN?", judged before the start window
// routes by it. Anything at the box's address may answer; a serial number or model name is a
// short line of printable text, so an answer of binary garbage or of pages of text is no switch
// box's, and the operator is told so with the address instead of the window doing nothing.

inline constexpr size_t kMaxIdentityLength = 64; // the boxes' own names are about 20 characters

// Printable ASCII (blank to "~"), at most kMaxIdentityLength characters.
bool IsIdentityText(std::string_view value);

// The serial number or model name is not such text.
std::string JunkIdentityMessage(std::string_view address);

// The model name is text, but no panel is made for it.
std::string UnknownModelMessage(std::string_view address, std::string_view model);
