// The shared driver instances: made once, the poll connection for timer traffic on Telnet, and
// a new connection from the start window that leaves nothing of the earlier one.
#include "SharedDrivers.h"
#include "DeviceRoutingBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace routingtest;

// The fixture adds nothing to RoutingBench; servers, services, useEthernet and the traffic helpers
// used below all come from it.
class SharedDriversTest : public RoutingBench {};

TEST_F(SharedDriversTest, SharedInstancesAreMadeOnceAndServeEveryCaller)
{
    // Each address is taken once so that later calls can be compared with it: an equal address
    // shows the accessor hands back the same shared instance.
    USB_RF_Switch *usb = &USBSwitch();
    ETR_RF_Switch *ethernet = &EthernetSwitch();
    ETR_RF_Switch2 *poll = &EthernetPollSwitch();
    EXPECT_EQ(&USBSwitch(), usb);
    EXPECT_EQ(&EthernetSwitch(), ethernet);
    EXPECT_EQ(&EthernetPollSwitch(), poll);
    // The command and poll instances have different types, so they are compared through their
    // common interface to show they are two separate objects.
    EXPECT_NE(static_cast<EthernetSwitchInterface *>(ethernet), static_cast<EthernetSwitchInterface *>(poll));

    // Read in USB mode, a fresh Ethernet instance holds nothing: HTTP, no address.
    ethernet->DeviceIPAddress = "127.0.0.1";
    // After the reset, EthernetSwitch() must hand back a new instance, so the address written just
    // above must be gone.
    ResetSharedDriversForTests();
    EXPECT_EQ(EthernetSwitch().PreferedProtocol, EthernetProtocol::Http);
    EXPECT_EQ(EthernetSwitch().DeviceIPAddress, "");
    EXPECT_EQ(EthernetSwitch().DevicePWD, "");
    EXPECT_FALSE(EthernetSwitch().TelNetIsOpen);
}

