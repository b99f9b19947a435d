#include "PanelWaits.h"

#include <chrono>
#include <thread>

PanelWaits &PanelWaitTimes()
{
    static PanelWaits waits;
    return waits;
}

void PanelPause(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
