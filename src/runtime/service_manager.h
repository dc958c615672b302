// Port: the service manager that started the run (systemd), told when the run is ready, what
// it is doing and that its tick is alive. The real one (platform/systemd) speaks sd_notify;
// a run that no service manager listens to has none.
#pragma once

#include <cstdint>
#include <string>

namespace tessaron {

class ServiceManager {
public:
    virtual ~ServiceManager() = default;
    // Start-up (or a reload) is complete; `status` is the one-line state shown beside the unit.
    virtual void Ready(const std::string& status) = 0;
    virtual void Status(const std::string& status) = 0;
    // The configuration is being read again; Ready follows.
    virtual void Reloading() = 0;
    virtual void Stopping() = 0;
    // The tick ran: the watchdog may wait another period.
    virtual void WatchdogAlive() = 0;
    // The watchdog's period: without WatchdogAlive for this long the manager restarts the
    // run; 0 when it keeps no watchdog.
    virtual uint32_t WatchdogPeriodMs() const = 0;
};

}  // namespace tessaron
