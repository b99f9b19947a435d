#pragma once
#include "ConfigurationPanel.h"
#include "WindowNames.h"

// The three relays of a three-relay box as one SP4T: the signal enters at relay C, whose throws
// are cabled to the COMs of A and B; A's and B's throws are the four outputs. One button per
// output; every activation goes back to "IN - OUT1" and sends it. No 24 V frame and no poll.
class C_IN : public ConfigurationPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kC_IN;
    static const ConfigurationPanelSpec &Design();
    C_IN() : ConfigurationPanel(Design()) {}
};
