// The Ethernet driver on SSH against the simulated box's SSH server on 127.0.0.1, with a
// known-hosts file of the test's own.
#include "BoxServers.h"
#include "ETR_RF_Switch.h"
#include "EtrTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Texts = std::vector<std::string>;

// The model gets its password and SSH login before the servers are built, so the SSH server starts
// with them. Port 0 is passed for SSH, and the port actually listened on is read back from
// ports().
class EtrSshTransport : public ::testing::Test {
protected:
    EtrSshTransport()
    {
        model.with([](boxsim::BoxState &s) {
            s.net.password = "secret";
            s.net.sshLoginName = "ssh_user";
        });
        servers = std::make_unique<boxsim::BoxServers>(model, boxsim::ServerPorts{.ssh = 0});
        UseSsh(driver, servers->ports().ssh);
    }

    // UseSsh points any driver at the given port with the fixture's credentials. It also gives the
    // driver a known-hosts file inside the test's temporary folder, where the first connection
    // records the server's key.
    void UseSsh(ETR_RF_Switch &d, int port)
    {
        d.SetTimings(etrtest::ShortTimings());
        d.SetSshKnownHostsFile(KnownHosts());
        d.DeviceIPAddress = "127.0.0.1";
        d.DeviceSSHPort = port;
        d.DeviceSSH_User = "ssh_user";
        d.DeviceSSH_PWD = "secret";
        d.PreferedProtocol = EthernetProtocol::Ssh;
    }

    std::string KnownHosts() const { return (folder.path() / "config" / "ssh_known_hosts").string(); }

    std::string KnownHostsText() const
    {
        std::ifstream in(KnownHosts());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // These are the texts the model received, gathered across every connection.
    Texts Received() { return model.snapshot().received; }

    etrtest::TempFolder folder;
    etrtest::ServiceRecorder services;
    boxsim::BoxModel model;
    std::unique_ptr<boxsim::BoxServers> servers;
    ETR_RF_Switch driver;
};

TEST_F(EtrSshTransport, CommandAndQueryRoundTripWithoutAPasswordPrefix)
{
    // The expected Received list below holds only the plain texts. This shows that the
    // Telnet-style password prefix is not added on SSH.
    driver.DevicePWD = "PWD=secret;"; // never put before an SSH line
    EXPECT_EQ(driver.Set_Switch("B", 1), 1);
    EXPECT_TRUE(driver.SshIsOpen);
    int16_t status = 0;
    EXPECT_EQ(driver.GetSwitchesStatus(status), 1);
    EXPECT_EQ(status, 2);
    std::string mn;
    EXPECT_EQ(driver.Read_ModelName(mn), 1);
    EXPECT_EQ(mn, model.snapshot().modelName);
    EXPECT_EQ(Received(), (Texts{"SETB=1", "swPORT?", ":MN?"}));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_NE(KnownHostsText().find("127.0.0.1"), std::string::npos); // the key was remembered
}

TEST_F(EtrSshTransport, CloseSshEndsTheSessionAndTheNextExchangeOpensAnother)
{
    EXPECT_EQ(driver.Set_Switch("A", 1), 1);
    EXPECT_TRUE(driver.SshIsOpen);
    EXPECT_EQ(driver.CloseSSH(), 0);
    EXPECT_FALSE(driver.SshIsOpen);
    int16_t status = 0;
    EXPECT_EQ(driver.GetSwitchesStatus(status), 1);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(driver.SshIsOpen);
    EXPECT_EQ(Received(), (Texts{"SETA=1", "swPORT?"}));
    EXPECT_TRUE(services.messages.empty());
}

// The box's own login is changed to "admin" with an empty password, and the driver is set to
// match. An empty SSH password still opens a session.
TEST_F(EtrSshTransport, TheBoxesOwnLoginIsUsedWhateverItIs)
{
    model.with([](boxsim::BoxState &s) {
        s.net.password = "";
        s.net.sshLoginName = "admin";
    });
    driver.DeviceSSH_User = "admin";
    driver.DeviceSSH_PWD = "";
    EXPECT_EQ(driver.OpenSSH(), 1);
    EXPECT_EQ(driver.Set_SwitchesPort(5), 1);
    EXPECT_EQ(model.snapshot().stateWord, 5);
}

// A refused login gives -1 from the query, one message ending in "Error -3", and no open session.
// The later command also gives -1 but adds no message, and no text ever reaches the box.
TEST_F(EtrSshTransport, ARefusedLoginShowsTheMessageAndReadsAsAFailure)
{
    servers->faults().sshRefuseLogin = true;
    int16_t status = 0;
    EXPECT_EQ(driver.GetSwitchesStatus(status), -1);
    EXPECT_FALSE(driver.SshIsOpen);
    EXPECT_EQ(services.messages, (Texts{"SSH connection is failed !\r\nplease check the correct SSH port and "
                                        "password !\r\nError -3"}));
    // A command shows nothing: its send fails.
    EXPECT_EQ(driver.Set_Switch("A", 1), -1);
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.endings.empty());
    EXPECT_TRUE(Received().empty());
}

