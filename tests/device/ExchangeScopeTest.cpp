// The device layer's mark of an exchange: the driver's busy flag, the box actions that waited
// for it (run when the outermost exchange ends, then the held input), an exchange ended by an
// error, and a command asked for from inside a Telnet wait, against the simulated box.
#include "ExchangeScope.h"
#include "BoxActions.h"
#include "BoxServers.h"
#include "DeviceEventPump.h"
#include "ETR_RF_Switch.h"
#include "EtrTestSupport.h"

#include <QCoreApplication>
#include <QObject>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Steps = std::vector<std::string>;

class ExchangeScopeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Work an earlier test of this program left queued must not land in this one.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        BoxActionQueue::ResetForTests();
        // The pump notes the end of an exchange, where held input is delivered.
        SetEventPump([this](PumpKind kind) {
            if (kind == PumpKind::DeliverHeldInput)
                steps.push_back("input delivered");
        });
    }
    void TearDown() override
    {
        SetEventPump(nullptr);
        BoxActionQueue::ResetForTests();
    }

    std::function<void()> note(const std::string &name)
    {
        return [this, name] { steps.push_back(name); };
    }

    QObject window;
    Steps steps;
};

TEST_F(ExchangeScopeTest, RaisesTheDriversBusyFlagAndGivesItBack)
{
    bool busy = false;
    {
        const ExchangeScope exchange(busy);
        EXPECT_TRUE(busy);
        EXPECT_TRUE(ExchangeRunning());
        {
            // The open inside a first query: the flag stays raised when the inner one ends.
            const ExchangeScope inner(busy);
            EXPECT_TRUE(busy);
        }
        EXPECT_TRUE(busy);
        EXPECT_TRUE(ExchangeRunning());
    }
    EXPECT_FALSE(busy);
    EXPECT_FALSE(ExchangeRunning());
}

TEST_F(ExchangeScopeTest, WaitingActionsRunWhenTheOutermostEndsThenTheHeldInput)
{
    {
        const ExchangeScope command;
        RunBoxAction(&window, note("first click"));
        {
            const ExchangeScope query;
            RunBoxAction(&window, note("second click"));
        }
        EXPECT_TRUE(steps.empty()) << "the inner exchange's end runs nothing";
        EXPECT_EQ(QueuedBoxActions(), 2);
    }
    EXPECT_EQ(steps, (Steps{"first click", "second click", "input delivered"}));
    EXPECT_EQ(QueuedBoxActions(), 0);
}

TEST_F(ExchangeScopeTest, AQueuedActionsOwnExchangeRunsWhatArrivedDuringIt)
{
    bool busy = false;
    {
        const ExchangeScope poll(busy);
        RunBoxAction(&window, [&] {
            EXPECT_FALSE(busy) << "the driver is free again when a waiting action runs";
            const ExchangeScope command(busy);
            steps.push_back("command");
            RunBoxAction(&window, note("clicked during the command"));
        });
        RunBoxAction(&window, note("clicked during the poll"));
    }
    // The command's end does not run the queue again in the middle of the first run; the input
    // held during the command is delivered at its end.
    EXPECT_EQ(steps, (Steps{"command", "input delivered", "clicked during the poll",
                            "clicked during the command", "input delivered"}));
}

TEST_F(ExchangeScopeTest, AnExchangeEndedByAnErrorRunsTheWaitingActionsFromTheEventLoop)
{
    bool busy = false;
    try {
        const ExchangeScope exchange(busy);
        RunBoxAction(&window, note("click"));
        throw std::runtime_error("no reply");
    } catch (const std::runtime_error &) {
        steps.push_back("caller told");
    }
    EXPECT_FALSE(busy);
    EXPECT_EQ(steps, Steps{"caller told"}) << "nothing runs while the error is on its way";
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(steps, (Steps{"caller told", "click", "input delivered"}));
}

TEST_F(ExchangeScopeTest, AnErrorsLateRunWaitsForAnExchangeStartedMeanwhile)
{
    try {
        const ExchangeScope exchange;
        RunBoxAction(&window, note("click"));
        throw std::runtime_error("no reply");
    } catch (const std::runtime_error &) {
    }
    {
        const ExchangeScope next;
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(steps.empty()) << "the late run does not cut into the next exchange";
    }
    EXPECT_EQ(steps, (Steps{"click", "input delivered"}));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(steps, (Steps{"click", "input delivered"})) << "and does not run twice";
}

// ---- A click during a Telnet wait, against the simulated box -----------------------------------

TEST_F(ExchangeScopeTest, ACommandAskedForDuringATelnetReplyWaitIsSentRightAfterTheReply)
{
    std::vector<std::string> messages;
    SetDeviceMessageHandler([&messages](const std::string &message) { messages.push_back(message); });
    boxsim::BoxModel model;
    boxsim::BoxServers servers(model, {.http = 0, .telnet = 0});
    ETR_RF_Switch driver;
    driver.SetTimings(etrtest::ShortTimings());
    driver.DeviceIPAddress = "127.0.0.1";
    driver.DeviceTelnetPort = std::to_string(servers.ports().telnet);
    driver.DeviceHttpPort = std::to_string(servers.ports().http);
    driver.PreferedProtocol = EthernetProtocol::Telnet;
    ASSERT_EQ(driver.Set_Switch("C", 1), 1) << "the connection is open before the test";
    servers.faults().replyDelayMs = 100; // the click lands while the box takes its time

    int16_t clickResult = 0;
    bool clicked = false;
    // The Telnet waits run every event: the operator's click comes in through the pump.
    SetEventPump([&](PumpKind kind) {
        if (kind != PumpKind::RunAll || clicked)
            return;
        clicked = true;
        RunBoxAction(&window, [&] { clickResult = driver.Set_Switch("A", 1); });
    });
    int16_t status = 0;
    EXPECT_EQ(driver.GetSwitchesStatus(status), 1);
    SetDeviceMessageHandler({});
    EXPECT_TRUE(clicked);
    EXPECT_EQ(status, 4) << "the state read before the click";
    EXPECT_EQ(clickResult, 1) << "the command is sent, not refused as busy";
    EXPECT_EQ(servers.receivedOn(0), (std::vector<std::string>{"SETC=1", "swPORT?", "SETA=1"}));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(QueuedBoxActions(), 0);
}

} // namespace
