#include "EthernetDriver.h"

#include "DeviceNotice.h"
#include "EthernetError.h"
#include "EthernetInputCheck.h"
#include "EthernetReplyParsing.h"
#include "HttpTransport.h"
#include "ProgramEnd.h"
#include "ScopedFlag.h"
#include "SshTransport.h"
#include "TelnetTransport.h"

#include <chrono>
#include <thread>

namespace {

constexpr int16_t kProtocolHttp = 0;
constexpr int16_t kProtocolTelnet = 1;
constexpr int16_t kProtocolSsh = 5;

constexpr const char *kConnectionErrorMessage =
    "Error in Ethernet Connection , Check Cable and restart the program";

std::string sshFailureMessage(int16_t code)
{
    return "SSH connection is failed !\r\nplease check the correct SSH port and password !\r\nError " +
           std::to_string(code);
}

void refuseIf(const std::optional<std::string> &reason)
{
    if (reason)
        throw EthernetInputError(*reason);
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
    if (PreferedProtocol == kProtocolSsh)
        refuseIf(EthernetInputCheck::SshLogin(box.sshUser));
    else if (PreferedProtocol == kProtocolTelnet)
        refuseIf(EthernetInputCheck::PasswordPrefix(box.passwordPrefix));
    else
        checkHttpInputs(box);
}

int16_t EthernetDriver::openTelnet(const EthernetEndpoint &box)
{
    const int16_t opened = telnet_->Open(box);
    if (opened == 1)
        TelNetIsOpen = true;
    return opened;
}

int16_t EthernetDriver::openSsh(const EthernetEndpoint &box)
{
    refuseIf(EthernetInputCheck::BoxHost(box.host));
    refuseIf(EthernetInputCheck::SshLogin(box.sshUser));
    const int16_t opened = ssh_->Open(box);
    SshIsOpen = opened == SshTransport::kOpened;
    return opened;
}

EthernetReply EthernetDriver::SendQuery(const std::string &text)
{
    const EthernetEndpoint box = endpoint();
    checkInputs(box, text);
    if (busy_)
        return {"-1", true};
    const ScopedFlag busy(busy_);

    if (PreferedProtocol == kProtocolTelnet) {
        if (!TelNetIsOpen && openTelnet(box) == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(timings_.telnetReopenPauseMs));
            if (openTelnet(box) == 0) {
                checkHttpInputs(box);
                PreferedProtocol = kProtocolHttp;
                // Cut like every other reply: a model name with its line end matches no model.
                return cut(http_->Query(box, text));
            }
        }
        return cut(telnet_->Query(box, text));
    }
    if (PreferedProtocol == kProtocolSsh) {
        if (!SshIsOpen) {
            const int16_t opened = openSsh(box);
            if (opened <= 0) {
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
    if (busy_)
        throw EthernetBusyError("The box is still busy with an earlier exchange; the command was not sent.");
    const ScopedFlag busy(busy_);

    int16_t result = 0;
    if (PreferedProtocol == kProtocolTelnet) {
        if (!TelNetIsOpen && openTelnet(box) == 0) {
            checkHttpInputs(box);
            PreferedProtocol = kProtocolHttp;
            return http_->Command(box, text);
        }
        result = telnet_->Command(box, text);
    } else if (PreferedProtocol == kProtocolSsh) {
        if (!SshIsOpen)
            openSsh(box);
        result = ssh_->Command(box, text);
    } else {
        result = http_->Command(box, text);
    }
    if (result == 0) {
        EndProgram(kConnectionErrorMessage);
        return 0;
    }
    return result;
}

int16_t EthernetDriver::OpenTelNet()
{
    if (busy_)
        return 0;
    const ScopedFlag busy(busy_);
    return openTelnet(endpoint());
}

int16_t EthernetDriver::CloseTelNet()
{
    telnet_->Close();
    TelNetIsOpen = false;
    return 1;
}

int16_t EthernetDriver::OpenSSH()
{
    return openSsh(endpoint());
}

int16_t EthernetDriver::CloseSSH()
{
    ssh_->Close();
    SshIsOpen = false;
    return 0;
}
