#pragma once
#include "Form.h"
#include "WindowNames.h"

#include <QString>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// The start window: the operator chooses USB, Ethernet or the demonstration mode, and the
// window hands over to the hub panel, to the panel of the Ethernet box's model, or to the
// panel of the demonstration model.
//
// Other windows reach its public fields by name, without this class, through Qt properties:
// Forms().load(WindowNames::kStart)->setProperty(WindowProperties::kEndProg, true) before a panel shows it
// again; WindowProperties::kMN and kSN give the Ethernet box's model name and serial number.
class ChooseDemoForm : public Form {
    Q_OBJECT
    Q_PROPERTY(QString MN MEMBER MN)
    Q_PROPERTY(QString SN MEMBER SN)
    Q_PROPERTY(bool EndProg MEMBER EndProg)
public:
    static constexpr auto &kName = WindowNames::kStart;
    static constexpr char kTitle[] = "Quorvane -  ZO Zureve Ruverevido    (Ver E9X2)";
    static constexpr char kDemoCaptionSuffix[] = "  - DEMO Mode";
    static constexpr char kRecoveryQuestion[] =
        "Firmware of current unit appears to be damaged  - Do you want to Recover the firmware? ";

    ChooseDemoForm();

    QString MN;          // model name read from the Ethernet box
    QString SN;          // serial number read from the Ethernet box
    bool EndProg = true; // closing this window ends the program

    // The handlers, public so that tests may call them as a click would.
    void Command3_Click();  // "USB"
    void Command2_Click();  // "Ethernet"
    void Command5_Click();  // LAN search
    void SetButton_Click(); // "Start Demo"

    QPushButton *Command3 = nullptr;
    QLineEdit *Text5 = nullptr;
    QToolButton *Command5 = nullptr;
    QLineEdit *Text6 = nullptr;
    std::array<QRadioButton *, 3> Option1{}; // 0 HTTP, 1 Telnet, 2 SSH
    QLineEdit *Text2 = nullptr;              // HTTP port
    QLineEdit *Text1 = nullptr;              // Telnet port
    QLineEdit *Text3 = nullptr;              // SSH port
    QLineEdit *Text4 = nullptr;              // SSH login name
    QPushButton *Command2 = nullptr;
    QComboBox *DemoList = nullptr;
    QPushButton *SetButton = nullptr;

protected:
    void Form_Load() override;
    void Form_QueryUnload(UnloadMode mode, bool &cancel) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildControls();
    bool vendorIdConfigured();
    void offerFirmwareRecovery();
    bool connectEthernet();
};
