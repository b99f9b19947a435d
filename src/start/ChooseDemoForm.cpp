/*
 * The start window lays out three columns of controls (USB, Ethernet, demonstration), and each
 * column's button hands control to another window that Forms().show opens by name. Before showing
 * that window, a handler writes the connection type and mode flags into the shared state,
 * Module1(), so the next panel knows how to reach the box. EndProg decides whether closing this
 * window ends the program. A handler clears it just before the show and sets it back if the show
 * fails. Dialogs and driver reads may let events run, so each handler holds an AliveCheck and
 * stops touching the window once it is gone.
 */
#include "ChooseDemoForm.h"

#include "BlankText.h"
#include "CenterOnScreen.h"
#include "Colors.h"
#include "DialogService.h"
#include "EthernetFindDevicesForm.h"
#include "EthernetIdentity.h"
#include "EthernetInput.h"
#include "FirmwareCapabilities.h"
#include "FormRegistry.h"
#include "ProgramEnd.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "StartRouting.h"
#include "Twips.h"
#include "WidgetKit.h"
#include "WindowNames.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyle>
#include <QToolButton>
#include <exception>

namespace {

constexpr char kSearchToolTip[] = "Search Models on the Local Network";
// The text Text4 starts with, the SSH login name sent to the driver.
constexpr char kSshLoginDefault[] = "ssh_user";

// Font sizes in points: bold controls, and the larger heading used for the title, column headings
// and the demonstration list.
constexpr double kControlPoints = 8.25;
constexpr double kHeadingPoints = 9.75;
constexpr int kFrameWidth = 4;

// Design geometry, in twips.
constexpr double kWidth = 11790;
constexpr double kHeight = 4755;
// The navy border paintEvent draws around all three columns, in design twips.
const QRect kFrame = TwipsRect(120, 480, 11520, 4080);
// The x positions, in twips, of the two vertical lines between the USB, Ethernet and demonstration
// columns.
constexpr double kFirstColumnLine = 2640;
constexpr double kSecondColumnLine = 8640;

// The view may not end in a terminator, so its length is passed explicitly, and the bytes are read
// as UTF-8.
void message(std::string_view text)
{
    Dialogs().messageBox(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}
// Qt's toStdString gives the box's text as UTF-8.
std::string toStd(const QLineEdit *box)
{
    return box->text().toStdString();
}

} // namespace

// The size is fixed from the design twips. The Window and Button roles both get light grey so that
// buttons blend with the background. The controls are built once here, while Form_Load refills the
// demonstration list on each load.
ChooseDemoForm::ChooseDemoForm()
{
    setWindowTitle(QString::fromLatin1(kTitle));
    setFixedSize(TwipsSize(kWidth, kHeight));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Colors::LightGrey);
    colours.setColor(QPalette::Button, Colors::LightGrey);
    setPalette(colours);
    buildControls();
}

