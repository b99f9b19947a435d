#pragma once
// The simulated box a window fixture works against, on one road to it: boxsim's HID bus for
// USB, or boxsim's HTTP, Telnet and SSH servers on 127.0.0.1 (any free port). The panel fixture
// and the sequence editor's fixture set their drivers and boxes up through it, and read the
// box's command-token log from a mark the same way.
#include "BoxModel.h"
#include "BoxServers.h"
#include "CommandTokens.h"
#include "EthernetTimings.h"
#include "SimHidBus.h"
#include "WindowTestState.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <ostream>

namespace simbox {

enum class Road { Usb, Http, Telnet, Ssh, Demo };

inline constexpr std::array<Road, 5> kAllRoads{Road::Usb, Road::Http, Road::Telnet, Road::Ssh, Road::Demo};
inline constexpr std::array<Road, 4> kBoxRoads{Road::Usb, Road::Http, Road::Telnet, Road::Ssh};
inline constexpr std::array<Road, 3> kEthernetRoads{Road::Http, Road::Telnet, Road::Ssh};

const char *RoadName(Road road); // "USB", "HTTP", "Telnet", "SSH", "Demo"
bool IsEthernet(Road road);
inline std::ostream &operator<<(std::ostream &out, Road road)
{
    return out << RoadName(road);
}

using Tokens = boxsim::CommandTokens;

// Holds the timer events of every timer inside a window that `held` picks (its poll, its heat
// alarm): they tick only when a test calls their handlers, so the box's log holds what the
// test's actions caused. Timers of other owners run.
class TimerHold : public QObject {
public:
    explicit TimerHold(std::function<bool(const QObject &owner)> held);
    ~TimerHold() override;
    TimerHold(const TimerHold &) = delete;
    TimerHold &operator=(const TimerHold &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool(const QObject &owner)> held_;
};

class SimBoxRoad {
public:
    static constexpr char kSshPassword[] = "ssh-secret"; // the SSH road needs a password

    // Points the USB drivers at `bus` with short waits, gives both Ethernet drivers `timings`
    // and a known-hosts file in `folder`, and starts from a fresh shared state.
    void enter(boxsim::SimHidBus &bus, const QString &folder, const EthernetTimings &timings);
    // Closes every window, stops the servers and puts the drivers and the shared state back.
    void leave();

    // Makes the box for `road` from `state`, with the password kSshPassword on the SSH road when
    // it has none; on an Ethernet road boxsim's servers serve it. Nothing is plugged in yet.
    boxsim::BoxModel &start(Road road, boxsim::BoxState state);
    // Plugs the box in on the bus given to enter().
    void plugIn();

    Road road() const { return road_; }
    boxsim::BoxModel &box() { return *box_; }
    boxsim::BoxServers *servers() { return servers_.get(); }

    // The box's log from now on.
    void mark();
    // Tokens since the mark: everything, or the commands alone (queries dropped).
    Tokens log() const;
    Tokens commands() const;

private:
    WindowTestState windowState_;
    boxsim::SimHidBus *bus_ = nullptr;
    std::shared_ptr<boxsim::BoxModel> box_ = std::make_shared<boxsim::BoxModel>();
    std::unique_ptr<boxsim::BoxServers> servers_;
    Road road_ = Road::Usb;
    std::size_t mark_ = 0;
};

} // namespace simbox
