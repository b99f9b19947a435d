#pragma once
#include "ConfigurationLayout.h"

#include <string>
#include <vector>

// The frame the nine configuration panels of the eight-relay box share, on the configuration
// frame: opened from TestForm_8 and back to it, every relay to rest in one command at load and
// then each relay set to its starting position one at a time (Choice::Relay, the box's answer
// not looked at), the model and serial number read at load, the 24 V frame by the panel's
// firmware source, the 200 ms watchdog, no heat alarm, the legend and the way back.
//
// A panel fills in the rest of the layout (figures, cables, terminals, groups, note) and the
// choice table; its button groups' `chosenAtStart` hold the buttons its design shows highlighted.
ConfigurationPanelSpec OctalConfigurationDesign(const char *name, const char *titleSuffix,
                                                FirmwareSource firmware,
                                                std::vector<Choice> startingPositions);

// The starting positions as Relay choices: `relays` in the order they are set, each at rest
// unless its letter is in `energized`.
std::vector<Choice> StartingPositions(const char *relays, const char *energized = "");

// The captions of a group's buttons with input `input` chosen: "IN1 - OUT1" to "IN1 - OUTn".
std::vector<std::string> InputCaptions(const char *input, int outputs);
