/*
 * Keeps two process-wide slots, one per direction, each emptied by the take that reads it.
 */
#include "CounterCaptionsHandOff.h"

#include "SharedState.h"

namespace countercaptions {

namespace {
constexpr int16_t kHandedBack = -1;

std::optional<QStringList> &ToGanged()
{
    static std::optional<QStringList> captions;
    return captions;
}

std::optional<QStringList> &Back()
{
    static std::optional<QStringList> captions;
    return captions;
}

std::optional<QStringList> Take(std::optional<QStringList> &slot)
{
    // Moving from an optional leaves it engaged, so the slot is reset explicitly.
    std::optional<QStringList> taken = std::move(slot);
    slot.reset();
    return taken;
}
} // namespace

void HandToGanged(const QStringList &captions)
{
    ToGanged() = captions;
}

std::optional<QStringList> TakeForGanged()
{
    return Take(ToGanged());
}

void HandBack(const QStringList &captions)
{
    Back() = captions;
    Module1().CountersFromDual = kHandedBack;
}

std::optional<QStringList> TakeHandedBack()
{
    std::optional<QStringList> taken = Take(Back());
    // Slot and flag are cleared on every call; captions left in the slot while the flag is not -1
    // are dropped.
    const bool raised = Module1().CountersFromDual == kHandedBack;
    Module1().CountersFromDual = 0;
    if (!raised)
        return std::nullopt;
    return taken;
}

} // namespace countercaptions
