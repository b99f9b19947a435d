// The simulated box's sockets: connections it accepts send each reply at once.
#include "SocketSetup.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

namespace {

TEST(SocketSetupTest, AcceptedConnectionsSendWithoutNaglesWait)
{
    // Port 0 lets the system pick a free port. LocalPort reads it back for the client.
    const UniqueFd listener = boxsim::ListenTcp("127.0.0.1", 0);
    const UniqueFd client(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    ASSERT_TRUE(client.valid());
    const sockaddr_in where = boxsim::MakeAddress("127.0.0.1", boxsim::LocalPort(listener.get()));
    ASSERT_EQ(::connect(client.get(), reinterpret_cast<const sockaddr *>(&where), sizeof where), 0);
    pollfd p{listener.get(), POLLIN, 0};
    // Waits up to 5 s until the listener is readable, so the accept below has a connection ready
    // and does not block.
    ASSERT_EQ(::poll(&p, 1, 5000), 1);

    const UniqueFd accepted = boxsim::AcceptConnection(listener.get());
    ASSERT_TRUE(accepted.valid());
    int noDelay = 0;
    socklen_t size = sizeof noDelay;
    // The accepted socket must carry TCP_NODELAY. Without it, small replies could be held back
    // waiting for more data.
    ASSERT_EQ(::getsockopt(accepted.get(), IPPROTO_TCP, TCP_NODELAY, &noDelay, &size), 0);
    EXPECT_NE(noDelay, 0);
}

} // namespace
