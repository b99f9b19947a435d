#pragma once

// Registers the multi-throw and transfer-switch panels and the run-time schematic views with the
// window registry, so that the start window, the hub and the sequence editor open them by name.
// The program calls it once before the first window.
void RegisterMultiThrowPanels();
