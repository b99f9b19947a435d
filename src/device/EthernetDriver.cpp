/*
 * Carries each query and command to the box over the protocol in PreferedProtocol (Telnet, SSH or
 * HTTP), on endpoint settings read afresh from the driver's fields at every call. Each exchange
 * first checks those settings and the text, refusing bad input with EthernetInputError. It then
 * holds busy_ through an ExchangeScope, so a call arriving during a wait's event pumping is turned
 * away. A failed Telnet open falls back to HTTP and switches PreferedProtocol for later calls.
 * Recorded endpoints let changed settings drop stale connections, and they also key the firmware
 * cache.
 */
#include "EthernetDriver.h"

#include "DeviceEventPump.h"
#include "DeviceNotice.h"
#include "EthernetError.h"
#include "EthernetInputCheck.h"
#include "EthernetReplyParsing.h"
#include "ExchangeScope.h"
#include "HttpTransport.h"
#include "ProgramEnd.h"
#include "SshTransport.h"
#include "TelnetTransport.h"

namespace {

constexpr const char *kConnectionErrorMessage =
    "Error in Ethernet Connection , Check Cable and restart the program";

std::string sshFailureMessage(int16_t code)
{
    return "SSH connection is failed !\r\nplease check the correct SSH port and password !\r\nError " +
           std::to_string(code);
}

// Each check gives a reason only when the input is refused; otherwise nothing is thrown.
void refuseIf(const std::optional<std::string> &reason)
{
    if (reason)
        throw EthernetInputError(*reason);
}

bool SameTelnetBox(const EthernetEndpoint &a, const EthernetEndpoint &b)
{
    return a.host == b.host && a.telnetPort == b.telnetPort;
}

// The user and password are compared too, so a changed SSH password counts as another login and
// forces a new session.
bool SameSshLogin(const EthernetEndpoint &a, const EthernetEndpoint &b)
{
    return a.host == b.host && a.sshPort == b.sshPort && a.sshUser == b.sshUser &&
           a.sshPassword == b.sshPassword;
}

// The firmware cache needs every setting to match, the HTTP port and password prefix included.
bool SameSettings(const EthernetEndpoint &a, const EthernetEndpoint &b)
{
    return SameTelnetBox(a, b) && SameSshLogin(a, b) && a.httpPort == b.httpPort &&
           a.passwordPrefix == b.passwordPrefix;
}

EthernetReply cut(EthernetReply reply)
{
    reply.text = EthernetReplyParsing::CutTwoLineEnds(std::move(reply.text));
    return reply;
}

} // namespace

EthernetDriver::EthernetDriver(const EthernetTimings &timings)
    : timings_(timings), http_(std::make_unique<HttpTransport>(timings_)),
      telnet_(std::make_unique<TelnetTransport>(timings_)), ssh_(std::make_unique<SshTransport>(timings_))
{
}

EthernetDriver::~EthernetDriver() = default;

void EthernetDriver::SetSshKnownHostsFile(std::string path)
{
    ssh_->SetKnownHostsFile(std::move(path));
}

// Read at every exchange, so edits to the Device fields apply from the next call on.
EthernetEndpoint EthernetDriver::endpoint() const
{
    EthernetEndpoint box;
    box.host = DeviceIPAddress;
    box.httpPort = DeviceHttpPort;
    box.telnetPort = DeviceTelnetPort;
    box.sshPort = DeviceSSHPort;
    box.passwordPrefix = DevicePWD;
    box.sshUser = DeviceSSH_User;
    box.sshPassword = DeviceSSH_PWD;
    return box;
}

void EthernetDriver::checkHttpInputs(const EthernetEndpoint &box) const
{
    refuseIf(EthernetInputCheck::PortText(box.httpPort, "HTTP port"));
    refuseIf(EthernetInputCheck::PasswordPrefix(box.passwordPrefix));
}

void EthernetDriver::checkInputs(const EthernetEndpoint &box, const std::string &text) const
{
    refuseIf(EthernetInputCheck::BoxHost(box.host));
    refuseIf(EthernetInputCheck::CommandText(text));
    // Only the chosen protocol's login fields are checked. Any protocol other than SSH or Telnet
    // takes the HTTP checks.
    if (PreferedProtocol == EthernetProtocol::Ssh)
        refuseIf(EthernetInputCheck::SshLogin(box.sshUser));
    else if (PreferedProtocol == EthernetProtocol::Telnet)
        refuseIf(EthernetInputCheck::PasswordPrefix(box.passwordPrefix));
    else
        checkHttpInputs(box);
}

int16_t EthernetDriver::openTelnet(const EthernetEndpoint &box)
{
    const int16_t opened = telnet_->Open(box);
    // Only a result of 1 marks the connection open. Any other result leaves both the flag and the
    // recorded endpoint as they were.
    if (opened == 1) {
        TelNetIsOpen = true;
        telnetOpenedTo_ = box;
    }
    return opened;
}

int16_t EthernetDriver::openSsh(const EthernetEndpoint &box)
{
    refuseIf(EthernetInputCheck::BoxHost(box.host));
    refuseIf(EthernetInputCheck::SshLogin(box.sshUser));
    const int16_t opened = ssh_->Open(box);
    // Unlike openTelnet, a failed open also clears the flag.
    SshIsOpen = opened == SshTransport::kOpened;
    if (SshIsOpen)
        sshOpenedTo_ = box;
    return opened;
}

