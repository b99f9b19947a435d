#pragma once
#include "UniqueFd.h"

#include <netinet/in.h>

#include <string>

namespace boxsim {

// IPv4 sockets for the simulated box's servers. Each throws std::system_error when the
// system refuses (address not local, port taken).
sockaddr_in MakeAddress(const std::string &address, int port);
UniqueFd ListenTcp(const std::string &address, int port);
UniqueFd BindUdp(const std::string &address, int port);
UniqueFd AcceptConnection(int listener); // without Nagle's wait; invalid when nothing was waiting
int LocalPort(int fd);
void SetNonBlocking(int fd);
// Closes a connection with a reset instead of an orderly end (a box refusing the client).
void CloseWithReset(UniqueFd &fd);
// The local address this machine would use to reach peer, in dotted form.
std::string LocalAddressTowards(const sockaddr_in &peer);
std::string DottedAddress(const in_addr &address);

} // namespace boxsim
