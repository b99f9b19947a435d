#include "AdminWaits.h"

#include <chrono>
#include <thread>

AdminWaits &AdminWaitConfig()
{
    static AdminWaits waits;
    return waits;
}

void AdminPause(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
