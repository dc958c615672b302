// --print-config FILE and --convert IN OUT: the configuration file reader and writer without
// any window. Messages go to stderr as "TITLE: TEXT".
#include <cstdio>
#include <string>

#include "app/commands.h"
#include "config/config_dump.h"
#include "config/config_file.h"
#include "config/configuration.h"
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
        const std::string title = message.Title.empty() ? "Tessaron" : message.Title;
        std::string line = title + ": " + message.Text;
        if (!message.Detail.empty()) line += " (" + message.Detail + ")";
        std::fprintf(stderr, "%s\n", line.c_str());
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

int Usage(const char* synopsis) {
    std::fprintf(stderr, "Usage: tessaron %s\n", synopsis);
    return ExitFailed;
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
        if (status == ExitFailed) std::fprintf(stderr, "Tessaron: %s was not written.\n", args[1].c_str());
        return status;
    }
    config.ConfigFileName = args[1];
    return WriteConfigFile(config, {prompts}) ? ExitOk : ExitFailed;
}

}  // namespace tessaron
