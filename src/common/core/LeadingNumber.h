#pragma once
#include <string_view>

// The number a text begins with. The boxes' replies, typed fields and sequence files are read
// by this one rule, so a text gives the same number wherever it is read: blanks, tabs and line
// feeds are skipped wherever they stand; an optional sign; decimal digits with an optional point
// and exponent; "&H" starts a hexadecimal integer and "&O" an octal one. Reading stops at the
// first character that cannot continue the number; a text that begins with no number gives 0.
double LeadingNumber(std::string_view text);
