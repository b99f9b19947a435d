#pragma once
#include "ConfigurationPanel.h"
#include "WindowNames.h"

// The eight relays of the eight-relay box cabled as one SP9T: IN at G's COM, G's throws to D
// and H, D's to C and B, B's to A and E, H's port 1 to F. One output button at a time.
class TestForm8_9 : public ConfigurationPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm8_9;
    static const ConfigurationPanelSpec &Design();
    TestForm8_9() : ConfigurationPanel(Design()) {}
};
