#pragma once
#include "SharedDrivers.h"

#include <QPointer>
#include <QString>

class QTimer;
class QWidget;

// The check a multi-throw panel makes before it sends a position to its box:
//   USB: the box must answer. While it does not, the operator is asked "USB Connection failed ,
//        to reconnect click OK "; OK connects again to the serial number the panel shows,
//        Cancel ends the program.
//   Ethernet: the box must tell its serial number. While it does not, the operator is asked
//        "Power is OFF , to reconnect click OK "; OK asks again, Cancel ends the program.
// The panel's poll timer rests while a question is open, so no lost-box prompt of the poll
// opens on top of it. A demonstration asks nothing (the caller skips the check).
inline constexpr char kUsbSendCheckPrompt[] = "USB Connection failed , to reconnect click OK ";
inline constexpr char kEthernetSendCheckPrompt[] = "Power is OFF , to reconnect click OK ";

struct SendCheckContext {
    QPointer<QWidget> panel; // the window that sends; gone after a question means stop
    QTimer *pollTimer = nullptr;
    QString shownSerial; // the serial number the panel shows, for the USB reconnection
    SwitchTraffic traffic = SwitchTraffic::Command;
};

// True when the box answered and the send may go ahead; false when the program ended or the
// panel went away meanwhile.
bool PassSendCheck(const SendCheckContext &context);
