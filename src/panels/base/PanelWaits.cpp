/*
 * A single function-local instance is made on the first call and shared by every caller.
 */
#include "PanelWaits.h"

PanelWaits &PanelWaitTimes()
{
    static PanelWaits waits;
    return waits;
}
