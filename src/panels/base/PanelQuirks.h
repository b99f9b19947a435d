#pragma once
#include "ConnectionWatchdog.h"
#include "PanelRules.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

// The names a panel's shared controls carry (other windows and tests find them by name).
struct PanelControlNames {
    const char *modelLabel = "Label6";
    const char *serialLabel = "Label8";
    const char *addressFrame = "Frame3";
    const char *addressText = "Text1";
    const char *addressButton = "Command4";
    const char *sequenceButton = "Command3";
};

// Which models have their 50-ohm termination pictures hidden or shown, by tokens of the model
// name: a name holding a `keep` token changes nothing (checked first); else one holding a `hide`
// token hides the pictures; else one holding a `show` token shows them.
struct TerminationRule {
    std::vector<std::string_view> keep;
    std::vector<std::string_view> hide;
    std::vector<std::string_view> show;
};
enum class TerminationChange { None, Hide, Show };
TerminationChange TerminationChangeFor(const TerminationRule &rule, const QString &modelName);

// The rule of the SPDT panels over Ethernet, and of the one- and three-relay panels on USB too.
TerminationRule SpdtTerminationRule();

// The demonstration counters a panel sets when it loads: `randomCount` counters drawn from the
// demonstration source (relays 0, 1, ...), then the fixed values that show the highlight.
struct DemoCounters {
    int randomCount = 0;
    std::vector<std::pair<int, int32_t>> fixed; // (relay, count)
};

// "Ethernet-Config" by model name and firmware: exact names on each road, a token that a USB
// model name may hold, the USB firmware number from which every box shows it, and whether over
// Ethernet the firmware text shows it too (EthernetConfigAllowed).
struct EthernetConfigModels {
    std::vector<std::string_view> usbExact;
    std::string_view usbToken;
    std::vector<std::string_view> ethernetExact;
    int usbMinFirmware = 0; // 0: the firmware number does not count
    bool ethernetFirmwareGate = true;
};
// Whether "Ethernet-Config" shows for a USB box (firmware number 0: no box answered) and for a
// box over Ethernet.
bool UsbShowsEthernetConfig(const EthernetConfigModels &rule, std::string_view model, int firmwareNumber);
bool EthernetShowsEthernetConfig(const EthernetConfigModels &rule, std::string_view model,
                                 std::string_view firmwareText);

// "On power up - Set Last State" beside the firmware gate, for a model family.
struct PowerUpGateExtras {
    std::string_view ethernetModel; // this exact model name over Ethernet
    int usbFamilyId = -1;           // this family code of the USB box
};

// What one free-control panel does differently from the others. The defaults are the
// two-relay panel's.
struct PanelQuirks {
    int relayCount = 2;      // relays "A".. with a check box and a drawing each
    int counterCount = -1;   // cycle-counter labels; -1: one per relay
    int16_t boxKindCode = 2; // handed to the sequence editor
    // The box kind decided from the model name when the hand-off happens (for panels that drive
    // several kinds of box); empty: boxKindCode.
    std::function<int16_t(const QString &modelName)> boxKindForModel;
    bool pollTimerOnAtCreation = false;   // PSTimer runs from the window's creation
    bool heatAlarm = true;                // TimerAlarm1/TimerAlarm2 and the warning
    bool demoClickCounts = true;          // in demonstration a tick adds one cycle to the relay
    bool stopPollOnOperatorClose = false; // the operator's close on Ethernet stops PSTimer first
    WatchdogPolicy watchdog = WatchdogPolicy::FreeControl();

    // ---- Loading and activation (the shared steps of FreeControlPanel) -------------------
    bool connectOnLoad = false; // the USB load opens SelectedSN itself
    int usbWidthTwips = 0;      // the USB and demonstration roads resize the window
    int usbHeightTwips = 0;     //   (0: the design size stays)
    DemoCounters demoCounters;
    EthernetConfigModels ethernetConfigModels;
    PowerUpGateExtras powerUpExtras;
    TerminationRule usbTerminations = SpdtTerminationRule();
    TerminationRule ethernetTerminations = SpdtTerminationRule();

    const char *restCaption = kRestCaption;
    const char *energizedCaption = kEnergizedCaption;
    PanelControlNames names;
    // The address box's text until the box's address is read (a demonstration never reads it).
    const char *addressAtDesign = "0";
};
