#include "platform/systemd/systemd_service_manager.h"

#include <systemd/sd-daemon.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

namespace tessaron {

namespace {

// A status line is one assignment of the notify protocol: a line break in it (a device path
// from the command line, say) would start another assignment, such as MAINPID=.
std::string OneLine(const std::string& text) {
    std::string line = text;
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return line;
}

void Notify(const std::string& state) { sd_notify(0, state.c_str()); }

}  // namespace

std::unique_ptr<SystemdServiceManager> SystemdServiceManager::FromEnvironment() {
    const char* socket = std::getenv("NOTIFY_SOCKET");
    if (!socket || !*socket) return nullptr;
    uint64_t usec = 0;
    uint32_t ms = 0;
    // Also checks WATCHDOG_PID: a watchdog meant for another process is none of ours.
    if (sd_watchdog_enabled(0, &usec) > 0)
        ms = static_cast<uint32_t>(
            std::min<uint64_t>(std::max<uint64_t>(usec / 1000, 1), std::numeric_limits<uint32_t>::max()));
    return std::unique_ptr<SystemdServiceManager>(new SystemdServiceManager(ms));
}

void SystemdServiceManager::Ready(const std::string& status) { Notify("READY=1\nSTATUS=" + OneLine(status)); }

void SystemdServiceManager::Status(const std::string& status) { Notify("STATUS=" + OneLine(status)); }

void SystemdServiceManager::Reloading() {
    // The time the reload began, which newer managers ask for beside RELOADING=1.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const uint64_t usec =
        static_cast<uint64_t>(now.tv_sec) * 1000000u + static_cast<uint64_t>(now.tv_nsec) / 1000u;
    Notify("RELOADING=1\nMONOTONIC_USEC=" + std::to_string(usec));
}

void SystemdServiceManager::Stopping() { Notify("STOPPING=1"); }

void SystemdServiceManager::WatchdogAlive() { Notify("WATCHDOG=1"); }

}  // namespace tessaron
