#pragma once
#include "ConfigurationPanel.h"
#include "WindowNames.h"

// The two relays of a two-relay box as one SP3T: the signal enters at relay B, whose port 1 is
// cabled to A's COM; the outputs are A.1, A.2 and B.2. Its load lists the USB boxes and lets the
// operator pick one when several are plugged in; every activation goes back to "IN - OUT1" and
// sends it.
class TestForm_2 : public ConfigurationPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm_2;
    static const ConfigurationPanelSpec &Design();
    TestForm_2() : ConfigurationPanel(Design()) {}
};
