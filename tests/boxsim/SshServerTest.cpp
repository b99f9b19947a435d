/*
 * Runs the simulated box's SSH server against a libssh client kept apart from this machine's own
 * SSH setup. Each test builds a BoxModel, starts BoxServers with an SSH port of 0 and connects to
 * the port ports() then reports. The tests check password logins, the shell's opening empty line
 * and one reply line per command line. They also cover the silent and refuse-login fault knobs,
 * and show that stop ends open sessions while start serves the same host key again.
 */
#include "BoxServers.h"

#include "NetTestClient.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libssh/libssh.h>

#include <memory>
#include <thread>

namespace boxsim {
namespace {

// A libssh client that reads nothing of this machine's SSH setup: no config files, a
// known-hosts file and SSH folder in a private temporary folder, no host key check.
class TestSshClient {
public:
    // The channel is closed and freed first, because it belongs to the session that is
    // disconnected and freed after it.
    ~TestSshClient()
    {
        channel_.reset();
        if (session_)
            ssh_disconnect(session_.get());
        session_.reset();
    }

    // 1 connected and logged in with a shell, -2 no connection, -3 login refused, -4 no shell.
    int open(int port, const char *user, const char *password)
    {
        // Each open starts a new session. The options keep libssh from reading config files, the
        // user's SSH folder or the system's known hosts.
        session_.reset(ssh_new());
        ssh_session s = session_.get();
        bool processConfig = false;
        ssh_options_set(s, SSH_OPTIONS_PROCESS_CONFIG, &processConfig);
        const std::string folder = folder_.path().toStdString();
        ssh_options_set(s, SSH_OPTIONS_SSH_DIR, folder.c_str());
        const std::string knownHosts = folder + "/known_hosts";
        ssh_options_set(s, SSH_OPTIONS_KNOWNHOSTS, knownHosts.c_str());
        ssh_options_set(s, SSH_OPTIONS_GLOBAL_KNOWNHOSTS, knownHosts.c_str());
        // Host key checking is off, so the server's key, unknown to the empty known-hosts file, is
        // accepted.
        int strict = 0;
        ssh_options_set(s, SSH_OPTIONS_STRICTHOSTKEYCHECK, &strict);
        ssh_options_set(s, SSH_OPTIONS_HOST, "127.0.0.1");
        // libssh reads the port, the strict flag and the timeout through pointers, so they are
        // passed as addresses.
        ssh_options_set(s, SSH_OPTIONS_PORT, &port);
        ssh_options_set(s, SSH_OPTIONS_USER, user);
        // Connection timeout in seconds.
        long timeout = 5;
        ssh_options_set(s, SSH_OPTIONS_TIMEOUT, &timeout);
        if (ssh_connect(s) != SSH_OK)
            return -2;
        // Password login only. Any refusal gives -3, whatever the cause.
        if (ssh_userauth_password(s, nullptr, password) != SSH_AUTH_SUCCESS)
            return -3;
        channel_.reset(ssh_channel_new(s));
        // A pty is requested before the shell, as an interactive terminal client does. A failure
        // at any of these three steps gives -4.
        if (!channel_ || ssh_channel_open_session(channel_.get()) != SSH_OK ||
            ssh_channel_request_pty(channel_.get()) != SSH_OK ||
            ssh_channel_request_shell(channel_.get()) != SSH_OK)
            return -4;
        return 1;
    }

    bool send(std::string_view text)
    {
        // True only when the whole text went out in this one write.
        return ssh_channel_write(channel_.get(), text.data(), static_cast<uint32_t>(text.size())) ==
               static_cast<int>(text.size());
    }

    // The server's host key, as its SHA-256 hash.
    std::string hostKeyHash()
    {
        // Only meaningful after open connected. An empty string means the key or its hash could
        // not be had.
        ssh_key key = nullptr;
        if (ssh_get_server_publickey(session_.get(), &key) != SSH_OK)
            return {};
        unsigned char *hash = nullptr;
        size_t length = 0;
        std::string text;
        // The hash is kept as raw bytes, so two equal strings mean the same key.
        if (ssh_get_publickey_hash(key, SSH_PUBLICKEY_HASH_SHA256, &hash, &length) == 0)
            text.assign(reinterpret_cast<const char *>(hash), length);
        ssh_clean_pubkey_hash(&hash);
        ssh_key_free(key);
        return text;
    }

