/*
 * Picks how a box's firmware is updated from the text it reports, checks a chosen file's name
 * against that path's rule, and builds the external upgrade program's path and argument. Name
 * tests use OrdinalContains, and the in-program patterns include a leading separator.
 */
#include "FirmwareFileName.h"

#include "FirmwareCapabilities.h"
#include "OrdinalText.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

constexpr std::string_view kId121Pattern = "ZOZureveRuverevido_32_Firmware_";
// The two in-program patterns must begin a file or folder name, hence the separator.
constexpr std::string_view kPid38Pattern = "/ZOZureveRuverevido_PID38_1-8_SPDT_Ver_";
constexpr std::string_view kOtherPattern = "/ZOZureveRuverevido_1-8_SPDT_Ver_";
constexpr std::string_view kHexExtension = "HEX";
constexpr std::string_view kIllegalFile = "Illegal Firmware file";
constexpr std::string_view kIllegalHexFile = "Illegal Firmware HEX file";
constexpr std::string_view kFlashLoaderName = "FlashLoader";
constexpr std::string_view kWindowsSuffix = ".exe";

// The extension test upper-cases the last three characters; there is no dot test.
bool endsInHex(std::string_view path)
{
    // Names shorter than three characters cannot end in the extension; "a.hex", for example, takes
    // "hex" and upper-cases it to match.
    if (path.size() < kHexExtension.size())
        return false;
    std::string tail(path.substr(path.size() - kHexExtension.size()));
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return tail == kHexExtension;
}

std::string joinFolder(std::string_view folder, std::string_view name)
{
    std::string out(folder);
    // Exactly one separator is added: "bin" and "bin/" both give "bin/FlashLoader", and an empty
    // folder gives "/FlashLoader".
    if (out.empty() || out.back() != '/')
        out.push_back('/');
    out.append(name);
    return out;
}

} // namespace

FirmwareUpdatePath ChooseFirmwareUpdatePath(std::string_view freshFirmwareText, std::string_view firmwareLine)
{
    // The fresh reading is tested first, so a box whose fresh text holds kFamily121Tag goes
    // external with a file even when the shown line holds kFamily95Tag.
    if (OrdinalContains(freshFirmwareText, kFamily121Tag))
        return FirmwareUpdatePath::ExternalWithFile;
    if (OrdinalContains(firmwareLine, kFamily95Tag))
        return FirmwareUpdatePath::ExternalOffline;
    return FirmwareUpdatePath::InProgram;
}

std::string CheckFirmwareFileName(FirmwareUpdatePath path, bool pid38Rule, std::string_view filePath)
{
    switch (path) {
    case FirmwareUpdatePath::ExternalOffline:
        return {};
    case FirmwareUpdatePath::ExternalWithFile:
        if (!OrdinalContains(filePath, kId121Pattern) || !endsInHex(filePath))
            return std::string(kIllegalFile);
        return {};
    case FirmwareUpdatePath::InProgram:
        // Under the pid38 rule only the pattern is tested, so any extension passes.
        if (pid38Rule)
            return OrdinalContains(filePath, kPid38Pattern) ? std::string() : std::string(kIllegalFile);
        if (!OrdinalContains(filePath, kOtherPattern))
            return std::string(kIllegalFile);
        if (!endsInHex(filePath))
            return std::string(kIllegalHexFile);
        return {};
    }
    // Reached only for a value outside the enum's three members.
    return std::string(kIllegalFile);
}

std::string FlashLoaderProgram(std::string_view programFolder)
{
    const std::string windowsName =
        joinFolder(programFolder, std::string(kFlashLoaderName) + std::string(kWindowsSuffix));
    std::error_code error;
    // A failed status query sets error and returns false, so the name without the suffix is used.
    if (std::filesystem::is_regular_file(windowsName, error))
        return windowsName;
    return joinFolder(programFolder, kFlashLoaderName);
}

std::string FlashLoaderArgument(std::string_view firmwareFile, std::string_view programFolder,
                                std::string_view programBaseName)
{
    std::string argument = "FILE$?";
    argument.append(firmwareFile);
    argument.append("GUI$?");
    argument.append(joinFolder(programFolder, programBaseName));
    return argument;
}
