#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A firmware text as the box's loader takes it: cut into records at ":" and ";", one record
// per report, and checked whole before anything touches the box.

// The longest record one loader report carries (report bytes 1 to 63).
inline constexpr std::size_t kLoaderRecordMax = 63;

struct LoaderRecord {
    std::string text;     // the record as sent, line end included
    std::size_t position; // text position (1-based) the progress bar shows after this record
};

// Cuts the text the way the loader expects: a record begins with a delimiter (":" or ";"; the
// first one with the text's first character) and runs up to the next delimiter; a delimiter
// with fewer than two characters before it in the current record does not cut. The piece after
// the last delimiter is a record too (it is the end record in a well-formed file).
std::vector<LoaderRecord> SplitLoaderRecords(std::string_view text);

// Checks a firmware text completely: not empty, every ":" record a well-formed hex record
// (hex digit pairs, byte count, checksum, known type) followed only by its line end, every ";"
// record printable text, the end record present and last, and, when maxRecordLength is given,
// no record longer than that. Returns the problem in words, or nothing when the text is usable.
std::optional<std::string> CheckFirmwareText(std::string_view text,
                                             std::optional<std::size_t> maxRecordLength = kLoaderRecordMax);

// Reads a file whole, one character per byte. Nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string &path);
