#include "config/config_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "config/config_reader.h"
#include "config/config_writer.h"
#include "config/fill_in.h"
#include "config/value_reader.h"
#include "files/open_file.h"
#include "files/replace_file.h"
#include "ports/text_translator.h"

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

// Why the file could not be taken, in words for a message (and for a line on stderr, so in
// English: a message shows it through Shown()).
std::string FileProblem(const FileBytes& file) {
    if (file.TooLarge) return TESSARON_TEXT("ConfigFile", "larger than any configuration file");
    if (file.Reason == NotRegularFileText) return TESSARON_TEXT("ConfigFile", "not a regular file");
    switch (file.Error) {
        case EACCES:
        case EPERM:
            return TESSARON_TEXT("ConfigFile", "permission denied");
        case ENOENT:
        case ENOTDIR:
            return TESSARON_TEXT("ConfigFile", "no such file");
        default:
            break;
    }
    std::string text = file.Reason;
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

// A reason of FileProblem() in the user's language; a reason of the system's or of the reader
// (the line that is wrong) as it is.
std::string Shown(const std::string& reason) { return TranslateText("ConfigFile", reason.c_str()); }

std::string Shown(std::string_view text) { return TranslateText("ConfigFile", std::string(text).c_str()); }

void ShowDamaged(const ConfigFileEnvironment& env, const std::string& name, const std::string& problem) {
    env.Prompts.ShowMessage({FillIn(TranslateText("ConfigFile",
                                                  "File: %1 is damaged: %2. The settings read before "
                                                  "that point were taken over; all others are "
                                                  "unchanged."),
                                    {name, problem}),
                             Shown(InvalidFileTitle),
                             MessageIcon::Exclamation,
                             MessageButtons::Ok,
                             {}});
}

void Beep(const ConfigFileEnvironment& env) {
    if (env.Beeper) env.Beeper->Beep();
}

void ShowPreviousVersion(const ConfigFileEnvironment& env) {
    Beep(env);
    env.Prompts.ShowMessage(
        {Shown(PreviousVersionText), Shown(PreviousVersionTitle), MessageIcon::None, MessageButtons::Ok, {}});
}

void ShowIoError(const ConfigFileEnvironment& env, const std::string& reason) {
    Beep(env);
    env.Prompts.ShowMessage({Shown(FileIoErrorText), {}, MessageIcon::None, MessageButtons::Ok, reason});
}

}  // namespace

std::string InvalidFileText(const std::string& fileName) {
    return FillIn(TranslateText("ConfigFile", "File: %1 is not a valid configuration file."), {fileName});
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
                             Shown(InvalidFileTitle),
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
        const std::string shown =
            file.TooLarge ? TranslateText("ConfigFile", "the file is larger than any configuration file")
                          : FillIn(TranslateText("ConfigFile", "the file cannot be read (%1)"),
                                   {Shown(FileProblem(file))});
        env.Prompts.ShowMessage(
            {FillIn(TranslateText("ConfigFile", "File: %1: %2. Nothing was read."), {name, shown}),
             Shown(InvalidFileTitle),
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
        env.Prompts.ShowMessage(
            {FillIn(TranslateText("ConfigFile", "The configuration was not saved: %1"), {problem}),
             Shown(InvalidFileTitle),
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
