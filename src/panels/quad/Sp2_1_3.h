#pragma once
#include "ConfigurationPanel.h"
#include "WindowNames.h"

// The four relays of a four-relay box cabled as two SP3T switches: B and C (IN at B's COM, B's
// port 2 to C's COM) and A and D (IN at A's COM, A's port 2 to D's COM). Every activation chooses
// "IN - OUT1" on both.
class Sp2_1_3 : public ConfigurationPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kSp2_1_3;
    static const ConfigurationPanelSpec &Design();
    Sp2_1_3() : ConfigurationPanel(Design()) {}
};
