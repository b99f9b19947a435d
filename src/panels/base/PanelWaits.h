#pragma once

// Pauses the panels make between device calls with BlockingPause (the box needs them; tests
// shorten them).
struct PanelWaits {
    int listingPauseMs = 100;       // before each listing of the USB boxes in the hub's load
    int ethernetRetryPauseMs = 200; // after closing the poll connection, before reading again (4-relay panel)
};

// The pauses in force; tests set them to 0.
PanelWaits &PanelWaitTimes();
