#pragma once
#include "ReentryGuard.h"

#include <optional>

// Marks one exchange with a box (a query, a command, opening or closing a connection) for as
// long as it lives, and raises the driver's own busy flag meanwhile, so that a handler served by
// the exchange's waits cannot start a second exchange on the same connection.
//
// When the outermost exchange ends, the box actions that waited for it run (RunBoxAction; inside
// an operator action they wait for the action's end instead), then the operator's input that its
// waits held is delivered: nothing the operator did stays waiting once the exchange is over.
class ExchangeScope {
public:
    ExchangeScope();
    explicit ExchangeScope(bool &driverBusy);
    ~ExchangeScope();
    ExchangeScope(const ExchangeScope &) = delete;
    ExchangeScope &operator=(const ExchangeScope &) = delete;

private:
    std::optional<ReentryGuard> driverBusy_;
};
