#pragma once
#include "ConfigurationPanel.h"
#include "WindowNames.h"

// The three relays of a three-relay box as a DPDT (A and B ganged under one master check box)
// and an SPDT (C under its own master). Activation sends nothing.
class TestForm_32 : public ConfigurationPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm_32;
    static const ConfigurationPanelSpec &Design();
    TestForm_32() : ConfigurationPanel(Design()) {}
};
