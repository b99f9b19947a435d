#pragma once
#include "ConfigurationPanel.h"
#include "WindowNames.h"

// The two relays of a two-relay box ganged as one DPDT: one master check box moves both. Its poll
// reads the box's identity and firmware number at every tick before watching the connection.
class TestForm_21 : public ConfigurationPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm_21;
    static const ConfigurationPanelSpec &Design();
    TestForm_21() : ConfigurationPanel(Design()) {}
};