// Creates every control at its design position. Each push button's click runs its handler through
// BoxAction, and the window keeps pointers to the controls the handlers read.
void ChooseDemoForm::buildControls()
{
    const QFont heading = DesignFont(kHeadingPoints, FontStyle::Bold);
    const QFont columnHeading = DesignFont(kHeadingPoints, FontStyle::BoldUnderlined);
    const QFont controls = DesignFont(kControlPoints, FontStyle::Bold);

    MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Run Program:"), TwipsRect(240, 120, 2400, 300),
              heading);
    MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("USB"), TwipsRect(1080, 600, 900, 300),
              columnHeading);
    MakeLabel(this, QStringLiteral("Label3"), QStringLiteral("Ethernet"), TwipsRect(5160, 600, 1400, 300),
              columnHeading);
    MakeLabel(this, QStringLiteral("Label4"), QStringLiteral("Demo Mode"), TwipsRect(9480, 600, 1600, 300),
              columnHeading);

    // USB column.
    Command3 = MakeButton(this, QStringLiteral("Command3"), QStringLiteral("USB"),
                          TwipsRect(600, 2040, 1560, 600), controls);
    connect(Command3, &QPushButton::clicked, this, BoxAction([this] { Command3_Click(); }));

    // Ethernet column.
    MakeLabel(this, QStringLiteral("Label5"), QStringLiteral("IP Address:"), TwipsRect(2820, 1080, 1200, 300),
              controls);
    Text5 = MakeTextBox(this, QStringLiteral("Text5"), {}, TwipsRect(4080, 1020, 2400, 330), controls);
    Text5->setAlignment(Qt::AlignCenter);
    // The LAN search is an icon-only tool button, so its tooltip is the only text explaining it.
    Command5 = new QToolButton(this);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setToolTip(QString::fromLatin1(kSearchToolTip));
    Command5->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Command5->setGeometry(TwipsRect(6600, 960, 480, 450));
    Command5->setAutoFillBackground(true);
    // Its background is filled in light cyan so that it stands out from the grey buttons.
    QPalette searchColours = Command5->palette();
    searchColours.setColor(QPalette::Button, Colors::LightCyan);
    Command5->setPalette(searchColours);
    connect(Command5, &QToolButton::clicked, this, BoxAction([this] { Command5_Click(); }));

    MakeLabel(this, QStringLiteral("Label6"), QStringLiteral("Password:"), TwipsRect(2820, 1500, 1200, 300),
              controls);
    Text6 = MakeTextBox(this, QStringLiteral("Text6"), {}, TwipsRect(4080, 1440, 2400, 330), controls);
    Text6->setEchoMode(QLineEdit::Password);

    // The three protocol buttons are stacked 400 twips apart in Option1 order: HTTP, Telnet, SSH.
    // connectEthernet relies on this order, testing only Option1[1] (Telnet) and Option1[2] (SSH).
    const char *optionCaptions[] = {"Use HTTP, Port:", "Use Telnet, Port:", "Use SSH, Port:"};
    for (int i = 0; i < int(Option1.size()); ++i) {
        Option1[i] = new QRadioButton(QString::fromLatin1(optionCaptions[i]), this);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1[i]->setFont(controls);
        Option1[i]->setGeometry(TwipsRect(2820, 1920 + 400 * i, 2000, 330));
    }
    // Telnet is preselected, so a plain "Ethernet" click uses the Telnet path.
    Option1[1]->setChecked(true);
    // Each port box starts with its rule's default port. The names do not follow the screen order:
    // Text2 is HTTP (top row), Text1 is Telnet, and Text3 is SSH.
    Text2 = MakeTextBox(this, QStringLiteral("Text2"), QString::fromLatin1(kHttpPortRule.defaultPort.data()),
                        TwipsRect(4920, 1920, 900, 330), controls);
    Text1 =
        MakeTextBox(this, QStringLiteral("Text1"), QString::fromLatin1(kTelnetPortRule.defaultPort.data()),
                    TwipsRect(4920, 2320, 900, 330), controls);
    Text3 = MakeTextBox(this, QStringLiteral("Text3"), QString::fromLatin1(kSshPortRule.defaultPort.data()),
                        TwipsRect(4920, 2720, 900, 330), controls);

    MakeLabel(this, QStringLiteral("Label7"), QStringLiteral("SSH login Name:"),
              TwipsRect(2820, 3240, 1560, 300), controls);
    Text4 = MakeTextBox(this, QStringLiteral("Text4"), QString::fromLatin1(kSshLoginDefault),
                        TwipsRect(4440, 3180, 2040, 330), controls);
    Command2 = MakeButton(this, QStringLiteral("Command2"), QStringLiteral("Ethernet"),
                          TwipsRect(6720, 3720, 1560, 600), controls);
    connect(Command2, &QPushButton::clicked, this, BoxAction([this] { Command2_Click(); }));

    // Demonstration column.
    MakeLabel(this, QStringLiteral("Label8"), QStringLiteral("Select Model:"),
              TwipsRect(8880, 1080, 2400, 300), controls);
    // The list is not editable, so currentText is always one of the kDemoModels entries that
    // Form_Load adds.
    DemoList = new QComboBox(this);
    DemoList->setObjectName(QStringLiteral("DemoList"));
    DemoList->setEditable(false);
    DemoList->setFont(heading);
    DemoList->setGeometry(TwipsRect(8880, 1440, 2640, 360));
    SetButton = MakeButton(this, QStringLiteral("SetButton"), QStringLiteral("Start Demo"),
                           TwipsRect(9420, 2400, 1560, 600), controls);
    connect(SetButton, &QPushButton::clicked, this, BoxAction([this] { SetButton_Click(); }));
}

