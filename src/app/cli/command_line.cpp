#include "app/cli/command_line.h"

#include <getopt.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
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

// Each command: its option, the operands it takes and what is said when they do not fit
// (after the option's name).
struct CommandRow {
    Command Which;
    const char* Name;  // "--headless"; the desktop program has no option
    char Short;        // 0: none
    size_t MinOperands, MaxOperands;
    const char* TooFew;
    const char* TooMany;
    // A further check of the operands; empty when they fit.
    std::string (*Check)(const std::vector<std::string>& operands) = nullptr;
};

constexpr size_t Any = SIZE_MAX;

std::string SetOperands(const std::vector<std::string>& operands) {
    for (size_t i = 1; i < operands.size(); ++i)
        if (operands[i] == "-" && operands.size() != 2)
            return "--set FILE - reads stdin and takes nothing more";
    return {};
}

const CommandRow Commands[] = {
    {Command::Desktop, "the desktop program", 0, 0, Any, "", ""},
    {Command::Help, "--help", 'h', 0, 0, "", " takes no file"},
    {Command::Version, "--version", 'V', 0, 0, "", " takes no file"},
    {Command::Headless, "--headless", 0, 1, 1, " needs a FILE", " takes one FILE"},
    {Command::PrintConfig, "--print-config", 0, 1, 1, " needs a FILE", " takes one FILE"},
    {Command::Convert, "--convert", 0, 2, 2, " needs IN and OUT", " needs IN and OUT"},
    {Command::Replay, "--replay", 0, 2, Any, " needs CONFIG and at least one BURST file", ""},
    {Command::New, "--new", 0, 1, 1, " needs a FILE", " takes one FILE"},
    {Command::Set, "--set", 0, 2, Any, " needs FILE and NAME=VALUE... (or - to read them from stdin)", "",
     SetOperands},
    {Command::ListPorts, "--list-ports", 0, 0, 0, "", " takes no file"},
};

// The options that go with a command: the commands they apply to, and how each takes its
// value into the line (empty when it fits, else what is wrong).
struct OptionRow {
    const char* Name;  // "--port"
    bool TakesValue;
    unsigned AppliesTo;       // a bit for each command (Bit)
    const char* AppliesText;  // "applies only to ..."
    bool NamesTheCommand;     // the message goes on ", not to --new"
    bool CheckedLast;         // told only when the command and its operands are right
    std::string (*Take)(CommandLine& line, const std::string& value);
};

constexpr unsigned Bit(Command c) { return 1u << static_cast<unsigned>(c); }
constexpr unsigned RunCommands = Bit(Command::Desktop) | Bit(Command::Headless);

const OptionRow Options[] = {
    {"--port", true, RunCommands | Bit(Command::ListPorts),
     "applies only to the desktop program, --headless and --list-ports", true, false,
     [](CommandLine& line, const std::string& value) {
         std::string problem = PortOverrideProblem(value);
         if (problem.empty()) line.PortOverrides.push_back(value);
         return problem;
     }},
    {"--json", false, Bit(Command::ListPorts), "applies only to --list-ports", false, false,
     [](CommandLine& line, const std::string&) {
         line.Json = true;
         return std::string();
     }},
    // A URL the publisher cannot use is told by the run, in one line, and the acquisition goes
    // on: a mistyped broker must not cost the readings.
    {"--mqtt", true, RunCommands, "applies only to the desktop program and --headless", true, false,
     [](CommandLine& line, const std::string& value) -> std::string {
         if (value.empty()) return "--mqtt needs a broker URL (mqtt://HOST[:PORT] or mqtts://HOST[:PORT])";
         line.MqttUrl = value;
         return {};
     }},
    // Like --mqtt: a database that cannot work is told by the run.
    {"--db", true, RunCommands, "applies only to the desktop program and --headless", true, false,
     [](CommandLine& line, const std::string& value) -> std::string {
         if (value.empty())
             return "--db needs a database URL (sqlite:///PATH or postgresql://USER@HOST/DBNAME)";
         line.DatabaseUrl = value;
         return {};
     }},
    {"--on-log-error", true, Bit(Command::Headless), "applies only to --headless", false, true,
     [](CommandLine& line, const std::string& value) -> std::string {
         if (value != "retry" && value != "exit")
             return "--on-log-error is retry or exit, not \"" + value + "\"";
         line.ExitOnLogError = value == "exit";
         return {};
     }},
    {"--no-reconnect", false, RunCommands, "applies only to the desktop program and --headless", true, false,
     [](CommandLine& line, const std::string&) {
         line.NoReconnect = true;
         return std::string();
     }},
    {"--keystrokes", true, RunCommands, "applies only to the desktop program and --headless", true, false,
     [](CommandLine& line, const std::string& value) -> std::string {
         if (value != "x11" && value != "wayland")
             return "--keystrokes is x11 or wayland, not \"" + value + "\"";
         line.Keystrokes = value;
         return {};
     }},
    {"--now", true, Bit(Command::Replay), "applies only to --replay", false, false,
     [](CommandLine& line, const std::string& value) -> std::string {
         LocalDateTime when;
         if (!ParseLocalDateTime(value.c_str(), when)) return "--now wants YYYY-MM-DDTHH:MM:SS, not " + value;
         line.Now = value;
         return {};
     }},
    {"--decimal-separator", true, Bit(Command::Replay), "applies only to --replay", false, false,
     [](CommandLine& line, const std::string& value) -> std::string {
         if (value != "." && value != ",")
             return "--decimal-separator is \".\" or \",\", not \"" + value + "\"";
         line.DecimalSeparator = value[0];
         return {};
     }},
};

