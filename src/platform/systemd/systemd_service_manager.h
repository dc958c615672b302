// The service manager as systemd offers it to a unit of Type=notify: sd_notify(3) on the
// socket named by NOTIFY_SOCKET, and the watchdog period from WATCHDOG_USEC (WatchdogSec=).
#pragma once

#include <memory>

#include "runtime/service_manager.h"

namespace tessaron {

class SystemdServiceManager : public ServiceManager {
public:
    // Null when no service manager listens (NOTIFY_SOCKET is not set).
    static std::unique_ptr<SystemdServiceManager> FromEnvironment();

    void Ready(const std::string& status) override;
    void Status(const std::string& status) override;
    void Reloading() override;
    void Stopping() override;
    void WatchdogAlive() override;
    uint32_t WatchdogPeriodMs() const override { return watchdogMs_; }

private:
    explicit SystemdServiceManager(uint32_t watchdogMs) : watchdogMs_(watchdogMs) {}
    uint32_t watchdogMs_;
};

}  // namespace tessaron
