// What the four-relay panel TestForm_4 does differently from the other free-control panels:
// the frames of "C" and "D" swapped for one model, its termination pictures by model name,
// "Ethernet-Config" by model and firmware, and its demonstration counters. Each rule is a row of
// (road, model, expectation).
#include "PanelRoadFixture.h"
#include "TestForm_4.h"
#include "WindowNames.h"

#include <QLabel>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

namespace {

using paneltest::IsEthernet;
using paneltest::PanelRoadTest;
using paneltest::Road;
using paneltest::RoadName;

// Each test in this file opens this one panel; only the road and the simulated box change from row
// to row.
constexpr auto &kPanel = WindowNames::kTestForm_4;

std::string TestName(std::string text)
{
    // Every character that is not a letter or digit becomes '_', so a model such as "VK-4SPDT-A18"
    // gives "VK_4SPDT_A18", which is usable in a test name. The cast to unsigned char keeps
    // isalnum defined for bytes above 127.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return text;
}

struct ModelRow {
    Road road;
    const char *model;
    // True when the panel's frame "C" is drawn to the left of frame "D".
    bool framesSwapped;
    const char *terminations; // one character per relay, '1' pictures shown
};
// gtest uses this to print the row in failure messages as road and model, rather than as raw
// bytes.
void PrintTo(const ModelRow &row, std::ostream *out)
{
    *out << RoadName(row.road) << " " << row.model;
}
std::string ModelRowName(const ::testing::TestParamInfo<ModelRow> &info)
{
    return TestName(std::string(RoadName(info.param.road)) + "_" + info.param.model);
}

// Only the "WJVK-4SPDT-A18" rows expect swapped frames. The "-40" and "-50" models expect no
// termination pictures, and every other model expects all four.
const ModelRow kModels[] = {
    {Road::Usb, "WJVK-4SPDT-A18", true, "1111"},    {Road::Http, "WJVK-4SPDT-A18", true, "1111"},
    {Road::Telnet, "WJVK-4SPDT-A18", true, "1111"}, {Road::Ssh, "WJVK-4SPDT-A18", true, "1111"},
    {Road::Usb, "VK-4SPDT-A18", false, "1111"},     {Road::Http, "VK-4SPDT-A18", false, "1111"},
    {Road::Demo, "VK-4SPDT-A18", false, "1111"},    {Road::Usb, "VK-4SPDT-40", false, "0000"},
    {Road::Usb, "VK-4SPDT-50", false, "0000"},      {Road::Http, "VK-4SPDT-40", false, "0000"},
    {Road::Telnet, "VK-4SPDT-50", false, "0000"},   {Road::Usb, "VK-4SPDT-A40", false, "1111"},
    {Road::Http, "VK-4SPDT-A40", false, "1111"},    {Road::Usb, "VK-4SPDT-A26", false, "1111"},
    {Road::Http, "VK-4SPDT-A26", false, "1111"},
};

class FourRelayModel : public PanelRoadTest, public ::testing::WithParamInterface<ModelRow> {};

TEST_P(FourRelayModel, FramesAndTerminationPicturesFollowTheModel)
{
    const ModelRow &row = GetParam();
    QPointer<FreeControlPanel> opened =
        open(row.road, QString::fromLatin1(kPanel), paneltest::BoxFor(row.model));
    ASSERT_TRUE(opened);
    auto *panel = qobject_cast<TestForm_4 *>(opened.data());
    ASSERT_NE(panel, nullptr);
    // Both the panel's own flag and the drawn geometry are checked, so a flag that disagrees with
    // the layout still fails.
    EXPECT_EQ(panel->FramesSwapped(), row.framesSwapped);
    // "C" and "D" share a row; swapped, "C" is on the left.
    EXPECT_EQ(panel->FrameC->x() < panel->FrameD->x(), row.framesSwapped);
    // Whether or not the frames are swapped, the two frames stay on the same row.
    EXPECT_EQ(panel->FrameC->y(), panel->FrameD->y());
    EXPECT_EQ(display().terminations, row.terminations);
}

INSTANTIATE_TEST_SUITE_P(Models, FourRelayModel, ::testing::ValuesIn(kModels), ModelRowName);

// "Ethernet-Config": over Ethernet the WJ-702 alone, whatever its firmware text; on USB a model
// holding "VK", or any box from firmware number 20 on; never in demonstration.
struct NetworkButtonRow {
    Road road;
    const char *model;
    uint8_t firmwareNumber;       // USB
    const char *ethernetFirmware; // Ethernet
    bool shown;
};
void PrintTo(const NetworkButtonRow &row, std::ostream *out)
{
    *out << RoadName(row.road) << " " << row.model << " " << int(row.firmwareNumber) << " "
         << row.ethernetFirmware;
}
std::string NetworkButtonRowName(const ::testing::TestParamInfo<NetworkButtonRow> &info)
{
    const NetworkButtonRow &row = info.param;
    // The name uses the firmware field the road reads: the Ethernet text on Ethernet roads and the
    // USB number otherwise. For example, the Http "WJ-702" row with "D5" is named from the road,
    // "WJ_702" and "D5".
    return TestName(
        std::string(RoadName(row.road)) + "_" + row.model + "_" +
        (IsEthernet(row.road) ? std::string(row.ethernetFirmware) : std::to_string(row.firmwareNumber)));
}

// On USB, the HNX model's button appears from firmware 20 and not at 19, and the VK model shows it
// even at 9. Over Http and Telnet, only WJ-702 shows it. The Ssh and Demo rows never do.
const NetworkButtonRow kNetworkButtons[] = {
    {Road::Usb, "HNX-4SPDT-A18", 19, "E9", false},   {Road::Usb, "HNX-4SPDT-A18", 20, "E9", true},
    {Road::Usb, "WJ-702", 19, "E9", false},          {Road::Usb, "WJ-702", 21, "E9", true},
    {Road::Usb, "VK-4SPDT-A18", 9, "E9", true},      {Road::Http, "WJ-702", 19, "D5", true},
    {Road::Telnet, "WJ-702", 19, "A1", true},        {Road::Http, "VK-4SPDT-A18", 19, "E9", false},
    {Road::Telnet, "VK-4SPDT-A18", 19, "F0", false}, {Road::Ssh, "HNX-4SPDT-A18", 20, "D9-121", false},
    {Road::Demo, "VK-4SPDT-A18", 20, "E9", false},
};

class FourRelayNetworkButton : public PanelRoadTest,
                               public ::testing::WithParamInterface<NetworkButtonRow> {};

TEST_P(FourRelayNetworkButton, FollowsTheModelAndTheFirmware)
{
    const NetworkButtonRow &row = GetParam();
    boxsim::BoxState state = paneltest::BoxFor(row.model);
    // These fields are overwritten after BoxFor so that the row, and not the model's defaults,
    // decides the firmware the panel sees.
    state.firmwareNumber = row.firmwareNumber;
    state.ethernetFirmware = row.ethernetFirmware;
    ASSERT_TRUE(open(row.road, QString::fromLatin1(kPanel), state));
    EXPECT_EQ(display().networkButton, row.shown);
}

INSTANTIATE_TEST_SUITE_P(Models, FourRelayNetworkButton, ::testing::ValuesIn(kNetworkButtons),
                         NetworkButtonRowName);

class FourRelayDemo : public PanelRoadTest {};

TEST_F(FourRelayDemo, CountersShowBAndDOverTheLimitAndCJustBelowIt)
{
    ASSERT_TRUE(open(Road::Demo, QString::fromLatin1(kPanel), paneltest::BoxFor("VK-4SPDT-A18")));
    // A single tick fills the counters. They are read after it.
    tick();
    const std::vector<std::string> counters = display().counters;
    ASSERT_EQ(counters.size(), 4u);
    // The test's name places B and D over ten million and C just below it.
    EXPECT_EQ(counters[1], "10,000,001");
    EXPECT_EQ(counters[2], "9,999,999");
    EXPECT_EQ(counters[3], "10,000,221");
    // The first counter is compared as a number: its grouping commas are removed and the digits
    // are parsed, so "1,000,000" still passes the limit.
    const std::string a = counters[0];
    std::string digits;
    std::copy_if(a.begin(), a.end(), std::back_inserter(digits), [](char c) { return c != ','; });
    ASSERT_FALSE(digits.empty());
    EXPECT_LE(std::stoll(digits), 1'000'000);
    EXPECT_TRUE(commands().empty()) << "a demonstration sends nothing";
}

TEST_F(FourRelayDemo, TheFourthRelaysTickIsCounted)
{
    ASSERT_TRUE(open(Road::Demo, QString::fromLatin1(kPanel), paneltest::BoxFor("VK-4SPDT-A18")));
    // Index 3 is the fourth relay. One click then one tick raises its counter from 10,000,221 to
    // 10,000,222, and only the fourth relay is shown switched.
    clickRelay(3);
    tick();
    EXPECT_EQ(display().counters.at(3), "10,000,222");
    EXPECT_EQ(display().relays, "0001");
}

} // namespace
