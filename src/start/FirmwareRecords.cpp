/*
 * Turns a firmware text into the records the box's loader takes, and checks the text whole before
 * anything is sent. SplitLoaderRecords cuts the text at ":" and ";" delimiters. CheckFirmwareText
 * walks those records in order, sending ":" records to the hex-record check and ";" records to the
 * printable-text check. It keeps one flag across the walk, set by the end record, so that any
 * record after the end record is refused. ReadWholeFile supplies the text byte for byte.
 */
#include "FirmwareRecords.h"

#include <fstream>
#include <iterator>

namespace {

constexpr char kDataDelimiter = ':';
constexpr char kTextDelimiter = ';';
constexpr int kEndRecordType = 1;
// A record type above this value is refused as unknown.
constexpr int kLastRecordType = 5; // types 00 to 05 exist in a hex file

bool isDelimiter(char c)
{
    return c == kDataDelimiter || c == kTextDelimiter;
}
bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Only trailing CR and LF are removed, so ":00000001FF\r\n" is checked as ":00000001FF". A line
// end inside a record stays and fails the digit check.
std::string_view withoutLineEnd(std::string_view record)
{
    while (!record.empty() && isLineEnd(record.back()))
        record.remove_suffix(1);
    return record;
}

// Messages count from 1: index 0 reads "record 1".
std::string recordName(std::size_t index)
{
    return "record " + std::to_string(index + 1);
}

// A ":" record: colon, then byte count, address (2 bytes), type, data, checksum as hex pairs.
std::optional<std::string> checkDataRecord(std::string_view body, std::size_t index, bool &isEnd)
{
    // The colon is skipped. The odd-length test runs before pairing, so digits[i + 1] stays in
    // range. Ten digits is the smallest whole record: five bytes for count, two address bytes,
    // type and checksum.
    const std::string_view digits = body.substr(1);
    if (digits.size() % 2 != 0 || digits.size() < 10)
        return recordName(index) + " is not a whole hex record";
    std::vector<int> bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int high = hexDigit(digits[i]);
        const int low = hexDigit(digits[i + 1]);
        if (high < 0 || low < 0)
            return recordName(index) + " holds a character that is not a hex digit";
        bytes.push_back(high * 16 + low);
    }
    // Worked example ":00000001FF": bytes 00 00 00 01 FF, count 0, size 5 = 0 + 5. The sum 0x100
    // leaves 0 mod 256, and type 1 makes it the end record.
    const std::size_t count = static_cast<std::size_t>(bytes[0]);
    if (bytes.size() != count + 5)
        return recordName(index) + ": its byte count does not match its length";
    int sum = 0;
    for (int b : bytes)
        sum += b;
    // The checksum byte is part of the sum, so a correct record's bytes add up to a multiple of
    // 256.
    if (sum % 256 != 0)
        return recordName(index) + ": its checksum does not match";
    const int type = bytes[3];
    if (type > kLastRecordType)
        return recordName(index) + " has an unknown record type";
    // isEnd is the caller's endSeen flag, so this is how CheckFirmwareText learns the end record
    // has passed.
    isEnd = type == kEndRecordType;
    if (isEnd && count != 0)
        return recordName(index) + ": the end record carries data";
    return std::nullopt;
}

std::optional<std::string> checkTextRecord(std::string_view body, std::size_t index)
{
    // Only bytes 0x20 to 0x7E pass. The caller has already removed trailing line ends, so only a
    // CR or LF inside the text fails here.
    for (char c : body)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
            return recordName(index) + " holds a character that is not printable";
    return std::nullopt;
}

} // namespace

// Example "ABC;DE": at i = 3 the piece "ABC;" is longer than 2, so "ABC" is stored with position 4
// and ";" starts the next piece. The tail ";DE" is stored with position 6. A piece is cut only
// when it is longer than 2, so a leading delimiter never yields an empty record.
std::vector<LoaderRecord> SplitLoaderRecords(std::string_view text)
{
    std::vector<LoaderRecord> records;
    std::string piece;
    for (std::size_t i = 0; i < text.size(); ++i) {
        piece.push_back(text[i]);
        if (isDelimiter(piece.back()) && piece.size() > 2) {
            const char delimiter = piece.back();
            piece.pop_back();
            records.push_back({std::move(piece), i + 1});
            piece.assign(1, delimiter);
        }
    }
    // The piece after the last delimiter is kept even without a closing delimiter. Empty text
    // gives no records.
    if (!piece.empty())
        records.push_back({std::move(piece), text.size()});
    return records;
}

std::optional<std::string> CheckFirmwareText(std::string_view text,
                                             std::optional<std::size_t> maxRecordLength)
{
    // Without this test, empty text would yield no records and would only be reported as a missing
    // end record.
    if (text.empty())
        return std::string("the file is empty");
    const auto records = SplitLoaderRecords(text);
    bool endSeen = false;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string &record = records[i].text;
        if (endSeen)
            return recordName(i) + " follows the end record";
        // The length is measured before the line end is removed, so CR and LF count against the
        // report size.
        if (maxRecordLength && record.size() > *maxRecordLength)
            return recordName(i) + " is longer than one report holds (" + std::to_string(record.size()) +
                   " characters, at most " + std::to_string(*maxRecordLength) + ")";
        const std::string_view body = withoutLineEnd(record);
        // This fails when the text does not begin with a delimiter, because the first record then
        // starts with other characters.
        if (body.empty() || !isDelimiter(body.front()))
            return recordName(i) + " does not begin with \":\"";
        const auto problem =
            body.front() == kDataDelimiter ? checkDataRecord(body, i, endSeen) : checkTextRecord(body, i);
        if (problem)
            return problem;
    }
    if (!endSeen)
        return std::string("the end record is missing");
    return std::nullopt;
}

std::optional<std::string> ReadWholeFile(const std::string &path)
{
    // Binary mode keeps CR LF pairs as they are, and those bytes count in the record lengths
    // checked later.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching end of file is normal here; only bad() marks a failed read.
    if (in.bad())
        return std::nullopt;
    return content;
}
