#pragma once
// The road fixture for the multi-throw and transfer-switch panels: the panels registered, and
// what a test reads of a port selector (the drawn ports, the chosen buttons) in one go.
#include "MultiThrowPanel.h"
#include "MultiThrowPanels.h"
#include "PanelRoadFixture.h"
#include "PortButton.h"
#include "PortFigure.h"

#include <QTest>
#include <string>

namespace paneltest {

class MultiThrowRoadTest : public PanelRoadTest {
protected:
    void registerPanels() override { RegisterMultiThrowPanels(); }

    // The loaded multi-throw panel of that name (null when there is none).
    static MultiThrowPanel *multiThrow(const char *name)
    {
        return qobject_cast<MultiThrowPanel *>(Forms().loaded(QString::fromLatin1(name)).data());
    }
    MultiThrowPanel *selector() const { return qobject_cast<MultiThrowPanel *>(panel()); }

    // The operator presses Command1(index) of `on` (the opened panel when null).
    void press(int index, MultiThrowPanel *on = nullptr)
    {
        MultiThrowPanel *target = on ? on : selector();
        ASSERT_TRUE(target);
        PortButton *button = target->Command1(index);
        ASSERT_TRUE(button) << "no button " << index;
        QTest::mouseClick(button, Qt::LeftButton);
        settle(10);
    }

    // One digit per switch: the port drawn connected, 0 when none.
    static std::string drawn(const MultiThrowPanel *on)
    {
        std::string ports;
        for (const PortFigure *figure : on->Figure)
            ports += char('0' + figure->connectedPort());
        return ports;
    }
    // The indices of the light-green buttons.
    static std::vector<int> chosen(const MultiThrowPanel *on)
    {
        std::vector<int> indices;
        for (const PortButton *button : on->PortButtons())
            if (button->isChosen())
                indices.push_back(button->index());
        return indices;
    }

    // The box stops answering: silent on USB, its servers gone over Ethernet.
    void silenceBox()
    {
        if (IsEthernet(road())) {
            servers()->stop();
            return;
        }
        boxsim::UsbFaults faults;
        faults.silent = true;
        bus.setFaults(usbPath(), faults);
    }
    void wakeBox()
    {
        if (IsEthernet(road()))
            servers()->start();
        else
            bus.setFaults(usbPath(), {});
    }
    std::string usbPath() { return bus.enumerate(boxsim::SimHidBus::kVendorId).at(0).path; }
};

// The queries a road asks before a multi-throw panel sends a position: the USB box's answer to
// the firmware number, the Ethernet box's serial number.
inline const char *CheckToken(Road road)
{
    return road == Road::Usb ? "?FW" : "?SN";
}

} // namespace paneltest
