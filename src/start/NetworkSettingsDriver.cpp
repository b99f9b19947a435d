/*
 * Adapts the two concrete box drivers to the NetworkSettingsDriver interface that the network
 * settings window uses. Forwarding passes each shared operation straight to the driver it holds by
 * reference. OverUsb and OverEthernet add only the transport flag and their own firmware read.
 * NetworkSettingsOver builds one of them and passes it through wrapped, which hands it to the
 * installed wrapper if there is one, so a test can substitute or decorate the drivers the window
 * obtains.
 */
#include "NetworkSettingsDriver.h"

#include "ETR_RF_Switch.h"
#include "USB_RF_Switch.h"

namespace {

// Both drivers name these operations alike; only the firmware read differs.
template <class Driver> class Forwarding : public NetworkSettingsDriver {
public:
    // Keeps only a reference: the USB_RF_Switch or ETR_RF_Switch passed in must outlive this
    // object and anything a wrapper builds around it.
    explicit Forwarding(Driver &driver) : d_(driver) {}

    int16_t Read_ModelName(std::string &ModelName) override { return d_.Read_ModelName(ModelName); }
    int16_t Read_SN(std::string &SN) override { return d_.Read_SN(SN); }

    int16_t GetEthernet_IPAddress(int16_t &b1, int16_t &b2, int16_t &b3, int16_t &b4) override
    {
        return d_.GetEthernet_IPAddress(b1, b2, b3, b4);
    }
    int16_t GetEthernet_SubNetMask(int16_t &b1, int16_t &b2, int16_t &b3, int16_t &b4) override
    {
        return d_.GetEthernet_SubNetMask(b1, b2, b3, b4);
    }
    int16_t GetEthernet_NetworkGateway(int16_t &b1, int16_t &b2, int16_t &b3, int16_t &b4) override
    {
        return d_.GetEthernet_NetworkGateway(b1, b2, b3, b4);
    }
    int16_t GetEthernet_TCPIPPort(int32_t &p) override { return d_.GetEthernet_TCPIPPort(p); }
    int16_t GetEthernet_TELNETPort(int32_t &p) override { return d_.GetEthernet_TELNETPort(p); }
    int16_t GetEthernet_SSHPort(int32_t &p) override { return d_.GetEthernet_SSHPort(p); }
    int16_t GetEthernet_SSHLoginName(std::string &name) override { return d_.GetEthernet_SSHLoginName(name); }
    int16_t GetEthernet_DHCPHostName(std::string &name) override { return d_.GetEthernet_DHCPHostName(name); }
    int16_t GetEthernet_PWD(std::string &Pwd) override { return d_.GetEthernet_PWD(Pwd); }
    int16_t GetEthernet_UsePWD() override { return d_.GetEthernet_UsePWD(); }
    int16_t GetEthernet_UseDHCP() override { return d_.GetEthernet_UseDHCP(); }
    // The twelve array slots are handed to the driver as twelve separate references, in index
    // order.
    int16_t GetEthernet_CurrentConfig(int16_t (&v)[12]) override
    {
        return d_.GetEthernet_CurrentConfig(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                                            v[11]);
    }
    int16_t GetEthernet_MACAddress(int16_t (&m)[6]) override
    {
        return d_.GetEthernet_MACAddress(m[0], m[1], m[2], m[3], m[4], m[5]);
    }

    int16_t SaveEthernet_IPAddress(int16_t b1, int16_t b2, int16_t b3, int16_t b4) override
    {
        return d_.SaveEthernet_IPAddress(b1, b2, b3, b4);
    }
    int16_t SaveEthernet_SubnetMask(int16_t b1, int16_t b2, int16_t b3, int16_t b4) override
    {
        return d_.SaveEthernet_SubnetMask(b1, b2, b3, b4);
    }
    int16_t SaveEthernet_NetworkGateway(int16_t b1, int16_t b2, int16_t b3, int16_t b4) override
    {
        return d_.SaveEthernet_NetworkGateway(b1, b2, b3, b4);
    }
    int16_t SaveEthernet_TCPIPPort(int32_t p) override { return d_.SaveEthernet_TCPIPPort(p); }
    int16_t SaveEthernet_TELNETPort(int32_t p) override { return d_.SaveEthernet_TELNETPort(p); }
    int16_t SaveEthernet_SSHPort(int32_t p) override { return d_.SaveEthernet_SSHPort(p); }
    int16_t SaveEthernet_SSHLoginName(const std::string &name) override
    {
        return d_.SaveEthernet_SSHLoginName(name);
    }
    int16_t SaveEthernet_DHCPHostName(const std::string &name) override
    {
        return d_.SaveEthernet_DHCPHostName(name);
    }
    int16_t SaveEthernet_UsePWD(int16_t UsePwd) override { return d_.SaveEthernet_UsePWD(UsePwd); }
    int16_t SaveEthernet_PWD(const std::string &Pwd) override { return d_.SaveEthernet_PWD(Pwd); }
    int16_t SaveEthernet_UseDHCP(int16_t UseDHCP) override { return d_.SaveEthernet_UseDHCP(UseDHCP); }

    int16_t ResetCPU() override { return d_.ResetCPU(); }
    int16_t ResetDevice() override { return d_.ResetDevice(); }

protected:
    // Protected so that each subclass's ReadFirmware can reach its driver's own firmware call.
    Driver &d_;
};

class OverUsb final : public Forwarding<USB_RF_Switch> {
public:
    using Forwarding::Forwarding;
    bool overEthernet() const override { return false; }
    // GetExtFirmware also reports three other numbers; only the family code is kept, and the rest
    // are dropped.
    void ReadFirmware(std::string &FirmwareText, int16_t &BoxFamilyID) override
    {
        int16_t number = 0, family = 0, kind1 = 0, kind2 = 0;
        d_.GetExtFirmware(number, family, kind1, kind2, FirmwareText);
        BoxFamilyID = family;
    }
};

class OverEthernet final : public Forwarding<ETR_RF_Switch> {
public:
    using Forwarding::Forwarding;
    bool overEthernet() const override { return true; }
    void ReadFirmware(std::string &FirmwareText, int16_t &BoxFamilyID) override
    {
        // The Ethernet driver gives no family code, so BoxFamilyID is set to 0 on every call.
        FirmwareText = d_.GetFirmware();
        BoxFamilyID = 0;
    }
};

// A function-local static, created on first use, holds the installed wrapper. It starts empty, so
// until a wrapper is set, drivers are returned unwrapped.
NetworkSettingsWrapper &installedWrapper()
{
    static NetworkSettingsWrapper wrapper;
    return wrapper;
}

std::unique_ptr<NetworkSettingsDriver> wrapped(std::unique_ptr<NetworkSettingsDriver> driver)
{
    const NetworkSettingsWrapper &wrapper = installedWrapper();
    // An empty std::function tests false, and calling it would throw std::bad_function_call, hence
    // the check.
    return wrapper ? wrapper(std::move(driver)) : std::move(driver);
}

} // namespace

std::unique_ptr<NetworkSettingsDriver> NetworkSettingsOver(USB_RF_Switch &usb)
{
    return wrapped(std::make_unique<OverUsb>(usb));
}

std::unique_ptr<NetworkSettingsDriver> NetworkSettingsOver(ETR_RF_Switch &ethernet)
{
    return wrapped(std::make_unique<OverEthernet>(ethernet));
}

// Affects only drivers made after this call; drivers already handed out keep whatever wrapping
// they got.
void SetNetworkSettingsWrapper(NetworkSettingsWrapper wrapper)
{
    installedWrapper() = std::move(wrapper);
}
