/*
 * Covers the HTTP side of the simulator. CommandFromTarget turns a request target into the box's
 * command text. HttpRequestParser buffers bytes given to append and hands out one whole request
 * per take. It reports Incomplete until the header block and any Content-Length body have arrived,
 * and Malformed for input it cannot use. Bytes left over stay buffered between takes, so pipelined
 * requests come out in the order they were sent.
 */
#include "HttpRequestParser.h"

#include <gtest/gtest.h>

namespace boxsim {
namespace {

TEST(HttpRequestParser, CommandIsThePathAfterTheSlashPercentDecoded)
{
    struct Case {
        const char *target;
        const char *command;
    };
    // A scheme and host are stripped along with the leading slash. %XX is decoded only when two
    // hex digits follow the sign. Both ';' and '&' are kept, and an empty target gives an empty
    // command.
    const Case cases[] = {
        {"/SETA=1", "SETA=1"},
        {"/swPORT?", "swPORT?"}, // the query mark belongs to the command
        {"/PWD=3916;SETP=255", "PWD=3916;SETP=255"},
        {"/PWD=3916&SN?", "PWD=3916&SN?"},
        {"/%3AMN%3F", ":MN?"},
        {"/:ETHERNET:Config:PWD:a%20b;", ":ETHERNET:Config:PWD:a b;"},
        {"/100%", "100%"}, // a lone percent sign stays
        {"/%4", "%4"},
        {"/%zz", "%zz"},
        {"http://127.0.0.1:8080/ADD?", "ADD?"},
        {"/", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CommandFromTarget(c.target), c.command) << "target: " << c.target;
}

TEST(HttpRequestParser, HandsOutRequestsInOrderAsTheyComplete)
{
    HttpRequestParser parser;
    HttpRequest request;
    parser.append("GET /SETA=1 HTTP/1.1\r\nHost: x\r\n");
    // No blank line has ended the header yet.
    EXPECT_EQ(parser.take(request), HttpRequestParser::Status::Incomplete);
    parser.append("\r\nGET /swPORT? HTTP/1.1\r\nConnection: close\r\n\r\nPOST /SN? "
                  "HTTP/1.0\r\nContent-Length: 3\r\n\r\nab");
    ASSERT_EQ(parser.take(request), HttpRequestParser::Status::Ready);
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/SETA=1");
    // HTTP/1.1 keeps the connection open unless the request says "Connection: close".
    EXPECT_TRUE(request.keepAlive);
    ASSERT_EQ(parser.take(request), HttpRequestParser::Status::Ready);
    EXPECT_EQ(request.target, "/swPORT?");
    EXPECT_FALSE(request.keepAlive);
    // Content-Length is 3, but only "ab" has come. The "c" appended next completes the body.
    EXPECT_EQ(parser.take(request), HttpRequestParser::Status::Incomplete); // body not all there
    parser.append("c");
    ASSERT_EQ(parser.take(request), HttpRequestParser::Status::Ready);
    EXPECT_EQ(request.method, "POST");
    EXPECT_FALSE(request.keepAlive); // HTTP/1.0 closes unless asked otherwise
}

TEST(HttpRequestParser, ReadsBareLineFeedsAndKeepAliveOnOldVersion)
{
    HttpRequestParser parser;
    HttpRequest request;
    // Bare line feeds end lines and the header block. The Keep-Alive header turns keepAlive on for
    // HTTP/1.0.
    parser.append("GET /PWR? HTTP/1.0\nConnection: Keep-Alive\n\n");
    ASSERT_EQ(parser.take(request), HttpRequestParser::Status::Ready);
    EXPECT_EQ(request.target, "/PWR?");
    EXPECT_TRUE(request.keepAlive);
}

TEST(HttpRequestParser, RejectsWhatIsNotARequest)
{
    // The inputs are a request line without three parts, a protocol other than HTTP, a negative
    // length, and a length the parser will not wait for.
    const char *inputs[] = {
        "GARBAGE\r\n\r\n",
        "GET /x FTP/1.0\r\n\r\n",
        "GET /x HTTP/1.1\r\nContent-Length: -1\r\n\r\n",
        "GET /x HTTP/1.1\r\nContent-Length: 999999999\r\n\r\n",
    };
    for (const char *input : inputs) {
        HttpRequestParser parser;
        HttpRequest request;
        parser.append(input);
        EXPECT_EQ(parser.take(request), HttpRequestParser::Status::Malformed) << "input: " << input;
    }
    HttpRequestParser endless;
    HttpRequest request;
    // A header longer than kMaxHeaderBytes with no line end is Malformed rather than Incomplete,
    // so take stops waiting for it.
    endless.append(std::string(HttpRequestParser::kMaxHeaderBytes + 1, 'a'));
    EXPECT_EQ(endless.take(request), HttpRequestParser::Status::Malformed);
}

} // namespace
} // namespace boxsim
