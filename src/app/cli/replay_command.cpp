// --replay CONFIG BURST... [--now YYYY-MM-DDTHH:MM:SS] [--decimal-separator ,]
// A dry run of a configuration against captured bytes, printing one JSON object per line.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/cli/replay_clock.h"
#include "app/cli/replay_run.h"
#include "app/cli/replay_session.h"
#include "app/cli/stderr_prompts.h"
#include "app/commands.h"
#include "config/config_file.h"
#include "config/configuration.h"

namespace tessaron {

namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitNotAConfiguration = 2;

constexpr const char* Synopsis =
    "Usage: tessaron --replay CONFIG BURST... [--now YYYY-MM-DDTHH:MM:SS] [--decimal-separator ,]\n";

struct ReplayArguments {
    std::string ConfigFile;
    std::vector<std::string> Bursts;
    bool HaveStart = false;
    LocalDateTime Start;
    char DecimalSeparator = '.';
};

bool ParseArguments(const Arguments& args, ReplayArguments& out) {
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--now" || a == "--decimal-separator") {
            if (i + 1 >= args.size()) return false;
            const std::string& value = args[++i];
            if (a == "--now") {
                if (!ParseLocalDateTime(value.c_str(), out.Start)) {
                    std::fprintf(stderr, "tessaron: --now wants YYYY-MM-DDTHH:MM:SS, not %s\n",
                                 value.c_str());
                    return false;
                }
                out.HaveStart = true;
            } else {
                if (value != "." && value != ",") {
                    std::fprintf(stderr, "tessaron: --decimal-separator is \".\" or \",\"\n");
                    return false;
                }
                out.DecimalSeparator = value[0];
            }
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() < 2) return false;
    out.ConfigFile = positional[0];
    out.Bursts.assign(positional.begin() + 1, positional.end());
    return true;
}

bool ReadFile(const std::string& name, std::string& data) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return false;
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

int RunReplay(const Arguments& args, std::FILE* out) {
    ReplayArguments options;
    if (!ParseArguments(args, options)) {
        std::fputs(Synopsis, stderr);
        return ExitFailed;
    }

    CliStderrPrompts prompts;
    const int shownBefore = prompts.Shown;
    const ConfigFileCheck check = CheckConfigFileWithProblem(options.ConfigFile, prompts);
    if (check.Port < 0) {
        if (prompts.Shown == shownBefore)
            std::fprintf(stderr, "tessaron: %s cannot be loaded as a configuration file: %s.\n",
                         options.ConfigFile.c_str(), check.Problem.c_str());
        return ExitNotAConfiguration;
    }
    Configuration config;
    config.ConfigFileName = options.ConfigFile;
    bool commandLineStart = true;
    const ReadConfigResult read = ReadConfigFile(config, {prompts, nullptr, &commandLineStart});
    if (!read.Opened || !read.Complete) return ExitFailed;

    std::vector<std::string> bursts(options.Bursts.size());
    for (size_t i = 0; i < bursts.size(); ++i) {
        if (!ReadFile(options.Bursts[i], bursts[i])) {
            std::fprintf(stderr, "tessaron: cannot read %s\n", options.Bursts[i].c_str());
            return ExitFailed;
        }
    }

    const LocalDateTime start = options.HaveStart ? options.Start : CurrentLocalDateTime();
    ReplaySession session(config, start, options.DecimalSeparator, [out](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), out);
        std::fputc('\n', out);
    });
    for (const std::string& burst : bursts) session.Burst(burst);
    session.Finish();
    return std::fflush(out) == 0 && !std::ferror(out) ? ExitOk : ExitFailed;
}

int ReplayCommand(const Arguments& args) { return RunReplay(args, stdout); }

}  // namespace tessaron
