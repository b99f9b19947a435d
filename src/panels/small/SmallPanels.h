#pragma once

// Registers the windows of the small-panel folder with the window registry, so that other
// windows open them by name. The program calls it once before the first window.
void RegisterSmallPanels();
