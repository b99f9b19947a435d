#pragma once

// Registers the windows of the four-relay folder with the window registry, so that other
// windows open them by name.
void RegisterQuadPanels();
