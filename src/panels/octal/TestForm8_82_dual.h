#pragma once
#include "ConfigurationPanel.h"
#include "WindowNames.h"

// The eight relays of the eight-relay box as one DP8T: relay C chooses IN1 (its port 1) or IN2
// (port 2), and its COM is cabled to G's COM, the input of the SP8T tree of Sp8tTree.h.
class TestForm8_82_dual : public ConfigurationPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm8_82_dual;
    static const ConfigurationPanelSpec &Design();
    TestForm8_82_dual() : ConfigurationPanel(Design()) {}
};