// The base class paints first, then the navy frame is drawn over it. Each column line's twips
// position is converted to pixels, and the line spans the frame from top to bottom.
void ChooseDemoForm::paintEvent(QPaintEvent *event)
{
    Form::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Colors::Navy, kFrameWidth));
    painter.drawRect(kFrame);
    for (double x : {kFirstColumnLine, kSecondColumnLine}) {
        const int column = TwipsToPixels(x);
        painter.drawLine(column, kFrame.top(), column, kFrame.bottom());
    }
}

// Each load sets EndProg back to true, so closing this window ends the program until a handler
// hands over again. MainCaption keeps the plain title; SetButton_Click appends the demonstration
// suffix to it.
void ChooseDemoForm::Form_Load()
{
    EndProg = true;
    CenterOnScreen(this);
    DemoList->clear();
    for (std::string_view model : kDemoModels)
        DemoList->addItem(QString::fromLatin1(model.data(), qsizetype(model.size())));
    DemoList->setCurrentIndex(kDemoDefaultIndex);
    Module1().MainCaption = windowTitle().toStdString();
}

// The program ends only when EndProg is set and no firmware recovery is under way.
// offerFirmwareRecovery sets FirmwareRecoveryMode to -1 before showing the firmware window, so
// unloading this window while it is open keeps the program running even though EndProg stays true.
void ChooseDemoForm::Form_QueryUnload(UnloadMode, bool &)
{
    if (EndProg && Module1().FirmwareRecoveryMode == 0)
        EndProgram();
}

// Returns true when the USB driver has a vendor ID. Otherwise it tells the operator which setting
// to fill in, giving the default QSettings file path in the platform's separators, and returns
// false so the USB click stops.
bool ChooseDemoForm::vendorIdConfigured()
{
    if (!USBSwitch().BoxVendorIdMissing())
        return true;
    Dialogs().messageBox(
        QStringLiteral("No USB vendor ID is set for the switch boxes, so no USB box can be found.\n"
                       "Fill in the setting BoxVendorId (the vendor number, for example 0x1234) in\n%1\n"
                       "and start the program again.")
            .arg(QDir::toNativeSeparators(QSettings().fileName())));
    return false;
}

// ConnectionType becomes Usb before the vendor check, so it stays Usb even when the click stops
// early. Only a list equal to kDamagedFirmwareSerial leads to the recovery offer. Any other list,
// empty included, goes on to the hub panel, whose own reads deal with it.
void ChooseDemoForm::Command3_Click()
{
    SharedState &shared = Module1();
    shared.ConnectionType = ConnectionKind::Usb;
    if (!vendorIdConfigured())
        return;
    const AliveCheck alive(*this);
    std::string list;
    USBSwitch().Get_Available_SN_List(list);
    // Gathering the serial numbers may let events run, so the window may already be closed here.
    if (!alive.stillHere())
        return;
    if (list == kDamagedFirmwareSerial) {
        offerFirmwareRecovery();
        return;
    }
    shared.DemoMode = 0;
    shared.EthernetMode = 0;
    // Cleared before the show, so that unloading this window while the hub panel comes up does not
    // end the program. It is set back only if the show fails and the window still exists.
    EndProg = false;
    if (!Forms().show(QString::fromLatin1(WindowNames::kHubPanel))) {
        if (alive.stillHere())
            EndProg = true;
        return;
    }
    if (alive.stillHere())
        Unload();
}

// Beeps and asks a yes/no question; any answer other than Yes leaves everything as it was.
void ChooseDemoForm::offerFirmwareRecovery()
{
    const AliveCheck alive(*this);
    Dialogs().beep();
    const MsgResult answer =
        Dialogs().messageBox(QString::fromLatin1(kRecoveryQuestion), MsgButtons::YesNo, MsgIcon::Question);
    if (!alive.stillHere() || answer != MsgResult::Yes)
        return;
    SharedState &shared = Module1();
    // Set before the show so that the firmware window starts in recovery mode and Form_QueryUnload
    // does not end the program. It is reset to 0 when the firmware window cannot be shown.
    shared.FirmwareRecoveryMode = -1;
    if (!Forms().show(QString::fromLatin1(WindowNames::kFirmware))) {
        shared.FirmwareRecoveryMode = 0;
        return;
    }
    if (alive.stillHere())
        Unload();
}

