// The one command-line parser of every way of running the program (getopt_long, no toolkit):
// which command, its operands and its options, or the usage error to report.
#pragma once

#include <string>
#include <vector>

namespace tessaron {

enum class Command { Desktop, Headless, PrintConfig, Convert, Replay, New, Set, ListPorts, Help, Version };

// Exit status of every usage error (unknown option, missing value, wrong operands).
inline constexpr int ExitUsage = 2;

struct CommandLine {
    Command Which = Command::Desktop;
    std::vector<std::string> Operands;       // what is left after the options, in order
    std::vector<std::string> PortOverrides;  // --port COMn=PATH, checked
    std::string MqttUrl;                     // --mqtt URL, checked; empty: the settings' broker
    std::string DatabaseUrl;                 // --db URL; empty: the settings' database
    bool ExitOnLogError = false;             // --on-log-error=exit (default retry)
    bool NoReconnect = false;                // --no-reconnect: a device that went away stays closed
    std::string Keystrokes;                  // --keystrokes=x11|wayland; empty: chosen from the session
    std::string Now;                         // --now, checked
    char DecimalSeparator = '.';             // --decimal-separator
    bool Json = false;                       // --json (--list-ports)
    // The toolkit's own options (-platform NAME, -style NAME, ...) with their values, in
    // order, for the desktop program to hand on.
    std::vector<std::string> ToolkitArguments;
    std::string Error;  // a usage error, without the program name; empty when none
};

// args: the command line without the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// "tessaron: ERROR; try --help" on stderr; returns ExitUsage.
int ReportUsageError(const std::string& error);

// The --help text.
const char* HelpText();

}  // namespace tessaron
