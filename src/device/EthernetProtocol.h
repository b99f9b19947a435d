#pragma once
#include <cstdint>

// The transport an Ethernet driver instance speaks (its PreferedProtocol). The numbers are the
// codes the start window keeps in SelectedProtocol; a code that is neither Telnet nor SSH means
// HTTP, so an instance that was never set speaks HTTP.
enum class EthernetProtocol : int16_t {
    Http = 0,
    Telnet = 1,
    Ssh = 5,
};

inline constexpr int16_t ProtocolCode(EthernetProtocol protocol)
{
    return static_cast<int16_t>(protocol);
}

inline constexpr EthernetProtocol ProtocolFromCode(int16_t code)
{
    switch (code) {
    case ProtocolCode(EthernetProtocol::Telnet):
        return EthernetProtocol::Telnet;
    case ProtocolCode(EthernetProtocol::Ssh):
        return EthernetProtocol::Ssh;
    default:
        return EthernetProtocol::Http;
    }
}
