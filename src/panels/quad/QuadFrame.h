#pragma once
#include "ConfigurationLayout.h"

#include <vector>

// The frame the configuration panels of the four-relay box share: opened from TestForm_4 and
// back to it (its title written back), 12600 twips wide, the box reconnected and cleared at
// load, the identity read at every activation, the 24 V frame by the firmware number and the
// 200 ms watchdog.
ConfigurationFramePolicy QuadFramePolicy(int heightTwips);

// The tree and transfer panels: the same frame shown over Ethernet whatever the firmware, the
// termination pictures kept for every model, and `everyActivation` chosen at every activation.
ConfigurationFramePolicy QuadTreeFramePolicy(int heightTwips, std::vector<Choice> everyActivation);
// Their model and serial labels in the right-hand column, the 24 V frame and heat alarm at the
// top left, and the way back ("Command2").
void QuadTreeChrome(ConfigurationLayout &layout);
