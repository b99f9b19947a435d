/*
 * Tests firmware-update rules: which file name each update path accepts, how the path is chosen
 * from the fresh firmware read and the shown firmware line, and how the external flash loader's
 * program name and argument are built.
 */
#include "FirmwareFileName.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Names the path in failure output; "?" is reached only by a value outside the three enumerators.
const char *pathName(FirmwareUpdatePath p)
{
    switch (p) {
    case FirmwareUpdatePath::ExternalWithFile:
        return "external with file";
    case FirmwareUpdatePath::ExternalOffline:
        return "external offline";
    case FirmwareUpdatePath::InProgram:
        return "in-program";
    }
    return "?";
}

// An empty message means the file is accepted. For other boxes, a wrong name is reported before a
// wrong extension: a good name ending in .txt gives "Illegal Firmware HEX file", while a bad name
// with .txt gives "Illegal Firmware file". A PID38 name is refused for other boxes, and so is a
// path written with backslashes.
TEST(FirmwareFileName, RulesOfEachUpdatePath)
{
    struct Case {
        FirmwareUpdatePath path;
        bool pid38;
        const char *file;
        const char *message;
    };
    using P = FirmwareUpdatePath;
    const Case cases[] = {
        // ID121: the pattern anywhere, case-sensitive; the extension in any case.
        {P::ExternalWithFile, false, "/fw/ZOZureveRuverevido_32_Firmware_C7.hex", ""},
        {P::ExternalWithFile, false, "/fwZOZureveRuverevido_32_Firmware_C7.HEX", ""},
        {P::ExternalWithFile, false, "/fw/zozureveruverevido_32_firmware_C7.HEX", "Illegal Firmware file"},
        {P::ExternalWithFile, false, "/fw/ZOZureveRuverevido_32_Firmware_C7.bin", "Illegal Firmware file"},
        // ID95: any existing file.
        {P::ExternalOffline, false, "/fw/anything.txt", ""},
        // Family 28 or 38, or recovery: the pattern must begin a name; no extension rule.
        {P::InProgram, true, "/fw/ZOZureveRuverevido_PID38_1-8_SPDT_Ver_A1.bin", ""},
        {P::InProgram, true, "/fw/xZOZureveRuverevido_PID38_1-8_SPDT_Ver_A1.hex", "Illegal Firmware file"},
        {P::InProgram, true, "/fw/ZOZureveRuverevido_1-8_SPDT_Ver_A1.hex", "Illegal Firmware file"},
        {P::InProgram, true, "/ZOZureveRuverevido_PID38_1-8_SPDT_Ver_/a.hex", ""}, // a folder name counts
        // Other boxes: the name first, then the extension.
        {P::InProgram, false, "/fw/ZOZureveRuverevido_1-8_SPDT_Ver_B5.Hex", ""},
        {P::InProgram, false, "/fw/ZOZureveRuverevido_1-8_SPDT_Ver_B5.txt", "Illegal Firmware HEX file"},
        {P::InProgram, false, "/fw/xZOZureveRuverevido_1-8_SPDT_Ver_B5.txt", "Illegal Firmware file"},
        {P::InProgram, false, "/fw/ZOZureveRuverevido_PID38_1-8_SPDT_Ver_B5.hex", "Illegal Firmware file"},
        {P::InProgram, false, "C:\\fw\\ZOZureveRuverevido_1-8_SPDT_Ver_B5.hex", "Illegal Firmware file"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckFirmwareFileName(c.path, c.pid38, c.file), c.message)
            << pathName(c.path) << (c.pid38 ? " pid38 " : " ") << c.file;
}

// "ID121" in the fresh read selects the external path with a file, whatever the line shows. The
// offline path needs "ID95" in both texts. Everything else, including empty texts, falls to the
// in-program update.
TEST(FirmwareFileName, ChoosesThePathByTheFirmwareTexts)
{
    struct Case {
        const char *fresh;
        const char *line;
        FirmwareUpdatePath path;
    };
    const Case cases[] = {
        {"E9-ID121", "Firmware: E9-ID121", FirmwareUpdatePath::ExternalWithFile},
        {"E9-ID121", "Firmware: E9-ID95",
         FirmwareUpdatePath::ExternalWithFile}, // the fresh read decides first
        {"E9-ID95", "Firmware: E9-ID95", FirmwareUpdatePath::ExternalOffline},
        {"E9-ID95", "Firmware: E9A1", FirmwareUpdatePath::InProgram}, // ID95 is taken from the line shown
        {"E9A1", "Firmware: E9A1", FirmwareUpdatePath::InProgram},
        {"", "", FirmwareUpdatePath::InProgram},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ChooseFirmwareUpdatePath(c.fresh, c.line), c.path) << c.fresh << " / " << c.line;
}

TEST(FirmwareFileName, ExternalProgramAndItsArgument)
{
    // The argument joins "FILE$?", the file, "GUI$?" and folder/name with no separators between
    // them.
    EXPECT_EQ(FlashLoaderArgument("/data/fw/a.hex", "/opt/Box", "Ctl"),
              "FILE$?/data/fw/a.hexGUI$?/opt/Box/Ctl");
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    // With no "FlashLoader.exe" in the folder, the bare name is returned.
    EXPECT_EQ(FlashLoaderProgram(folder), folder + "/FlashLoader");
    // Writing the file makes the second call find it and return the ".exe" name instead.
    std::ofstream(folder + "/FlashLoader.exe") << "x";
    EXPECT_EQ(FlashLoaderProgram(folder), folder + "/FlashLoader.exe");
}

} // namespace
