#pragma once
#include <optional>
#include <string>
#include <string_view>

// The box keeps texts as one byte per character (Latin-1); the program's texts are UTF-8.
std::string Latin1ToUtf8(std::string_view bytes);
// Empty when the text is not valid UTF-8 or holds a character that does not fit one byte.
std::optional<std::string> Utf8ToLatin1(std::string_view text);
// Upper case of a Latin-1 text (a-z and the accented letters of Latin-1).
std::string UpperLatin1(std::string bytes);
