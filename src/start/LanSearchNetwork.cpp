/*
 * One configuration is shared by every caller; it is built on first use and changed in place.
 */
#include "LanSearchNetwork.h"

LanSearchNetwork &LanSearchConfig()
{
    static LanSearchNetwork network;
    return network;
}
