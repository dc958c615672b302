// --print-config FILE, --convert IN OUT, --new FILE and --set FILE ...: the configuration file
// reader and writer without any window. Messages go to stderr as "tessaron: TITLE: TEXT".
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/stderr_prompts.h"
#include "app/commands.h"
#include "config/config_assign.h"
#include "config/config_dump.h"
#include "config/config_file.h"
#include "config/configuration.h"
#include "files/open_file.h"
#include "ports/user_prompts.h"

namespace tessaron {

namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitNotAConfiguration = 2;
// The header was read but the whole file could not be (too large, unreadable): a failure
// like any other, with nothing to print.
constexpr int ExitNothingRead = -1;

class StderrPrompts : public UserPrompts {
public:
    int Shown = 0;

    MessageAnswer ShowMessage(const Message& message) override {
        ++Shown;
        std::string line = TitledMessage(message.Title, message.Text);
        if (!message.Detail.empty()) line += " (" + message.Detail + ")";
        PrintToolMessage(line);
        return message.Buttons == MessageButtons::YesNo || message.Buttons == MessageButtons::YesNoCancel
                   ? MessageAnswer::No
                   : MessageAnswer::Ok;
    }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string FileDialog(const FileDialogRequest&) override { return {}; }
};

// Header check and reader on name into a fresh configuration; the exit status of the read.
int Load(const std::string& name, Configuration& config, StderrPrompts& prompts) {
    const int shownBefore = prompts.Shown;
    const ConfigFileCheck check = CheckConfigFileWithProblem(name, prompts);
    if (check.Port < 0) {
        // The header check is silent about unreadable files; a tool should not be.
        if (prompts.Shown == shownBefore)
            prompts.ShowMessage(
                {"File: " + name + " cannot be loaded as a configuration file: " + check.Problem + ".",
                 {},
                 MessageIcon::Exclamation,
                 MessageButtons::Ok,
                 {}});
        return ExitNotAConfiguration;
    }
    config.ConfigFileName = name;
    // The file is named on the command line, so a version 1.1 file's closing message stays unshown.
    bool commandLineStart = true;
    const ReadConfigResult read = ReadConfigFile(config, {prompts, nullptr, &commandLineStart});
    if (!read.Opened) return ExitNothingRead;
    return read.Complete ? ExitOk : ExitFailed;
}

int Usage(const char* synopsis) { return ReportUsageError(std::string("usage: tessaron ") + synopsis); }

// The listing of the largest configuration file: every byte of it as \xHH, and the names.
constexpr size_t MaxAssignmentInput = 65u << 20;

// The lines of in, without their ends; blank lines and lines starting with # are left out.
// Each line comes with its number, for the messages. problem is set, and nothing returned,
// when in cannot be read or holds more than any listing (nothing is read beyond that).
std::vector<std::pair<int, std::string>> ReadAssignments(std::FILE* in, std::string& problem) {
    std::string all;
    char buffer[65536];
    for (size_t got;
         all.size() <= MaxAssignmentInput && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
        all.append(buffer, got);
    if (std::ferror(in)) {
        problem = "cannot read standard input: " + SystemErrorText(errno);
        return {};
    }
    if (all.size() > MaxAssignmentInput) {
        problem = "standard input holds more than any --print-config listing (" +
                  std::to_string(MaxAssignmentInput >> 20) + " MiB)";
        return {};
    }
    std::vector<std::pair<int, std::string>> lines;
    int number = 0;
    for (size_t start = 0; start < all.size();) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        std::string line = all.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
        lines.emplace_back(number, std::move(line));
    }
    return lines;
}

}  // namespace

int PrintConfigCommand(const Arguments& args) {
    if (args.size() != 1) return Usage("--print-config FILE");
    InitDefaultLogFileNameFromHome();
    StderrPrompts prompts;
    Configuration config;
    const int status = Load(args[0], config, prompts);
    if (status == ExitNotAConfiguration) return status;
    if (status == ExitNothingRead) return ExitFailed;
    const std::string listing = DumpConfiguration(config);
    std::fwrite(listing.data(), 1, listing.size(), stdout);
    // A closed pipe (EPIPE) or a full disk is a failure like any other.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) return ExitFailed;
    return status;
}

int ConvertCommand(const Arguments& args) {
    if (args.size() != 2) return Usage("--convert IN OUT");
    InitDefaultLogFileNameFromHome();
    StderrPrompts prompts;
    Configuration config;
    int status = Load(args[0], config, prompts);
    if (status == ExitNothingRead) status = ExitFailed;
    if (status != ExitOk) {
        if (status == ExitFailed) std::fprintf(stderr, "tessaron: %s was not written.\n", args[1].c_str());
        return status;
    }
    config.ConfigFileName = args[1];
    return WriteConfigFile(config, {prompts}) ? ExitOk : ExitFailed;
}

int NewCommand(const Arguments& args) {
    if (args.size() != 1) return Usage("--new FILE");
    InitDefaultLogFileNameFromHome();
    struct stat info {};
    if (::lstat(args[0].c_str(), &info) == 0) {
        std::fprintf(stderr, "tessaron: %s exists; --new writes only a new file\n", args[0].c_str());
        return ExitFailed;
    }
    StderrPrompts prompts;
    Configuration config;
    config.ResetToDefaults();
    config.ConfigFileName = args[0];
    return WriteConfigFile(config, {prompts}) ? ExitOk : ExitFailed;
}

int SetCommand(const Arguments& args) { return SetCommand(args, stdin); }

int SetCommand(const Arguments& args, std::FILE* in) {
    if (args.size() < 2) return Usage("--set FILE NAME=VALUE... | --set FILE -");
    InitDefaultLogFileNameFromHome();
    StderrPrompts prompts;
    Configuration config;
    const int status = Load(args[0], config, prompts);
    if (status == ExitNotAConfiguration) return status;
    if (status != ExitOk) {
        std::fprintf(stderr, "tessaron: %s was left as it is.\n", args[0].c_str());
        return ExitFailed;
    }

    std::vector<std::pair<int, std::string>> lines;
    const bool fromStdin = args.size() == 2 && args[1] == "-";
    if (fromStdin) {
        std::string problem;
        lines = ReadAssignments(in, problem);
        if (!problem.empty()) {
            std::fprintf(stderr, "tessaron: %s; %s was left as it is\n", problem.c_str(), args[0].c_str());
            return ExitFailed;
        }
    } else
        for (size_t i = 1; i < args.size(); ++i) lines.emplace_back(0, args[i]);
    for (const auto& [number, line] : lines) {
        const std::string problem = AssignConfigLine(config, line);
        if (problem.empty()) continue;
        if (fromStdin)
            std::fprintf(stderr, "tessaron: line %d of stdin: %s; %s was left as it is\n", number,
                         problem.c_str(), args[0].c_str());
        else
            std::fprintf(stderr, "tessaron: %s; %s was left as it is\n", problem.c_str(), args[0].c_str());
        return ExitUsage;
    }
    // The save path the windows use: written beside the file, then renamed over it.
    config.ConfigFileName = args[0];
    return WriteConfigFile(config, {prompts}) ? ExitOk : ExitFailed;
}

}  // namespace tessaron
