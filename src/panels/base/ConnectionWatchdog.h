#pragma once
// How to give a window a connection watchdog:
//   1. Pick the policy of its kind (WatchdogPolicy::FreeControl(), ConfigurationFrame(),
//      SequenceEditor(), MultiThrow()) and change a field where the window differs.
//   2. Implement the WatchdogHost operations the policy uses (a window that shows no counters
//      leaves ShowCounters empty).
//   3. Create `new ConnectionWatchdog(policy, host, window)` and call Tick() from the window's
//      poll timer (and wherever the window runs one poll at once).
#include <QObject>
#include <QPointer>
#include <cstdint>

// What the watchdog needs of its window.
class WatchdogHost {
public:
    virtual ~WatchdogHost() = default;
    // Reads the box's switch states for the poll and shows them: USB 1 read / 0 no answer;
    // Ethernet 1 read / -1 no answer. Used where the policy reads the state.
    virtual int16_t ReadStateForPoll() = 0;
    virtual void ShowSupply(bool present) = 0;
    virtual void ShowCounters() {}
    // Runs the window's activation again (after an Ethernet box came back), unless one has run
    // since the window counted `activationsBefore`: closing the prompt returns to the window,
    // and that return runs its activation once.
    virtual void Reactivate(int /*activationsBefore*/) {}
    virtual int ActivationsSoFar() const { return 0; }
    virtual void SetPollTimer(bool enabled) = 0;
    // The window's caption holds "DEMO" (a demonstration asks no box, whatever the mode says).
    virtual bool CaptionShowsDemo() const = 0;
    // Raised while the Ethernet road runs (a relay click then only repaints).
    virtual void SetPollBusy(bool /*busy*/) {}
    // After an Ethernet poll that got through (free-control panels recaption their relays).
    virtual void AfterEthernetPoll() {}
};

// What one kind of window's watchdog does; the named constructors are the kinds there are.
struct WatchdogPolicy {
    int periodMs = 1000;

    // ---- USB ----------------------------------------------------------------------------
    // The box's presence: the window's state read first (and the connection check only after a
    // read that got through), or the connection check alone.
    bool usbReadsState = true;
    bool usbRedBeforePrompt = true; // the supply lamp turns red before the lost-box prompt
    bool usbCounters = true;        // counters from kFirmwareWithCounters on
    bool demoShowsCounters = true;  // a demonstration tick repaints the counters (else nothing)

    // ---- Ethernet -----------------------------------------------------------------------
    bool ethernetReadsState = true; // no state read: the lamp shows "ON" and that is all
    bool ethernetReactivatesAfterReconnect = true;
    bool ethernetCounters = true;                  // by the firmware text's counter rule
    bool countersForId95 = false;                  // ... also for a text holding "ID95"
    bool ethernetReconnectOnCommandDriver = false; // OK closes EthernetSwitch, not the poll driver
    bool pauseBeforeEthernetRetry = false;         // PanelWaits::ethernetRetryPauseMs after the close
    bool ethernetErrorEndsProgram = true;          // else the error is shown and the poll goes on (timer on)
    bool timerOnAtEnd = true;                      // the poll switches its timer on when it ends

    static WatchdogPolicy FreeControl();
    static WatchdogPolicy ConfigurationFrame(); // 200 ms: USB presence and supply only
    static WatchdogPolicy SequenceEditor();     // 2000 ms: its errors do not end the program
    static WatchdogPolicy MultiThrow();         // the switch positions are read by the panel itself
};

// The poll of a window that watches its box: on USB it offers to reconnect a lost box and shows
// the 24 V supply and the counters; over Ethernet it offers to reconnect a box that stopped
// answering; in demonstration it asks nothing. One tick at a time: a tick that comes while
// another waits in a prompt or a driver call is dropped, so at most one prompt stands.
class ConnectionWatchdog : public QObject {
    Q_OBJECT
public:
    ConnectionWatchdog(const WatchdogPolicy &policy, WatchdogHost &host, QObject *window);

    const WatchdogPolicy &policy() const { return policy_; }
    bool running() const { return running_; }

    void Tick();

private:
    WatchdogPolicy policy_;
    WatchdogHost &host_;
    QPointer<QObject> window_;
    bool running_ = false;
};
