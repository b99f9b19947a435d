#pragma once

// Registers the panels of the eight-relay boxes by name.
void RegisterOctalPanels();