TEST_F(EtrSshTransport, AWrongPasswordIsRefusedLikeAnyLogin)
{
    driver.DeviceSSH_PWD = "wrong";
    // A wrong password gives -3 from OpenSSH, the same code the refused login shows in its
    // message.
    EXPECT_EQ(driver.OpenSSH(), -3);
    // The query's empty text is what the read returns: only HTTP's and Telnet's "-1" is no
    // reply, so the caller asks once and judges the empty serial number.
    std::string sn = "old";
    EXPECT_EQ(driver.Read_SN(sn), 1);
    EXPECT_EQ(sn, "");
}

TEST_F(EtrSshTransport, NoBoxListeningIsAFailedConnection)
{
    const int port = servers->ports().ssh;
    servers.reset();
    driver.DeviceSSHPort = port;
    // With the servers destroyed, nothing listens on the port, and OpenSSH gives -2.
    EXPECT_EQ(driver.OpenSSH(), -2);
}

// The first open records the real server's key in the known-hosts file. A new server with its own
// key then takes the same port, and a fresh driver uses the same file. The query fails with two
// messages: the first names the address, the port and "refused", and the second carries "Error
// -2".
TEST_F(EtrSshTransport, AChangedHostKeyRefusesTheConnectionNamingTheBox)
{
    EXPECT_EQ(driver.OpenSSH(), 1);
    const int port = servers->ports().ssh;
    // Another machine with a key of its own answers on the box's address and port.
    servers.reset();
    boxsim::BoxModel impostorModel;
    impostorModel.with([](boxsim::BoxState &s) { s.net.password = "secret"; });
    boxsim::BoxServers impostor(impostorModel, boxsim::ServerPorts{.ssh = port});
    ASSERT_EQ(impostor.ports().ssh, port);

    ETR_RF_Switch fresh;
    UseSsh(fresh, port);
    int16_t status = 0;
    EXPECT_EQ(fresh.GetSwitchesStatus(status), -1);
    EXPECT_FALSE(fresh.SshIsOpen);
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_NE(services.messages[0].find("127.0.0.1"), std::string::npos);
    EXPECT_NE(services.messages[0].find(std::to_string(port)), std::string::npos);
    EXPECT_NE(services.messages[0].find("refused"), std::string::npos);
    EXPECT_NE(services.messages[1].find("Error -2"), std::string::npos);
    EXPECT_TRUE(impostorModel.snapshot().received.empty()); // not a word reached it
}

TEST_F(EtrSshTransport, TheUsersOwnSshFolderIsNeverTouched)
{
    // HOME is pointed at the temporary folder only around OpenSSH and restored before any check,
    // so a failing expectation cannot leave it changed. No .ssh folder appears under it.
    const char *old = std::getenv("HOME");
    const std::string saved = old ? old : "";
    ::setenv("HOME", folder.path().c_str(), 1);
    const int16_t opened = driver.OpenSSH();
    ::setenv("HOME", saved.c_str(), 1);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / ".ssh"));
}

TEST_F(EtrSshTransport, ASilentBoxGivesNoStateAfterTheTimeOut)
{
    // The session is opened before the box goes silent, so the wait measured is only the 300 ms
    // reply timeout. The query takes at least that long and gives -1, while the command still
    // gives 1.
    EXPECT_EQ(driver.OpenSSH(), 1);
    servers->faults().silent = true;
    EthernetTimings timings = driver.Timings();
    timings.sshTimeoutMs = 300;
    driver.SetTimings(timings);
    const auto start = Clock::now();
    int16_t status = 0;
    EXPECT_EQ(driver.GetSwitchesStatus(status), -1);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    EXPECT_GE(elapsed, timings.sshTimeoutMs);
    EXPECT_EQ(driver.Set_Switch("A", 1), 1); // a command does not look at its reply
}

} // namespace
