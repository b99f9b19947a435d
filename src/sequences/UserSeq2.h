#pragma once
// The sequence editor: the operator builds a table of timed steps for the box the current panel
// drives, performs one step or runs the table continuously under count and time limits, and saves
// and recalls it through the save/recall dialog. A free-control panel opens it ("User Sequence")
// and unloads itself; closing the editor shows the panel of the box kind again.
//
// Hand-off contract (set by the opening panel after the load, before the show): the properties
// NoOfSwitch (int, the box kind) and ModelName (QString), and the texts of the labels Label9
// (serial number) and Label15 (model name).
//
// The table is a StepTable (the model); the grid GridSteps only shows it. Steps are performed by
// DoLine (StepPerformer.h); the run is the "Continuously" handler, which lets events run between
// and inside steps and is steered by RunControlTag (RunControl, RunState.h).
#include "ConnectionWatchdog.h"
#include "DwellWait.h"
#include "Form.h"
#include "RunState.h"
#include "StepPerformer.h"
#include "StepTable.h"
#include "WindowNames.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CheckBoxControl;
class HeatAlarm;
class PowerSupplyFrame;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTimer;
struct SequenceContent;
class SequenceViews;
class StepGridModel;

class UserSeq2 : public Form, private WatchdogHost, private StepHost {
    Q_OBJECT
    Q_PROPERTY(int NoOfSwitch READ noOfSwitch WRITE setNoOfSwitch)
    Q_PROPERTY(QString ModelName MEMBER ModelName)

public:
    static constexpr auto &kName = WindowNames::kUserSeq2;
    static constexpr int kPollIntervalMs = 2000;
    // Where the editor keeps the schematic window, in twips; -1 places it again. They outlive the
    // editor window.
    static inline int MeLeft = -1;
    static inline int MeTop = -1;

    UserSeq2();
    ~UserSeq2() override;

    int noOfSwitch() const { return NoOfSwitch; }
    void setNoOfSwitch(int kind) { NoOfSwitch = int16_t(kind); }

    // ---- Public fields ---------------------------------------------------------------------
    int16_t NoOfSwitch = 0;
    QString ModelName;
    bool SwitchVisible = false;
    bool RecallOK = false;
    bool Command7Enabled = false; // a continuous run goes on: read it through RunGoesOn()
    RunControl RunControlTag = RunControl::Running;
    RunState Run;

    // A continuous run goes on ("Continuously" is disabled and "Stop" steers it meanwhile).
    bool RunGoesOn() const { return Command7Enabled; }

    const StepTable &table() const { return table_; }
    // The first activation has built the table for the box kind.
    bool gridInitialized() const { return GridInitialized; }
    SequenceViews &sequenceViews() { return *views_; }

    // ---- Operations other windows and tests call ---------------------------------------------
    void InitGrid();
    void GridColor();
    // Performs a row once or in a run (see StepPerformer.h).
    void DoLine(int row, bool OneStep);
    void EnabelDisable(bool OnOff);
    void AdjustWindows();
    // The content the save/recall dialog writes; and a recalled one taken into the table and the
    // line store (a table of this box kind, already checked by the reader).
    SequenceContent content(const QString &name) const;
    void takeRecalled(const SequenceContent &recalled);
    // The table's current cell (row 0 is the header row).
    int Row() const { return row_; }
    void setCurrentCell(int row, int col);
    // The panel the editor shows when it closes ("MTSForm" for a model holding "MTS"); empty for
    // a box kind without one.
    static QString ReturnPanelFor(int16_t boxKind, const QString &modelLabel);

    // ---- Handlers (public: events and tests drive them) ---------------------------------------
    void Command1_Click();          // "Add"
    void Command5_Click();          // "Insert"
    void Command2_Click();          // "Remove"
    void Command12_Click();         // "New Sequence"
    void Command10_Click();         // "Help"
    void Command4_Click(int index); // 0 "Save Sequence", 1 "Recall Sequence"
    void Command8_Click();          // "Current Step"
    void Command9_Click();          // "Continuously"
    void Command7_Click();          // "Stop"
    void Commandback_Click();
    void Check1_Click();
    void Check2_Click();
    void Check3_Click(); // "View Switches"
    void GridSteps_Click();
    void GridSteps_DblClick();
    void PSTimer_Timer() { watchdog_->Tick(); }

    // Called with every dwell waited: its length and when it began and ended (benchmarks).
    using DwellObserver =
        std::function<void(int32_t ms, DwellWait::Clock::time_point begin, DwellWait::Clock::time_point end)>;
    void setDwellObserver(DwellObserver observer) { dwellObserver_ = std::move(observer); }

    // ---- Controls ----------------------------------------------------------------------------
    QLabel *Label11 = nullptr;      // "USER SWITCHING SEQUENCE"
    QLabel *LabelControl = nullptr; // connection kind
    QLabel *Label16 = nullptr;      // "Model Name:"
    QLabel *Label15 = nullptr;      // the model name
    QLabel *Label13 = nullptr;      // "Serial Number:"
    QLabel *Label9 = nullptr;       // the serial number
    PowerSupplyFrame *PSFrame = nullptr;
    QPushButton *Commandback = nullptr; // "Back to Main  ('Free-Control')"
    QTimer *PSTimer = nullptr;
    HeatAlarm *Alarm = nullptr;

