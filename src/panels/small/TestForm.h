#pragma once
#include "FreeControlPanel.h"
#include "WindowNames.h"

#include <QString>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The hub and the two-relay panel. On the USB road its load connects to a box (through the box
// picker "ListForm" when several are plugged in) and its activation routes by the exact model
// name to that model's panel, or keeps this window as the panel of two-relay boxes. On the
// Ethernet and demonstration roads the start window shows it directly for two-relay models.
//
// The box picker writes the chosen serial number into the property SN_Selected.
class TestForm : public FreeControlPanel {
    Q_OBJECT
    Q_PROPERTY(QString SN_Selected MEMBER SN_Selected)
public:
    static constexpr auto &kName = WindowNames::kHubPanel;
    static constexpr char kDesignCaption[] = "Quorvane -  ZO Zureve Ruverevido    (Ver C0)";
    static constexpr char kNotFoundMessage[] =
        "USB Device is not found!\r\nPlease Reconnect the USB Device and Run the Program again.";
    static constexpr char kNoModelNameMessage[] =
        "The USB box did not report its model name.\r\n"
        "Please Reconnect the USB Device and Run the Program again.";
    static constexpr char kDemoModelStays[] = "HNX-2SPDT-A18";
    static constexpr int kDemoHighlightedCount = 10'000'001;

    TestForm();

    QString SN_Selected; // serial number to connect to; written by the box picker

    // Handlers of the window's own buttons, public so tests can press them as a click would.
    void Command2_Click(); // "Use as  SP3T Switch"
    void Command1_Click(); // "Use as  DPDT Switch"

    // Design names of the controls the two-relay panel shows.
    QLabel *Label6 = nullptr;  // model name
    QLabel *Label8 = nullptr;  // serial number
    QLabel *Label12 = nullptr; // heading
    QGroupBox *Frame3 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command4 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command3 = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void buildLayout();
    void loadUsb();
    int16_t connectUsbBox(); // 0 not connected; otherwise connected (or demonstration listing)
    bool pickBox();          // false when the operator cancelled the picker
    void activateEthernet();
    void activateUsb();
    void route(const std::string &model);
    // Closes the box and shows the start window again (a box this panel must not drive).
    void leaveForStartWindow();
};
