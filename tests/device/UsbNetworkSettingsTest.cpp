// The box's network settings read and stored over USB.
#include "UsbTestBench.h"

using boxsim::BoxState;
using device::Report;

class UsbNetworkSettingsTest : public UsbDriverTest {};

TEST_F(UsbNetworkSettingsTest, ModelGateHoldsBackTheGatedOperationsOnly)
{
    BoxState state = Box();
    // With this model name, the IP, DHCP, password and MAC calls return 0 without a request. The
    // SSH port and login name still go through.
    state.modelName = "HNX-4SPDT-A18";
    state.net.sshPort = 2222;
    const auto box = connectTo(state);

    int16_t b1 = 1, b2 = 2, b3 = 3, b4 = 4;
    EXPECT_EQ(usb.GetEthernet_IPAddress(b1, b2, b3, b4), 0);
    EXPECT_EQ(usb.GetEthernet_UseDHCP(), 0) << "a gate miss is 0, not -1";
    EXPECT_EQ(usb.SaveEthernet_PWD("x"), 0);
    EXPECT_EQ(usb.GetEthernet_MACAddress(b1, b2, b3, b4, b1, b2), 0);
    EXPECT_TRUE(writes(box).empty());

    int32_t port = 0;
    EXPECT_EQ(usb.GetEthernet_SSHPort(port), 1);
    EXPECT_EQ(port, 2222);
    // The SSH port read sends only the setting code.
    EXPECT_EQ(writes(box).back(), Request(usb::kReadNetworkSetting, {usb::kSettingSshPort}));
    std::string login;
    EXPECT_EQ(usb.GetEthernet_SSHLoginName(login), 1);
    // The login comes from the box's default state; only sshPort was set here.
    EXPECT_EQ(login, "ssh_user");
}

TEST_F(UsbNetworkSettingsTest, PortsTravelHighByteFirst)
{
    struct Case {
        int32_t port;
        int high; // -1: nothing may be sent
        int low;
    };
    // 800 is 3 * 256 + 32, so 3 and 32 are sent high byte first, and 65535 gives 255, 255. 65536
    // and -1 do not fit 16 bits and send nothing.
    const Case cases[] = {{800, 3, 32}, {65535, 255, 255}, {0, 0, 0}, {65536, -1, -1}, {-1, -1, -1}};
    const auto box = connectTo();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.port);
        bus.clearWrites(box.path);
        EXPECT_EQ(usb.SaveEthernet_TCPIPPort(c.port), c.high < 0 ? 0 : 1);
        if (c.high < 0) {
            EXPECT_TRUE(writes(box).empty());
            continue;
        }
        EXPECT_EQ(writes(box).back(), Request(usb::kStoreNetworkSetting,
                                              {usb::kSettingHttpPort, uint8_t(c.high), uint8_t(c.low)}));
        int32_t read = -7;
        // Reading back gives the port just stored.
        EXPECT_EQ(usb.GetEthernet_TCPIPPort(read), 1);
        EXPECT_EQ(read, c.port);
    }
    EXPECT_EQ(usb.SaveEthernet_TELNETPort(2323), 1);
    EXPECT_EQ(usb.SaveEthernet_SSHPort(2222), 1);
    EXPECT_EQ(box.model->snapshot().net.telnetPort, 2323);
    EXPECT_EQ(box.model->snapshot().net.sshPort, 2222);
}

