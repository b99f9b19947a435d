#pragma once
#include "ConfigurationPanel.h"
#include "WindowNames.h"

// The eight relays of the eight-relay box as two switches. 2 x 6 (DP6T): relay D chooses IN1
// (its port 1) or IN2 (port 2); its COM is cabled to C's COM, C's throws to A and E, A's port 2
// to B, E's port 2 to F. SP3T: IN at G's COM, G's port 2 to H.
class TestForm8_dual6_3 : public ConfigurationPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm8_dual6_3;
    static const ConfigurationPanelSpec &Design();
    TestForm8_dual6_3() : ConfigurationPanel(Design()) {}
};
