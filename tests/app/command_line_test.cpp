// The one command-line parser: each command with its operands and options, and every usage
// error with its message. The real program is run for what main() adds (exit status, stderr).
#include "app/cli/command_line.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace tessaron {
namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, EachCommandWithItsOperandsAndOptions) {
    const struct {
        Args args;
        Command which;
        Args operands;
    } cases[] = {
        {{}, Command::Desktop, {}},
        {{"my", "file.QR3"}, Command::Desktop, {"my", "file.QR3"}},
        {{"--", "-odd.QR3"}, Command::Desktop, {"-odd.QR3"}},
        {{"-V"}, Command::Version, {}},
        {{"--version"}, Command::Version, {}},
        {{"-h"}, Command::Help, {}},
        {{"--headless", "a.QR3"}, Command::Headless, {"a.QR3"}},
        {{"a.QR3", "--headless"}, Command::Headless, {"a.QR3"}},
        {{"--print-config", "a.QR3"}, Command::PrintConfig, {"a.QR3"}},
        {{"--convert", "in", "out"}, Command::Convert, {"in", "out"}},
        {{"--new", "a.QR3"}, Command::New, {"a.QR3"}},
        {{"--set", "a.QR3", "BaudRate=6", "NumFields=2"},
         Command::Set,
         {"a.QR3", "BaudRate=6", "NumFields=2"}},
        {{"--set", "a.QR3", "-"}, Command::Set, {"a.QR3", "-"}},
        {{"--replay", "c.QR3", "b1", "b2"}, Command::Replay, {"c.QR3", "b1", "b2"}},
    };
    for (const auto& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.Error, "") << testing::PrintToString(c.args);
        EXPECT_EQ(line.Which, c.which) << testing::PrintToString(c.args);
        EXPECT_EQ(line.Operands, c.operands) << testing::PrintToString(c.args);
    }

    const CommandLine headless =
        ParseCommandLine({"--headless", "a.QR3", "--port", "COM1=/dev/pts/3", "--port=COM2=/dev/ttyS1",
                          "--mqtt", "mqtt://broker.local:1883", "--db", "sqlite:///var/lib/tessaron/r.db"});
    EXPECT_EQ(headless.Error, "");
    EXPECT_EQ(headless.DatabaseUrl, "sqlite:///var/lib/tessaron/r.db");
    EXPECT_EQ(headless.PortOverrides, (Args{"COM1=/dev/pts/3", "COM2=/dev/ttyS1"}));
    EXPECT_EQ(headless.MqttUrl, "mqtt://broker.local:1883");
    // The run tells a URL it cannot use; the command line takes it as it stands.
    EXPECT_EQ(ParseCommandLine({"--headless", "a", "--mqtt", "http://h"}).MqttUrl, "http://h");
    EXPECT_FALSE(headless.ExitOnLogError);
    EXPECT_TRUE(ParseCommandLine({"--headless", "a", "--on-log-error=exit"}).ExitOnLogError);
    EXPECT_TRUE(ParseCommandLine({"--headless", "a", "--on-log-error", "exit"}).ExitOnLogError);
    EXPECT_FALSE(ParseCommandLine({"--headless", "a", "--on-log-error=retry"}).ExitOnLogError);
    EXPECT_EQ(headless.Keystrokes, "");
    EXPECT_EQ(ParseCommandLine({"--headless", "a", "--keystrokes=wayland"}).Keystrokes, "wayland");
    EXPECT_EQ(ParseCommandLine({"a", "--keystrokes", "x11"}).Keystrokes, "x11");

    const CommandLine replay =
        ParseCommandLine({"--replay", "c", "b", "--now", "2026-12-18T10:00:00", "--decimal-separator", ","});
    EXPECT_EQ(replay.Error, "");
    EXPECT_EQ(replay.Now, "2026-12-18T10:00:00");
    EXPECT_EQ(replay.DecimalSeparator, ',');
}

TEST(CommandLine, TheToolkitsOwnOptionsGoToTheDesktopProgramWithTheirValues) {
    const CommandLine line = ParseCommandLine(
        {"-platform", "offscreen", "a.QR3", "-style=fusion", "-reverse", "--port", "COM1=/x"});
    EXPECT_EQ(line.Error, "");
    EXPECT_EQ(line.Which, Command::Desktop);
    EXPECT_EQ(line.Operands, Args{"a.QR3"});
    EXPECT_EQ(line.ToolkitArguments, (Args{"-platform", "offscreen", "-style=fusion", "-reverse"}));
    EXPECT_EQ(line.PortOverrides, Args{"COM1=/x"});
}

