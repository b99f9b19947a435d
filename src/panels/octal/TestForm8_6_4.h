#pragma once
#include "ConfigurationPanel.h"
#include "WindowNames.h"

// The eight relays of an eight-relay box cabled as an SP6T and an SP4T. SP6T: IN at C's COM;
// C's ports to the COMs of A and E; A's port 2 to B's COM and E's port 2 to F's COM; OUT1 at
// A's port 1, OUT2 and OUT3 at B's ports, OUT4 at E's port 1, OUT5 and OUT6 at F's ports.
// SP4T: IN at G's COM; G's ports to the COMs of D and H, whose ports are OUT1 to OUT4. A button
// puts every relay of its switch at rest and then sets its path.
class TestForm8_6_4 : public ConfigurationPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm8_6_4;
    static const ConfigurationPanelSpec &Design();
    TestForm8_6_4() : ConfigurationPanel(Design()) {}
};
