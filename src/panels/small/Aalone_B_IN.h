#pragma once
#include "ConfigurationPanel.h"
#include "WindowNames.h"

// The three relays of a three-relay box as an SP3T and an SPDT: the SP3T's signal enters at
// relay C, whose port 2 is cabled to B's COM (outputs C.1, B.1, B.2); relay A alone is the SPDT.
// A button group each; every activation chooses "IN - OUT1" in both and sends it. No 24 V frame
// and no poll.
class Aalone_B_IN : public ConfigurationPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kAalone_B_IN;
    static const ConfigurationPanelSpec &Design();
    Aalone_B_IN() : ConfigurationPanel(Design()) {}
};
