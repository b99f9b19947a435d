#include "ConnectionWatchdog.h"

#include "BlockingPause.h"
#include "ConnectionRoad.h"
#include "DeviceRouting.h"
#include "DialogService.h"
#include "ExchangeScope.h"
#include "FirmwareCapabilities.h"
#include "PanelRules.h"
#include "PanelWaits.h"
#include "ProgramEnd.h"
#include "SharedDrivers.h"
#include "SharedState.h"

#include <QString>
#include <exception>

namespace {
constexpr int16_t kNoAnswer = -1; // an Ethernet read that got no answer
} // namespace

WatchdogPolicy WatchdogPolicy::FreeControl()
{
    return WatchdogPolicy{};
}

WatchdogPolicy WatchdogPolicy::ConfigurationFrame()
{
    WatchdogPolicy policy;
    policy.periodMs = 200;
    policy.usbReadsState = false;
    policy.usbRedBeforePrompt = false;
    policy.usbCounters = false;
    policy.demoShowsCounters = false;
    policy.ethernetReadsState = false;
    policy.ethernetCounters = false;
    return policy;
}

WatchdogPolicy WatchdogPolicy::SequenceEditor()
{
    WatchdogPolicy policy;
    policy.periodMs = 2000;
    policy.usbReadsState = false;
    policy.usbRedBeforePrompt = false;
    policy.usbCounters = false;
    policy.demoShowsCounters = false;
    policy.ethernetReactivatesAfterReconnect = false;
    policy.ethernetCounters = false;
    policy.ethernetErrorEndsProgram = false;
    return policy;
}

WatchdogPolicy WatchdogPolicy::MultiThrow()
{
    WatchdogPolicy policy;
    policy.usbReadsState = false;
    policy.usbRedBeforePrompt = false;
    policy.demoShowsCounters = false; // a demonstration tick of these panels asks and shows nothing
    return policy;
}

namespace {

// One poll, run on the stack. A prompt or a driver call lets events run, and the window may be
// closed then, taking its watchdog with it: after such a call nothing reads the watchdog, and
// the window is asked for (through its own guard here) before anything of it is touched.
class PollRun {
public:
    PollRun(const WatchdogPolicy &policy, WatchdogHost &host, QObject *window)
        : policy_(policy), host_(host), window_(window)
    {
    }

    void Run();

private:
    void ethernetRoad();
    void demoRoad();
    void usbRoad();
    bool promptEthernetReconnect(int16_t &status);
    bool promptUsbReconnect();
    void showEthernetCounters();
    void showUsbSupplyAndCounters();
    void finish();
    bool alive() const { return !window_.isNull(); }

