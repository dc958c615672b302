// Reopening the port when its device comes back. Driven by the session's tick:
//
//   Open --(a read or write says the device is gone, or its node vanished)--> Lost
//   Lost --(the watch saw devices change and finds the adapter)--> Reopening
//   Reopening --(the open sequence succeeds)--> Open, else --> Lost (tried at the next change)
//
// The watch says when to look (a file-system change, or at the latest once a second), so no
// tick spends anything while the device is away. The open sequence's messages are told once
// per absence: a failure is told when it happens a second time (right after the node appears
// the system may not have given it its permissions yet), and then never again until the
// device is back. A device that another program holds (a modem prober that opened the fresh
// node first) is never told by a message: it is tried again quietly, and said once (Busy).
#pragma once

#include <set>
#include <string>

#include "ports/user_prompts.h"
#include "serial/device_watch.h"
#include "serial/port_state.h"
#include "serial/serial_driver.h"

namespace tessaron {

class PortReconnect {
public:
    // Both must outlive this object.
    PortReconnect(SerialDriver& serial, UserPrompts& prompts) : serial_(serial), prompts_(prompts) {}

    // Null: a lost device stays lost. The watch must outlive this object.
    void SetWatch(DeviceWatch* watch) { watch_ = watch; }
    // Off: a lost device stays lost, as before reconnecting existed.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_ && watch_ != nullptr; }

    // The port has been opened by the activation (Open), or is not open (Closed).
    void Opened();
    void Closed();

    enum class Change { None, Lost, Reconnected, Busy };
    // Called once per tick.
    Change Step();

    PortState State() const { return state_; }
    // Why the device was busy, when Step said Busy.
    const std::string& BusyReason() const { return busyReason_; }
    // Reopen attempts since the device was lost.
    int Attempts() const { return attempts_; }

private:
    class TellOnRepeat;

    SerialDriver& serial_;
    UserPrompts& prompts_;
    DeviceWatch* watch_ = nullptr;
    bool enabled_ = true;
    PortState state_ = PortState::Closed;
    int attempts_ = 0;
    std::string busyReason_;
    std::set<std::string> seen_;  // failures met once during this absence
    std::set<std::string> told_;  // failures told during this absence
    bool busy_ = false;           // the last reopen met another holder
    bool busyTold_ = false;       // during this absence
};

}  // namespace tessaron