TEST_F(SharedDriversTest, PollSwitchCarriesOnlyTimerTrafficOnTelnet)
{
    // ethernetMode is written to Module1().EthernetMode: -1 in the Ethernet cases and 0 in the USB
    // case, as the case names show.
    struct Case {
        const char *name;
        int16_t ethernetMode;
        EthernetProtocol protocol;
        SwitchTraffic traffic;
        bool poll;
    };
    const Case cases[] = {
        {"timer on Telnet", -1, EthernetProtocol::Telnet, SwitchTraffic::Timer, true},
        {"command on Telnet", -1, EthernetProtocol::Telnet, SwitchTraffic::Command, false},
        {"timer on HTTP", -1, EthernetProtocol::Http, SwitchTraffic::Timer, false},
        {"timer on SSH", -1, EthernetProtocol::Ssh, SwitchTraffic::Timer, false},
        {"timer in USB mode", 0, EthernetProtocol::Telnet, SwitchTraffic::Timer, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from fresh instances, so settings copied into the poll instance by an
        // earlier case cannot pass for this case's.
        ResetSharedDriversForTests();
        ETR_RF_Switch &commands = EthernetSwitch();
        commands.PreferedProtocol = c.protocol;
        commands.DeviceIPAddress = "127.0.0.1";
        // Every field is filled in, HTTP and SSH ones included, so the checks below can tell which
        // fields SelectPollSwitch copies and which it leaves alone.
        commands.DevicePWD = "PWD=secret;";
        commands.DeviceTelnetPort = "2323";
        commands.DeviceHttpPort = "8080";
        commands.DeviceSSHPort = 2222;
        commands.DeviceSSH_User = "ssh_user";
        Module1().EthernetMode = c.ethernetMode;

        // Only timer traffic on Telnet in Ethernet mode goes to the poll instance; every other mix
        // in the table returns the command instance itself.
        EthernetSwitchInterface &chosen = SelectPollSwitch(c.traffic);

        ETR_RF_Switch2 &poll = EthernetPollSwitch();
        EXPECT_EQ(&chosen, c.poll ? static_cast<EthernetSwitchInterface *>(&poll)
                                  : static_cast<EthernetSwitchInterface *>(&commands));
        if (c.poll) {
            EXPECT_EQ(poll.PreferedProtocol, EthernetProtocol::Telnet);
            EXPECT_EQ(poll.DeviceIPAddress, "127.0.0.1");
            EXPECT_EQ(poll.DevicePWD, "PWD=secret;");
            EXPECT_EQ(poll.DeviceTelnetPort, "2323");
        } else {
            // When the command instance is chosen, the poll instance is not set up at all.
            EXPECT_EQ(poll.DeviceIPAddress, ""); // left untouched
        }
        // Nothing else is copied.
        EXPECT_EQ(poll.DeviceHttpPort, "");
        // The poll instance gets no SSH port or user in any case, so it cannot reach the box over
        // SSH or HTTP.
        EXPECT_EQ(poll.DeviceSSHPort, 0);
        EXPECT_EQ(poll.DeviceSSH_User, "");
    }
}

TEST_F(SharedDriversTest, PollSwitchTakesTheSettingsAfreshOnEveryUse)
{
    Module1().EthernetMode = -1;
    EthernetSwitch().PreferedProtocol = EthernetProtocol::Telnet;
    EthernetSwitch().DeviceIPAddress = "127.0.0.1";
    EthernetSwitch().DeviceTelnetPort = "23";
    // The first selection copies port 23; the second must overwrite it with 2424 and pick up the
    // new password, so nothing is cached from the first use.
    SelectPollSwitch(SwitchTraffic::Timer);
    EthernetSwitch().DeviceTelnetPort = "2424";
    EthernetSwitch().DevicePWD = "PWD=new;";
    SelectPollSwitch(SwitchTraffic::Timer);
    EXPECT_EQ(EthernetPollSwitch().DeviceTelnetPort, "2424");
    EXPECT_EQ(EthernetPollSwitch().DevicePWD, "PWD=new;");
}

TEST_F(SharedDriversTest, TimerPollOnTelnetUsesAConnectionOfItsOwn)
{
    useEthernet(EthernetProtocol::Telnet);
    std::string mn;
    ASSERT_EQ(EthernetSwitch().Read_ModelName(mn), 1);
    int16_t status = 0;
    SelectPollSwitch(SwitchTraffic::Timer).GetSwitchesStatus(status);
    // The model-name read opens one Telnet connection for the command instance; the timer poll
    // must open its own rather than share it, which makes two.
    EXPECT_EQ(servers.telnetConnectionCount(), 2);
}

TEST_F(SharedDriversTest, APollConnectionThatWillNotOpenIsABoxThatDidNotAnswer)
{
    // The poll instance is given no HTTP port, so it has no HTTP to fall back to: its reads
    // fail as a silent box's do (the watchdog's prompt follows), never as a refused setting.
    useEthernet(EthernetProtocol::Telnet);
    // Every Telnet open is refused during the three calls below; the count is set back to 0 at the
    // end so later work in the test is not affected.
    servers.faults().telnetRefuseOpens = 1000;
    // Each call fails with its own failure value: NoAnswer for the status read, no value for the
    // state read and 0 for the set.
    EXPECT_EQ(Dev_GetSwitchesStatus(SwitchTraffic::Timer).outcome, SwitchStatesRead::Outcome::NoAnswer);
    EXPECT_EQ(Dev_Get_1SP6T_State(SwitchTraffic::Timer), std::nullopt);
    EXPECT_EQ(Dev_Set_1SP6T_COM_To(2, SwitchTraffic::Timer), 0);
    // The poll instance stays on Telnet after the failures instead of falling back to another
    // protocol.
    EXPECT_EQ(EthernetPollSwitch().PreferedProtocol, EthernetProtocol::Telnet);
    // No command reached the fixture's box, and services recorded no endings.
    EXPECT_TRUE(etherReceived().empty());
    EXPECT_TRUE(services.endings.empty());
    servers.faults().telnetRefuseOpens = 0;
}

// ---- A new connection, maybe to another box --------------------------------------------------

boxsim::BoxState SecondEthernetBox()
{
    // Starts from the fixture's box and changes its serial, firmware text, state word and
    // password, so each reply shows which box answered: ETH-0003, C2 and 0x22 here, against E12
    // and 0x11 on the first box.
    boxsim::BoxState state = EthernetBox();
    state.serialNumber = "ETH-0003";
    state.ethernetFirmware = "C2";
    state.stateWord = 0x22;
    state.net.password = "secret";
    return state;
}

// A second box on loopback beside the fixture's, and the step with which the start window
// turns the command instance to it.
class SecondBoxTest : public SharedDriversTest {
protected:
    SecondBoxTest()
        : secondModel(SecondEthernetBox()), second(secondModel, {.http = 0, .telnet = 0, .ssh = 0})
    {
        // The first box's state word is set to 0x11 so that a poll result alone tells the two
        // boxes apart.
        etherModel.with([](boxsim::BoxState &s) { s.stateWord = 0x11; });
    }

    void pointAtSecondBox()
    {
        // Only the ports change: the address stays the loopback that both boxes share, so the port
        // alone decides which box is reached.
        EthernetSwitch().DeviceHttpPort = std::to_string(second.ports().http);
        EthernetSwitch().DeviceTelnetPort = std::to_string(second.ports().telnet);
    }

    std::vector<std::string> secondReceived() { return secondModel.snapshot().received; }

    // The box closes its side of a connection a moment after the program closed its own.
    static bool waitForTelnetConnections(const boxsim::BoxServers &servers, int count)
    {
        // Polls every 5 ms for up to 3 seconds. It returns whether the count settled at the
        // expected value, so a slow close does not fail a test but a connection that stays open
        // does.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (servers.telnetConnectionCount() != count && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return servers.telnetConnectionCount() == count;
    }

    boxsim::BoxModel secondModel;
    boxsim::BoxServers second;
};

TEST_F(SecondBoxTest, AfterANewConnectionThePollReachesTheNewBox)
{
    useEthernet(EthernetProtocol::Telnet);
    // A panel on the first box: its poll and a command, each on a connection of its own.
    EXPECT_EQ(Dev_GetSwitchesStatus(SwitchTraffic::Timer).word, 0x11);
    EXPECT_EQ(Dev_Set_Switch("C", 1), 1);
    // One connection for the timer poll and one for the command.
    ASSERT_EQ(servers.telnetConnectionCount(), 2);

    // The operator closes the panel and connects to the second box from the start window.
    EthernetSwitch().TelNetIsOpen = false;
    // The command instance is marked closed first, then every Ethernet connection is dropped,
    // before the new settings are given.
    DropEthernetConnections();
    // The first box must close both of its connections before the second box is contacted.
    EXPECT_TRUE(waitForTelnetConnections(servers, 0)) << "the first box keeps a connection";
    pointAtSecondBox();
    forgetEtherTraffic();

    std::string serial;
    EXPECT_EQ(EthernetSwitch().Read_SN(serial), 1);
    EXPECT_EQ(serial, "ETH-0003");
    const SwitchStatesRead polled = Dev_GetSwitchesStatus(SwitchTraffic::Timer);
    EXPECT_EQ(polled.outcome, SwitchStatesRead::Outcome::Read);
    EXPECT_EQ(polled.word, 0x22);
    // The second box saw only the serial query and the poll's status query, in that order, and the
    // first box saw nothing after the traffic was cleared.
    EXPECT_EQ(secondReceived(), (std::vector<std::string>{":SN?", "swPORT?"}));
    EXPECT_TRUE(etherReceived().empty());
    // The serial read and the poll each opened their own connection to the second box.
    EXPECT_EQ(second.telnetConnectionCount(), 2);
    EXPECT_EQ(servers.telnetConnectionCount(), 0);
}

TEST_F(SecondBoxTest, AConnectionServesOnlyTheBoxItWasOpenedTo)
{
    // Even without the start window's step, an instance handed another box's address does not
    // carry its texts over the old connection.
    useEthernet(EthernetProtocol::Telnet);
    EXPECT_EQ(Dev_GetSwitchesStatus(SwitchTraffic::Timer).word, 0x11);
    // Both instances hold an open connection to the first box when the ports are changed.
    EXPECT_EQ(Dev_GetSwitchesStatus(SwitchTraffic::Command).word, 0x11);
    pointAtSecondBox();
    forgetEtherTraffic();

    // Without DropEthernetConnections, each instance must still notice that its settings no longer
    // match its open connection and go to the second box.
    EXPECT_EQ(Dev_GetSwitchesStatus(SwitchTraffic::Timer).word, 0x22);
    EXPECT_EQ(Dev_Set_Switch("A", 1), 1);
    EXPECT_TRUE(etherReceived().empty());
    EXPECT_EQ(secondReceived(), (std::vector<std::string>{"swPORT?", "SETA=1"}));
    // The connections left to the first box are closed, not kept.
    EXPECT_TRUE(waitForTelnetConnections(servers, 0));
}

TEST_F(SecondBoxTest, TheSecondBoxsFirmwareTextIsReadNotTheFirsts)
{
    struct Case {
        const char *name;
        EthernetProtocol protocol;
        SwitchTraffic traffic;
        bool dropFirst; // the start window's step before the new settings
    };
    const Case cases[] = {
        {"HTTP", EthernetProtocol::Http, SwitchTraffic::Command, true},
        {"HTTP, settings changed only", EthernetProtocol::Http, SwitchTraffic::Command, false},
        {"Telnet", EthernetProtocol::Telnet, SwitchTraffic::Command, true},
        {"Telnet poll", EthernetProtocol::Telnet, SwitchTraffic::Timer, true},
        {"Telnet poll, settings changed only", EthernetProtocol::Telnet, SwitchTraffic::Timer, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting for each case keeps the firmware text read in the previous case from being
        // reused.
        ResetSharedDriversForTests();
        useEthernet(c.protocol);
        EXPECT_EQ(SelectPollSwitch(c.traffic).GetFirmware(), "E12");
        EXPECT_EQ(SelectPollSwitch(c.traffic).GetFirmware(), "E12"); // kept: asked once
        if (c.dropFirst)
            DropEthernetConnections();
        pointAtSecondBox();
        // After the ports change, the text must come from the second box, whether or not the
        // connections were dropped first.
        EXPECT_EQ(SelectPollSwitch(c.traffic).GetFirmware(), "C2");
        // GetFirmwareNumber takes no traffic argument, yet it also reports 2 from C2, so the
        // command side's text was refreshed as well.
        EXPECT_EQ(GetFirmwareNumber(), 2);
        const auto received = secondReceived();
        // With timer traffic, the poll instance and GetFirmwareNumber each ask the second box
        // once, which makes 2. With command traffic, the text read just above also serves
        // GetFirmwareNumber, so the box is asked once.
        EXPECT_EQ(std::count(received.begin(), received.end(), "Firmware?"),
                  c.traffic == SwitchTraffic::Timer ? 2 : 1);
        // Cleared so the next case counts only its own queries.
        secondModel.with([](boxsim::BoxState &s) { s.received.clear(); });
    }
}

TEST_F(SecondBoxTest, ABoxReplacedAtTheSameAddressIsAskedAfresh)
{
    useEthernet(EthernetProtocol::Http);
    EXPECT_EQ(GetFirmwareNumber(), 12);
    etherModel.with([](boxsim::BoxState &s) { s.ethernetFirmware = "D7"; });
    // The box now reports D7, but with unchanged settings the driver keeps the text it read
    // before.
    EXPECT_EQ(GetFirmwareNumber(), 12) << "the same settings keep the text read";
    DropEthernetConnections();
    // Only after DropEthernetConnections does the next read ask again, giving 7.
    EXPECT_EQ(GetFirmwareNumber(), 7);
}

TEST_F(SecondBoxTest, ANewConnectionEndsTheSshSessionToo)
{
    // A fresh folder gives the SSH known-hosts file no earlier entries.
    etrtest::TempFolder folder;
    ETR_RF_Switch &ethernet = EthernetSwitch();
    ethernet.SetTimings(etrtest::ShortTimings());
    ethernet.SetSshKnownHostsFile((folder.path() / "ssh_known_hosts").string());
    ethernet.DeviceIPAddress = "127.0.0.1";
    // Only the SSH port points at the second box.
    ethernet.DeviceSSHPort = second.ports().ssh;
    ethernet.DeviceSSH_User = "ssh_user";
    ethernet.DeviceSSH_PWD = "secret";
    ethernet.PreferedProtocol = EthernetProtocol::Ssh;
    Module1().EthernetMode = -1;

    std::string serial;
    ASSERT_EQ(Dev_Read_SN(serial), 1);
    EXPECT_TRUE(ethernet.SshIsOpen);
    // Dropping the connections must also end the SSH session of the command instance, not only the
    // two Telnet connections.
    DropEthernetConnections();
    EXPECT_FALSE(ethernet.SshIsOpen);
    EXPECT_FALSE(ethernet.TelNetIsOpen);
    EXPECT_FALSE(EthernetPollSwitch().TelNetIsOpen);
    // The next exchange logs in afresh.
    EXPECT_EQ(Dev_GetSwitchesStatus(SwitchTraffic::Timer).word, 0x22);
    // On SSH the timer poll stays on the command instance, as the routing table above shows, so
    // its read of 0x22 logged in again there.
    EXPECT_TRUE(ethernet.SshIsOpen);
    // Nothing was recorded in services.messages along the way.
    EXPECT_TRUE(services.messages.empty());
}
} // namespace