    const WatchdogPolicy policy_;
    WatchdogHost &host_;
    const QPointer<QObject> window_;
};

void PollRun::Run()
{
    if (IsEthernet())
        ethernetRoad();
    else if (IsDemo())
        demoRoad();
    else
        usbRoad();
}

void PollRun::demoRoad()
{
    if (policy_.demoShowsCounters)
        host_.ShowCounters();
}

// ---- Ethernet --------------------------------------------------------------------------------

void PollRun::ethernetRoad()
{
    if (!policy_.ethernetReadsState) {
        host_.ShowSupply(true); // nothing is asked: the supply of an Ethernet box shows as present
        return;
    }
    host_.SetPollBusy(true);
    try {
        int16_t status = host_.ReadStateForPoll();
        if (!alive())
            return;
        while (status == kNoAnswer) {
            if (!promptEthernetReconnect(status))
                return;
        }
        host_.ShowSupply(true); // the box is not asked over Ethernet
        if (policy_.ethernetCounters)
            showEthernetCounters();
        if (!alive())
            return;
    } catch (const std::exception &error) {
        if (!alive())
            return;
        host_.SetPollBusy(false);
        Dialogs().messageBox(QString::fromUtf8(error.what()));
        if (!alive())
            return;
        if (policy_.ethernetErrorEndsProgram) {
            EndProgram(kProgramEndOnError);
            return;
        }
        // The poll goes on at the next tick, also when a lost-box prompt before the error had
        // switched its timer off.
        if (policy_.timerOnAtEnd)
            host_.SetPollTimer(true);
        return;
    }
    finish();
    host_.AfterEthernetPoll();
}

bool PollRun::promptEthernetReconnect(int16_t &status)
{
    host_.SetPollTimer(false);
    const int activationsBefore = host_.ActivationsSoFar();
    const MsgResult answer = Dialogs().messageBox(QString::fromLatin1(kEthernetLostPrompt),
                                                  MsgButtons::OKCancel, MsgIcon::Information);
    if (!alive())
        return false;
    if (answer != MsgResult::OK) {
        host_.SetPollBusy(false);
        EndProgram(kProgramEndOnError); // the connection is lost and the operator gave up on it
        return false;
    }
    {
        // Closing the prompt hands the window back, and its activation would run as soon as
        // the close below ends, before the box is read again. One exchange from the close to the
        // new reading: whatever waits for the box runs after the box has answered.
        const ExchangeScope reconnect;
        EthernetSwitchInterface &connection = policy_.ethernetReconnectOnCommandDriver
                                                  ? EthernetSwitch()
                                                  : SelectPollSwitch(SwitchTraffic::Timer);
        connection.CloseTelNet();
        // An SSH session that lost its box stays dead; the next query opens a new one.
        if (CurrentRoad().protocol == EthernetProtocol::Ssh)
            EthernetSwitch().CloseSSH();
        if (policy_.pauseBeforeEthernetRetry)
            BlockingPause(PanelWaitTimes().ethernetRetryPauseMs);
        status = host_.ReadStateForPoll();
    }
    if (!alive())
        return false;
    if (status != kNoAnswer && policy_.ethernetReactivatesAfterReconnect)
        host_.Reactivate(activationsBefore);
    return alive();
}

void PollRun::showEthernetCounters()
{
    const std::string firmware = Dev_GetFirmwareText(SwitchTraffic::Timer);
    if (!alive() || !EthernetCounterRule(firmware, policy_.countersForId95))
        return;
    const bool read = Dev_GetAllSwitchCounters(Module1().SwitchCounters, SwitchTraffic::Timer);
    if (alive() && read)
        host_.ShowCounters();
}

// ---- USB -------------------------------------------------------------------------------------

void PollRun::usbRoad()
{
    USB_RF_Switch &usb = USBSwitch();
    int16_t status = 0;
    if (policy_.usbReadsState) {
        // Two tests of a demonstration on this road, kept apart on purpose: the state is read
        // unless the window's title says "DEMO", the prompt is left out in the program's
        // demonstration mode (IsDemo). They agree while the window carries the main caption; a
        // window whose title says otherwise follows each rule as it stands. Do not merge them.
        if (!host_.CaptionShowsDemo())
            status = host_.ReadStateForPoll();
        if (!alive())
            return;
        if (status > 0)
            status = usb.GetUSBConnectionStatus();
    } else {
        status = usb.GetUSBConnectionStatus();
    }
    if (!alive())
        return;
    if (!IsDemo() && status == 0) {
        if (policy_.usbRedBeforePrompt)
            host_.ShowSupply(false);
        if (!promptUsbReconnect())
            return;
    }
    showUsbSupplyAndCounters();
    if (alive())
        finish();
}

bool PollRun::promptUsbReconnect()
{
    USB_RF_Switch &usb = USBSwitch();
    // Taken before the loop: Disconnect clears it, and every retry is for the same box.
    const std::string serial = Module1().ConnectedSN;
    int16_t status = 0;
    while (status == 0) {
        const MsgResult answer = Dialogs().messageBox(QString::fromLatin1(kUsbLostPrompt),
                                                      MsgButtons::OKCancel, MsgIcon::Information);
        if (!alive())
            return false;
        usb.Disconnect();
        if (answer != MsgResult::OK) {
            EndProgram(kProgramEndOnError);
            return false;
        }
        status = usb.Connect(serial);
        if (!alive())
            return false;
    }
    return true;
}

void PollRun::showUsbSupplyAndCounters()
{
    USB_RF_Switch &usb = USBSwitch();
    if (usb.GetFirmware() >= kFirmwareShowsSupply)
        host_.ShowSupply(usb.Get_24V_Indicator() == 1);
    if (!alive() || !policy_.usbCounters)
        return;
    if (GetFirmwareNumber() >= kFirmwareWithCounters) {
        Dev_GetAllSwitchCounters(Module1().SwitchCounters, SwitchTraffic::Timer);
        if (alive())
            host_.ShowCounters();
    }
}

void PollRun::finish()
{
    if (policy_.timerOnAtEnd)
        host_.SetPollTimer(true);
    host_.SetPollBusy(false);
}

} // namespace

ConnectionWatchdog::ConnectionWatchdog(const WatchdogPolicy &policy, WatchdogHost &host, QObject *window)
    : QObject(window), policy_(policy), host_(host), window_(window)
{
}

void ConnectionWatchdog::Tick()
{
    if (running_)
        return;
    running_ = true;
    QPointer<ConnectionWatchdog> self(this);
    PollRun(policy_, host_, window_).Run();
    if (self)
        running_ = false;
}
