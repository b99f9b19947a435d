/*
 * Builds the serial-number picker and fills it on load. It asks the USB switch for the serial
 * list, then connects to each serial in turn and keeps only supported boxes. A recovery entry is
 * added when the list equals the damaged-firmware serial. "O.K" and a double click store the
 * choice on the hub panel and set SNSelectCancelled to 0. "Cancel" and the close box set it to -1
 * and show the start window with EndProg set. After each device call the code returns at once if
 * the AliveCheck reports the window gone.
 */
#include "ListForm.h"

#include "BoxIdentity.h"
#include "CenterOnScreen.h"
#include "ChooseDemoForm.h"
#include "DialogService.h"
#include "FirmwareCapabilities.h"
#include "FormRegistry.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "Twips.h"
#include "WidgetKit.h"
#include "WindowNames.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <sstream>

namespace {

// The window and control sizes are in twips, turned into pixels by TwipsSize and TwipsRect.
constexpr double kWidth = 6330;
constexpr double kHeight = 4215;
constexpr double kPoints = 9.75;

// Every control of the window is in one bold font.
QFont windowFont()
{
    return DesignFont(kPoints, FontStyle::Bold);
}

} // namespace

ListForm::ListForm()
{
    setWindowTitle(QString::fromLatin1(kTitle));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsSize(kWidth, kHeight));

    Label1 = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Select SN:"),
                       TwipsRect(240, 180, 5760, 330), windowFont());
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(windowFont());
    List1->setGeometry(TwipsRect(240, 600, 5760, 2400));
    // A double click acts exactly as "O.K" on the current item.
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Command1_Click(); });
    Command1 = MakeButton(this, QStringLiteral("Command1"), QStringLiteral("O.K"),
                          TwipsRect(600, 3240, 2160, 540), windowFont());
    connect(Command1, &QPushButton::clicked, this, &ListForm::Command1_Click);
    Command2 = MakeButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"),
                          TwipsRect(3480, 3240, 2160, 540), windowFont());
    connect(Command2, &QPushButton::clicked, this, &ListForm::Command2_Click);
}

void ListForm::Form_Load()
{
    CenterOnScreen(this);
    const AliveCheck alive(*this);
    std::string list;
    const int16_t count = USBSwitch().Get_Available_SN_List(list);
    if (!alive.stillHere())
        return;
    // The label shows the count from the USB switch. The list can hold fewer entries, since
    // unsupported boxes are left out.
    Label1->setText(QString::number(count) + QStringLiteral(" devices found:"));
    listSupportedBoxes(list);
    if (!alive.stillHere())
        return;
    // This test runs after listSupportedBoxes has already tried that serial as a box.
    if (list == kDamagedFirmwareSerial)
        List1->addItem(QString::fromLatin1(kRecoveryEntry));
    // The first row is preselected so "O.K" works without a click.
    if (List1->count() > 0)
        List1->setCurrentRow(0);
    // Nothing to choose: only "Cancel" is left.
    Command1->setEnabled(List1->count() > 0);
}

// Each listed box is opened and asked who it is; only supported boxes are offered. A box that
// does not open is passed over: it brings no readings of its own to judge it by.
void ListForm::listSupportedBoxes(const std::string &list)
{
    const AliveCheck alive(*this);
    USB_RF_Switch &usb = USBSwitch();
    std::istringstream serials(list);
    std::string serial;
    while (serials >> serial) {
        // Disconnecting before and after each connect keeps at most one box open while the list is
        // built, and none afterwards.
        usb.Disconnect();
        const int16_t connected = usb.Connect(serial);
        if (!alive.stillHere())
            return;
        int16_t firmware = 0, family = 0, kind1 = 0, kind2 = 0;
        std::string firmwareText, model;
        // Only a box that connected is read and judged; a failed connect adds nothing.
        if (connected > 0) {
            usb.GetExtFirmware(firmware, family, kind1, kind2, firmwareText);
            usb.Read_ModelName(model);
            if (IsSupportedBox(family, kind1, kind2, model))
                List1->addItem(QString::fromStdString(serial));
        }
        usb.Disconnect();
    }
}

void ListForm::Command1_Click()
{
    const QListWidgetItem *selected = List1->currentItem();
    if (!selected)
        return;
    const QString text = selected->text();
    // The recovery entry is refused with a beep and a message, and the window stays open.
    if (text.contains(QStringLiteral("Firmware Recovery is Required"))) {
        Dialogs().beep();
        Dialogs().messageBox(QString::fromLatin1(kRecoveryMessage), MsgButtons::OK, MsgIcon::Critical);
        return;
    }
    // When the hub panel is not loaded, the choice is not stored anywhere, yet it still counts as
    // made.
    if (QWidget *hub = Forms().loaded(QString::fromLatin1(WindowNames::kHubPanel)))
        hub->setProperty(WindowProperties::kSN_Selected, text);
    Module1().SNSelectCancelled = 0;
    Unload();
}

void ListForm::Command2_Click()
{
    Module1().SNSelectCancelled = -1;
    // The window is unloaded before the start window is shown.
    Unload();
    cancelChoice();
}

void ListForm::Form_QueryUnload(UnloadMode mode, bool &)
{
    // The buttons unload by code; the close box is the operator's cancellation.
    if (mode == UnloadMode::Code)
        return;
    Module1().SNSelectCancelled = -1;
    // cancel is left unset, so the unload goes on after the window is hidden.
    hide();
    cancelChoice();
}

// Back to the start window, loaded afresh when it was unloaded, ready to end the program.
void ListForm::cancelChoice()
{
    QPointer<ChooseDemoForm> start = Forms().form<ChooseDemoForm>(QString::fromLatin1(ChooseDemoForm::kName));
    // When no start window is obtained, the choice is cancelled but no window is shown.
    if (!start)
        return;
    start->EndProg = true;
    start->show();
}
