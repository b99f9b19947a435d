// The queue of box actions: what runs at once, what waits for the running action or exchange, in which
// order the waiting ones run, and which are dropped. The exchange is marked by hand here, as the
// device layer's ExchangeScope does (tests/device/ExchangeScopeTest.cpp covers the device side).
#include "BoxActions.h"
#include "FormTimers.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class BoxActionsTest : public ::testing::Test {
protected:
    void SetUp() override { BoxActionQueue::ResetForTests(); }
    void TearDown() override { BoxActionQueue::ResetForTests(); }

    // An action that notes its name when it runs.
    std::function<void()> note(const std::string &name)
    {
        return [this, name] { ran.push_back(name); };
    }
    // The end of the outermost exchange, as ExchangeScope ends it.
    static void endExchange()
    {
        if (BoxActionQueue::LeaveExchange())
            BoxActionQueue::RunQueued();
    }

    QObject window;
    std::vector<std::string> ran;
};

TEST_F(BoxActionsTest, RunsAtOnceWhenNoExchangeIsUnderWay)
{
    EXPECT_FALSE(ExchangeRunning());
    RunBoxAction(&window, note("click"));
    EXPECT_EQ(ran, std::vector<std::string>{"click"});
    EXPECT_EQ(QueuedBoxActions(), 0);
}

TEST_F(BoxActionsTest, WaitsForTheOutermostExchangeAndKeepsArrivalOrder)
{
    BoxActionQueue::EnterExchange();
    BoxActionQueue::EnterExchange(); // a query inside a command
    EXPECT_TRUE(ExchangeRunning());
    RunBoxAction(&window, note("first"));
    RunBoxAction(nullptr, note("second"));
    RunBoxAction(&window, note("third"));
    EXPECT_TRUE(ran.empty()) << "nothing runs inside the exchange";
    EXPECT_EQ(QueuedBoxActions(), 3);

    endExchange();
    EXPECT_TRUE(ran.empty()) << "the inner exchange's end is not the end";
    EXPECT_TRUE(ExchangeRunning());

    endExchange();
    EXPECT_FALSE(ExchangeRunning());
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(QueuedBoxActions(), 0);
}

TEST_F(BoxActionsTest, AnActionArrivingWhileOthersWaitQueuesBehindThem)
{
    // The exchange has ended but its waiting actions have not run yet (an error on its way to
    // the caller): a new click must not overtake them.
    BoxActionQueue::EnterExchange();
    RunBoxAction(&window, note("waiting"));
    EXPECT_TRUE(BoxActionQueue::LeaveExchange());
    RunBoxAction(&window, note("new"));
    EXPECT_TRUE(ran.empty());
    BoxActionQueue::RunQueued();
    EXPECT_EQ(ran, (std::vector<std::string>{"waiting", "new"}));
}

TEST_F(BoxActionsTest, AnActionOfAWindowGoneMeanwhileIsDropped)
{
    auto closed = std::make_unique<QObject>();
    BoxActionQueue::EnterExchange();
    RunBoxAction(&window, note("before"));
    RunBoxAction(closed.get(), note("of the closed window"));
    RunBoxAction(nullptr, note("without a window"));
    closed.reset();
    endExchange();
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "without a window"}));
    EXPECT_EQ(QueuedBoxActions(), 0);
}

TEST_F(BoxActionsTest, AnActionAskedForByARunningActionsOwnCodeIsPartOfIt)
{
    // A control the action sets raises a click of its own: that click belongs to the action
    // (its window's guards are up now, not later), so it runs inside it, at once.
    BoxActionQueue::EnterExchange();
    RunBoxAction(&window, [this] {
        ran.push_back("outer");
        RunBoxAction(&window, note("asked for by outer"));
        ran.push_back("outer done");
    });
    RunBoxAction(&window, note("already waiting"));
    endExchange();
    EXPECT_EQ(ran,
              (std::vector<std::string>{"outer", "asked for by outer", "outer done", "already waiting"}));
}

