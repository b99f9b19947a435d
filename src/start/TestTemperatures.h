#pragma once
#include "Form.h"
#include "USB_RF_Switch.h"
#include "WindowNames.h"

#include <QString>
#include <array>
#include <memory>

class CheckBoxControl;
class QLabel;
class QPushButton;
class QTimer;
class QWidget;

// The temperature service window of an eight-switch box on USB, started on its own (the
// rfswitch-temperature program): the three temperature sensors, the model name and serial
// number, and the eight switches A to H, each set with a check box. It connects to the first
// USB box through a USB driver of its own, polls it every 10 ms, and ends the program when it
// closes.
class TestTemperatures : public Form {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestTemperatures;
    static constexpr char kTitle[] = "Test 3 Temperature sensors        (  Ver X0 )";
    static constexpr char kSensorQuestion[] = "Problem with Sensor,Continue?";
    static constexpr int kPollIntervalMs = 10;
    static constexpr int kSwitches = 8;

    TestTemperatures();
    ~TestTemperatures() override;

    // Shows switch "A".."H" energized (true) or at rest and sends it; any other name does nothing.
    void SetPortStatus(const QString &SwitchName, bool ON_OFF);

    void Timer1_Timer();
    void Check1_Click(int Index);
    void Command1_Click();

    // A reading as the window shows it: +24.50°C, -3.50°C, 0.00°C.
    static QString FormatTemperature(float value);

    // Line n (1 to 32) of the switch drawings: 4k+1 and 4k+2 draw switch k's energized path,
    // 4k+3 and 4k+4 its rest path.
    bool LineVisible(int n) const { return n >= 1 && n <= 32 && lineVisible_[n]; }
    USB_RF_Switch &ownDriver() { return *usb_; }

    std::array<CheckBoxControl *, kSwitches> Check1{};
    QPushButton *Command1 = nullptr;
    QTimer *Timer1 = nullptr;
    QLabel *ModelName = nullptr;
    QLabel *SN = nullptr;
    QLabel *t1c = nullptr;
    QLabel *t2c = nullptr;
    QLabel *t3c = nullptr;

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    // The box's model name and serial number; one that could not be read is shown as none (the
    // sensors asked about follow the model shown).
    void showIdentity();
    int16_t ShowSwitchStatus();
    // Shows one sensor; false when the operator chose to stop (the program is ending).
    bool showSensor(int sensor, QLabel *label, bool askWhenZero);
    void drawPath(int index, bool energized);
    void endProgram();

    std::unique_ptr<USB_RF_Switch> usb_;
    std::array<QWidget *, kSwitches> drawings_{};
    std::array<bool, 33> lineVisible_{};
    bool tickRunning_ = false;
    bool ended_ = false;
};
