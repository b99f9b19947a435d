#pragma once
#include "Form.h"
#include "WindowNames.h"

#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The counter service window, started on its own (the rfswitch-counters program): the cycle
// counters of switches A to H of the one USB box plugged in, and buttons that reset one counter
// or all of them, each guarded by an approver's name and the password CounterResetPassword.
// It works through the shared USB driver, needs firmware with counters, refuses to work while
// several boxes are plugged in, and ends the program when it closes.
class ResetSwitchesCountersForm : public Form {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kResetSwitchesCountersForm;
    static constexpr char kTitle[] = "Reset Switches Counters  (Ver A0)";
    static constexpr char kSeveralBoxes[] = "Program detected more than one USB LXD Device.";
    static constexpr char kNoMultipleBoxes[] = "This Proccess can not operate with multiple devices.";
    static constexpr char kOldFirmware[] = "This Proccess works only on Firmware C3 and above!";
    static constexpr char kNoBox[] = "Switch Box is not found";
    static constexpr char kNoApprover[] = "Please Insert \"Approved By\" field !";
    static constexpr char kWrongPassword[] = "Wrong Password !";
    static constexpr char kDone[] = "Done!";
    static constexpr char kError[] = "Error!";
    static constexpr int kWatchIntervalMs = 100;
    static constexpr int kSwitches = 8;

    ResetSwitchesCountersForm();

    void Command1_Click(int Index); // "Reset Switch A" .. "Reset Switch H"
    void Command2_Click();          // "Reset All Switches Counters"
    void Command3_Click();          // "Re-Connect"
    void Timer1_Timer();

    QLabel *Label6 = nullptr;                       // model name; empty = no box
    QLabel *Label8 = nullptr;                       // serial number; empty = no box
    std::array<QLabel *, kSwitches> Label3{};       // counters of switches A to H
    std::array<QLabel *, kSwitches> SwitchLetter{}; // "A" to "H" under the counters
    QLineEdit *Text1 = nullptr;                     // approved by
    QLineEdit *Text2 = nullptr;                     // password
    std::array<QPushButton *, kSwitches> Command1{};
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    // Up to two tries, 100 ms apart, to list the boxes; the number listed and the list.
    int findBoxes(std::string &list);
    void showNoCounters();
    void showCountersAndWatch();
    bool resetAllowed();
    void afterReset(bool done);

    bool ended_ = false;
};
