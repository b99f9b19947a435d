/*
 * Names the roads by which a simulated box is reached, and sets up one box on one road for a test.
 * enter prepares the window-test state with short USB waits and the given Ethernet timings; start
 * builds the box model and, for the network roads, its servers on ports the system chooses; plugIn
 * then puts the box on the HID bus. mark and log let a test read only what the box logged after a
 * chosen point. TimerHold is separate: while it lives, it swallows timer events of QTimers whose
 * owners match its test.
 */
#include "SimBoxRoad.h"

#include "SharedDrivers.h"
#include "SharedState.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTimer>

namespace simbox {

// "?" covers a value outside the five roads.
const char *RoadName(Road road)
{
    switch (road) {
    case Road::Usb:
        return "USB";
    case Road::Http:
        return "HTTP";
    case Road::Telnet:
        return "Telnet";
    case Road::Ssh:
        return "SSH";
    case Road::Demo:
        return "Demo";
    }
    return "?";
}

bool IsEthernet(Road road)
{
    return road == Road::Http || road == Road::Telnet || road == Road::Ssh;
}

TimerHold::TimerHold(std::function<bool(const QObject &owner)> held) : held_(std::move(held))
{
    QCoreApplication::instance()->installEventFilter(this);
}

TimerHold::~TimerHold()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

// Only QTimer timer events are held. The check walks from the timer's parent up the owner chain,
// not the timer itself, so a timer without a parent always fires.
bool TimerHold::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Timer || !qobject_cast<QTimer *>(watched))
        return false;
    for (const QObject *owner = watched->parent(); owner; owner = owner->parent())
        if (held_(*owner))
            return true;
    return false;
}

void SimBoxRoad::enter(boxsim::SimHidBus &bus, const QString &folder, const EthernetTimings &timings)
{
    bus_ = &bus;
    // windowState_.enter runs first; the lines after it override its USB waits and the host-key
    // file it chose, so both Ethernet drivers share the file in `folder`.
    windowState_.enter(bus, boxsim::SimHidBus::kVendorId);
    USBSwitch().setWaits({/*exchangeMs=*/40, /*serialStepMs=*/2, /*serialPauseMs=*/1});
    EthernetSwitch().SetTimings(timings);
    EthernetPollSwitch().SetTimings(timings);
    const std::string knownHosts = QDir(folder).filePath("known_hosts").toStdString();
    EthernetSwitch().SetSshKnownHostsFile(knownHosts);
    EthernetPollSwitch().SetSshKnownHostsFile(knownHosts);
    Module1() = SharedState{};
}

void SimBoxRoad::leave()
{
    // Windows and drivers are closed before the servers they may still talk to are destroyed.
    windowState_.leave();
    servers_.reset();
}

boxsim::BoxModel &SimBoxRoad::start(Road road, boxsim::BoxState state)
{
    road_ = road;
    // An SSH box needs a password for login, so an empty one is replaced with kSshPassword.
    if (road == Road::Ssh && state.net.password.empty())
        state.net.password = kSshPassword;
    box_ = std::make_shared<boxsim::BoxModel>(std::move(state));
    // Port 0 in each field lets the system choose, so parallel tests do not collide.
    if (IsEthernet(road))
        servers_ = std::make_unique<boxsim::BoxServers>(
            *box_, boxsim::ServerPorts{.http = 0, .telnet = 0, .ssh = 0});
    return *box_;
}

void SimBoxRoad::plugIn()
{
    bus_->addBox(box_);
}

void SimBoxRoad::mark()
{
    // Later calls to log() return only the lines the box logged after this point.
    mark_ = box_->commandLogMark();
}

Tokens SimBoxRoad::log() const
{
    return box_->commandLogSince(mark_);
}

Tokens SimBoxRoad::commands() const
{
    return boxsim::CommandsOnly(log());
}

} // namespace simbox
