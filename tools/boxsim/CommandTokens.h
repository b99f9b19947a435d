#pragma once
// The box's command log: one token per request, the same token whichever road the request came
// by (a USB report, or an HTTP, Telnet or SSH text), so that a test reads one log for every road.
//
// Vocabulary (numbers in decimal, as sent):
//   A=1 .. H=0        one relay (USB codes 1 to 8, "SETA=1")
//   P=9               the whole state word (USB 9, "SETP=9")
//   P2=9,1            state word and second port byte (USB 39)
//   SP6T:A=3          SP6T A or B to a port (USB 12, ":SP6TA:State:3")
//   ADDR=7            the box address (USB 21 at location 40, "SetADD=7")
//   MEM:255=1         another memory byte (USB 21)
//   FAN=1             the fan (USB 38)
//   POWERUP=1         restore the last state at power-up, or not (USB 89, "ONPOWERUP:LASTSTATE:ON")
//   STORECOUNTERS     the box stores its counters (USB 88, "SCOUNTERS:STORE:INITIATE")
//   RESETCOUNTER:A    one counter back to 0 (USB 19)
//   RESETCPU          restart (USB 100, ":SYSTEM:RESET_CPU"); RESETCPU:LOADER into the loader
//   NET:INIT          network part restart (USB 101, ":ETHERNET:CONFIG:INIT")
//   NET:IP=1.2.3.4    a network setting stored (USB 250, ":ETHERNET:Config:IP:1.2.3.4"); also
//                     NET:SM, NET:NG, NET:HTPORT, NET:TELNETPORT, NET:SSHPORT, NET:PWDENABLED,
//                     NET:PWD, NET:DHCPENABLED, NET:SSHLOGINNAME, NET:DHCPHOSTNAME, NET:TELNETPROMPT
// Queries start with "?":
//   ?STATE ?FW ?MN ?SN ?24V ?HEAT ?FAN ?ADDR ?MEM:255 ?POWERUP ?COUNTERS ?COUNTER:A ?SP6T:A
//   ?TEMP1 ?TEMP2 ?TEMP3 ?RESETCAUSE ?NET:IP (and the other NET: names) ?NET:MAC ?NET:LISTEN
// A request the box did not take starts with "!": an unknown code ("!USB:200") or text, a
// refused argument or password ("!" and the text as received), wrong guard bytes or a command
// the firmware lacks ("!" and the token it would have had, "!FAN=1", "!?24V").
//
// The USB text command (42) logs the token of its text. A box that answers nothing (the silent
// fault) or waits in its firmware loader logs nothing.
#include "HidBackend.h"

#include <string>
#include <vector>

namespace boxsim {

using CommandTokens = std::vector<std::string>;

inline constexpr char kQueryMark = '?';
inline constexpr char kNotTakenMark = '!';

// The token of a USB request report (not of command 42, whose text names the token).
std::string UsbRequestToken(const device::Report &request);

// The tokens without the queries: what changed, or tried to change, the box.
CommandTokens CommandsOnly(const CommandTokens &tokens);

} // namespace boxsim
