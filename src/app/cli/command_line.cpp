#include "app/cli/command_line.h"

#include <getopt.h>

#include <cstdio>
#include <string_view>

#include "app/cli/replay_clock.h"
#include "serial/com_port_map.h"

namespace tessaron {

namespace {

const char* const Help =
    "Usage:\n"
    "  tessaron [FILE]                      start the desktop program; FILE is activated at once\n"
    "  tessaron --headless FILE [--port COMn=PATH]... [--on-log-error=retry|exit] [--mqtt URL]\n"
    "                    [--db URL] [--no-reconnect] [--keystrokes=x11|wayland]\n"
    "                                       run FILE in Normal Mode without any window\n"
    "  tessaron --print-config FILE         print every saved member of FILE, one NAME=VALUE a line\n"
    "  tessaron --new FILE                  write a new configuration file with every default\n"
    "  tessaron --set FILE NAME=VALUE...    change members of FILE (lines as --print-config prints)\n"
    "  tessaron --set FILE -                the same, one NAME=VALUE line after another on stdin\n"
    "  tessaron --convert IN OUT            read IN (any format) and write OUT (current format)\n"
    "  tessaron --replay CONFIG BURST... [--now YYYY-MM-DDTHH:MM:SS] [--decimal-separator ,]\n"
    "                                       feed captured bytes through CONFIG, print JSON lines\n"
    "  tessaron --list-ports [--json] [--port COMn=PATH]...\n"
    "                                       list the serial devices: COM names, in use or not,\n"
    "                                       USB details, stable names (--json: for scripts)\n"
    "  tessaron -V, --version               print the version\n"
    "  tessaron -h, --help                  print this text\n"
    "\n"
    "Options of the desktop program and --headless:\n"
    "  --port COMn=PATH                     use device PATH for COMn during this run\n"
    "  --mqtt URL                           publish every record to this MQTT broker\n"
    "                                       (mqtt://HOST[:PORT] or mqtts://HOST[:PORT])\n"
    "  --db URL                             write every record into this database (sqlite:///PATH\n"
    "                                       or postgresql://USER@HOST[:PORT]/DBNAME)\n"
    "  --no-reconnect                       a device that goes away is not reopened when it\n"
    "                                       comes back (setting ReconnectOnDeviceLoss)\n"
    "  --keystrokes=x11|wayland             type Send Keystrokes records through this desktop\n"
    "                                       (default: the session's own, Wayland when it has one)\n"
    "\n"
    "Options of --headless:\n"
    "  --on-log-error=retry|exit            when the log file takes no more: hold the records\n"
    "                                       and try again each second (retry, the default), or\n"
    "                                       end with status 1 (exit)\n"
    "\n"
    "The desktop program also takes the toolkit's own options, such as -platform xcb or\n"
    "-style fusion. Usage errors end with exit status 2.\n";

// The toolkit's options that take a value, and those that do not (single dash, as it reads them).
constexpr std::string_view ToolkitValueOptions[] = {
    "-platform",    "-platformpluginpath", "-platformtheme", "-plugin",     "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle",       "-style",         "-stylesheet", "-session",
    "-display",     "-geometry",           "-title",         "-name"};
constexpr std::string_view ToolkitFlagOptions[] = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};

enum Option : int {
    OptHelp = 'h',
    OptVersion = 'V',
    OptHeadless = 1000,
    OptPrintConfig,
    OptConvert,
    OptReplay,
    OptNew,
    OptSet,
    OptPort,
    OptMqtt,
    OptDatabase,
    OptOnLogError,
    OptNoReconnect,
    OptKeystrokes,
    OptNow,
    OptDecimalSeparator,
    OptListPorts,
    OptJson,
};

const option LongOptions[] = {
    {"help", no_argument, nullptr, OptHelp},
    {"version", no_argument, nullptr, OptVersion},
    {"headless", no_argument, nullptr, OptHeadless},
    {"print-config", no_argument, nullptr, OptPrintConfig},
    {"convert", no_argument, nullptr, OptConvert},
    {"replay", no_argument, nullptr, OptReplay},
    {"new", no_argument, nullptr, OptNew},
    {"set", no_argument, nullptr, OptSet},
    {"port", required_argument, nullptr, OptPort},
    {"mqtt", required_argument, nullptr, OptMqtt},
    {"db", required_argument, nullptr, OptDatabase},
    {"on-log-error", required_argument, nullptr, OptOnLogError},
    {"no-reconnect", no_argument, nullptr, OptNoReconnect},
    {"keystrokes", required_argument, nullptr, OptKeystrokes},
    {"now", required_argument, nullptr, OptNow},
    {"decimal-separator", required_argument, nullptr, OptDecimalSeparator},
    {"list-ports", no_argument, nullptr, OptListPorts},
    {"json", no_argument, nullptr, OptJson},
    {nullptr, 0, nullptr, 0},
};

const char* CommandOption(Command c) {
    switch (c) {
        case Command::Headless:
            return "--headless";
        case Command::PrintConfig:
            return "--print-config";
        case Command::Convert:
            return "--convert";
        case Command::Replay:
            return "--replay";
        case Command::New:
            return "--new";
        case Command::Set:
            return "--set";
        case Command::ListPorts:
            return "--list-ports";
        case Command::Help:
            return "--help";
        case Command::Version:
            return "--version";
        case Command::Desktop:
            break;
    }
    return "the desktop program";
}

std::string LongName(int value) {
    for (const option& o : LongOptions)
        if (o.name && o.val == value) return std::string("--") + o.name;
    return std::string("-") + static_cast<char>(value);
}

// Moves the toolkit's options out of args into line.ToolkitArguments.
std::vector<std::string> TakeToolkitOptions(const std::vector<std::string>& args, CommandLine& line) {
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") {
            rest.insert(rest.end(), args.begin() + static_cast<long>(i), args.end());
            break;
        }
        bool taken = false;
        for (std::string_view o : ToolkitValueOptions) {
            if (a == o && i + 1 >= args.size()) {
                if (line.Error.empty()) line.Error = "option '" + a + "' needs a value";
                taken = true;
            } else if (a == o) {
                line.ToolkitArguments.push_back(a);
                line.ToolkitArguments.push_back(args[++i]);
                taken = true;
            } else if (a.size() > o.size() && a.compare(0, o.size(), o) == 0 && a[o.size()] == '=') {
                line.ToolkitArguments.push_back(a);
                taken = true;
            }
            if (taken) break;
        }
        for (std::string_view o : ToolkitFlagOptions)
            if (!taken && a == o) {
                line.ToolkitArguments.push_back(a);
                taken = true;
            }
        if (!taken) rest.push_back(a);
    }
    return rest;
}

