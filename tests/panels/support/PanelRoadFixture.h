#pragma once
// A free-control panel opened by its registry name on one road to a simulated box, the way the
// program reaches it: the start window's "USB" (then the hub routes by model name), its
// "Ethernet" with HTTP, Telnet or SSH (boxsim's servers on 127.0.0.1, any free port), or its
// "Start Demo" with the model chosen in the list. The box's command-token log, read from a
// mark, is the same on every road, so a panel test is a table of (road, action, expected
// commands, expected display).
//
// The panel's own timers (poll, heat alarm) are held while a test runs: they tick only when the
// test calls tick(), so the log holds what the test's actions caused.
#include "BoxModel.h"
#include "BoxServers.h"
#include "CommandTokens.h"
#include "EventWaits.h"
#include "FreeControlPanel.h"
#include "ProgramEndRecorder.h"
#include "ScriptedDialogs.h"
#include "SimBoxRoad.h"
#include "SimHidBus.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace paneltest {

using simbox::IsEthernet;
using simbox::kAllRoads;
using simbox::kBoxRoads;
using simbox::kEthernetRoads;
using simbox::Road;
using simbox::RoadName;
using simbox::Tokens;

// A free-control panel under test: its registry name, its relays and a model name that the
// program routes to it on every road (a demonstration model, so "Start Demo" offers it).
struct PanelKind {
    const char *name;
    int relays;
    const char *model;
};

// The box a panel test starts from: model name and serial number, firmware "E9" over
// Ethernet and 19 over USB, the 24 V supply present and every relay at rest.
boxsim::BoxState BoxFor(const std::string &model, const std::string &serial = "11501010001");

// What every panel test starts from: the drivers on `bus` with Ethernet waits shorter still than
// the other window tests', the device layer's messages gathered in `deviceMessages`, no panel
// pauses, and the start windows and small panels registered. LeavePanelTest puts it all back.
void EnterPanelTest(simbox::SimBoxRoad &sim, boxsim::SimHidBus &bus, const QString &folder,
                    std::vector<std::string> &deviceMessages);
void LeavePanelTest(simbox::SimBoxRoad &sim);

// What a panel shows, read in one go. Strings hold one character per relay.
struct PanelDisplay {
    // '1' energized, '0' at rest: check box, its caption and the drawing agree; '?' they do not.
    std::string relays;
    std::string terminations;   // '1' the relay's termination pictures shown, '0' hidden
    std::string supply;         // "hidden", "ON" or "OFF"
    bool firmwareLabel = false; // "(fw)" shown
    bool powerUpBox = false;    // "On power up - Set Last State" shown
    bool powerUpTicked = false;
    bool networkButton = false;        // "Ethernet-Config" shown
    std::string address;               // the address box
    std::vector<std::string> counters; // cycle-counter texts, "" where hidden
    std::string model;
    std::string serial;
    std::string connection; // LabelControl
};

class PanelRoadTest : public ::testing::Test, public eventwaits::FixtureWaits<30, 5000> {
protected:
    static constexpr const char *kSshPassword = simbox::SimBoxRoad::kSshPassword;

    PanelRoadTest();
    ~PanelRoadTest() override;

    void SetUp() override;
    void TearDown() override;

    // Opens `panelName` on `road` for a box in `state` and lets its activation run; then marks
    // the log. Empty, after a test failure naming what was shown instead, when the road does
    // not lead to that panel. On the demonstration road the box is plugged in on USB too,
    // so anything that reaches it shows in the log. The SSH road gives a box without a
    // password kSshPassword.
    QPointer<FreeControlPanel> open(Road road, const QString &panelName, boxsim::BoxState state);
    QPointer<FreeControlPanel> open(Road road, const PanelKind &kind)
    {
        return open(road, QString::fromLatin1(kind.name), BoxFor(kind.model));
    }

    // Shows `panelName` on the road already open, the way another window of the program does
    // when it closes (the sequence editor, a configuration panel going back): by name, without
    // the start window. Adopts it once its activation has run and marks the log; empty, after a
    // test failure, when it is not shown.
    QPointer<FreeControlPanel> showAnew(const QString &panelName);

    // As open(), for any window the road leads to (a panel that is no free-control panel).
    QPointer<QWidget> openWindow(Road road, const QString &windowName, boxsim::BoxState state);
    // Waits until the named window is shown and its activation has ended; empty when it is not.
    QPointer<QWidget> waitForWindow(const QString &windowName);

    FreeControlPanel *panel() const { return panel_.data(); }
    Road road() const { return sim_.road(); }
    boxsim::BoxModel &box() { return sim_.box(); }
    boxsim::BoxServers *servers() { return sim_.servers(); }

    // The box's log from now on.
    void mark() { sim_.mark(); }
    // Tokens since the mark: everything, or the commands alone (queries dropped).
    Tokens log() const { return sim_.log(); }
    Tokens commands() const { return sim_.commands(); }

    // The operator clicks relay i's check box; the events it causes run.
    void clickRelay(int index);
    // One tick of the poll, by hand.
    void tick();
    // From now on the panels' timers tick by themselves, as in the program.
    void releaseTimers() { timers_.reset(); }
    // The operator types an address and presses "Set"; ticks "On power up - Set Last State";
    // closes the panel (its close handler runs as for the window's close button).
    void setAddress(const QString &text);
    void clickPowerUp();
    void closeByOperator();
    // Changes the box as a test would from outside (a relay moved by another client...).
    void changeBox(const std::function<void(boxsim::BoxState &)> &change) { sim_.box().with(change); }

    PanelDisplay display() const;

    // Windows of another folder that the road leads to (the start windows and the small
    // panels, the hub among them, are always there).
    virtual void registerPanels() {}

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    ProgramEndRecorder ends;
    boxsim::SimHidBus bus;
    std::vector<std::string> deviceMessages; // what the device layer told the operator

private:
    void openOnStartWindow(Road road, const boxsim::BoxState &state);
    void chooseDemo(const std::string &model);
    void connectEthernet(Road road, const boxsim::BoxState &state);
    QPointer<FreeControlPanel> adoptShown(const QString &panelName);
    // The box on `road` and the start window's way to it.
    void startRoad(Road road, boxsim::BoxState state);
    QString shownPanels() const;

    simbox::SimBoxRoad sim_;
    std::unique_ptr<simbox::TimerHold> timers_;
    QPointer<FreeControlPanel> panel_;
};

} // namespace paneltest