TEST(CommandLine, EveryUsageErrorNamesWhatIsWrong) {
    const struct {
        Args args;
        std::string error;
    } cases[] = {
        {{"--bogus"}, "unrecognised option '--bogus'"},
        {{"--bogus=1", "a.QR3"}, "unrecognised option '--bogus'"},
        {{"-x"}, "unrecognised option '-x'"},
        {{"--headless", "a", "--bogus"}, "unrecognised option '--bogus'"},
        {{"--port"}, "option '--port' needs a value"},
        {{"--replay", "c", "b", "--now"}, "option '--now' needs a value"},
        {{"-platform"}, "option '-platform' needs a value"},
        {{"--version=2"}, "option '--version' takes no value"},
        {{"--headless", "a", "--print-config"}, "--headless and --print-config cannot be combined"},
        {{"--headless"}, "--headless needs a FILE"},
        {{"--headless", "a", "b"}, "--headless takes one FILE"},
        {{"--print-config"}, "--print-config needs a FILE"},
        {{"--new", "a", "b"}, "--new takes one FILE"},
        {{"--convert", "in"}, "--convert needs IN and OUT"},
        {{"--replay", "c"}, "--replay needs CONFIG and at least one BURST file"},
        {{"--set", "a"}, "--set needs FILE and NAME=VALUE... (or - to read them from stdin)"},
        {{"--set", "a", "-", "BaudRate=1"}, "--set FILE - reads stdin and takes nothing more"},
        {{"--version", "a"}, "--version takes no file"},
        {{"--port", "COM1"}, "--port COM1: expected COMn=PATH (for example COM1=/dev/ttyUSB0)"},
        {{"--print-config", "a", "--port", "COM1=/x"},
         "--port applies only to the desktop program, --headless and --list-ports, not to --print-config"},
        {{"--new", "a", "--mqtt", "mqtt://h"},
         "--mqtt applies only to the desktop program and --headless, not to --new"},
        {{"--headless", "a", "--mqtt", ""},
         "--mqtt needs a broker URL (mqtt://HOST[:PORT] or mqtts://HOST[:PORT])"},
        {{"--convert", "a", "b", "--db", "sqlite:///r.db"},
         "--db applies only to the desktop program and --headless, not to --convert"},
        {{"--headless", "a", "--db", ""},
         "--db needs a database URL (sqlite:///PATH or postgresql://USER@HOST/DBNAME)"},
        {{"--headless", "a", "--now", "2026-12-18T10:00:00"}, "--now applies only to --replay"},
        {{"--replay", "c", "b", "--now", "2026-02-30T00:00:00"},
         "--now wants YYYY-MM-DDTHH:MM:SS, not 2026-02-30T00:00:00"},
        {{"--replay", "c", "b", "--decimal-separator", ";"},
         "--decimal-separator is \".\" or \",\", not \";\""},
        {{"--headless", "a", "-style", "fusion"}, "option '-style' applies only to the desktop program"},
        {{"--headless", "a", "--on-log-error=ignore"}, "--on-log-error is retry or exit, not \"ignore\""},
        {{"a", "--on-log-error=exit"}, "--on-log-error applies only to --headless"},
        {{"a", "--keystrokes=gnome"}, "--keystrokes is x11 or wayland, not \"gnome\""},
        {{"--print-config", "a", "--keystrokes=x11"},
         "--keystrokes applies only to the desktop program and --headless, not to --print-config"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseCommandLine(c.args).Error, c.error) << testing::PrintToString(c.args);
}

TEST(CommandLine, ParsesAfreshEachTime) {
    EXPECT_NE(ParseCommandLine({"--bogus"}).Error, "");
    EXPECT_EQ(ParseCommandLine({"--print-config", "a"}).Error, "");
    EXPECT_EQ(ParseCommandLine({"--print-config", "a"}).Operands, Args{"a"});
}

struct ProgramRun {
    int status = -1;
    std::string out;
};

// The real program, stderr folded into stdout, without any display.
ProgramRun RunProgram(const std::string& arguments) {
    const std::string binary = std::string(TESSARON_BINARY_DIR) + "/src/tessaron";
    ProgramRun run;
    FILE* pipe =
        popen(("env -u DISPLAY -u WAYLAND_DISPLAY '" + binary + "' " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, got);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ProgramCommandLine, UsageErrorsExitWithTwoAndOneLine) {
    if (!std::filesystem::exists(std::string(TESSARON_BINARY_DIR) + "/src/tessaron"))
        GTEST_SKIP() << "the program is not built in this tree";
    const ProgramRun bogus = RunProgram("--bogus");
    EXPECT_EQ(bogus.status, 2);
    EXPECT_EQ(bogus.out, "tessaron: unrecognised option '--bogus'; try --help\n");
    const ProgramRun missing = RunProgram("--convert only-in");
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "tessaron: --convert needs IN and OUT; try --help\n");

    const ProgramRun version = RunProgram("-V");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, RunProgram("--version").out);
    EXPECT_EQ(version.out.rfind("Tessaron ", 0), 0u) << version.out;

    const ProgramRun help = RunProgram("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--headless", "--print-config", "--new", "--set", "--convert", "--replay",
                               "--now", "--decimal-separator", "--port", "--mqtt", "--db", "--on-log-error",
                               "--keystrokes", "-V, --version", "-h, --help", "-platform"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

// Output that nobody gets (a full disk) is a failure, not a success.
TEST(ProgramCommandLine, VersionAndHelpThatCannotBeWrittenExitWithOne) {
    if (!std::filesystem::exists(std::string(TESSARON_BINARY_DIR) + "/src/tessaron"))
        GTEST_SKIP() << "the program is not built in this tree";
    for (const char* command : {"--version", "-V", "--help"}) {
        EXPECT_EQ(RunProgram(std::string(command) + " >/dev/full").status, 1) << command;
        EXPECT_EQ(RunProgram(std::string(command) + " >/dev/null").status, 0) << command;
    }
}

// The user manual's page of the command line (the help window shows it) names every option
// that --help offers, as the man page does.
TEST(CommandLine, TheManualsCommandLinePageNamesEveryOptionOfTheHelp) {
    std::ifstream in(std::string(TESSARON_SOURCE_DIR) + "/docs/manual/command-line.md", std::ios::binary);
    const std::string page(std::istreambuf_iterator<char>(in), {});
    ASSERT_FALSE(page.empty());
    const std::string help = HelpText();
    const std::regex option("--[a-z][a-z-]*");
    std::set<std::string> options;
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator(); ++it)
        options.insert(it->str());
    EXPECT_GT(options.size(), 15u);
    for (const std::string& name : options)
        EXPECT_TRUE(std::regex_search(page, std::regex("(^|[^a-z-])" + name + "($|[^a-z-])"))) << name;
}

}  // namespace
}  // namespace tessaron
