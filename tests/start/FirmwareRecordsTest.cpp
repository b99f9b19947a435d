/*
 * Checks the two text routines behind firmware loading. SplitLoaderRecords cuts a firmware text
 * into the records a loader receives, each with the position where it ended. CheckFirmwareText
 * returns no value for a usable file, or else a one-line description of the first problem,
 * numbering records from 1. The texts come from the firmwaretest helpers, so well-formed records
 * and checksums are built rather than typed by hand.
 */
#include "FirmwareRecords.h"
#include "FirmwareTestFiles.h"

#include <gtest/gtest.h>

using namespace firmwaretest;

namespace {

// Drops the positions so a whole split can be compared with a plain list of expected record texts.
std::vector<std::string> texts(const std::vector<LoaderRecord> &records)
{
    std::vector<std::string> out;
    for (const auto &r : records)
        out.push_back(r.text);
    return out;
}

TEST(SplitLoaderRecords, CutsAtEveryDelimiterAndKeepsTheLastPiece)
{
    // Three records of five characters each, fifteen characters in all.
    const std::string text = ":0A\r\n:0B\r\n:0C\r\n";
    const auto records = SplitLoaderRecords(text);
    // The last line is a record of its own: a loader that never gets the end record would
    // never finish.
    EXPECT_EQ(texts(records), (std::vector<std::string>{":0A\r\n", ":0B\r\n", ":0C\r\n"}));
    ASSERT_EQ(records.size(), 3u);
    // The first record covers indices 0 to 4 and the next ':' is at index 5, so the position
    // counts the ending delimiter from one (5 + 1 = 6).
    EXPECT_EQ(records[0].position, 6u); // the delimiter that ended it
    EXPECT_EQ(records[1].position, 11u);
    // The last record has no delimiter after it, so its position is the text length, 15.
    EXPECT_EQ(records[2].position, text.size());
}

TEST(SplitLoaderRecords, DelimiterCases)
{
    struct Case {
        const char *text;
        std::vector<std::string> records;
    };
    // The two-character rule counts from the start of the current record. In "::::" the ':' at
    // index 1 has one character before it, index 2 has two and cuts, and index 3 has only one
    // character of the new record before it.
    const Case cases[] = {
        {"", {}},
        {";;1", {";;1"}}, // fewer than two characters before it: no cut
        {";1;2", {";1", ";2"}},
        {";:10AA:11", {";:10AA", ":11"}}, // a semicolon and a colon stay together
        {":AB;CD", {":AB", ";CD"}},       // ";" cuts like ":"
        {"ab:cd", {"ab", ":cd"}},         // the first record begins with the text
        {"::::", {"::", "::"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(texts(SplitLoaderRecords(c.text)), c.records) << "text: " << c.text;
}

TEST(SplitLoaderRecords, JoinedRecordsGiveTheTextBack)
{
    // Twenty data records plus the end record show that splitting neither drops nor adds a
    // character, CR LF included.
    const std::string text = FirmwareText(20);
    std::string joined;
    for (const auto &r : SplitLoaderRecords(text))
        joined += r.text;
    EXPECT_EQ(joined, text);
}

TEST(CheckFirmwareText, AcceptsWellFormedFiles)
{
    EXPECT_EQ(CheckFirmwareText(FirmwareText(0)), std::nullopt);
    EXPECT_EQ(CheckFirmwareText(FirmwareText(40)), std::nullopt);
    EXPECT_EQ(CheckFirmwareText(FirmwareText(3, "\n")), std::nullopt);
    EXPECT_EQ(CheckFirmwareText(FirmwareText(3) + "\r\n\r\n"), std::nullopt); // blank lines at the end
    // Cutting the last two characters removes the final CR LF, so the end record is the last thing
    // in the text.
    EXPECT_EQ(CheckFirmwareText(FirmwareText(2).substr(0, FirmwareText(2).size() - 2)),
              std::nullopt); // no final line end
    EXPECT_EQ(CheckFirmwareText(";comment line\r\n" + FirmwareText(2)), std::nullopt);
    // Lower-case hex digits in a data record are accepted as well as upper case.
    const std::string lower = ":10000000000102030405060708090a0b0c0d0e0f78\r\n" + kEndRecord;
    EXPECT_EQ(CheckFirmwareText(lower), std::nullopt);
}

TEST(CheckFirmwareText, RefusesDamagedFiles)
{
    const std::string good = DataRecord(0, 16) + "\r\n";
    std::string badSum = good;
    // The character three from the end, just before CR LF, is the checksum's low digit. Swapping
    // it between '0' and '1' always changes it, whatever DataRecord produced.
    badSum[badSum.size() - 3] = badSum[badSum.size() - 3] == '0' ? '1' : '0';
    struct Case {
        const char *name;
        std::string text;
        const char *problem;
    };
    // A leading CR LF becomes a record of its own: the ':' after it has two characters before it
    // and cuts. So record 1 is "\r\n" and fails the ':' test, while blank lines after the end
    // record are accepted. A single "x" is too short to cut, so it stays at the front of record 1.
    const Case cases[] = {
        {"empty", "", "the file is empty"},
        {"no end record", good + good, "the end record is missing"},
        {"checksum", badSum + kEndRecord, "record 1: its checksum does not match"},
        {"count", ":0F0000000102\r\n" + kEndRecord, "record 1: its byte count does not match its length"},
        {"odd digits", ":1\r\n" + kEndRecord, "record 1 is not a whole hex record"},
        {"not hex", ":10000000G0\r\n" + kEndRecord, "record 1 holds a character that is not a hex digit"},
        {"blank inside", ":10000 0000\r\n" + kEndRecord,
         "record 1 holds a character that is not a hex digit"},
        {"unknown type", HexRecord(9, 0, {1}) + "\r\n" + kEndRecord, "record 1 has an unknown record type"},
        {"too long for a report", DataRecord(0, 32) + "\r\n" + kEndRecord,
         "record 1 is longer than one report holds (77 characters, at most 63)"},
        {"leading garbage", "x" + good + kEndRecord, "record 1 does not begin with \":\""},
        {"leading line end", "\r\n" + good + kEndRecord, "record 1 does not begin with \":\""},
        {"after end", kEndRecord + "\r\n" + good, "record 2 follows the end record"},
        {"end with data", HexRecord(1, 0, {5}) + "\r\n", "record 1: the end record carries data"},
        {"control character", ";a\tb\r\n" + kEndRecord, "record 1 holds a character that is not printable"},
    };
    for (const auto &c : cases) {
        const auto problem = CheckFirmwareText(c.text);
        ASSERT_TRUE(problem.has_value()) << c.name;
        EXPECT_EQ(*problem, c.problem) << c.name;
    }
}

TEST(CheckFirmwareText, RecordLengthLimitIsOptional)
{
    // 32 data bytes make 11 frame characters plus 64 digits, 75 characters, and CR LF makes 77.
    // The default limit refuses this, and passing std::nullopt as the limit accepts it.
    const std::string wide = DataRecord(0, 32) + "\r\n" + kEndRecord + "\r\n";
    EXPECT_TRUE(CheckFirmwareText(wide).has_value());
    EXPECT_EQ(CheckFirmwareText(wide, std::nullopt), std::nullopt);
    // 63 characters is the most a report carries: 26 data bytes and CR LF make 63.
    const std::string fits = DataRecord(0, 25) + "\r\n" + kEndRecord;
    // The frame takes 11 characters and 25 bytes take 50 digits, so 61 characters; CR LF makes
    // exactly the 63 the limit allows.
    EXPECT_EQ(DataRecord(0, 25).size() + 2, 63u);
    EXPECT_EQ(CheckFirmwareText(fits), std::nullopt);
}

} // namespace
