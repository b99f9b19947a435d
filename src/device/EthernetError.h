#pragma once
#include <stdexcept>
#include <string>

// Errors of the Ethernet driver that reach the calling window instead of a failure value; the
// window's handler catches them (never let one cross the event loop). Texts never hold a
// password, the "PWD=" prefix or a URL built with one.
//
// Which operations throw:
// - every box operation and OpenSSH: EthernetInputError when the host, the HTTP port, the
//   password prefix, the SSH login name or the command text would change what is sent (checked
//   before anything is sent); SaveEthernet_PWD, SaveEthernet_SSHLoginName and
//   SaveEthernet_DHCPHostName also for an unsafe value;
// - every command on Telnet (InitiateStoreSCounters, OnPowerUp_*, Set_*, SaveEthernet_*,
//   ResetDevice): EthernetError when the connection is broken, since a Telnet command has no
//   failure value;
// - every command: EthernetBusyError when it is started, from an event handler, while a Telnet
//   exchange of the same instance waits (a query answers "-1" instead);
// - numeric queries (GetSwitchesStatus, GetSwitchCounter, Get_Address, Get_24V_Indicator,
//   Get_OnPowerUp_LastState_Indicator, Get_1SP6T_State, Get_2SP6T_State, Get_2SP4T_State and
//   the SP4T setters that read the status first): EthernetError when the reply's number does
//   not fit the result (above 32767 for 16 bits);
// - OpenSSH and any SSH exchange that opens the session: EthernetError when the SSH client
//   cannot be started at all.
class EthernetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A connection setting or a setting text that would change the command sent to the box.
class EthernetInputError : public EthernetError {
public:
    using EthernetError::EthernetError;
};

// A second exchange reached an instance whose Telnet wait let events run.
class EthernetBusyError : public EthernetError {
public:
    using EthernetError::EthernetError;
};
