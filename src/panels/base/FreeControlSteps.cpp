// The load and activation steps the free-control panels share.
#include "ConnectionRoad.h"
#include "FreeControlPanel.h"

#include "CenterOnScreen.h"
#include "CheckBoxControl.h"
#include "ClickableLabel.h"
#include "Colors.h"
#include "DeviceRouting.h"
#include "FormRegistry.h"
#include "IdentityLabels.h"
#include "PowerSupplyFrame.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "Twips.h"
#include "WindowNames.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

// ---- Power-up setting ------------------------------------------------------------------------

void FreeControlPanel::ApplyPowerUpGate(bool allowed)
{
    if (!allowed) {
        LastStateOnPowerUp->hide();
        return;
    }
    LastStateOnPowerUp->show();
    // A read that failed is no setting: the check box keeps its state and nothing is sent back.
    // Ticking it sends the setting again, as the box expects.
    if (const std::optional<bool> restoresLastState = Dev_Get_OnPowerUp_LastState_Indicator())
        LastStateOnPowerUp->setTicked(*restoresLastState);
}

int16_t FreeControlPanel::ApplyUsbPowerUpGate()
{
    USB_RF_Switch &usb = USBSwitch();
    if (usb.Check_Connection() <= 0)
        return 0;
    int16_t firmwareNumber = 0, family = 0, letter = 0, kind = 0;
    std::string firmwareText;
    usb.GetExtFirmware(firmwareNumber, family, letter, kind, firmwareText);
    const int familyGate = quirks_.powerUpExtras.usbFamilyId;
    const bool allowed = PowerUpSettingAllowed(firmwareText) || (familyGate >= 0 && family == familyGate);
    ApplyPowerUpGate(allowed);
    return firmwareNumber;
}

// ---- Ethernet road ---------------------------------------------------------------------------

void FreeControlPanel::LoadEthernetIdentity()
{
    ETR_RF_Switch &ethernet = EthernetSwitch();
    std::string model; // asked only of panels that know a model by name
    if (!quirks_.ethernetConfigModels.ethernetExact.empty())
        ethernet.Read_ModelName(model);
    const std::string firmware = ethernet.GetFirmware();
    Ethernet_Command->setVisible(EthernetShowsEthernetConfig(quirks_.ethernetConfigModels, model, firmware));
    QPointer<QWidget> start = Forms().loaded(QString::fromLatin1(WindowNames::kStart));
    const std::string startModel =
        start ? start->property(WindowProperties::kMN).toString().toStdString() : std::string();
    const std::string_view modelGate = quirks_.powerUpExtras.ethernetModel;
    const bool allowed = PowerUpSettingAllowed(firmware) || (!modelGate.empty() && startModel == modelGate);
    ApplyPowerUpGate(allowed);
    if (start) {
        SetModelText(start->property(WindowProperties::kMN).toString());
        SetSerialText(start->property(WindowProperties::kSN).toString());
    }
}

void FreeControlPanel::ActivateEthernetChrome()
{
    LabelControl->setText(EthernetControlCaption());
    LabelControl->adjustSize();
    LabelFW->hide();
    std::optional<int16_t> address;
    if (!Survives([&] { address = Dev_ReadAddress(); }))
        return;
    ShowAddress(address);
    ApplyTerminations(quirks_.ethernetTerminations);
    PSFrame->show();
}

// ---- USB and demonstration roads -------------------------------------------------------------

