#pragma once
#include "ConfigurationPanel.h"
#include "WindowNames.h"

// The four relays of a four-relay box cabled as one transfer switch: IN1 at A's COM, IN2 at C's
// COM, OUT1 at D's COM, OUT2 at B's COM. A and D at rest with B and C energized join IN1 to OUT1
// and IN2 to OUT2; the other way round IN1 to OUT2 and IN2 to OUT1. The terminals joined to IN2
// are drawn green, those joined to IN1 dark green. Every activation chooses
// "IN1 - OUT1 , IN2 - OUT2".
class TRANSFER_SW : public ConfigurationPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTRANSFER_SW;
    static const ConfigurationPanelSpec &Design();
    TRANSFER_SW() : ConfigurationPanel(Design()) {}
};
