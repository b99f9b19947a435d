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
    bool activation = false; // let in at the running action's event points
};

struct Queue {
    int exchangeDepth = 0;
    bool actionRunning = false;
    int actionLevel = 0;       // the event level the running action started at
    bool atEventPoint = false; // the running action lets its timers and activations in
    bool draining = false;     // RunQueued is emptying the queue
    std::deque<QueuedAction> waiting;
    std::deque<QueuedAction> afterExchange; // RunBetweenExchanges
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

// The running action is at one of its event points, with no exchange under way.
bool atEventPoint()
{
    const Queue &q = queue();
    return q.actionRunning && q.atEventPoint && q.exchangeDepth == 0;
}

void tellError(const std::string &message)
{
    if (const auto handler = errorHandler())
        handler(message);
    else
        qWarning("%s", message.c_str());
}

// What `work` throws ends here and is told to the operator.
void runTelling(const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &error) {
        tellError(error.what());
    } catch (...) {
        tellError("The operation failed with an unknown error.");
    }
}

bool stillWanted(const QueuedAction &queued)
{
    return !queued.owned || queued.owner;
}

void enqueue(std::deque<QueuedAction> &to, QObject *owner, std::function<void()> action, bool activation)
{
    to.push_back({QPointer<QObject>(owner), owner != nullptr, std::move(action), activation});
}

// One action, whole. Inside a running action (a tick or an activation at its event point) it is
// an action of its own until it ends, then the outer one goes on.
void runAction(const std::function<void()> &action)
{
    Queue &q = queue();
    struct Outer {
        bool running;
        int level;
        bool eventPoint;
        ~Outer()
        {
            Queue &now = queue();
            now.actionRunning = running;
            now.actionLevel = level;
            now.atEventPoint = eventPoint;
        }
    } outer{q.actionRunning, q.actionLevel, q.atEventPoint};
    q.actionRunning = true;
    q.actionLevel = eventLevel();
    q.atEventPoint = false;
    runTelling(action);
}

void runAfterExchange()
{
    Queue &q = queue();
    while (q.exchangeDepth == 0 && !q.afterExchange.empty()) {
        QueuedAction next = std::move(q.afterExchange.front());
        q.afterExchange.pop_front();
        if (stillWanted(next))
            runTelling(next.action);
    }
}

// The activations that waited for the running action, now at one of its event points.
void runWaitingActivations()
{
    Queue &q = queue();
    while (atEventPoint()) {
        auto found = q.waiting.begin();
        while (found != q.waiting.end() && !found->activation)
            ++found;
        if (found == q.waiting.end())
            return;
        QueuedAction next = std::move(*found);
        q.waiting.erase(found);
        if (stillWanted(next))
            runAction(next.action);
    }
}

// An action that no running action takes in: now when the box is free, else queued.
void runOrQueue(QObject *owner, std::function<void()> action, bool activation)
{
    // Behind the running action or exchange, and behind what already waits: arrival order is kept.
    if (BoxTaken()) {
        enqueue(queue().waiting, owner, std::move(action), activation);
        return;
    }
    runAction(action);
    BoxActionQueue::RunQueued();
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
    runOrQueue(owner, std::move(action), false);
}

void RunBoxActionAfterThisOne(QObject *owner, std::function<void()> action)
{
    runOrQueue(owner, std::move(action), false);
}

void RunActivation(QObject *owner, std::function<void()> activation)
{
    if (partOfRunningAction()) {
        activation();
        return;
    }
    if (atEventPoint()) {
        runAction(activation);
        return;
    }
    runOrQueue(owner, std::move(activation), true);
}

void RunBoxTimerTick(const std::function<void()> &tick)
{
    if (BoxTaken() && !atEventPoint())
        return;
    runAction(tick);
    // What arrived during the tick's exchanges runs now, unless the action it ticked in holds it.
    BoxActionQueue::RunQueued();
}

void RunBetweenExchanges(QObject *owner, std::function<void()> work)
{
    if (!ExchangeRunning()) {
        runTelling(work);
        return;
    }
    enqueue(queue().afterExchange, owner, std::move(work), false);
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
    if (q.exchangeDepth > 0)
        return; // the exchange's end runs them
    runAfterExchange();
    if (q.actionRunning) {
        runWaitingActivations(); // at an event point; else the action's end runs them
        return;
    }
    const ReentryGuard draining(q.draining);
    if (!draining.entered())
        return; // the outer call goes on with the rest
    // What an action queues meanwhile (input its waits delivered) runs after it.
    while (q.exchangeDepth == 0 && !q.actionRunning && !q.waiting.empty()) {
        QueuedAction next = std::move(q.waiting.front());
        q.waiting.pop_front();
        if (stillWanted(next))
            runAction(next.action);
        runAfterExchange();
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

EventPoint::EventPoint() : outer_(queue().atEventPoint)
{
    queue().atEventPoint = true;
    runWaitingActivations();
}

EventPoint::~EventPoint()
{
    queue().atEventPoint = outer_;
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
    for (QueuedAction &left : q.afterExchange)
        paused.afterExchange.push_back(std::move(left));
    q = std::move(paused);
}

void ResetForTests()
{
    queue() = Queue{};
}

} // namespace BoxActionQueue
