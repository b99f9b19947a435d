#pragma once
// The sequence editor opened for a box of one kind on one road, the way a panel hands the box
// over: the box on boxsim's simulated USB bus (connected), or served over HTTP, Telnet or SSH on
// 127.0.0.1, or none in a demonstration. The editor's own timers (poll, heat alarm) tick only
// when a test calls them, so the box's command log holds what the test's actions caused; a test
// of what they do during a run lets them tick (releaseTimers). The editor makes its views as the
// program does (the schematic of the SPDT boxes installed); a test may install other views after
// SetUp.
#include "BoxModel.h"
#include "BoxServers.h"
#include "CommandTokens.h"
#include "EventWaits.h"
#include "PanelRoadFixture.h"
#include "ProgramEndRecorder.h"
#include "RecordingProcessStarter.h"
#include "ScriptedDialogs.h"
#include "SimBoxRoad.h"
#include "SimHidBus.h"
#include "UserSeq2.h"

#include <QAbstractButton>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace seqtest {

using paneltest::Road;
using Tokens = boxsim::CommandTokens;

inline constexpr char kTestCaption[] = "RF Switch Controller";

// A model name of each box kind (a transfer-switch box is kind 2 or 3 with "MTS" in its name).
std::string ModelFor(int16_t kind);

class EditorTest : public ::testing::Test, public eventwaits::FixtureWaits<20, 5000> {
protected:
    EditorTest();
    ~EditorTest() override;
    void SetUp() override;
    void TearDown() override;

    // Opens the editor for a box of `kind` on `road` and lets its first activation run; then
    // marks the log. The box starts from `state` with the model name of the kind.
    QPointer<UserSeq2> open(Road road, int16_t kind, boxsim::BoxState state = {});
    QPointer<UserSeq2> open(Road road, int16_t kind, const std::string &model);
    // Opens the editor again for the same box, as the panel of the box kind would.
    QPointer<UserSeq2> showEditor(int16_t kind);
    UserSeq2 *editor() const { return editor_.data(); }
    boxsim::BoxModel &box() { return sim_.box(); }
    Road road() const { return sim_.road(); }
    // The servers of an Ethernet road (null on the others): their faults make the box slow or silent.
    boxsim::BoxServers *servers() { return sim_.servers(); }
    // From now on the editor's timers (and a panel's) tick by themselves, as in the program.
    void releaseTimers() { timers_.reset(); }

    void mark() { sim_.mark(); }
    Tokens log() const { return sim_.log(); }
    Tokens commands() const { return sim_.commands(); }

    // Builds a table through the editor's controls: `rows` steps ("Add"), then each cell typed,
    // cycled (switch columns) or chosen (units). A row lists every column after "Step".
    void addSteps(int rows);
    void setCell(int row, int col, const QString &text);
    void doubleClickCell(int row, int col);
    void fillRow(int row, const QStringList &cells);
    // The operator clicks a button; the handler runs to its end (a run, too).
    void click(QAbstractButton *button);
    // Runs `action` `ms` after the next click starts (from inside a running sequence).
    void during(int ms, std::function<void()> action);
    // Runs `action` once the box has received `count` commands since the mark (from inside a
    // running sequence): tied to the run's steps, not to how fast the machine is.
    void afterCommands(std::size_t count, std::function<void()> action);
    // Every dwell waited from now on: its length and how long it took.
    struct Dwell {
        int32_t ms;
        double tookMs;
    };
    const std::vector<Dwell> &dwells() const { return dwells_; }
    void recordDwells();

    QTemporaryDir workDir;
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    ProgramEndRecorder ends;
    RecordingProcessStarter programs;
    boxsim::SimHidBus bus;

private:
    void connectEthernet(Road road, const boxsim::BoxState &state);

    simbox::SimBoxRoad sim_;
    std::unique_ptr<simbox::TimerHold> timers_;
    QPointer<UserSeq2> editor_;
    std::unique_ptr<QTimer> commandWatch_;
    std::vector<Dwell> dwells_;
};

} // namespace seqtest
