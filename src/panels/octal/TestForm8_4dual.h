#pragma once
#include "ConfigurationPanel.h"
#include "WindowNames.h"

// The eight relays of an eight-relay box cabled as two 2 x 4 switches. In the first, IN1 and
// IN2 are C's ports; C's COM goes to D's COM, D's ports to the COMs of A and B, whose ports are
// OUT1 to OUT4. The second is the same of G, H, E and F. Two option buttons per switch choose
// the input (C or G alone); an output button puts A, B and D (E, F and H) at rest and then sets
// its path.
class TestForm8_4dual : public ConfigurationPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm8_4dual;
    static const ConfigurationPanelSpec &Design();
    TestForm8_4dual() : ConfigurationPanel(Design()) {}
};