    QLabel *Label6 = nullptr;   // "Set Name:"
    QLineEdit *Text1 = nullptr; // the sequence's name
    QFrame *Shape1 = nullptr;   // around the three picture buttons
    QFrame *Shape2 = nullptr;   // around the table area
    QPushButton *Command12 = nullptr;
    std::array<QPushButton *, 2> Command4{}; // (0) "Save Sequence", (1) "Recall Sequence"
    QPushButton *Command10 = nullptr;        // "Help"
    QPushButton *Command1 = nullptr;         // "Add"
    QPushButton *Command5 = nullptr;         // "Insert"
    QPushButton *Command2 = nullptr;         // "Remove"
    CheckBoxControl *Check3 = nullptr;       // "View Switches"
    QTableView *GridSteps = nullptr;
    QLineEdit *Text3 = nullptr;      // the cell editor
    QComboBox *ComboUnits = nullptr; // the Units editor
    QLabel *Label4 = nullptr;        // "->", the current-step marker
    QPlainTextEdit *Text2 = nullptr; // the help box

    QGroupBox *Frame1 = nullptr;       // "Run Sequence:"
    CheckBoxControl *Check1 = nullptr; // "Count Limit:"
    QLineEdit *Text5 = nullptr;        // cycles
    CheckBoxControl *Check2 = nullptr; // "Time Limits:"
    QLineEdit *Text6 = nullptr;        // [hh:][mm:]ss
    QLabel *Label19 = nullptr;         // "(hh:mm:ss)" under Text6
    QPushButton *Command8 = nullptr;   // "Current Step"
    QPushButton *Command9 = nullptr;   // "Continuously"
    QPushButton *Command7 = nullptr;   // "Stop"
    QLabel *Label1 = nullptr;          // "Cycles:"
    QLabel *Label2 = nullptr;          // the cycle count
    QLabel *Label5 = nullptr;          // "Elapsed"
    QLabel *Label3 = nullptr;          // the elapsed time
    QLabel *Label7 = nullptr;          // "(hh:mm:ss)" under Label3

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(UnloadMode mode, bool &cancel) override;
    void Form_Unload() override;
    // During a run the close only steers the run, which takes it at its next event point and
    // closes the editor once it has stopped; otherwise it needs the box (the poll stops, the
    // panel comes back).
    CloseWaits OperatorCloseWaits() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Construction (UserSeq2.cpp)
    void buildHeading();
    void buildTableArea();
    void buildRunFrame();
    // Registers a control for EnabelDisable; the second form names it first (a control the widget
    // kit does not make).
    template <class T> T *control(T *widget);
    template <class T> T *control(T *widget, const char *name);

    // Window (UserSeq2Window.cpp)
    void firstActivation();
    void showConnection();
    void readSelectedSerial();
    void showReturnPanel();
    void fillHelpText();

    // Table editing (UserSeq2Table.cpp)
    void insertAt(int row);
    void openCellEditor();
    void text3Edited(const QString &text);
    bool text3KeyPress(int key);
    void unitChosen(int index);
    void placeMarker();
    void refreshGrid();
    void hideCellEditors();
    void syncFromGridCurrent();
    void followCurrentRow();

    // Schematic (UserSeq2Views.cpp)
    void showViews();
    void hideViews();
    void showMultiThrowPositions();
    void setCheck3Quietly(bool ticked);

    // Run (UserSeq2Run.cpp)
    bool readLimits();
    void runContinuously();
    void runLoop(int &step);
    void startRun();
    void showCycleCount();
    bool elapsedMustStop();

    // WatchdogHost
    int16_t ReadStateForPoll() override;
    void ShowSupply(bool present) override;
    void SetPollTimer(bool enabled) override;
    bool CaptionShowsDemo() const override;

    // StepHost
    bool letEventsRun() override;
    bool waitDwell(int32_t ms) override;
    bool runProgram(const QString &name) override;
    void stopRun() override;
    bool report(const QString &message) override;
    SequenceViews &views() override { return *views_; }

    StepTable table_;
    StepGridModel *model_ = nullptr;
    std::unique_ptr<SequenceViews> views_;
    ConnectionWatchdog *watchdog_ = nullptr;
    DwellWait *dwell_ = nullptr;
    DwellObserver dwellObserver_;
    QElapsedTimer runClock_;
    std::vector<QWidget *> controls_; // every named control, for EnabelDisable
    QSet<QString> reportedPrograms_;  // refused step programs told once per run
    int row_ = 0;
    int col_ = 0;
    bool GridInitialized = false;
    bool quietCheck3_ = false;
    bool runUnderWay_ = false; // "Continuously" runs, from its start to its end (restarts included)
};