    // Receives until a line feed has arrived, or waitMs pass without one.
    std::string readLine(int waitMs = testing::kReplyWaitMs)
    {
        std::string text;
        while (text.find('\n') == std::string::npos) {
            char c = 0;
            // Reads one byte at a time, so nothing past the first line feed is taken from the
            // channel. Each byte may wait the full waitMs. A timeout, end of channel or error
            // returns what has arrived so far.
            const int n = ssh_channel_read_timeout(channel_.get(), &c, 1, 0, waitMs);
            if (n <= 0)
                break;
            text += c;
        }
        return text;
    }

private:
    // Custom deleters let unique_ptr release the libssh handles: a session is freed, and a channel
    // is closed before it is freed.
    struct SessionDeleter {
        void operator()(ssh_session s) const { ssh_free(s); }
    };
    struct ChannelDeleter {
        void operator()(ssh_channel c) const
        {
            ssh_channel_close(c);
            ssh_channel_free(c);
        }
    };
    QTemporaryDir folder_; // in the system's temporary folder, removed with the client
    // Declared after folder_ so it is destroyed before the folder that holds its known-hosts file.
    std::unique_ptr<ssh_session_struct, SessionDeleter> session_;
    std::unique_ptr<ssh_channel_struct, ChannelDeleter> channel_;
};

// A box with a password and an SSH login name. The tests log in with that name and the same
// password.
BoxState SshBox()
{
    BoxState box;
    box.serialNumber = "11501010001";
    box.net.usePassword = true; // applies to HTTP and Telnet only
    box.net.password = "3916";
    box.net.sshLoginName = "user1";
    return box;
}

TEST(SshServer, LoginShellFirstLineThenOneReplyLinePerCommandLine)
{
    BoxModel model(SshBox());
    BoxServers servers(model, {.ssh = 0});
    TestSshClient client;
    ASSERT_EQ(client.open(servers.ports().ssh, "user1", "3916"), 1);
    // The shell starts with an empty line before any command is sent.
    EXPECT_EQ(client.readLine(), "\r\n");
    ASSERT_TRUE(client.send(":SN?\n"));
    EXPECT_EQ(client.readLine(), "SN=11501010001\r\n");
    // Two command lines in one write get one reply line each, in order.
    ASSERT_TRUE(client.send("SETP=5\nswPORT?\n"));
    EXPECT_EQ(client.readLine(), "1\r\n");
    EXPECT_EQ(client.readLine(), "5\r\n");
    ASSERT_TRUE(client.send("PWD=3916;swPORT?\n")); // no prefix over SSH
    EXPECT_EQ(client.readLine(), "Unknown Command\r\n");
    // The model records every received line as sent, including the one it answered with Unknown
    // Command.
    EXPECT_EQ(model.snapshot().received,
              (std::vector<std::string>{":SN?", "SETP=5", "swPORT?", "PWD=3916;swPORT?"}));
}

TEST(SshServer, RefusesWrongLoginsAndTheRefuseKnob)
{
    struct LoginCase {
        const char *user;
        const char *password;
        bool refuseKnob;
        int result;
    };
    // Wrong password, wrong user and empty password are refused, and so is the right login while
    // the refuse knob is on. All of them give -3.
    const LoginCase cases[] = {
        {"user1", "3916", false, 1}, {"user1", "3917", false, -3}, {"ssh_user", "3916", false, -3},
        {"user1", "", false, -3},    {"user1", "3916", true, -3},
    };
    BoxModel model(SshBox());
    BoxServers servers(model, {.ssh = 0});
    // One server serves every case. The knob is set again before each login, so it is off for all
    // but the last.
    for (const auto &c : cases) {
        servers.faults().sshRefuseLogin = c.refuseKnob;
        TestSshClient client;
        EXPECT_EQ(client.open(servers.ports().ssh, c.user, c.password), c.result)
            << c.user << "/" << c.password << " knob " << c.refuseKnob;
    }
}

TEST(SshServer, SilentBoxLogsInButNeverAnswers)
{
    BoxModel model(SshBox());
    BoxServers servers(model, {.ssh = 0});
    servers.faults().silent = true;
    TestSshClient client;
    ASSERT_EQ(client.open(servers.ports().ssh, "user1", "3916"), 1);
    ASSERT_TRUE(client.send("swPORT?\n"));
    // Nothing comes back within the shorter silence wait.
    EXPECT_EQ(client.readLine(testing::kSilenceWaitMs), "");
    // The line may reach the model a little after it was sent, so this polls up to 100 times, 10
    // ms apart.
    for (int i = 0; i < 100 && model.snapshot().received.empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(model.snapshot().received, std::vector<std::string>{"swPORT?"});
}

TEST(SshServer, StopEndsOpenSessionsAndStartKeepsTheHostKey)
{
    BoxModel model(SshBox());
    BoxServers servers(model, {.ssh = 0});
    TestSshClient first;
    ASSERT_EQ(first.open(servers.ports().ssh, "user1", "3916"), 1);
    EXPECT_EQ(first.readLine(), "\r\n");
    const std::string hostKey = first.hostKeyHash();
    EXPECT_FALSE(hostKey.empty());
    // Stopping ends the open session, so a read on it returns nothing.
    servers.stop();
    EXPECT_EQ(first.readLine(), "") << "the session ended with the box";
    // ports() is read again after start. The hash seen before the stop must match the new one.
    servers.start();
    TestSshClient second;
    ASSERT_EQ(second.open(servers.ports().ssh, "user1", "3916"), 1);
    EXPECT_EQ(second.readLine(), "\r\n");
    EXPECT_EQ(second.hostKeyHash(), hostKey);
    ASSERT_TRUE(second.send("PWR?\r\n"));
    EXPECT_EQ(second.readLine(), "1\r\n");
}

} // namespace
} // namespace boxsim
