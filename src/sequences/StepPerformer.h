#pragma once
#include <QString>
#include <QStringList>

#include <cstdint>

class SequenceViews;
class StepTable;

// What performing a step needs of the editor around it.
class StepHost {
public:
    virtual ~StepHost() = default;
    // Lets pending events run, the operator's clicks included. False when the editor is gone
    // afterwards: the step then ends without touching anything.
    virtual bool letEventsRun() = 0;
    // Waits a dwell of `ms` (above 0) on the event loop; false when the editor is gone.
    virtual bool waitDwell(int32_t ms) = 0;
    // Runs the step's program (the name as typed); false when the editor is gone.
    virtual bool runProgram(const QString &name) = 0;
    // Stops a running sequence (its control tag becomes "1").
    virtual void stopRun() = 0;
    // Tells the operator why the step ends (critical icon, OK); false when the editor is gone.
    virtual bool report(const QString &message) = 0;
    virtual SequenceViews &views() = 0;
};

// Messages of a step that cannot go on.
inline constexpr char kMaxDwellMessage[] = "Maximum dwell time is 596 Hours";
inline constexpr char kNegativeDwellMessage[] = "A dwell time cannot be negative";
inline constexpr char kStepErrorSuffix[] = " - Error occurred, Please check all input values";

// Performs row `row` of the table (DoLine): column by column, the switch columns become the box's
// commands by box kind (through the routing routines, on the road in use) and the views' states;
// at the dwell column the schematic is redrawn, events run and, unless `oneStep`, the dwell is
// waited; at the program column the step's program runs.
//  - SPDT kinds (1 to 8): one state word after the last switch column, bit i set for each switch
//    whose cell holds "2".
//  - Multi-throw kinds: a port from the cell's texts ("DISCONNECT" 0, "1" .. "4" or "6", the last
//    match winning); the switch's label is written; the command for the switch last read is sent
//    at that column and again at every later column of the row.
// A dwell above 596 hours, a negative one, or an error (a dwell that overflows, a failed Ethernet
// exchange) is reported, stops the run and ends the row there.
// Returns false when the editor went away while events ran.
bool DoLine(const StepTable &table, int row, bool oneStep, StepHost &host);
