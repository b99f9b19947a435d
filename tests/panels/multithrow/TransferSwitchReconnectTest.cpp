// The transfer-switch panel over Telnet, with the program's event pump, when its box goes silent
// and comes back: the poll's lost-box prompt, then, after OK, one activation that sends each
// switch its state once. Run again and again on the same panel, so that nothing a round leaves
// behind (a queued action, a second activation, a busy driver) shows in the next one.
#include "BoxActions.h"
#include "DeviceEventPump.h"
#include "MTSForm.h"
#include "MultiThrowFixture.h"
#include "PanelRules.h"
#include "SharedDrivers.h"
#include "WindowNames.h"
#include "WindowTimings.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

using namespace paneltest;

constexpr int kRounds = 5;
constexpr uint8_t kStates = 0b101; // A and C in State 2, B in State 1

// How the prompt ends. A scripted prompt is no window. A prompt window hands the activation back
// to the panel when it closes, as the window manager does: at once (the next turn of the event
// loop, inside the reconnect), or late, once the poll is over.
enum class PromptEnd { Scripted, WindowHandsBack, WindowHandsBackLate };

struct ReconnectCase {
    const char *name;
    PromptEnd end;
};

void PrintTo(const ReconnectCase &c, std::ostream *out)
{
    *out << c.name;
}

const ReconnectCase kCases[] = {
    {"ScriptedPrompt", PromptEnd::Scripted},
    {"PromptWindowHandsTheActivationBack", PromptEnd::WindowHandsBack},
    {"PromptWindowHandsTheActivationBackLate", PromptEnd::WindowHandsBackLate},
};

class TransferReconnect : public MultiThrowRoadTest, public ::testing::WithParamInterface<ReconnectCase> {
protected:
    void SetUp() override
    {
        MultiThrowRoadTest::SetUp();
        // A silent box is given up on sooner; the box answers loopback at once otherwise.
        EthernetTimings quick = ShortWindowTimings();
        quick.telnetGreetingMs = 300;
        quick.telnetQueryWaitMs = 300;
        EthernetPollSwitch().SetTimings(quick);
        InstallEventLoopPump();
    }
    void TearDown() override
    {
        SetEventPump(nullptr);
        MultiThrowRoadTest::TearDown();
    }

    // The prompt as the operator sees it: a modal message box over the panel, OK pressed.
    void showPromptWindow()
    {
        QMessageBox prompt(QMessageBox::Information, QString(), QString::fromLatin1(kEthernetLostPrompt),
                           QMessageBox::Ok | QMessageBox::Cancel, panel());
        prompt.setWindowModality(Qt::ApplicationModal);
        QTimer::singleShot(50, &prompt, [&prompt] { prompt.button(QMessageBox::Ok)->click(); });
        prompt.exec();
    }
};

TEST_P(TransferReconnect, AfterOkTheActivationSendsEachStateOnce)
{
    const ReconnectCase &c = GetParam();
    boxsim::BoxState state = BoxFor("VK-3MTS-50");
    state.stateWord = kStates;
    ASSERT_TRUE(open(Road::Telnet, QString::fromLatin1(WindowNames::kMTSForm), state));

    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(std::string(c.name) + ", round " + std::to_string(round));
        ASSERT_TRUE(panel());
        dialogs.forget();
        deviceMessages.clear();
        servers()->faults().silent = true;
        bool silentAtPrompt = false;
        dialogs.answerWith([&](const ScriptedDialogs::Call &) {
            silentAtPrompt = servers()->faults().silent;
            servers()->faults().silent = false;
            if (c.end != PromptEnd::Scripted)
                showPromptWindow();
            if (c.end == PromptEnd::WindowHandsBack)
                panel()->activateWindow();
            return MsgResult::OK;
        });
        mark();
        tick();
        if (c.end == PromptEnd::WindowHandsBackLate)
            panel()->activateWindow();
        settle(100);

        EXPECT_TRUE(silentAtPrompt);
        EXPECT_EQ(dialogs.messages(), QStringList{QString::fromLatin1(kEthernetLostPrompt)})
            << "one prompt, and no other message (no busy box)";
        EXPECT_TRUE(deviceMessages.empty()) << ::testing::PrintToString(deviceMessages);
        // The reconnect's read, then one activation (the address, each switch's state), then the
        // rest of the poll.
        EXPECT_EQ(log(), (Tokens{"?STATE", "?ADDR", "A=1", "B=0", "C=1", "?COUNTERS"}));
        EXPECT_EQ(box().snapshot().stateWord, kStates);
        EXPECT_EQ(QueuedBoxActions(), 0);
        EXPECT_FALSE(ends.ended());
        ASSERT_TRUE(panel());
        EXPECT_TRUE(panel()->isVisible());
        EXPECT_FALSE(panel()->PollBusy);
        EXPECT_TRUE(panel()->PSTimer->isActive()) << "the poll goes on";
        EXPECT_EQ(display().relays, "101");
    }
}

INSTANTIATE_TEST_SUITE_P(Prompts, TransferReconnect, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