// The bool from connectEthernet is not used here, because every refusal has already shown its own
// message. Only exceptions derived from std::exception are caught.
void ChooseDemoForm::Command2_Click()
{
    Module1().ConnectionType = ConnectionKind::Ethernet;
    const AliveCheck alive(*this);
    try {
        connectEthernet();
    } catch (const std::exception &error) {
        // The driver refuses an unsafe setting or a broken connection by throwing; the
        // operator sees why, and the window stays as it was.
        if (alive.stillHere())
            Dialogs().messageBox(QString::fromStdString(error.what()));
    }
}

// The order of steps: check the address, choose the protocol's rule and port box, check that port,
// copy the address and all three ports into the shared state, fill the Ethernet driver's fields,
// refuse SSH without a password, drop older connections, read the serial and model, then pick the
// panel from the model. It returns true only when the model's panel was shown.
bool ChooseDemoForm::connectEthernet()
{
    SharedState &shared = Module1();
    ETR_RF_Switch &ethernet = EthernetSwitch();
    if (!AddressAcceptable(toStd(Text5))) {
        message(kIllegalAddressMessage);
        return false;
    }

    // HTTP is the fallback when neither the Telnet nor the SSH button is checked.
    const PortRule *rule = &kHttpPortRule;
    QLineEdit *portBox = Text2;
    if (Option1[1]->isChecked()) {
        ethernet.TelNetIsOpen = false; // the next query opens a new Telnet connection
        rule = &kTelnetPortRule;
        portBox = Text1;
    } else if (Option1[2]->isChecked()) {
        ethernet.SshIsOpen = false; // the next query opens a new session
        rule = &kSshPortRule;
        portBox = Text3;
    }
    shared.SelectedProtocol = ProtocolCode(rule->protocol);
    // An empty box of the chosen protocol gets its rule's default port before the check. For
    // example, an emptied Telnet box becomes kTelnetPortRule.defaultPort. Only this box is
    // checked; the other two ports are copied as typed.
    if (portBox->text().isEmpty())
        portBox->setText(QString::fromLatin1(rule->defaultPort.data(), qsizetype(rule->defaultPort.size())));
    if (!PortAcceptable(toStd(portBox))) {
        message(rule->illegalMessage);
        return false;
    }

    // Only what HostPart returns from the address text is kept, and it is also what the driver is
    // given.
    shared.SelectedIPAddress = HostPart(toStd(Text5));
    shared.SelectedHttpPort = toStd(Text2);
    shared.SelectedTelnetPort = toStd(Text1);
    shared.SelectedSSHPort = toStd(Text3);

    const std::string password = toStd(Text6);
    ethernet.DeviceIPAddress = shared.SelectedIPAddress;
    ethernet.DeviceHttpPort = PortForDriver(shared.SelectedHttpPort);
    ethernet.PreferedProtocol = ProtocolFromCode(shared.SelectedProtocol);
    ethernet.DeviceTelnetPort = PortForDriver(shared.SelectedTelnetPort);
    // If the text from PortForDriver has no leading number, std::stoi throws
    // std::invalid_argument, and Command2_Click shows its message.
    ethernet.DeviceSSHPort = std::stoi(PortForDriver(shared.SelectedSSHPort));
    ethernet.DeviceSSH_PWD = TrimBlanks(password);
    ethernet.DeviceSSH_User = toStd(Text4);
    ethernet.DevicePWD = PasswordPrefix(password);

    // This check comes after the driver's fields are filled, so a refusal still leaves the driver
    // holding the new address, ports and credentials.
    if (ethernet.PreferedProtocol == EthernetProtocol::Ssh && password.empty()) {
        message(kSshPasswordMessage);
        return false;
    }

    // Over Telnet the reads let events run: the window may be gone when they return.
    const AliveCheck alive(*this);
    // A new connection: no panel may go on talking to the box of an earlier one.
    DropEthernetConnections();
    std::string serial;
    // A first read returning 0 is repeated once if the window survived it; the second result is
    // ignored, and only the text in serial is judged afterwards.
    if (ethernet.Read_SN(serial) == 0 && alive.stillHere())
        ethernet.Read_SN(serial);
    if (!alive.stillHere())
        return false;
    SN = fromStd(serial);
    // A password refusal is tested first; then "-1" or empty text means no box answered, and text
    // that is not identity text means some other device did.
    if (IsPasswordRefusal(serial)) {
        message(kIncorrectPasswordMessage);
        return false;
    }
    if (serial == "-1" || serial.empty()) {
        message(kDeviceNotFoundMessage);
        return false;
    }
    if (!IsIdentityText(serial)) {
        message(JunkIdentityMessage(shared.SelectedIPAddress));
        return false;
    }

    // Asked twice, the second answer standing: over Telnet a late reply to an earlier query
    // can answer the first.
    std::string model;
    ethernet.Read_ModelName(model);
    if (!alive.stillHere())
        return false;
    const int16_t modelRead = ethernet.Read_ModelName(model);
    if (!alive.stillHere())
        return false;
    MN = fromStd(model);
    // Only the second read's result counts: a 0 from it, or an empty name, is reported as no box
    // found.
    if (modelRead == 0 || model.empty()) {
        message(kDeviceNotFoundMessage);
        return false;
    }
    if (!IsIdentityText(model)) {
        message(JunkIdentityMessage(shared.SelectedIPAddress));
        return false;
    }

    // These modes are set before the panel lookup, so they stay set even when the model has no
    // panel.
    shared.EthernetMode = -1;
    shared.DemoMode = 0;
    // An empty panel name means the model is unknown, and the message names both the address and
    // the model.
    const std::string_view panel = EthernetPanelFor(model);
    if (panel.empty()) {
        message(UnknownModelMessage(shared.SelectedIPAddress, model));
        return false;
    }
    // A panel now takes over: closing this window (hidden, kept for its SN and MN) must not
    // end the program. Until the panel is shown, closing it still does.
    EndProg = false;
    if (!Forms().show(QString::fromLatin1(panel.data(), qsizetype(panel.size())))) {
        if (alive.stillHere())
            EndProg = true;
        return false;
    }
    if (alive.stillHere())
        hide();
    return true;
}