TEST_F(UsbNetworkSettingsTest, TextsAreStoredWithTheirLength)
{
    struct Case {
        const char *name;
        std::string text;
        bool password;
        int16_t expected;
        std::string stored; // what the box keeps; ignored when nothing may be sent
    };
    // Passwords are upper-cased and turned from UTF-8 into one byte per character, so "s\xC3\xA9"
    // is stored as 'S', 0xC9. A login may have 61 bytes but not 62, and empty is allowed. A
    // character with no one-byte form refuses the whole text.
    const Case cases[] = {
        {"password upper-cased", "secret9", true, 1, "SECRET9"},
        {"accented password", "s\xC3\xA9", true, 1, "S\xC9"}, // é becomes É (one byte each)
        {"login 61 characters", std::string(61, 'u'), false, 1, std::string(61, 'u')},
        {"login 62 characters", std::string(62, 'u'), false, 0, ""},
        {"empty login", "", false, 1, ""},
        {"character beyond one byte", "\xE2\x82\xAC", false, 0, ""}, // the euro sign
    };
    const auto box = connectTo();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        bus.clearWrites(box.path);
        const int16_t result =
            c.password ? usb.SaveEthernet_PWD(c.text) : usb.SaveEthernet_SSHLoginName(c.text);
        EXPECT_EQ(result, c.expected);
        if (c.expected == 0) {
            EXPECT_TRUE(writes(box).empty());
            continue;
        }
        // Layout: r[2] is the setting code, r[3] the length, and the text starts at byte 4.
        const Report sent = writes(box).back();
        EXPECT_EQ(sent[2], c.password ? usb::kSettingPassword : usb::kSettingSshLoginName);
        EXPECT_EQ(sent[3], c.stored.size());
        EXPECT_EQ(std::string(sent.begin() + 4, sent.begin() + 4 + c.stored.size()), c.stored);
        const auto net = box.model->snapshot().net;
        EXPECT_EQ(c.password ? net.password : net.sshLoginName, c.stored);
    }
    EXPECT_EQ(usb.SaveEthernet_DHCPHostName("lab-box"), 1);
    EXPECT_EQ(box.model->snapshot().net.dhcpHostName, "lab-box");
}

TEST_F(UsbNetworkSettingsTest, TextReadsCheckTheirLength)
{
    struct Case {
        std::size_t length;
        int16_t expected;
    };
    // Names of up to 62 bytes read back; 63 and longer fail and keep the caller's "old".
    const Case cases[] = {{0, 1}, {5, 1}, {62, 1}, {63, 0}, {200, 0}};
    const auto box = connectTo();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.length);
        const std::string name(c.length, 'n');
        box.model->with([&](BoxState &s) { s.net.dhcpHostName = name; });
        std::string read = "old";
        EXPECT_EQ(usb.GetEthernet_DHCPHostName(read), c.expected);
        EXPECT_EQ(read, c.expected == 1 ? name : "old") << "a failed read leaves the caller's text";
    }
    // Reads turn one-byte text back into UTF-8: 0xE9 becomes 0xC3 0xA9.
    box.model->with([](BoxState &s) { s.net.password = "P\xE9"; }); // Latin-1 é
    std::string pwd;
    EXPECT_EQ(usb.GetEthernet_PWD(pwd), 1);
    EXPECT_EQ(pwd, "P\xC3\xA9");
}

TEST_F(UsbNetworkSettingsTest, MaskAndGatewayReadsCarryTheHeldValues)
{
    const auto box = connectTo();
    int16_t b1 = 10, b2 = 0, b3 = 100, b4 = 100;
    EXPECT_EQ(usb.GetEthernet_SubNetMask(b1, b2, b3, b4), 1);
    EXPECT_EQ(writes(box).back(), Request(usb::kReadNetworkSetting, {usb::kSettingMask, 10, 0, 100, 100}));
    EXPECT_EQ(b1 * 1000000 + b2 * 10000 + b3 * 100 + b4, 255 * 1000000 + 255 * 10000 + 255 * 100 + 0);

    int16_t g1 = 300, g2 = 0, g3 = 0, g4 = 0;
    bus.clearWrites(box.path);
    // 300 is not an octet, so the gateway read fails before any request.
    EXPECT_EQ(usb.GetEthernet_NetworkGateway(g1, g2, g3, g4), 0);
    EXPECT_TRUE(writes(box).empty());
    g1 = 1;
    EXPECT_EQ(usb.GetEthernet_NetworkGateway(g1, g2, g3, g4), 1);
    // Only g4 is checked: the box's gateway ends in 1.
    EXPECT_EQ(g4, 1);

    int16_t i1 = 7, i2 = 7, i3 = 7, i4 = 7;
    EXPECT_EQ(usb.GetEthernet_IPAddress(i1, i2, i3, i4), 1);
    EXPECT_EQ(writes(box).back(), Request(usb::kReadNetworkSetting, {usb::kSettingIp}))
        << "the address read sends no held values";
}

