#pragma once
#include "ConfigurationPanel.h"
#include "WindowNames.h"

// The four relays of a four-relay box cabled as one SP5T: IN at C's COM, C's port 1 to A's COM,
// A's port 1 to D's COM, C's port 2 to B's COM. Every activation chooses "IN - OUT1".
class Sp_1_5 : public ConfigurationPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kSp_1_5;
    static const ConfigurationPanelSpec &Design();
    Sp_1_5() : ConfigurationPanel(Design()) {}
};