// getopt_long's values: a command's short letter or 1000 + its row, an option's 2000 + its row.
constexpr int CommandValue = 1000, OptionValue = 2000;

const std::vector<option>& LongOptions() {
    static const std::vector<option> options = [] {
        std::vector<option> all;
        for (size_t i = 0; i < std::size(Commands); ++i)
            if (Commands[i].Which != Command::Desktop)
                all.push_back({Commands[i].Name + 2, no_argument, nullptr,
                               Commands[i].Short ? Commands[i].Short : CommandValue + static_cast<int>(i)});
        for (size_t i = 0; i < std::size(Options); ++i)
            all.push_back({Options[i].Name + 2, Options[i].TakesValue ? required_argument : no_argument,
                           nullptr, OptionValue + static_cast<int>(i)});
        all.push_back({nullptr, 0, nullptr, 0});
        return all;
    }();
    return options;
}

const CommandRow& RowOf(Command c) {
    for (const CommandRow& row : Commands)
        if (row.Which == c) return row;
    return Commands[0];
}

const CommandRow* CommandForValue(int value) {
    for (size_t i = 0; i < std::size(Commands); ++i)
        if ((Commands[i].Short && value == Commands[i].Short) || value == CommandValue + static_cast<int>(i))
            return &Commands[i];
    return nullptr;
}

std::string LongName(int value) {
    for (const option& o : LongOptions())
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

// An option given to a command it does not apply to, from the rows checked at this stage.
std::string MisappliedOption(const CommandLine& line, const std::vector<bool>& given, bool last) {
    const std::string name = RowOf(line.Which).Name;
    for (size_t i = 0; i < std::size(Options); ++i) {
        const OptionRow& o = Options[i];
        if (!given[i] || o.CheckedLast != last || (o.AppliesTo & Bit(line.Which)) != 0) continue;
        return std::string(o.Name) + " " + o.AppliesText + (o.NamesTheCommand ? ", not to " + name : "");
    }
    return {};
}

// Operand counts and the options each command takes; empty when the line fits.
std::string CheckCommand(const CommandLine& line, const std::vector<bool>& given) {
    if (std::string problem = MisappliedOption(line, given, false); !problem.empty()) return problem;
    if (!line.ToolkitArguments.empty() && line.Which != Command::Desktop)
        return "option '" + line.ToolkitArguments.front() + "' applies only to the desktop program";
    const CommandRow& row = RowOf(line.Which);
    const size_t n = line.Operands.size();
    if (n < row.MinOperands) return row.Name + std::string(row.TooFew);
    if (n > row.MaxOperands) return row.Name + std::string(row.TooMany);
    if (row.Check)
        if (std::string problem = row.Check(line.Operands); !problem.empty()) return problem;
    return MisappliedOption(line, given, true);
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

    bool commandGiven = false;
    std::vector<bool> given(std::size(Options), false);
    opterr = 0;
    optind = 0;  // GNU: start afresh, also after an earlier parse
    for (int opt; line.Error.empty() &&
                  (opt = getopt_long(argc, argv.data(), ":hV", LongOptions().data(), nullptr)) != -1;) {
        if (const CommandRow* command = CommandForValue(opt)) {
            if (commandGiven && line.Which != command->Which)
                line.Error =
                    std::string(RowOf(line.Which).Name) + " and " + command->Name + " cannot be combined";
            commandGiven = true;
            line.Which = command->Which;
        } else if (opt >= OptionValue && opt < OptionValue + static_cast<int>(std::size(Options))) {
            const auto row = static_cast<size_t>(opt - OptionValue);
            given[row] = true;
            line.Error = Options[row].Take(line, optarg ? optarg : "");
        } else if (opt == ':') {
            line.Error = "option '" + LongName(optopt) + "' needs a value";
        } else {
            // Unknown, ambiguous, or a value given to a long option that takes none.
            const std::string text = argv[optind - 1];
            const std::string name = text.substr(0, text.find('='));
            if (optopt == 0)
                line.Error = "unrecognised option '" + name + "'";
            else if (text.rfind("--", 0) == 0)
                line.Error = "option '" + name + "' takes no value";
            else
                line.Error = std::string("unrecognised option '-") + static_cast<char>(optopt) + "'";
        }
    }
    if (!line.Error.empty()) return line;
    for (int i = optind; i < argc; ++i) line.Operands.emplace_back(argv[i]);
    line.Error = CheckCommand(line, given);
    return line;
}

int ReportUsageError(const std::string& error) {
    std::fprintf(stderr, "tessaron: %s; try --help\n", error.c_str());
    return ExitUsage;
}

const char* HelpText() { return Help; }

}  // namespace tessaron
