/*
 * Sleeps the calling thread; zero or negative durations return at once.
 */
#include "BlockingPause.h"

#include <chrono>
#include <thread>

void BlockingPause(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
