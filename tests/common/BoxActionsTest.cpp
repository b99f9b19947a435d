// The queue of box actions: what runs at once, what waits for the running exchange, in which
// order the waiting ones run, and which are dropped. The exchange is marked by hand here, as the
// device layer's ExchangeScope does (tests/device/ExchangeScopeTest.cpp covers the device side).
#include "BoxActions.h"

#include <QObject>
#include <gtest/gtest.h>

#include <memory>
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

TEST_F(BoxActionsTest, AnActionQueuedByARunningActionRunsAfterIt)
{
    BoxActionQueue::EnterExchange();
    RunBoxAction(&window, [this] {
        ran.push_back("outer");
        RunBoxAction(&window, note("queued by outer"));
        ran.push_back("outer done");
    });
    RunBoxAction(&window, note("already waiting"));
    endExchange();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "outer done", "already waiting", "queued by outer"}));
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

TEST_F(BoxActionsTest, ResetForgetsWaitingActionsAndExchanges)
{
    BoxActionQueue::EnterExchange();
    RunBoxAction(&window, note("forgotten"));
    BoxActionQueue::ResetForTests();
    EXPECT_FALSE(ExchangeRunning());
    EXPECT_EQ(QueuedBoxActions(), 0);
    BoxActionQueue::RunQueued();
    RunBoxAction(&window, note("next test"));
    EXPECT_EQ(ran, std::vector<std::string>{"next test"});
}

} // namespace
