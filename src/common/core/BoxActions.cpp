#include "BoxActions.h"

#include "ReentryGuard.h"

#include <QPointer>
#include <QThread>
#include <QtGlobal>
#include <deque>
#include <exception>
#include <utility>

namespace {
struct QueuedAction {
    QPointer<QObject> owner;
    bool owned = false; // an action without an owner always runs
    std::function<void()> action;
};

struct Queue {
    int exchangeDepth = 0;
    bool actionRunning = false;
    int actionLevel = 0;   // the event level the running action started at
    bool draining = false; // RunQueued is emptying the queue
    std::deque<QueuedAction> waiting;
};

Queue &queue()
{
    static Queue q;
    return q;
}

std::function<void(const std::string &)> &errorHandler()
{
    static std::function<void(const std::string &)> handler;
    return handler;
}

// How deep in event handling the code runs: the program's pumps and the event loops (a modal
// dialog's among them) each add one.
int &pumpDepth()
{
    static int depth = 0;
    return depth;
}

int eventLevel()
{
    return pumpDepth() + QThread::currentThread()->loopLevel();
}

// Called by the running action's own code, not by an event that arrived during its waits.
bool partOfRunningAction()
{
    const Queue &q = queue();
    return q.actionRunning && q.exchangeDepth == 0 && eventLevel() <= q.actionLevel;
}

void tellError(const std::string &message)
{
    if (const auto handler = errorHandler())
        handler(message);
    else
        qWarning("%s", message.c_str());
}

void enqueue(QObject *owner, std::function<void()> action)
{
    queue().waiting.push_back({QPointer<QObject>(owner), owner != nullptr, std::move(action)});
}

// One action, whole; what it throws ends here and is told to the operator.
void runAction(const std::function<void()> &action)
{
    Queue &q = queue();
    q.actionRunning = true;
    q.actionLevel = eventLevel();
    struct EndOfAction {
        ~EndOfAction() { queue().actionRunning = false; }
    } end;
    try {
        action();
    } catch (const std::exception &error) {
        tellError(error.what());
    } catch (...) {
        tellError("The operation failed with an unknown error.");
    }
}
} // namespace

bool ExchangeRunning()
{
    return queue().exchangeDepth > 0;
}

bool BoxTaken()
{
    const Queue &q = queue();
    return q.exchangeDepth > 0 || q.actionRunning || q.draining || !q.waiting.empty();
}

bool BoxActionWouldWait()
{
    return !partOfRunningAction() && BoxTaken();
}

void RunBoxAction(QObject *owner, std::function<void()> action)
{
    if (partOfRunningAction()) {
        action(); // an error goes on to the running action's end
        return;
    }
    // Behind the running action or exchange, and behind what already waits: arrival order is kept.
    if (BoxTaken()) {
        enqueue(owner, std::move(action));
        return;
    }
    runAction(action);
    BoxActionQueue::RunQueued();
}

void QueueBoxAction(QObject *owner, std::function<void()> action)
{
    if (BoxTaken())
        enqueue(owner, std::move(action));
    else
        RunBoxAction(owner, std::move(action));
}

int QueuedBoxActions()
{
    return static_cast<int>(queue().waiting.size());
}

void SetBoxActionErrorHandler(std::function<void(const std::string &message)> handler)
{
    errorHandler() = std::move(handler);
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
    if (q.actionRunning)
        return; // the action's end runs them
    const ReentryGuard draining(q.draining);
    if (!draining.entered())
        return; // the outer call goes on with the rest
    // What an action queues meanwhile (input its waits delivered) runs after it.
    while (q.exchangeDepth == 0 && !q.actionRunning && !q.waiting.empty()) {
        QueuedAction next = std::move(q.waiting.front());
        q.waiting.pop_front();
        if (!next.owned || next.owner)
            runAction(next.action);
    }
}

EventsRunning::EventsRunning()
{
    ++pumpDepth();
}

EventsRunning::~EventsRunning()
{
    --pumpDepth();
}

// The queue as the paused action left it; the exchange count is not the action's and stays.
struct ActionPaused::Saved {
    Queue queue;
};

ActionPaused::ActionPaused() : saved_(std::make_unique<Saved>(Saved{std::move(queue())}))
{
    queue() = Queue{};
    queue().exchangeDepth = saved_->queue.exchangeDepth;
}

ActionPaused::~ActionPaused()
{
    Queue &q = queue();
    Queue &paused = saved_->queue;
    paused.exchangeDepth = q.exchangeDepth;
    // What waited before the pause goes first; what is still waiting from it, after.
    for (QueuedAction &left : q.waiting)
        paused.waiting.push_back(std::move(left));
    q = std::move(paused);
}

void ResetForTests()
{
    queue() = Queue{};
}

} // namespace BoxActionQueue
