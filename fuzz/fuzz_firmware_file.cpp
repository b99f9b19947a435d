// Fuzzes the firmware file checker and the loader's record cutting with arbitrary file content.
#include "FirmwareRecords.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const auto records = SplitLoaderRecords(text);
    std::string joined;
    std::size_t lastPosition = 0;
    for (const auto &r : records) {
        joined += r.text;
        if (r.position < lastPosition || r.position > text.size())
            std::abort();
        lastPosition = r.position;
    }
    if (joined != text)
        std::abort();
    // A text the checker accepts never holds a record a report cannot carry.
    if (!CheckFirmwareText(text))
        for (const auto &r : records)
            if (r.text.size() > kLoaderRecordMax || r.text.empty())
                std::abort();
    CheckFirmwareText(text, std::nullopt);
    return 0;
}
