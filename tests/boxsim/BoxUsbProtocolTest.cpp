// The simulated box's answers to USB requests.
#include "BoxUsbProtocol.h"
#include "UsbProtocol.h"

#include <gtest/gtest.h>

using boxsim::AnswerUsbRequest;
using boxsim::BoxState;
using device::Report;

namespace {
// Builds a request with MakeRequest and hands it to AnswerUsbRequest, keeping only the reply. An
// empty optional means the box sent nothing back. The state is taken by reference, so a write made
// by one call is seen by the next.
std::optional<Report> Ask(BoxState &state, uint8_t code, std::initializer_list<uint8_t> params = {})
{
    return AnswerUsbRequest(state, MakeRequest(code, params)).reply;
}
} // namespace

TEST(BoxUsbProtocolTest, IdentityBytes)
{
    BoxState state;
    state.firmwareNumber = 21;
    state.familyId = 38;
    state.kindLetter1 = 'S';
    state.kindLetter2 = 'E';
    state.firmwareLetters = "F1B2";
    const auto reply = Ask(state, usb::kReadIdentity);
    ASSERT_TRUE(reply);
    // From byte 2 on, the reply carries the firmware number, the family id, the two kind letters
    // and then the firmware letters, with a 0 byte after them.
    const uint8_t expected[] = {0, 99, 21, 38, 'S', 'E', 'F', '1', 'B', '2', 0};
    // The loop checks every expected byte and names the index that differs.
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ((*reply)[i], expected[i]) << "byte " << i;

    state.serialNumber = "123456789012345678901234"; // longer than the 20 characters a reply holds
    const auto serial = Ask(state, usb::kReadSerial);
    // The serial text fills bytes 2 to 21, so only the first 20 of the 24 characters come back,
    // and byte 22 stays 0.
    EXPECT_EQ(std::string(serial->begin() + 2, serial->begin() + 22), "12345678901234567890");
    EXPECT_EQ((*serial)[22], 0);
}

TEST(BoxUsbProtocolTest, FirmwareGatesAndGuardsDecideWhetherTheBoxAnswers)
{
    BoxState state;
    state.firmwareNumber = 4;
    // With firmware number 4 the box gives no reply to these two queries; with 17 it answers both.
    EXPECT_FALSE(Ask(state, usb::kGet24V));
    EXPECT_FALSE(Ask(state, usb::kGetAllSwitchCounters));
    state.firmwareNumber = 17;
    EXPECT_TRUE(Ask(state, usb::kGet24V));
    EXPECT_TRUE(Ask(state, usb::kGetAllSwitchCounters));

    // The parameters are the guard byte, the memory location, a length of 1 and the value 9. A
    // guard that differs from state.usbGuards.memoryWrite makes the box ignore the write, so
    // address keeps its 0.
    EXPECT_FALSE(Ask(state, usb::kMemoryWrite, {0, usb::kAddressLocation, 1, 9})) << "wrong guard";
    EXPECT_EQ(state.address, 0);
    EXPECT_TRUE(Ask(state, usb::kMemoryWrite, {state.usbGuards.memoryWrite, usb::kAddressLocation, 1, 9}));
    EXPECT_EQ(state.address, 9);
    // Reading one byte from the same location returns the stored value in reply byte 2.
    EXPECT_EQ((*Ask(state, usb::kMemoryRead, {usb::kAddressLocation, 1}))[2], 9);
    EXPECT_FALSE(Ask(state, 200)) << "unknown code";

    // Once inLoader is set, even a plain serial query gets no reply.
    state.inLoader = true;
    EXPECT_FALSE(Ask(state, usb::kReadSerial)) << "the loader speaks its own protocol";
}

