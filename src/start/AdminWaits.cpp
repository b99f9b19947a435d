/*
 * Gives every caller the same AdminWaits, a function-local static made on the first call with its
 * default pauses.
 */
#include "AdminWaits.h"

AdminWaits &AdminWaitConfig()
{
    static AdminWaits waits;
    return waits;
}
