#pragma once
#include "ConfigurationPanel.h"
#include "WindowNames.h"

// Relays A, B and C of a four-relay box cabled as one SP4T (IN at C's COM, C's port 1 to A's
// COM, C's port 2 to B's COM) beside relay D as an SPDT of its own. Every activation chooses
// "IN - OUT1" in both groups.
class Sp1_1_4 : public ConfigurationPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kSp1_1_4;
    static const ConfigurationPanelSpec &Design();
    Sp1_1_4() : ConfigurationPanel(Design()) {}
};
