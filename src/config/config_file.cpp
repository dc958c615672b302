#include "config/config_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "config/config_reader.h"
#include "config/config_writer.h"
#include "config/value_reader.h"
#include "files/open_file.h"
#include "files/replace_file.h"

namespace tessaron {

namespace {

// Far beyond any real configuration (the counted strings alone are at most about 5 MB), and
// small enough that naming a huge file or a device by mistake costs nothing.
constexpr size_t MaxFileSize = 16u << 20;
// The header check needs only the first two lines.
constexpr size_t HeaderCheckBytes = 64u << 10;

struct FileBytes {
    std::string Bytes;
    bool Opened = false;
    bool ReadFailed = false;
    bool TooLarge = false;  // more than the limit; Bytes holds the first part
    std::string Reason;
    int Error = 0;  // errno of a failed open
};

std::string ErrnoText(int error) { return error ? std::strerror(error) : "unknown error"; }

FileBytes ReadBytes(const std::string& name, size_t limit) {
    FileBytes result;
    // Never a blocking open: a FIFO or a terminal named here would freeze the program.
    std::FILE* file = OpenFile(name, FileUse::Read, FileKinds::RegularOnly, result.Reason);
    if (!file) {
        result.Error = errno;
        return result;
    }
    result.Opened = true;
    char buffer[1 << 16];
    while (result.Bytes.size() <= limit) {
        const size_t got = std::fread(buffer, 1, sizeof buffer, file);
        result.Bytes.append(buffer, got);
        if (got < sizeof buffer) break;
    }
    if (std::ferror(file)) {
        result.ReadFailed = true;
        result.Reason = ErrnoText(errno);
    }
    if (result.Bytes.size() > limit) {
        result.TooLarge = true;
        result.Bytes.resize(limit);
    }
    std::fclose(file);
    return result;
}

// Why the file could not be taken, in words for a message.
std::string FileProblem(const FileBytes& file) {
    if (file.TooLarge) return "larger than any configuration file";
    if (file.Reason == NotRegularFileText) return file.Reason;
    switch (file.Error) {
        case EACCES:
        case EPERM:
            return "permission denied";
        case ENOENT:
        case ENOTDIR:
            return "no such file";
        default:
            break;
    }
    std::string text = file.Reason;
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

void ShowDamaged(const ConfigFileEnvironment& env, const std::string& name, const std::string& problem) {
    env.Prompts.ShowMessage({"File: " + name + " is damaged: " + problem +
                                 ". The settings read before that point were taken over; all others "
                                 "are unchanged.",
                             std::string(InvalidFileTitle),
                             MessageIcon::Exclamation,
                             MessageButtons::Ok,
                             {}});
}

void Beep(const ConfigFileEnvironment& env) {
    if (env.Beeper) env.Beeper->Beep();
}

void ShowPreviousVersion(const ConfigFileEnvironment& env) {
    Beep(env);
    env.Prompts.ShowMessage({std::string(PreviousVersionText),
                             std::string(PreviousVersionTitle),
                             MessageIcon::None,
                             MessageButtons::Ok,
                             {}});
}

void ShowIoError(const ConfigFileEnvironment& env, const std::string& reason) {
    Beep(env);
    env.Prompts.ShowMessage(
        {std::string(FileIoErrorText), {}, MessageIcon::None, MessageButtons::Ok, reason});
}

}  // namespace

std::string InvalidFileText(const std::string& fileName) {
    return "File: " + fileName + " is not a valid configuration file.";
}

int16_t CheckConfigFile(const std::string& fileName, UserPrompts& prompts) {
    return CheckConfigFileWithProblem(fileName, prompts).Port;
}

ConfigFileCheck CheckConfigFileWithProblem(const std::string& fileName, UserPrompts& prompts) {
    if (fileName.empty()) return {-2, "no file name"};
    const FileBytes file = ReadBytes(fileName, HeaderCheckBytes);
    if (!file.Opened || file.ReadFailed) return {-1, FileProblem(file)};
    ValueReader r(file.Bytes);
    const auto header = r.NextLine();
    if (!header) return {-1, std::string(NotConfigurationFileText)};
    if (!IsKnownHeader(*header)) {
        prompts.ShowMessage({InvalidFileText(fileName),
                             std::string(InvalidFileTitle),
                             MessageIcon::Question,
                             MessageButtons::Ok,
                             {}});
        return {-1, std::string(NotConfigurationFileText)};
    }
    int16_t port = -1;
    r.Int16(port, "ComPort");
    if (!r.Ok()) return {-1, "damaged: " + r.Problem()};
    return {port, {}};
}

ReadConfigResult ReadConfigFile(Configuration& config, const ConfigFileEnvironment& env) {
    ReadConfigResult result;
    const std::string& name = config.ConfigFileName;
    const FileBytes file = ReadBytes(name, MaxFileSize);
    if (!file.Opened || file.ReadFailed || file.TooLarge) {
        result.Problem = file.TooLarge ? "the file is larger than any configuration file"
                                       : "the file cannot be read (" + FileProblem(file) + ")";
        env.Prompts.ShowMessage({"File: " + name + ": " + result.Problem + ". Nothing was read.",
                                 std::string(InvalidFileTitle),
                                 MessageIcon::Exclamation,
                                 MessageButtons::Ok,
                                 {}});
        return result;
    }
    result.Opened = true;
    const ParsedConfigFile parsed = ParseConfigFile(file.Bytes, config);
    result.Format = parsed.Format;
    result.Complete = parsed.Complete;
    result.Problem = parsed.Problem;

    if (parsed.Format == ConfigFormat::Version11) {
        const bool commandLine = env.CommandLineStart && *env.CommandLineStart;
        if (env.CommandLineStart) *env.CommandLineStart = false;
        if (parsed.LegacyMessage && !commandLine)
            env.Prompts.ShowMessage({*parsed.LegacyMessage, {}, MessageIcon::None, MessageButtons::Ok, {}});
    }
    if (!parsed.Complete) {
        // Only some of the file is in memory now: not bound to the file, and worth a save prompt.
        config.ConfigLoaded = false;
        config.ConfigChanged = true;
        ShowDamaged(env, name, parsed.Problem);
        return result;
    }
    config.ConfigLoaded = true;
    config.ConfigChanged = parsed.Format != ConfigFormat::Current;
    if (parsed.Format != ConfigFormat::Current) ShowPreviousVersion(env);
    return result;
}

bool WriteConfigFile(const Configuration& config, const ConfigFileEnvironment& env) {
    if (config.ConfigFileName.empty()) return false;
    const std::string problem = FindUnstorableMember(config);
    if (!problem.empty()) {
        Beep(env);
        env.Prompts.ShowMessage({"The configuration was not saved: " + problem,
                                 std::string(InvalidFileTitle),
                                 MessageIcon::Exclamation,
                                 MessageButtons::Ok,
                                 {}});
        return false;
    }
    std::string reason;
    if (!ReplaceFileContent(config.ConfigFileName, FormatConfigFile(config), reason)) {
        ShowIoError(env, reason);
        return false;
    }
    return true;
}

}  // namespace tessaron
