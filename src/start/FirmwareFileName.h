#pragma once
#include <string>
#include <string_view>

// Which way a box's firmware is updated, and which file names each way accepts.

enum class FirmwareUpdatePath {
    ExternalWithFile, // "ID121" boxes: the external upgrade program, given the file
    ExternalOffline,  // "ID95" boxes: the external upgrade program without a file
    InProgram,        // every other box, and a box under recovery: the loader over USB
};

// freshFirmwareText: the firmware text read when "Update Firmware" is pressed;
// firmwareLine: the firmware line the window showed since it loaded.
FirmwareUpdatePath ChooseFirmwareUpdatePath(std::string_view freshFirmwareText,
                                            std::string_view firmwareLine);

// The name rule of the chosen path. pid38Rule: the box is of one of kPid38Families, or under
// recovery. Paths use "/" between folders. Returns the message to show, or "" when the
// name is accepted.
std::string CheckFirmwareFileName(FirmwareUpdatePath path, bool pid38Rule, std::string_view filePath);

// The external upgrade program: its path beside this program, and the one argument text the
// "ID121" path hands it ("FILE$?" file "GUI$?" this program's folder "/" its name without
// extension, joined with no separators).
// "FlashLoader" in the given folder; "FlashLoader.exe" only when a file by that name is there.
std::string FlashLoaderProgram(std::string_view programFolder);
std::string FlashLoaderArgument(std::string_view firmwareFile, std::string_view programFolder,
                                std::string_view programBaseName);
