// Service manager that keeps what it was told, one line per notice ("READY=1 STATUS=...").
#pragma once

#include <string>
#include <vector>

#include "runtime/service_manager.h"

namespace tessaron {

class FakeServiceManager : public ServiceManager {
public:
    std::vector<std::string> Notices;
    uint32_t PeriodMs = 0;

    void Ready(const std::string& status) override { Notices.push_back("READY=1 STATUS=" + status); }
    void Status(const std::string& status) override { Notices.push_back("STATUS=" + status); }
    void Reloading() override { Notices.push_back("RELOADING=1"); }
    void Stopping() override { Notices.push_back("STOPPING=1"); }
    void WatchdogAlive() override { Notices.push_back("WATCHDOG=1"); }
    uint32_t WatchdogPeriodMs() const override { return PeriodMs; }
};

}  // namespace tessaron
