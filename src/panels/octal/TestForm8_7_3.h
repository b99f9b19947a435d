#pragma once
#include "ConfigurationPanel.h"
#include "WindowNames.h"

// The eight relays of the eight-relay box as two switches. SP7T: IN at D's COM, D's throws to C
// and G, C's to A and B, G's port 1 to E. SP3T: IN at H's COM, H's port 1 to F.
class TestForm8_7_3 : public ConfigurationPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm8_7_3;
    static const ConfigurationPanelSpec &Design();
    TestForm8_7_3() : ConfigurationPanel(Design()) {}
};