TEST_F(BoxActionsTest, AClickDeliveredBetweenTheExchangesOfAnActionWaitsForTheWholeAction)
{
    // A read-modify-write: the read's wait delivers the operator's next click. It must not run
    // between the read and the write.
    RunBoxAction(&window, [this] {
        BoxActionQueue::EnterExchange();
        ran.push_back("read");
        endExchange();
        {
            const BoxActionQueue::EventsRunning delivered; // the input the read's wait held
            RunBoxAction(&window, note("second click"));
            EXPECT_TRUE(BoxTaken());
        }
        EXPECT_EQ(QueuedBoxActions(), 1);
        BoxActionQueue::EnterExchange();
        ran.push_back("write");
        endExchange();
    });
    EXPECT_EQ(ran, (std::vector<std::string>{"read", "write", "second click"}));
    EXPECT_FALSE(BoxTaken());
}

TEST_F(BoxActionsTest, RunBoxActionAfterThisOneWaitsEvenForItsOwnAction)
{
    RunBoxAction(&window, [this] {
        RunBoxActionAfterThisOne(&window, note("after"));
        ran.push_back("running");
    });
    RunBoxActionAfterThisOne(&window, note("box free: at once"));
    EXPECT_EQ(ran, (std::vector<std::string>{"running", "after", "box free: at once"}));
}

TEST_F(BoxActionsTest, AnErrorLeavingAnActionIsToldOnceAndTheQueueGoesOn)
{
    std::vector<std::string> told;
    SetBoxActionErrorHandler([&told](const std::string &message) { told.push_back(message); });
    BoxActionQueue::EnterExchange();
    RunBoxAction(&window, [] { throw std::runtime_error("reply out of range"); });
    RunBoxAction(&window, [] { throw 42; });
    RunBoxAction(&window, note("next click"));
    endExchange();
    SetBoxActionErrorHandler(nullptr);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], "reply out of range");
    EXPECT_FALSE(told[1].empty());
    EXPECT_EQ(ran, std::vector<std::string>{"next click"});
    EXPECT_FALSE(BoxTaken()) << "an error leaves the box free";
}

TEST_F(BoxActionsTest, AnActionsOwnExchangeHoldsTheRestUntilItEnds)
{
    // A queued click sends a command: its exchange ends inside the queue's run, and what
    // arrived during that exchange waits behind the actions already queued.
    BoxActionQueue::EnterExchange();
    RunBoxAction(&window, [this] {
        BoxActionQueue::EnterExchange();
        ran.push_back("command sent");
        RunBoxAction(&window, note("clicked during the command"));
        EXPECT_TRUE(ExchangeRunning());
        endExchange();
        ran.push_back("command done");
    });
    RunBoxAction(&window, note("second click"));
    endExchange();
    EXPECT_EQ(ran, (std::vector<std::string>{"command sent", "command done", "second click",
                                             "clicked during the command"}));
    EXPECT_EQ(QueuedBoxActions(), 0);
}

TEST_F(BoxActionsTest, AModalWindowOpenedByAnActionRunsItsOwnWorkWhileWhatWaitedBeforeKeepsWaiting)
{
    RunBoxAction(&window, [this] {
        ran.push_back("opens the window");
        {
            const BoxActionQueue::EventsRunning delivered;
            RunBoxAction(&window, note("clicked before the window opened"));
        }
        {
            const BoxActionQueue::ActionPaused modal;
            const BoxActionQueue::EventsRunning windowsLoop;
            RunBoxAction(&window, note("the window's activation"));
        }
        EXPECT_TRUE(BoxTaken()) << "the action goes on";
        ran.push_back("window closed");
    });
    EXPECT_EQ(ran, (std::vector<std::string>{"opens the window", "the window's activation", "window closed",
                                             "clicked before the window opened"}));
    EXPECT_FALSE(BoxTaken());
}

