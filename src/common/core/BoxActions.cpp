#include "BoxActions.h"

#include "ReentryGuard.h"

#include <QPointer>
#include <deque>
#include <utility>

namespace {
struct QueuedAction {
    QPointer<QObject> owner;
    bool owned = false; // an action without an owner always runs
    std::function<void()> action;
};

struct Queue {
    int exchangeDepth = 0;
    bool running = false; // RunQueued is emptying the queue
    std::deque<QueuedAction> waiting;
};

Queue &queue()
{
    static Queue q;
    return q;
}
} // namespace

bool ExchangeRunning()
{
    return queue().exchangeDepth > 0;
}

void RunBoxAction(QObject *owner, std::function<void()> action)
{
    Queue &q = queue();
    // Behind an exchange, and behind what already waits: arrival order is kept.
    if (q.exchangeDepth > 0 || q.running || !q.waiting.empty()) {
        q.waiting.push_back({QPointer<QObject>(owner), owner != nullptr, std::move(action)});
        return;
    }
    action();
}

int QueuedBoxActions()
{
    return static_cast<int>(queue().waiting.size());
}

namespace BoxActionQueue {

void EnterExchange()
{
    ++queue().exchangeDepth;
}

bool LeaveExchange()
{
    Queue &q = queue();
    if (q.exchangeDepth > 0)
        --q.exchangeDepth;
    return q.exchangeDepth == 0;
}

void RunQueued()
{
    Queue &q = queue();
    const ReentryGuard running(q.running);
    if (!running.entered())
        return; // the outer call goes on with the rest
    // An action's own exchange ends inside this loop; what it queues meanwhile runs after it.
    while (q.exchangeDepth == 0 && !q.waiting.empty()) {
        QueuedAction next = std::move(q.waiting.front());
        q.waiting.pop_front();
        if (!next.owned || next.owner)
            next.action();
    }
}

void ResetForTests()
{
    queue() = Queue{};
}

} // namespace BoxActionQueue
