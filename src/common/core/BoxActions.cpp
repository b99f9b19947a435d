#include "BoxActions.h"

#include "ReentryGuard.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QtGlobal>
#include <algorithm>
#include <deque>
#include <exception>
#include <utility>
#include <vector>

namespace {
struct QueuedAction {
    QPointer<QObject> owner;
    bool owned = false; // an action without an owner always runs
    std::function<void()> action;
    bool atEventPoints = false; // let in at the running action's event points
};

// A timer's tick that fell due where it could not run.
struct PendingTick {
    QPointer<QTimer> timer;
    std::function<void()> tick;
    unsigned long long serial = 0; // when it fell due, among the kept ticks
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

// The kept ticks, one per timer, in the order they fell due. They are the timers', not the
// running action's: a modal window that pauses the action sees them and may run or drop them.
std::deque<PendingTick> &pendingTicks()
{
    static std::deque<PendingTick> ticks;
    return ticks;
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

void enqueue(std::deque<QueuedAction> &to, QObject *owner, std::function<void()> action, bool atEventPoints)
{
    to.push_back({QPointer<QObject>(owner), owner != nullptr, std::move(action), atEventPoints});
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

bool mayTickNow()
{
    return !BoxTaken() || atEventPoint();
}

unsigned long long &lastTickSerial()
{
    static unsigned long long serial = 0;
    return serial;
}

void keepPendingTick(QTimer *timer, std::function<void()> tick)
{
    auto &pending = pendingTicks();
    const bool kept = std::any_of(pending.begin(), pending.end(),
                                  [timer](const PendingTick &p) { return p.timer == timer; });
    if (!kept)
        pending.push_back({QPointer<QTimer>(timer), std::move(tick), ++lastTickSerial()});
}

// The timers whose tick is running (a tick at an event point can run inside another's prompt).
std::vector<const QTimer *> &ticking()
{
    static std::vector<const QTimer *> timers;
    return timers;
}

bool isTicking(const QTimer *timer)
{
    return std::find(ticking().begin(), ticking().end(), timer) != ticking().end();
}

// One tick, whole: what arrives during it waits until it has ended.
void runTick(const QTimer *timer, const std::function<void()> &tick)
{
    struct Ticking {
        explicit Ticking(const QTimer *t) { ticking().push_back(t); }
        ~Ticking() { ticking().pop_back(); }
    } const marked(timer);
    runAction(tick);
}

void runQueued(bool withKeptTicks);
void runPendingTicksNextTurn();

// The ticks kept until now, each once, while ticks may run here; then what arrived during them.
// One that falls due while they run (kept in a tick's exchange) waits for the next turn of the
// event loop, so a slow box whose timers fall due in each other's ticks cannot keep this going.
// A timer stopped since (its window closed) has none.
void runPendingTicks()
{
    static bool running = false;
    auto &pending = pendingTicks();
    {
        const ReentryGuard once(running);
        if (!once.entered())
            return; // the outer call goes on with them
        const unsigned long long keptUntilNow = lastTickSerial();
        while (!pending.empty() && pending.front().serial <= keptUntilNow && mayTickNow()) {
            PendingTick next = std::move(pending.front());
            pending.pop_front();
            if (next.timer && next.timer->isActive())
                runTick(next.timer, next.tick);
        }
    }
    // A click that came during them runs now, outside this loop: were it a long action (a run),
    // its event points must let its own kept ticks in.
    runQueued(false);
    if (!pending.empty() && mayTickNow())
        runPendingTicksNextTurn();
}

// The ticks kept while the box was taken run once the event loop turns with ticks allowed (as the
// input held during an exchange does), not from inside the queue's own run.
void runPendingTicksNextTurn()
{
    static bool posted = false;
    auto *app = QCoreApplication::instance();
    if (posted || !app || pendingTicks().empty())
        return;
    posted = true;
    QMetaObject::invokeMethod(
        app,
        [] {
            posted = false;
            if (mayTickNow())
                runPendingTicks();
        },
        Qt::QueuedConnection);
}

// What waited for the running action's next event point (activations, steering work): now, at
// one of its event points.
void runEventPointWork()
{
    Queue &q = queue();
    while (atEventPoint()) {
        auto found = std::find_if(q.waiting.begin(), q.waiting.end(),
                                  [](const QueuedAction &waiting) { return waiting.atEventPoints; });
        if (found == q.waiting.end())
            return;
        QueuedAction next = std::move(*found);
        q.waiting.erase(found);
        if (stillWanted(next))
            runAction(next.action);
    }
}

// An action that no running action takes in: now when the box is free, else queued.
void runOrQueue(QObject *owner, std::function<void()> action, bool atEventPoints)
{
    // Behind the running action or exchange, and behind what already waits: arrival order is kept.
    if (BoxTaken()) {
        enqueue(queue().waiting, owner, std::move(action), atEventPoints);
        return;
    }
    runAction(action);
    BoxActionQueue::RunQueued();
}

void runQueued(bool withKeptTicks)
{
    Queue &q = queue();
    if (q.exchangeDepth > 0)
        return; // the exchange's end runs them
    runAfterExchange();
    if (q.actionRunning) {
        // At an event point; else the action's end runs them.
        runEventPointWork();
        if (withKeptTicks)
            runPendingTicks();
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
    runPendingTicksNextTurn();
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

void RunAtEventPoint(QObject *owner, std::function<void()> work)
{
    if (partOfRunningAction()) {
        work();
        return;
    }
    if (atEventPoint()) {
        runAction(work);
        return;
    }
    runOrQueue(owner, std::move(work), true);
}

bool EventPointWorkWouldWait()
{
    return !partOfRunningAction() && !atEventPoint() && BoxTaken();
}

void RunBoxTimerTick(QTimer *timer, std::function<void()> tick)
{
    // Its own tick is running (a slow box): the next comes a full interval later, as it would
    // from a tick that ran on time, not at once after it.
    if (isTicking(timer))
        return;
    if (!mayTickNow()) {
        keepPendingTick(timer, std::move(tick));
        return;
    }
    DropPendingTick(timer); // this tick is the one that waited
    runTick(timer, tick);
    BoxActionQueue::RunQueued(); // what arrived during it, unless the action it ticked in holds that
}

void DropPendingTick(QTimer *timer)
{
    std::erase_if(pendingTicks(), [timer](const PendingTick &p) { return p.timer == timer || !p.timer; });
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
    runQueued(true);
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
    runEventPointWork();
    runPendingTicks();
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

int PendingTicks()
{
    return static_cast<int>(pendingTicks().size());
}

void ResetForTests()
{
    queue() = Queue{};
    pendingTicks().clear();
}

} // namespace BoxActionQueue
