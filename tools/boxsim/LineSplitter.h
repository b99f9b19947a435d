#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace boxsim {

// Cuts a byte stream into command lines. CR, LF and CR LF all end a line (a terminal in raw
// mode sends CR alone); empty lines and NUL bytes are dropped.
class LineSplitter {
public:
    // A line that grows beyond this without an end is thrown away.
    static constexpr size_t kMaxLineLength = 4096;

    std::vector<std::string> feed(std::string_view bytes);

private:
    std::string partial_;
    bool overlong_ = false;
};

} // namespace boxsim
