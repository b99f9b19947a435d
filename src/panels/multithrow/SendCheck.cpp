#include "SendCheck.h"

#include "ConnectionRoad.h"
#include "DeviceRouting.h"
#include "DialogService.h"
#include "FormTimers.h"
#include "ProgramEnd.h"
#include "SharedState.h"

#include <QTimer>
#include <QWidget>
#include <string>

namespace {

// Asks the operator while the poll rests; true for OK with the panel still there.
bool AskToRetry(const SendCheckContext &context, const char *prompt)
{
    QTimer *timer = context.pollTimer;
    const bool polling = timer && timer->isActive();
    if (polling)
        SetTimerEnabled(timer, false);
    const MsgResult answer = Dialogs().messageBox(QString::fromLatin1(prompt), MsgButtons::OKCancel);
    if (!context.panel)
        return false;
    if (polling)
        SetTimerEnabled(timer, true);
    if (answer != MsgResult::OK) {
        EndProgram(kProgramEndOnError); // the connection failed and the operator did not reconnect
        return false;
    }
    return true;
}

bool UsbBoxAnswers(const SendCheckContext &context)
{
    USB_RF_Switch &usb = USBSwitch();
    bool answering = usb.GetUSBConnectionStatus() == 1;
    while (!answering) {
        if (!AskToRetry(context, kUsbSendCheckPrompt))
            return false;
        // A box that opens (1), or one found open and answering (2), will take the send.
        answering = usb.Connect(context.shownSerial.toStdString()) > 0;
        if (!context.panel)
            return false;
    }
    return true;
}

bool EthernetBoxAnswers(const SendCheckContext &context)
{
    // A serial number that could not be read is a box that cannot take the send either.
    std::string serial;
    while (Dev_Read_SN(serial, context.traffic) == 0) {
        if (!context.panel || !AskToRetry(context, kEthernetSendCheckPrompt))
            return false;
    }
    return !context.panel.isNull();
}

} // namespace

bool PassSendCheck(const SendCheckContext &context)
{
    if (IsEthernet())
        return EthernetBoxAnswers(context);
    return UsbBoxAnswers(context);
}