void EthernetDriver::forgetConnectionsToOtherBoxes(const EthernetEndpoint &box)
{
    // The transports' Open closes the old connection before it makes the new one.
    if (TelNetIsOpen && !(telnetOpenedTo_ && SameTelnetBox(*telnetOpenedTo_, box)))
        TelNetIsOpen = false;
    if (SshIsOpen && !(sshOpenedTo_ && SameSshLogin(*sshOpenedTo_, box)))
        SshIsOpen = false;
}

EthernetReply EthernetDriver::SendQuery(const std::string &text)
{
    const EthernetEndpoint box = endpoint();
    checkInputs(box, text);
    // A query arriving during another exchange's wait gets the failure text instead of sharing the
    // transport.
    if (busy_)
        return {"-1", true};
    const ExchangeScope exchange(busy_);
    // This runs before the open decisions below, so a changed host, port or login clears the flag
    // and the branch reconnects.
    forgetConnectionsToOtherBoxes(box);

    if (PreferedProtocol == EthernetProtocol::Telnet) {
        // Telnet gets two tries with a pause between them; only when both fail does the query move
        // to HTTP.
        if (!TelNetIsOpen && openTelnet(box) == 0) {
            PauseHoldingInput(timings_.telnetReopenPauseMs);
            if (openTelnet(box) == 0) {
                // The poll instance is given no HTTP port: for it the box did not answer.
                if (box.httpPort.empty())
                    return {"-1", true};
                checkHttpInputs(box);
                // The switch lasts: later queries and commands go over HTTP without trying Telnet
                // again.
                PreferedProtocol = EthernetProtocol::Http;
                // Cut like every other reply: a model name with its line end matches no model.
                return cut(http_->Query(box, text));
            }
        }
        return cut(telnet_->Query(box, text));
    }
    if (PreferedProtocol == EthernetProtocol::Ssh) {
        if (!SshIsOpen) {
            const int16_t opened = openSsh(box);
            if (opened <= 0) {
                // The open's code (0 or below) goes into the message, and the query then returns
                // an empty text.
                ShowDeviceMessage(sshFailureMessage(opened));
                return {"", true};
            }
        }
        return cut(ssh_->Query(box, text));
    }
    return cut(http_->Query(box, text));
}

int16_t EthernetDriver::SendCommand(const std::string &text)
{
    const EthernetEndpoint box = endpoint();
    checkInputs(box, text);
    // Unlike SendQuery, a busy driver does not drop a command quietly; it throws to the calling
    // window.
    if (busy_)
        throw EthernetBusyError("The box is still busy with an earlier exchange; the command was not sent.");
    const ExchangeScope exchange(busy_);
    forgetConnectionsToOtherBoxes(box);

    int16_t result = 0;
    if (PreferedProtocol == EthernetProtocol::Telnet) {
        // A command gets a single Telnet try, with no pause and retry, before the HTTP fallback.
        if (!TelNetIsOpen && openTelnet(box) == 0) {
            if (box.httpPort.empty())
                return 0; // nothing to fall back to; as the HTTP fallback, no program end
            checkHttpInputs(box);
            PreferedProtocol = EthernetProtocol::Http;
            // Returned directly, so a 0 from this HTTP fallback never reaches the EndProgram check
            // below.
            return http_->Command(box, text);
        }
        result = telnet_->Command(box, text);
    } else if (PreferedProtocol == EthernetProtocol::Ssh) {
        if (!SshIsOpen)
            openSsh(box);
        // The result of openSsh is not looked at here; whatever Command then returns is judged
        // below.
        result = ssh_->Command(box, text);
    } else {
        result = http_->Command(box, text);
    }
    // Telnet, SSH and preferred-HTTP results all reach this check. Any 0 ends the program with the
    // cable message.
    if (result == 0) {
        EndProgram(kProgramEndOnError, kConnectionErrorMessage);
        return 0;
    }
    return result;
}

int16_t EthernetDriver::OpenTelNet()
{
    if (busy_)
        return 0;
    const ExchangeScope exchange(busy_);
    return openTelnet(endpoint());
}

int16_t EthernetDriver::CloseTelNet()
{
    // Closing lets events run: no other exchange may start in the middle of it.
    const ExchangeScope exchange;
    telnet_->Close();
    TelNetIsOpen = false;
    return 1;
}

int16_t EthernetDriver::OpenSSH()
{
    // Opening lets events run: no exchange may start on the half-open session meanwhile.
    if (busy_)
        return SshTransport::kConnectFailed;
    const ExchangeScope exchange(busy_);
    return openSsh(endpoint());
}

int16_t EthernetDriver::CloseSSH()
{
    ssh_->Close();
    SshIsOpen = false;
    return 0;
}

void EthernetDriver::DropConnections()
{
    // The cache is emptied even while busy, so the next firmware read asks the box again.
    FirmwareCache.clear();
    firmwareFrom_.reset();
    if (busy_) {
        // Closing now would pull the socket from under the waiting exchange.
        TelNetIsOpen = false;
        SshIsOpen = false;
        return;
    }
    // When not busy, both connections are closed and their flags cleared by the close routines.
    CloseTelNet();
    CloseSSH();
}

bool EthernetDriver::firmwareKeptFor(const EthernetEndpoint &box) const
{
    // Example: a text cached over Telnet is not reused after the fallback sets PreferedProtocol to
    // HTTP, nor after the host changes.
    return !FirmwareCache.empty() && firmwareFrom_ && firmwareProtocol_ == PreferedProtocol &&
           SameSettings(*firmwareFrom_, box);
}

void EthernetDriver::keepFirmware(const std::string &text)
{
    FirmwareCache = text;
    // Records the current settings and protocol; firmwareKeptFor compares later calls against
    // these.
    firmwareFrom_ = endpoint();
    firmwareProtocol_ = PreferedProtocol;
}
