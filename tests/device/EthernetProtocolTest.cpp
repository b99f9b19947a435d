#include "EthernetProtocol.h"

#include <gtest/gtest.h>

namespace {

// The start window keeps the chosen transport as a number; the numbers must not move, and any
// other number means HTTP.
TEST(EthernetProtocol, CodesReadBackAsTheirTransport)
{
    const struct {
        int16_t code;
        EthernetProtocol protocol;
    } cases[] = {
        {0, EthernetProtocol::Http}, {1, EthernetProtocol::Telnet}, {5, EthernetProtocol::Ssh},
        {2, EthernetProtocol::Http}, {3, EthernetProtocol::Http},   {-1, EthernetProtocol::Http},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ProtocolFromCode(c.code), c.protocol) << "code " << c.code;
}

TEST(EthernetProtocol, EachTransportKeepsItsCode)
{
    EXPECT_EQ(ProtocolCode(EthernetProtocol::Http), 0);
    EXPECT_EQ(ProtocolCode(EthernetProtocol::Telnet), 1);
    EXPECT_EQ(ProtocolCode(EthernetProtocol::Ssh), 5);
    for (const EthernetProtocol p : {EthernetProtocol::Http, EthernetProtocol::Telnet, EthernetProtocol::Ssh})
        EXPECT_EQ(ProtocolFromCode(ProtocolCode(p)), p) << "code " << ProtocolCode(p);
}

} // namespace