void FreeControlPanel::loadUsbRoad()
{
    const AliveCheck alive(*this);
    const int16_t firmwareNumber = ApplyUsbPowerUpGate();
    if (!alive.stillHere())
        return;
    std::string model;
    Dev_Read_ModelName(model);
    Ethernet_Command->setVisible(UsbShowsEthernetConfig(quirks_.ethernetConfigModels, model, firmwareNumber));
    if (quirks_.usbWidthTwips > 0)
        setFixedSize(TwipsSize(quirks_.usbWidthTwips, quirks_.usbHeightTwips));
    CenterOnScreen(this);
    if (IsDemo()) {
        SetDemoCounters(); // no box: nothing to open or read
        return;
    }
    USB_RF_Switch &usb = USBSwitch();
    // The panel either opens its box itself (an empty SelectedSN opens the first box found;
    // one already open answers 2) or works with the box the hub left open. A box that does
    // not answer is not reported here: the first poll's watchdog offers to reconnect.
    const int16_t opened = quirks_.connectOnLoad ? usb.Connect(Module1().SelectedSN) : usb.Check_Connection();
    if (alive.stillHere() && opened > 0)
        RefreshPortStatus(1);
}

void FreeControlPanel::ActivateUsbChrome()
{
    const AliveCheck alive(*this);
    SharedState &shared = Module1();
    LabelControl->setText(QStringLiteral(" USB Control "));
    if (IsDemo()) {
        LabelControl->setText(QStringLiteral("DEMO Control"));
        SetModelText(QString::fromStdString(shared.DemoModelName));
    }
    LabelControl->adjustSize();
    QPalette fwPalette = LabelFW->palette();
    fwPalette.setColor(QPalette::WindowText, ColorFromBgr(uint32_t(GetFirmwareLabelColor())));
    LabelFW->setPalette(fwPalette);
    TakeMainCaption();

    const std::optional<QString> model = ReadIdentityText(Dev_Read_ModelName);
    if (!alive.stillHere())
        return;
    if (!IsDemo() && model)
        SetModelText(*model);
    ApplyTerminations(quirks_.usbTerminations);
    ReadIdentityInto(SerialLabel, [](std::string &serial) { return Dev_Read_SN(serial); });
    if (!alive.stillHere())
        return;
    if (!CaptionShowsDemo())
        ShowAddress(Dev_ReadAddress());
    if (alive.stillHere())
        ShowPowerFrameForFirmware(GetFirmwareNumber());
}

void FreeControlPanel::ShowPowerFrameForFirmware(int16_t firmwareNumber)
{
    PSFrame->showForFirmware(firmwareNumber, CaptionShowsDemo());
}

// ---- Shared load and activation --------------------------------------------------------------

bool FreeControlPanel::StandardLoad()
{
    CenterOnScreen(this);
    return Survives([this] {
        RunGuarded([this] {
            if (IsEthernet())
                LoadEthernetIdentity(); // no connection and no state read: the first poll reads it
            else
                loadUsbRoad();
        });
    });
}

bool FreeControlPanel::StandardActivate()
{
    TakeMainCaption();
    // Nothing is sent to the box here: the relays keep their state and the poll reads it.
    const bool shown = Survives([this] {
        RunGuarded([this] {
            if (IsEthernet())
                ActivateEthernetChrome();
            else
                ActivateUsbChrome();
        });
    });
    if (!shown || !Survives([this] { ChromeShown(); }))
        return false;
    SetPollTimer(true);
    return Survives([this] { PSTimer_Timer(); });
}

// ---- Small steps -----------------------------------------------------------------------------

void FreeControlPanel::ShowAddress(std::optional<int16_t> address)
{
    if (address)
        AddressText->setText(QString::number(*address));
}

void FreeControlPanel::ApplyTerminations(const TerminationRule &rule)
{
    relays_->ApplyTerminations(TerminationChangeFor(rule, ModelLabel->text()));
}

void FreeControlPanel::SetDemoCounters()
{
    auto &counters = Module1().SwitchCounters;
    for (int i = 0; i < quirks_.demoCounters.randomCount && i < int(counters.size()); ++i)
        counters[i] = DemoCounterValue();
    for (const auto &[relay, count] : quirks_.demoCounters.fixed)
        if (relay >= 0 && relay < int(counters.size()))
            counters[relay] = count;
}
