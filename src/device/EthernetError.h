#pragma once
#include <stdexcept>
#include <string>

// Errors of the Ethernet driver that reach the calling window instead of a failure value.
// Texts never hold a password, the "PWD=" prefix or a URL built with one.
//
// Thrown by:
// - any box operation whose text would carry an unsafe host, port, password, login or setting
//   text (EthernetInputError, before anything is sent);
// - a Telnet command sent on a broken connection (the reply-less command cannot report it);
// - a numeric query whose reply number does not fit the result (above 32767 for 16 bits) and
//   Set_2SP4T_COMA_To/Set_2SP4T_COMB_To never (out-of-range ports are refused with 0);
// - an exchange started on an instance while another one on it waits for its reply
//   (EthernetBusyError; queries answer "-1" instead, commands throw);
// - a libssh call that fails where no result code exists (creating the session object).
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