// Operand counts and the options each command takes; empty when the line fits.
std::string CheckCommand(const CommandLine& line, bool sawNow, bool sawSeparator) {
    const Command c = line.Which;
    const size_t n = line.Operands.size();
    const std::string name = CommandOption(c);
    if (!line.PortOverrides.empty() && c != Command::Desktop && c != Command::Headless &&
        c != Command::ListPorts)
        return "--port applies only to the desktop program, --headless and --list-ports, not to " + name;
    if (line.Json && c != Command::ListPorts) return "--json applies only to --list-ports";
    if (!line.MqttUrl.empty() && c != Command::Desktop && c != Command::Headless)
        return "--mqtt applies only to the desktop program and --headless, not to " + name;
    if (!line.DatabaseUrl.empty() && c != Command::Desktop && c != Command::Headless)
        return "--db applies only to the desktop program and --headless, not to " + name;
    if (line.NoReconnect && c != Command::Desktop && c != Command::Headless)
        return "--no-reconnect applies only to the desktop program and --headless, not to " + name;
    if (!line.Keystrokes.empty() && c != Command::Desktop && c != Command::Headless)
        return "--keystrokes applies only to the desktop program and --headless, not to " + name;
    if ((sawNow || sawSeparator) && c != Command::Replay)
        return std::string(sawNow ? "--now" : "--decimal-separator") + " applies only to --replay";
    if (!line.ToolkitArguments.empty() && c != Command::Desktop)
        return "option '" + line.ToolkitArguments.front() + "' applies only to the desktop program";
    switch (c) {
        case Command::Desktop:
            return {};
        case Command::Help:
        case Command::Version:
        case Command::ListPorts:
            return n == 0 ? std::string() : name + " takes no file";
        case Command::Headless:
        case Command::PrintConfig:
        case Command::New:
            if (n == 1) return {};
            return name + (n == 0 ? " needs a FILE" : " takes one FILE");
        case Command::Convert:
            return n == 2 ? std::string() : "--convert needs IN and OUT";
        case Command::Replay:
            return n >= 2 ? std::string() : "--replay needs CONFIG and at least one BURST file";
        case Command::Set:
            if (n < 2) return "--set needs FILE and NAME=VALUE... (or - to read them from stdin)";
            for (size_t i = 1; i < n; ++i)
                if (line.Operands[i] == "-" && n != 2)
                    return "--set FILE - reads stdin and takes nothing more";
            return {};
    }
    return {};
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    std::vector<std::string> rest = TakeToolkitOptions(args, line);
    if (!line.Error.empty()) return line;

    std::string program = "tessaron";
    std::vector<char*> argv{program.data()};
    for (std::string& a : rest) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(argv.size()) - 1;

    bool commandGiven = false, sawNow = false, sawSeparator = false, sawOnLogError = false;
    auto choose = [&](Command c) {
        if (commandGiven && line.Which != c && line.Error.empty())
            line.Error =
                std::string(CommandOption(line.Which)) + " and " + CommandOption(c) + " cannot be combined";
        commandGiven = true;
        line.Which = c;
    };

    opterr = 0;
    optind = 0;  // GNU: start afresh, also after an earlier parse
    for (int opt;
         line.Error.empty() && (opt = getopt_long(argc, argv.data(), ":hV", LongOptions, nullptr)) != -1;) {
        switch (opt) {
            case OptHelp:
                choose(Command::Help);
                break;
            case OptVersion:
                choose(Command::Version);
                break;
            case OptHeadless:
                choose(Command::Headless);
                break;
            case OptPrintConfig:
                choose(Command::PrintConfig);
                break;
            case OptConvert:
                choose(Command::Convert);
                break;
            case OptReplay:
                choose(Command::Replay);
                break;
            case OptNew:
                choose(Command::New);
                break;
            case OptSet:
                choose(Command::Set);
                break;
            case OptPort: {
                const std::string value = optarg;
                line.Error = PortOverrideProblem(value);
                if (line.Error.empty()) line.PortOverrides.push_back(value);
                break;
            }
            case OptMqtt: {
                // A URL the publisher cannot use is told by the run, in one line, and the
                // acquisition goes on: a mistyped broker must not cost the readings.
                if (*optarg == '\0')
                    line.Error = "--mqtt needs a broker URL (mqtt://HOST[:PORT] or mqtts://HOST[:PORT])";
                else
                    line.MqttUrl = optarg;
                break;
            }
            case OptDatabase: {
                // Like --mqtt: a database that cannot work is told by the run.
                if (*optarg == '\0')
                    line.Error =
                        "--db needs a database URL (sqlite:///PATH or postgresql://USER@HOST/DBNAME)";
                else
                    line.DatabaseUrl = optarg;
                break;
            }
            case OptOnLogError: {
                const std::string value = optarg;
                sawOnLogError = true;
                if (value != "retry" && value != "exit")
                    line.Error = "--on-log-error is retry or exit, not \"" + value + "\"";
                else
                    line.ExitOnLogError = value == "exit";
                break;
            }
            case OptNoReconnect:
                line.NoReconnect = true;
                break;
            case OptKeystrokes: {
                const std::string value = optarg;
                if (value != "x11" && value != "wayland")
                    line.Error = "--keystrokes is x11 or wayland, not \"" + value + "\"";
                else
                    line.Keystrokes = value;
                break;
            }
            case OptNow: {
                LocalDateTime when;
                sawNow = true;
                if (!ParseLocalDateTime(optarg, when))
                    line.Error = std::string("--now wants YYYY-MM-DDTHH:MM:SS, not ") + optarg;
                else
                    line.Now = optarg;
                break;
            }
            case OptListPorts:
                choose(Command::ListPorts);
                break;
            case OptJson:
                line.Json = true;
                break;
            case OptDecimalSeparator: {
                const std::string value = optarg;
                sawSeparator = true;
                if (value != "." && value != ",")
                    line.Error = "--decimal-separator is \".\" or \",\", not \"" + value + "\"";
                else
                    line.DecimalSeparator = value[0];
                break;
            }
            case ':':
                line.Error = "option '" + LongName(optopt) + "' needs a value";
                break;
            default: {
                // Unknown, ambiguous, or a value given to a long option that takes none.
                const std::string text = argv[optind - 1];
                const std::string name = text.substr(0, text.find('='));
                if (optopt == 0)
                    line.Error = "unrecognised option '" + name + "'";
                else if (text.rfind("--", 0) == 0)
                    line.Error = "option '" + name + "' takes no value";
                else
                    line.Error = std::string("unrecognised option '-") + static_cast<char>(optopt) + "'";
                break;
            }
        }
    }
    if (!line.Error.empty()) return line;
    for (int i = optind; i < argc; ++i) line.Operands.emplace_back(argv[i]);
    line.Error = CheckCommand(line, sawNow, sawSeparator);
    if (line.Error.empty() && sawOnLogError && line.Which != Command::Headless)
        line.Error = "--on-log-error applies only to --headless";
    return line;
}

int ReportUsageError(const std::string& error) {
    std::fprintf(stderr, "tessaron: %s; try --help\n", error.c_str());
    return ExitUsage;
}

const char* HelpText() { return Help; }

}  // namespace tessaron
