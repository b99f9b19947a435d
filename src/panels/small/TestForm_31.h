#pragma once
#include "ConfigurationPanel.h"
#include "WindowNames.h"

// The three relays of a three-relay box ganged as one 3PDT: one master check box moves all three.
// Every activation sets the master unchecked, which sends only relays that were energized.
class TestForm_31 : public ConfigurationPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm_31;
    static const ConfigurationPanelSpec &Design();
    TestForm_31() : ConfigurationPanel(Design()) {}
};
