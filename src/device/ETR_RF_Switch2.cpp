/*
 * Builds the poll driver on default timings, lengthening only the Telnet query wait.
 */
#include "ETR_RF_Switch2.h"

namespace {
EthernetTimings pollTimings()
{
    EthernetTimings timings;
    timings.telnetQueryWaitMs = ETR_RF_Switch2::kPollQueryWaitMs;
    return timings;
}
} // namespace

ETR_RF_Switch2::ETR_RF_Switch2() : EthernetDriver(pollTimings()) {}
