/*
 * Answers the simulated box's firmware-loader reports. TakesReport picks the reports the loader
 * handles, Answer takes one record per report and keeps it in the box's state, and AfterRestart
 * puts the box into its loader and starts a fresh record list.
 */
#include "BoxLoaderProtocol.h"

#include "FirmwareCapabilities.h"

#include <string>

namespace boxsim {

namespace {

constexpr std::size_t kRecordFirst = 1;
constexpr std::size_t kStatusByte = 2;
const std::string kEndRecord = ":00000001FF";

bool isRecordStart(uint8_t c)
{
    return c == ':' || c == ';';
}

std::string recordText(const device::Report &request)
{
    std::string text;
    // The record's text stops at the first 0 byte or at the report's end.
    for (std::size_t i = kRecordFirst; i < request.size() && request[i] != 0; ++i)
        text.push_back(static_cast<char>(request[i]));
    return text;
}

bool isEndRecord(std::string text)
{
    // Trailing CR and LF are dropped first, so the end record followed by CR LF also finishes the
    // flash.
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    return text == kEndRecord;
}

} // namespace

bool BoxLoaderProtocol::TakesReport(const BoxState &box, const device::Report &request)
{
    if (box.inLoader)
        return true;
    return box.serialNumber == kDamagedFirmwareSerial && isRecordStart(request[kRecordFirst]);
}

std::optional<device::Report> BoxLoaderProtocol::Answer(BoxState &box, const device::Report &request)
{
    const uint8_t echo = request[kRecordFirst];
    if (!isRecordStart(echo))
        return std::nullopt;
    device::Report reply{};
    reply[1] = echo;
    // The knob counts the records already kept. With loaderRefuseRecord 2, the third record is
    // refused and not stored, so a resent copy is refused again; the default -1 never matches.
    if (static_cast<int>(box.flashedRecords.size()) == box.loaderRefuseRecord) {
        reply[kStatusByte] = box.loaderRefusalStatus;
        return reply;
    }
    std::string text = recordText(request);
    const bool finished = isEndRecord(text);
    box.flashedRecords.push_back(std::move(text));
    if (finished) {
        box.inLoader = false;
        box.lastMemoryByte = 0;
    }
    reply[kStatusByte] = finished ? kFinished : kGoOn;
    return reply;
}

void BoxLoaderProtocol::AfterRestart(BoxState &box)
{
    if (box.lastMemoryByte == kStayInLoader)
        box.inLoader = true;
    if (box.inLoader)
        box.flashedRecords.clear();
}

} // namespace boxsim