TEST_F(UsbNetworkSettingsTest, OctetsFlagsMacAndConfigurationInUse)
{
    const auto box = connectTo();
    // An octet above 255 refuses the save with no request.
    EXPECT_EQ(usb.SaveEthernet_IPAddress(10, 0, 0, 256), 0);
    EXPECT_TRUE(writes(box).empty());
    EXPECT_EQ(usb.SaveEthernet_IPAddress(10, 0, 0, 5), 1);
    EXPECT_EQ(usb.SaveEthernet_SubnetMask(255, 255, 0, 0), 1);
    EXPECT_EQ(usb.SaveEthernet_NetworkGateway(10, 0, 0, 1), 1);
    const auto net = box.model->snapshot().net;
    EXPECT_EQ(net.ip, (std::array<uint8_t, 4>{10, 0, 0, 5}));
    EXPECT_EQ(net.mask, (std::array<uint8_t, 4>{255, 255, 0, 0}));
    EXPECT_EQ(net.gateway, (std::array<uint8_t, 4>{10, 0, 0, 1}));

    // Password use reads 0 at first. The DHCP flag 256 does not fit a byte and is refused.
    EXPECT_EQ(usb.GetEthernet_UsePWD(), 0);
    EXPECT_EQ(usb.SaveEthernet_UsePWD(1), 1);
    EXPECT_EQ(usb.GetEthernet_UsePWD(), 1);
    EXPECT_EQ(usb.SaveEthernet_UseDHCP(1), 1);
    EXPECT_EQ(usb.GetEthernet_UseDHCP(), 1);
    EXPECT_EQ(usb.SaveEthernet_UseDHCP(256), 0);

    int16_t m[6] = {};
    EXPECT_EQ(usb.GetEthernet_MACAddress(m[0], m[1], m[2], m[3], m[4], m[5]), 1);
    EXPECT_EQ((std::array<int16_t, 6>{m[0], m[1], m[2], m[3], m[4], m[5]}),
              (std::array<int16_t, 6>{0, 26, 43, 60, 77, 94}));
    // The MAC read request carries a single 0 byte.
    EXPECT_EQ(writes(box).back(), Request(usb::kReadMac, {0}));

    int16_t v[12] = {};
    EXPECT_EQ(usb.GetEthernet_CurrentConfig(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                                            v[11]),
              1);
    // Twelve values in three groups of four: address, mask, gateway.
    const std::array<int16_t, 12> expected{192, 168, 9, 40, 255, 255, 255, 0, 192, 168, 9, 1};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(v[i], expected[i]) << "value " << i;
}

TEST_F(UsbNetworkSettingsTest, TextCommand)
{
    std::string reply = "old";
    // With no box the result is 0 even for 64 characters, since the open handle is checked before
    // the length.
    EXPECT_EQ(usb.Send_SCPI(std::string(64, 'x'), reply), 0) << "with no box the handle test comes first";

    const auto box = connectTo();
    // With a box, 64 characters give 99 and send nothing; 63 is the longest text sent.
    EXPECT_EQ(usb.Send_SCPI(std::string(64, 'x'), reply), 99);
    EXPECT_TRUE(writes(box).empty());

    const std::string longest(63, 'q');
    EXPECT_EQ(usb.Send_SCPI(longest, reply), 1);
    // Layout: command code at r[1], text from r[2] to the end of the report.
    const Report sent = writes(box).back();
    EXPECT_EQ(sent[1], usb::kTextCommand);
    EXPECT_EQ(std::string(sent.begin() + 2, sent.end()), longest);

    EXPECT_EQ(usb.Send_SCPI(":SN?", reply), 1);
    EXPECT_EQ(reply, "SN=11501010001");

    setFaults(box, boxsim::UsbFaults{.shortReplyLength = 2}); // the echo alone: byte 2 reads as 0
    // A reply holding only the echo still returns 1, with an empty reply text.
    EXPECT_EQ(usb.Send_SCPI(":SN?", reply), 1);
    EXPECT_EQ(reply, "");
}