// The search window is fetched through the registry as a QPointer, which becomes null if that
// window is destroyed while it is shown modally. If it cannot be had, nothing is shown, and the
// boxes are still refilled from the shared state. After "Cancel" the boxes get whatever the shared
// state already held, for example the address an earlier connectEthernet stored.
void ChooseDemoForm::Command5_Click()
{
    const AliveCheck alive(*this);
    QPointer<EthernetFindDevicesForm> search =
        Forms().form<EthernetFindDevicesForm>(QString::fromLatin1(EthernetFindDevicesForm::kName));
    if (search)
        search->ShowModal();
    if (!alive.stillHere())
        return;
    // Copied however the search was left, "Cancel" included.
    const SharedState &shared = Module1();
    Text5->setText(fromStd(shared.SelectedIPAddress));
    Text1->setText(fromStd(shared.SelectedTelnetPort));
    Text2->setText(fromStd(shared.SelectedHttpPort));
    Text3->setText(fromStd(shared.SelectedSSHPort));
}

// The demonstration model comes from the list, and its panel from DemoPanelFor. For example, a
// MainCaption of "T" becomes "T" followed by kDemoCaptionSuffix while the panel is shown, and goes
// back to "T" if there is no panel or the show fails. An empty panel name skips the show.
void ChooseDemoForm::SetButton_Click()
{
    SharedState &shared = Module1();
    shared.ConnectionType = ConnectionKind::Demonstration;
    shared.EthernetMode = 0;
    shared.DemoMode = 1;
    shared.DemoModelName = DemoList->currentText().toStdString();
    const std::string plainCaption = shared.MainCaption;
    shared.MainCaption += kDemoCaptionSuffix;

    const std::string_view panel = DemoPanelFor(shared.DemoModelName);
    const AliveCheck alive(*this);
    EndProg = false;
    if (panel.empty() || !Forms().show(QString::fromLatin1(panel.data(), qsizetype(panel.size())))) {
        // Nothing took over: the window stays as it was, and a second try must not append
        // the suffix twice.
        shared.MainCaption = plainCaption;
        if (alive.stillHere())
            EndProg = true;
        return;
    }
    if (alive.stillHere())
        Unload();
}
