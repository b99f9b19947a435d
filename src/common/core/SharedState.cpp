/*
 * Holds the one SharedState as a function-local static, built on first call.
 */
#include "SharedState.h"

SharedState &Module1()
{
    static SharedState state;
    return state;
}
