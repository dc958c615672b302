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

bool ReadFile(const std::string& name, std::string& data) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return false;
    // The stream library reports a failed read (a folder, an I/O error) by throwing.
    try {
        data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        return false;
    }
    return !in.bad();
}

}  // namespace

int RunReplay(const Arguments& args, std::FILE* out) {
    Arguments line{"--replay"};
    line.insert(line.end(), args.begin(), args.end());
    return RunReplay(ParseCommandLine(line), out);
}

int RunReplay(const CommandLine& line, std::FILE* out) {
    if (!line.Error.empty()) return ReportUsageError(line.Error);
    const std::string& configFile = line.Operands.at(0);
    const Arguments burstFiles(line.Operands.begin() + 1, line.Operands.end());

    CliStderrPrompts prompts;
    const int shownBefore = prompts.Shown;
    const ConfigFileCheck check = CheckConfigFileWithProblem(configFile, prompts);
    if (check.Port < 0) {
        if (prompts.Shown == shownBefore)
            std::fprintf(stderr, "tessaron: %s cannot be loaded as a configuration file: %s.\n",
                         configFile.c_str(), check.Problem.c_str());
        return ExitNotAConfiguration;
    }
    Configuration config;
    config.ConfigFileName = configFile;
    bool commandLineStart = true;
    const ReadConfigResult read = ReadConfigFile(config, {prompts, nullptr, &commandLineStart});
    if (!read.Opened || !read.Complete) return ExitFailed;

    std::vector<std::string> bursts(burstFiles.size());
    for (size_t i = 0; i < bursts.size(); ++i) {
        if (!ReadFile(burstFiles[i], bursts[i])) {
            std::fprintf(stderr, "tessaron: cannot read %s\n", burstFiles[i].c_str());
            return ExitFailed;
        }
    }

    LocalDateTime start = CurrentLocalDateTime();
    if (!line.Now.empty()) ParseLocalDateTime(line.Now.c_str(), start);
    ReplaySession session(config, start, line.DecimalSeparator, [out](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), out);
        std::fputc('\n', out);
    });
    for (const std::string& burst : bursts) session.Burst(burst);
    session.Finish();
    return std::fflush(out) == 0 && !std::ferror(out) ? ExitOk : ExitFailed;
}

int ReplayCommand(const CommandLine& line) { return RunReplay(line, stdout); }

}  // namespace tessaron