// ---- Timer ticks, event points and work between exchanges -------------------------------------

// Where a box timer's tick comes, and whether it runs before the case's code is done (there, or
// at the long action's event point once the exchange has ended) or only when the box is free.
struct TickCase {
    const char *where;
    std::function<void(const std::function<void()> &tickNow)> arrange;
    bool runsWithinTheCase;
};

void InAnExchange(const std::function<void()> &then)
{
    BoxActionQueue::EnterExchange();
    then();
    if (BoxActionQueue::LeaveExchange())
        BoxActionQueue::RunQueued();
}

// Delivered by an event loop inside the running action, as a timer's tick is.
void Delivered(const std::function<void()> &then)
{
    const BoxActionQueue::EventsRunning events;
    then();
}

// The event loop turns once (a kept tick runs from there when the box is free).
void TurnEventLoop()
{
    const BoxActionQueue::EventsRunning events;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

const TickCase kTicks[] = {
    {"box free", [](const auto &tick) { tick(); }, true},
    {"in a poll's exchange", [](const auto &tick) { InAnExchange(tick); }, false},
    {"between two exchanges of a click",
     [](const auto &tick) { RunBoxAction(nullptr, [&] { Delivered(tick); }); }, false},
    {"while a click waits for an exchange's late end",
     [](const auto &tick) {
         BoxActionQueue::EnterExchange();
         RunBoxAction(nullptr, [] {});
         BoxActionQueue::LeaveExchange();
         tick();
         BoxActionQueue::RunQueued();
     },
     false},
    {"at a long action's event point",
     [](const auto &tick) {
         RunBoxAction(nullptr, [&] {
             const BoxActionQueue::EventPoint betweenSteps;
             Delivered(tick);
         });
     },
     true},
    {"in an exchange at a long action's event point",
     [](const auto &tick) {
         RunBoxAction(nullptr, [&] {
             const BoxActionQueue::EventPoint betweenSteps;
             InAnExchange([&] { Delivered(tick); });
         });
     },
     true},
    {"after the event point has closed",
     [](const auto &tick) {
         RunBoxAction(nullptr, [&] {
             {
                 const BoxActionQueue::EventPoint betweenSteps;
             }
             Delivered(tick);
         });
     },
     false},
};

TEST_F(BoxActionsTest, ABoxTimerTickKeptWhereItWouldCutIntoTheBoxsWorkRunsOnceWhenTheBoxIsFree)
{
    QTimer poll;
    poll.start(3600000); // it falls due only where the case says
    for (const TickCase &c : kTicks) {
        BoxActionQueue::ResetForTests();
        int ticks = 0;
        bool boxTakenAtTick = true;
        c.arrange([&] {
            RunBoxTimerTick(&poll, [&] {
                ++ticks;
                boxTakenAtTick = BoxTaken() && ExchangeRunning();
            });
        });
        EXPECT_EQ(ticks, c.runsWithinTheCase ? 1 : 0) << c.where;
        EXPECT_EQ(BoxActionQueue::PendingTicks(), c.runsWithinTheCase ? 0 : 1) << c.where;
        TurnEventLoop();
        EXPECT_EQ(ticks, 1) << c.where << ": the kept tick runs once the box is free";
        EXPECT_FALSE(boxTakenAtTick) << c.where;
        EXPECT_FALSE(BoxTaken()) << c.where;
        EXPECT_EQ(BoxActionQueue::PendingTicks(), 0) << c.where;
    }
}

TEST_F(BoxActionsTest, ManyIntervalsInOneLongExchangeGiveOneTickPerTimer)
{
    QTimer poll;
    QTimer heat;
    poll.start(3600000);
    heat.start(3600000);
    std::vector<std::string> ticked;
    InAnExchange([&] {
        for (int interval = 0; interval < 5; ++interval) {
            Delivered([&] { RunBoxTimerTick(&poll, [&] { ticked.push_back("poll"); }); });
            Delivered([&] { RunBoxTimerTick(&heat, [&] { ticked.push_back("heat"); }); });
        }
        EXPECT_EQ(BoxActionQueue::PendingTicks(), 2);
    });
    EXPECT_TRUE(ticked.empty()) << "not in the code that ended the exchange";
    TurnEventLoop();
    EXPECT_EQ(ticked, (std::vector<std::string>{"poll", "heat"}));
    TurnEventLoop();
    EXPECT_EQ(ticked.size(), 2u);
}

TEST_F(BoxActionsTest, ASlowTicksOwnTimerIsNotKeptAndATickKeptDuringAKeptTickRunsAfterIt)
{
    // A slow box: the poll's read outlasts its interval, and the heat alarm falls due in it too.
    QTimer poll;
    QTimer heat;
    poll.start(3600000);
    heat.start(3600000);
    std::vector<std::string> ticked;
    std::function<void()> pollTick = [&] {
        ticked.push_back("poll");
        InAnExchange([&] {
            Delivered([&] {
                RunBoxTimerTick(&poll, pollTick);
                RunBoxTimerTick(&heat, [&] { ticked.push_back("heat"); });
            });
        });
    };
    InAnExchange([&] { Delivered([&] { RunBoxTimerTick(&poll, pollTick); }); });
    for (int turn = 0; turn < 5; ++turn)
        TurnEventLoop();
    EXPECT_EQ(ticked, (std::vector<std::string>{"poll", "heat"}))
        << "the poll once (its own tick fell due in it), then the heat alarm kept meanwhile";
    EXPECT_EQ(BoxActionQueue::PendingTicks(), 0);
}

TEST_F(BoxActionsTest, AKeptTickIsDroppedWhenItsTimerIsSwitchedOffOrStopped)
{
    QTimer poll;
    QTimer closedWindowsPoll;
    poll.start(3600000);
    closedWindowsPoll.start(3600000);
    int ticks = 0;
    // A relay click waits for an exchange; the poll falls due meanwhile; the click's handler
    // switches the poll off and on again, so the next poll is a full interval after the click.
    InAnExchange([&] {
        Delivered([&] {
            RunBoxTimerTick(&poll, [&] { ++ticks; });
            RunBoxTimerTick(&closedWindowsPoll, [&] { ++ticks; });
            RunBoxAction(&window, [&] {
                SetTimerEnabled(&poll, false);
                SetTimerEnabled(&poll, true);
            });
        });
        closedWindowsPoll.stop(); // its window unloaded
    });
    EXPECT_TRUE(poll.isActive());
    TurnEventLoop();
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(BoxActionQueue::PendingTicks(), 0);
}

TEST_F(BoxActionsTest, ATickThatFellDueInAStepsExchangeRunsAtTheNextEventPoint)
{
    // A run: step 1's exchange (the poll falls due in it), the event point between the steps,
    // step 2's exchange.
    QTimer poll;
    poll.start(3600000);
    RunBoxAction(&window, [&] {
        InAnExchange([&] {
            ran.push_back("step 1 sent");
            Delivered([&] { RunBoxTimerTick(&poll, note("poll")); });
            ran.push_back("step 1 answered");
        });
        ran.push_back("step 1 done");
        {
            const BoxActionQueue::EventPoint betweenSteps;
            ran.push_back("pumping");
        }
        InAnExchange([&] { ran.push_back("step 2 sent"); });
    });
    EXPECT_EQ(ran, (std::vector<std::string>{"step 1 sent", "step 1 answered", "step 1 done", "poll",
                                             "pumping", "step 2 sent"}));
    TurnEventLoop();
    EXPECT_EQ(ran.size(), 6u) << "the kept tick ran once";
}

TEST_F(BoxActionsTest, ATickKeptDuringAModalWindowOfAnActionRunsAfterTheAction)
{
    QTimer heat;
    heat.start(3600000);
    RunBoxAction(&window, [&] {
        const BoxActionQueue::ActionPaused modal;
        InAnExchange([&] { Delivered([&] { RunBoxTimerTick(&heat, note("heat")); }); });
        EXPECT_EQ(BoxActionQueue::PendingTicks(), 1);
        ran.push_back("the window's exchange done");
        InAnExchange([] {}); // the window keeps the box: the tick waits for the window's posted turn
    });
    EXPECT_EQ(BoxActionQueue::PendingTicks(), 1) << "kept over the end of the window";
    TurnEventLoop();
    EXPECT_EQ(ran, (std::vector<std::string>{"the window's exchange done", "heat"}));
}

TEST_F(BoxActionsTest, ARunClickedDuringATickLetsThatTimerTickAtItsEventPoints)
{
    // "Continuously" is clicked while the editor's poll reads the box; the run starts when the
    // tick has ended and its poll must still tick between its steps.
    QTimer poll;
    poll.start(3600000);
    int pollsInRun = 0;
    const auto run = [&] {
        for (int step = 0; step < 3; ++step) {
            InAnExchange([] {});
            const BoxActionQueue::EventPoint betweenSteps;
            Delivered([&] { RunBoxTimerTick(&poll, [&] { ++pollsInRun; }); });
        }
    };
    RunBoxTimerTick(&poll, [&] { InAnExchange([&] { Delivered([&] { RunBoxAction(&window, run); }); }); });
    EXPECT_EQ(pollsInRun, 3);

    // The same when the tick was one kept for later.
    pollsInRun = 0;
    InAnExchange([&] {
        Delivered([&] {
            RunBoxTimerTick(&poll,
                            [&] { InAnExchange([&] { Delivered([&] { RunBoxAction(&window, run); }); }); });
        });
    });
    TurnEventLoop();
    EXPECT_EQ(pollsInRun, 3);
}

TEST_F(BoxActionsTest, AKeptTickIsTheTimersOwnAlsoWhileAnActionsModalWindowIsOpen)
{
    QTimer poll;
    poll.start(3600000);
    int ticks = 0;
    // Kept in the action's exchange; the timer ticks again in the modal window with the box free:
    // that is the tick, not a second one.
    RunBoxAction(&window, [&] {
        InAnExchange([&] { Delivered([&] { RunBoxTimerTick(&poll, [&] { ++ticks; }); }); });
        const BoxActionQueue::ActionPaused modal;
        Delivered([&] { RunBoxTimerTick(&poll, [&] { ++ticks; }); });
    });
    TurnEventLoop();
    EXPECT_EQ(ticks, 1);

    // Kept, then switched off and on in the modal window: dropped.
    ticks = 0;
    RunBoxAction(&window, [&] {
        InAnExchange([&] { Delivered([&] { RunBoxTimerTick(&poll, [&] { ++ticks; }); }); });
        const BoxActionQueue::ActionPaused modal;
        SetTimerEnabled(&poll, false);
        SetTimerEnabled(&poll, true);
    });
    TurnEventLoop();
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(BoxActionQueue::PendingTicks(), 0);
}

TEST_F(BoxActionsTest, ATickIsOneUnit)
{
    // The poll reads a position and sends it back; the operator's click comes during the read.
    QTimer poll;
    poll.start(3600000);
    RunBoxTimerTick(&poll, [this] {
        InAnExchange([this] {
            ran.push_back("tick reads");
            Delivered([this] { RunBoxAction(&window, note("click")); });
        });
        InAnExchange([this] { ran.push_back("tick sends back what it read"); });
    });
    EXPECT_EQ(ran, (std::vector<std::string>{"tick reads", "tick sends back what it read", "click"}));
    EXPECT_FALSE(BoxTaken());
}

TEST_F(BoxActionsTest, ALongActionLetsInItsTicksAndSteeringWorkAtItsEventPointsOnly)
{
    // A run: a step's exchange, then its dwell. The activation, the "View Switches" tick and a
    // click all come during the step's exchange; a tick comes in the dwell, and a click and the
    // editor's close during that tick's read.
    QTimer poll;
    poll.start(3600000);
    RunBoxAction(&window, [&] {
        InAnExchange([this] {
            ran.push_back("step 1 sent");
            Delivered([this] {
                RunAtEventPoint(&window, note("activation"));
                RunAtEventPoint(&window, note("view switches"));
                RunBoxAction(&window, note("click during the step"));
            });
            ran.push_back("step 1 answered");
        });
        InAnExchange([this] { ran.push_back("step 1's second command"); });
        {
            const BoxActionQueue::EventPoint dwell;
            Delivered([&] {
                RunBoxTimerTick(&poll, [this] {
                    InAnExchange([this] {
                        ran.push_back("tick reads");
                        Delivered([this] {
                            RunBoxAction(&window, note("click during the tick"));
                            RunAtEventPoint(&window, note("close during the tick"));
                        });
                    });
                    ran.push_back("tick ends");
                });
            });
        }
        InAnExchange([this] { ran.push_back("step 2 sent"); });
    });
    EXPECT_EQ(ran, (std::vector<std::string>{"step 1 sent", "step 1 answered", "step 1's second command",
                                             "activation", "view switches", "tick reads", "tick ends",
                                             "close during the tick", "step 2 sent", "click during the step",
                                             "click during the tick"}));
    EXPECT_FALSE(BoxTaken());
}

TEST_F(BoxActionsTest, WorkAtEventPointsWaitsForAClickWithoutEventPointsAndRunsOnceIfTheWindowIsThere)
{
    auto view = std::make_unique<QObject>();
    RunBoxAction(&window, [&] {
        InAnExchange([&] {
            Delivered([&] {
                RunAtEventPoint(&window, note("close"));
                RunAtEventPoint(view.get(), note("of a view gone meanwhile"));
            });
        });
        view.reset();
        ran.push_back("click's write");
    });
    EXPECT_EQ(ran, (std::vector<std::string>{"click's write", "close"}));
    EXPECT_FALSE(BoxTaken());
}

TEST_F(BoxActionsTest, WorkBetweenExchangesWaitsForTheExchangeOnlyNotForTheAction)
{
    // The close of a run-time view during a run: it steers nothing, so it goes between two exchanges.
    RunBoxAction(&window, [this] {
        InAnExchange([this] {
            ran.push_back("step 1 sent");
            Delivered([this] { RunBetweenExchanges(&window, note("view closed")); });
            ran.push_back("step 1 answered");
        });
        Delivered([this] { RunBetweenExchanges(&window, note("view closed in the dwell")); });
        ran.push_back("step 2");
    });
    EXPECT_EQ(ran, (std::vector<std::string>{"step 1 sent", "step 1 answered", "view closed",
                                             "view closed in the dwell", "step 2"}));

    // Work whose window has gone meanwhile is dropped.
    ran.clear();
    auto view = std::make_unique<QObject>();
    InAnExchange([&] {
        RunBetweenExchanges(view.get(), note("close of a deleted view"));
        view.reset();
    });
    EXPECT_TRUE(ran.empty());
}

TEST_F(BoxActionsTest, ResetForgetsWaitingActionsAndExchanges)
{
    QTimer poll;
    poll.start(3600000);
    BoxActionQueue::EnterExchange();
    RunBoxAction(&window, note("forgotten"));
    RunBoxTimerTick(&poll, note("forgotten tick"));
    BoxActionQueue::ResetForTests();
    EXPECT_FALSE(ExchangeRunning());
    EXPECT_EQ(QueuedBoxActions(), 0);
    EXPECT_EQ(BoxActionQueue::PendingTicks(), 0);
    BoxActionQueue::RunQueued();
    RunBoxAction(&window, note("next test"));
    EXPECT_EQ(ran, std::vector<std::string>{"next test"});
}

} // namespace
