// Runs one configuration in Normal Mode without any window: load, open the port, activate,
// tick every 50 ms on a Qt event loop until SIGINT, SIGTERM or the quit command. The tick
// sleeps while nothing can happen and any event (device, bus, signal) wakes it. SIGHUP reads
// the configuration file again, as the {CONFIG( command of that file does.
#pragma once

#include <string>
#include <vector>

namespace tessaron {

struct HeadlessOptions {
    std::string ConfigFile;
    std::vector<std::string> PortOverrides;  // "COMn=PATH"
    // --on-log-error=exit: the first failed log write ends the run with status 1 (for a
    // supervisor to restart it); otherwise records are held in memory and retried.
    bool ExitOnLogError = false;
    std::string MqttUrl;       // the broker for this run; empty: the settings' one
    std::string DatabaseUrl;   // the readings database for this run; empty: the settings' one
    bool NoReconnect = false;  // --no-reconnect: a lost device stays lost
};

// Exit status: 0 after a clean end, 1 when the port or the transfer mode cannot be used (or
// the log file with ExitOnLogError), 2 when the configuration cannot be loaded or an override
// is malformed.
// Needs no QCoreApplication: it makes its own.
int RunHeadless(const HeadlessOptions& options);

}  // namespace tessaron
