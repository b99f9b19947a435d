#pragma once
#include "ConfigurationPanel.h"
#include "WindowNames.h"

// The eight relays of the eight-relay box as an SP8T of seven relays (the tree of Sp8tTree.h)
// beside relay C alone as an SPDT.
class TestForm8_82 : public ConfigurationPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm8_82;
    static const ConfigurationPanelSpec &Design();
    TestForm8_82() : ConfigurationPanel(Design()) {}
};
