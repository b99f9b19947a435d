// The help page of the network settings window.
#include "EthernetForm.h"

#include "Colors.h"
#include "Twips.h"
#include "WidgetKit.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Shown read-only in Text1 through QString::fromUtf8, so each "\n" in it is a line break on the
// page.
const char kHelpText[] =
    "Controlling the Device with LAN/Ethernet:\n"
    "The device works with a static or a dynamic (DHCP) IP address. From the factory it uses a dynamic "
    "address, HTTP port 80 and Telnet port 23.\n"
    "With a dynamic address only the HTTP port and the password (up to 20 characters, none by default) are "
    "yours to set. With a static address also set the IP address, the subnet mask and the network gateway "
    "(the command \"IPConfig\" on a Windows computer of the same network shows them).\n"
    "A port other than 80 must be given in every HTTP command.\n"
    "The arrow \">>\" copies the configuration the device uses now into the static configuration.\n"
    "\"Store...\" stores all parameters in the device and resets it so that they take effect.\n"
    "\n"
    "Communication With the Device with HTTP Protocol:\n"
    "Each command is an HTTP request (Get/Post) whose path follows the device's address (and \":\" and the "
    "port when the port is not 80). The path is a command (example: SETA=1), a query (example: SWPORT?), "
    "or \"PWD=[Password]\" joined to them by \"&\" when a password is required. Examples for port 800 use "
    "the example password 3916. The device answers a query in ASCII text.\n"
    "\n"
    "Communication With the Device with Telnet Protocol:\n"
    "The device sends a line feed when the connection opens. When a password is required, the first "
    "command must be \"PWD=[Password]\". Every command ends with a line feed.\n"
    "\n"
    "Switch Controller Ethernet Command List for HTTP or Telnet ( support for Models: 1/2/3/4/8SPDT , "
    "1SP4T):\n"
    "SETA=1 ... SETH=1    switch A ... H to the COM->2 state\n"
    "SETA=0 ... SETH=0    switch A ... H to the COM->1 state\n"
    "SETP=[Val]           the whole switch port, 0 to 255, one bit per switch: least significant bit "
    "switch A, most significant switch H; bits of absent switches have no effect\n"
    "(result of a set command)  1 on success, 2 when the power is off, otherwise the communication failed\n"
    "MN?                  model name\n"
    "SN?                  serial number\n"
    "SWPORT?              switch port value\n"
    "PWR?                 power supply status, 1 on, 0 not available\n"
    "TEMP1?, TEMP2?       temperature sensor 1 or 2 in Celsius (2-, 3-, 4- and 8-SPDT models)\n"
    "TEMP3?               temperature sensor 3 (8-SPDT model only)\n"
    "FAN?                 fan status, 1 on, 0 off\n"
    "HEATALARM?           heat alarm status\n";

} // namespace

// Builds the help page as a framed panel laid over the form, holding a title label, the "X" button
// and the help text. It starts hidden. Command1_Click hides it again after it has been shown.
void EthernetForm::buildHelp()
{
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    // A plain QFrame child does not paint its Window color unless auto-fill is on, so without this
    // the form would show through the panel.
    Frame1->setAutoFillBackground(true);
    QPalette palette = Frame1->palette();
    palette.setColor(QPalette::Window, ColorFromBgr(0xC0FFFF));
    palette.setColor(QPalette::WindowText, ColorFromBgr(0x80));
    // The palette is set on the frame, so its children (title, button, text box) inherit these
    // colors unless they set their own.
    Frame1->setPalette(palette);
    // The rectangles given to the controls made below are relative to Frame1, because it is their
    // parent.
    Frame1->setGeometry(TwipsRect(360, 120, 11415, 7455));
    MakeLabel(Frame1, {}, QStringLiteral("Ethernet - Device Configuration and Settings:"),
              TwipsRect(120, 60, 9000, 300));
    // The close button sits at the right end of the title row, inside the frame's width.
    Command1 =
        MakeButton(Frame1, QStringLiteral("Command1"), QStringLiteral("X"), TwipsRect(10800, 60, 480, 360));
    Command1->setToolTip(QStringLiteral("close"));
    // The lambda drops the clicked(bool) argument. Passing this as the context object ends the
    // connection when the form is destroyed.
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Text1 = new QPlainTextEdit(QString::fromUtf8(kHelpText), Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Read-only still lets the operator select, copy and scroll the text, but not change it.
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setGeometry(TwipsRect(120, 480, 11160, 6840));
    // The panel stays out of sight and does not cover the settings controls until the help page is
    // asked for.
    Frame1->hide();
}