TEST(BoxUsbProtocolTest, SwitchingAndCounters)
{
    BoxState state;
    Ask(state, 3, {1});
    Ask(state, 8, {1});
    // After raw code 3 and raw code 8, each with parameter 1, the word is 0x84. Sending code 3
    // again with 0 leaves 0x80, so the 0x04 bit follows code 3 and the 0x80 bit follows code 8.
    EXPECT_EQ(state.stateWord, 0x84);
    Ask(state, 3, {0});
    EXPECT_EQ(state.stateWord, 0x80);
    EXPECT_EQ((*Ask(state, usb::kGetSwitchesStatus))[2], 0x80);

    // Switch 2 set to position 5 answers 1. Position 7 answers 0 and is not taken, because the
    // later query for 'B' still reads 5.
    EXPECT_EQ((*Ask(state, usb::kSetSp6t, {2, 5}))[2], 1);
    EXPECT_EQ((*Ask(state, usb::kSetSp6t, {2, 7}))[2], 0);
    EXPECT_EQ((*Ask(state, usb::kGetSp6t, {'B'}))[2], 5);

    // Each counter takes four bytes, least significant byte first, starting at byte 2. Counter 1
    // therefore sits at 2 + 4×1 = 6 through 9, so 0x01020304 reads 0x04 at byte 6 and 0x01 at byte
    // 9.
    state.counters[1] = 0x01020304;
    const auto all = Ask(state, usb::kGetAllSwitchCounters);
    EXPECT_EQ((*all)[6], 0x04);
    EXPECT_EQ((*all)[9], 0x01);
    const auto one = Ask(state, usb::kGetSwitchCounter, {1});
    // A single-counter reply puts the same four bytes at 2 to 5.
    EXPECT_EQ((*one)[2], 0x04);
    EXPECT_EQ((*one)[5], 0x01);
}

TEST(BoxUsbProtocolTest, NetworkSettingsRoundTrip)
{
    BoxState state;
    // The port arrives high byte first: 0x1F × 256 + 0x90 = 8080. The read answers in the same
    // order at bytes 2 and 3.
    Ask(state, usb::kStoreNetworkSetting, {usb::kSettingHttpPort, 0x1F, 0x90});
    EXPECT_EQ(state.net.httpPort, 8080);
    const auto port = Ask(state, usb::kReadNetworkSetting, {usb::kSettingHttpPort});
    EXPECT_EQ((*port)[2], 0x1F);
    EXPECT_EQ((*port)[3], 0x90);

    // A text setting is sent as a length byte followed by its characters. The read answers with
    // the length at byte 2 and the text from byte 3.
    Ask(state, usb::kStoreNetworkSetting, {usb::kSettingSshLoginName, 3, 'b', 'o', 'b'});
    EXPECT_EQ(state.net.sshLoginName, "bob");
    const auto name = Ask(state, usb::kReadNetworkSetting, {usb::kSettingSshLoginName});
    EXPECT_EQ((*name)[2], 3);
    EXPECT_EQ(std::string(name->begin() + 3, name->begin() + 6), "bob");

    const auto inUse = Ask(state, usb::kReadConfigInUse, {0});
    EXPECT_EQ((*inUse)[2], 192);
    EXPECT_EQ((*inUse)[9], 0);
    EXPECT_EQ((*inUse)[13], 1);
}

TEST(BoxUsbProtocolTest, TextCommandAnswersAsOverTheNetwork)
{
    BoxState state;
    Report request = MakeRequest(usb::kTextCommand);
    const std::string text = "SETA=1";
    // The command text starts at offset 2, where replies carry their data.
    std::copy(text.begin(), text.end(), request.begin() + 2);
    const auto reply = AnswerUsbRequest(state, request).reply;
    ASSERT_TRUE(reply);
    EXPECT_EQ((*reply)[1], usb::kTextCommand);
    // SETA=1 given as USB text sets bit 0x01 of the state word, as the same text would over the
    // network.
    EXPECT_EQ(state.stateWord & 0x01, 0x01);
    EXPECT_EQ((*reply)[64], 0) << "the reply text leaves the last byte 0";
}
