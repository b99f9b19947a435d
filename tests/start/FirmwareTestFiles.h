/*
 * Builds Intel HEX style records and whole firmware texts for the firmware tests, with valid byte
 * counts and checksums.
 */
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Well-formed hex records for the firmware tests.
namespace firmwaretest {

inline std::string HexRecord(int type, int address, const std::vector<uint8_t> &data)
{
    // The record starts with the data length, the address split into high and low bytes, and the
    // record type; only the low 16 bits of the address are used.
    std::vector<int> bytes{static_cast<int>(data.size()), (address >> 8) & 0xFF, address & 0xFF, type};
    bytes.insert(bytes.end(), data.begin(), data.end());
    int sum = 0;
    for (int b : bytes)
        sum += b;
    // The checksum makes all bytes sum to zero modulo 256. For the end record the bytes 00 00 00
    // 01 sum to 1, giving (256 - 1) % 256 = 0xFF, as in kEndRecord. The outer % 256 turns a sum of
    // 0 into 00 rather than 256.
    bytes.push_back((256 - sum % 256) % 256);
    std::string out = ":";
    // Two hex digits plus the terminating NUL.
    char pair[3];
    for (int b : bytes) {
        std::snprintf(pair, sizeof pair, "%02X", b);
        out += pair;
    }
    return out;
}

inline std::string DataRecord(int address, int length, uint8_t seed = 0)
{
    std::vector<uint8_t> data;
    for (int i = 0; i < length; ++i)
        data.push_back(static_cast<uint8_t>(seed + i * 7));
    return HexRecord(0, address, data);
}

inline const std::string kEndRecord = ":00000001FF";

// A firmware text of `dataRecords` 16-byte records and the end record, CR LF line ends.
inline std::string FirmwareText(int dataRecords, const std::string &lineEnd = "\r\n")
{
    std::string text;
    for (int i = 0; i < dataRecords; ++i)
        text += DataRecord(i * 16, 16, static_cast<uint8_t>(i)) + lineEnd;
    return text + kEndRecord + lineEnd;
}

} // namespace firmwaretest
