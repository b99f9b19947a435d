/*
 * Checks ReadUsbSettings against INI files written as plain text into a temporary directory. A
 * vendor id reads in decimal or hex, and surrounding quotes and spaces are trimmed. A value above
 * 16 bits or not a number reads as 0. A guard list with the wrong byte count or a byte above 255
 * keeps the built-in value.
 */
#include "AppSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class AppSettingsTest : public ::testing::Test {
protected:
    // A settings file of its own, written as a person would write it.
    UsbSettings read(const char *contents)
    {
        // Truncate makes each call start from the given contents alone, though every call reuses
        // the same file.
        const QString path = dir.filePath("settings.conf");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
        file.close();
        QSettings settings(path, QSettings::IniFormat);
        return ReadUsbSettings(settings);
    }

    QTemporaryDir dir;
};

TEST_F(AppSettingsTest, ReadsTheVendorIdInDecimalOrHex)
{
    const struct {
        const char *file;
        uint16_t vendor;
    } cases[] = {
        {"", 0},
        {"BoxVendorId=0x20CE\n", 0x20CE},
        {"BoxVendorId=8398\n", 8398},
        {"BoxVendorId=\" 0x1234 \"\n", 0x1234},
        {"BoxVendorId=0x10000\n", 0}, // too large: unset, and the start window says so
        {"BoxVendorId=vendor\n", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(read(c.file).BoxVendorId, c.vendor) << c.file;
}

TEST_F(AppSettingsTest, ReadsGuardBytesAndKeepsTheBuiltInOnesForBadValues)
{
    const UsbCommandGuards builtIn;
    const UsbSettings set = read("[CommandGuards]\nReset=\"0x01,2,0x03\"\nLoader=0x4C\nMemoryWrite=9\n"
                                 "CounterReset=\"0xAA, 0xBB\"\nFan=\"1,2,3\"\n");
    EXPECT_EQ(set.guards.reset, (std::array<uint8_t, 3>{1, 2, 3}));
    EXPECT_EQ(set.guards.loader, 0x4C);
    EXPECT_EQ(set.guards.memoryWrite, 9);
    EXPECT_EQ(set.guards.counterReset, (std::array<uint8_t, 2>{0xAA, 0xBB}));
    EXPECT_EQ(set.guards.fan, builtIn.fan) << "three bytes where two belong";

    // A byte of 256 in Reset and a non-number Loader leave every guard as built in.
    const UsbSettings bad = read("[CommandGuards]\nReset=\"1,2,256\"\nLoader=x\n");
    EXPECT_EQ(bad.guards, builtIn);
}

} // namespace
