#pragma once

// Registers every window of the program in the window registry (Forms()), the schematic views
// of the sequence editor included: the one place that does, for each program of this package
// and for tests that open windows the way the program does. A window added to a folder's
// Register* list is reached from here; a new folder's list is called here.
void RegisterAllWindows();
