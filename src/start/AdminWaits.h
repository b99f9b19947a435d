#pragma once

// The pauses of the administration windows: waiting for a box that restarts, for its network
// part to come up, for the external upgrade program to start. Each is a BlockingPause.
// Tests shorten them.
struct AdminWaits {
    // Network settings: the configuration in use is read again after each pause, at most this often.
    int configPollPauseMs = 300;
    int configPollCount = 16;
    // Firmware loader: opening the box's path while it restarts into its loader.
    int loaderOpenAttempts = 5;
    int loaderOpenPauseMs = 2000;
    int loaderLastOpenPauseMs = 1000;
    // Firmware loader: the longest wait for one record's echo, and the pauses around the end.
    int loaderEchoWaitMs = 3000;
    int loaderFinishPauseMs = 2000;
    // External upgrade program: before starting it, and before this program ends after it.
    int flashLoaderStartPauseMs = 1000;
    int flashLoaderEndPauseMs = 1300;
    int offlineLoaderEndPauseMs = 300;
};

AdminWaits &AdminWaitConfig();
