#pragma once
#include "ConfigurationPanel.h"
#include "WindowNames.h"

// The eight relays of an eight-relay box cabled as two transfer switches, of A to D and of E to
// H (OctalTransfer.h). Their buttons are one array: Command1(0) and (1) for the first switch,
// (5) and (6) for the second. The panel opens with both switches straight (B, D, F and H
// energized).
class TestForm8_DualTransfer : public ConfigurationPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm8_DualTransfer;
    static const ConfigurationPanelSpec &Design();
    TestForm8_DualTransfer() : ConfigurationPanel(Design()) {}
};
