#pragma once
#include "ConfigurationPanel.h"
#include "WindowNames.h"

// The eight relays of an eight-relay box cabled as a transfer switch of A to D (OctalTransfer.h)
// and an SP5T of E to H: IN at H's COM; H's ports to the COMs of E and F; E's port 1 to G's COM;
// OUT1 and OUT2 at G's ports, OUT3 at E's port 2, OUT4 and OUT5 at F's ports. The panel opens
// with the transfer switch straight (B and D energized) and the SP5T on OUT1.
class TestForm8_5_and_trans : public ConfigurationPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm8_5_and_trans;
    static const ConfigurationPanelSpec &Design();
    TestForm8_5_and_trans() : ConfigurationPanel(Design()) {}
};
