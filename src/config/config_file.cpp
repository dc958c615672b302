#include "config/config_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>

#include "config/config_reader.h"
#include "config/config_writer.h"
#include "config/value_reader.h"

namespace tessaron {

namespace {

namespace fs = std::filesystem;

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
};

std::string ErrnoText(int error) { return error ? std::strerror(error) : "unknown error"; }

FileBytes ReadBytes(const std::string& name, size_t limit) {
    FileBytes result;
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (!file) {
        result.Reason = ErrnoText(errno);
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

std::string Upper(std::string text) {
    for (char& ch : text)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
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

// Where the bytes finally go: through a symbolic link to its target, so the link survives.
fs::path FinalTarget(const fs::path& path) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        const fs::path resolved = fs::canonical(path, ec);
        if (!ec) return resolved;
    }
    return path;
}

bool WriteAll(std::FILE* file, const std::string& bytes, std::string& reason) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0) {
        reason = ErrnoText(errno);
        std::fclose(file);
        return false;
    }
    if (std::fclose(file) != 0) {
        reason = ErrnoText(errno);
        return false;
    }
    return true;
}

// A new file beside target that nobody else uses; null when none can be created.
std::FILE* CreateTemporary(const fs::path& target, fs::path& temporary, std::string& reason) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(random()));
        temporary = target;
        temporary.replace_filename("." + target.filename().string() + suffix);
        // "x": fail rather than reuse a file that already exists.
        if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) return file;
        if (errno != EEXIST) break;
    }
    reason = ErrnoText(errno);
    return nullptr;
}

// Writes bytes to path so that path holds either its old content or all of the new one.
bool ReplaceFile(const fs::path& path, const std::string& bytes, std::string& reason) {
    const fs::path target = FinalTarget(path);
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        // A device or pipe cannot be replaced by renaming; write to it directly.
        std::FILE* file = std::fopen(target.c_str(), "wb");
        if (!file) {
            reason = ErrnoText(errno);
            return false;
        }
        return WriteAll(file, bytes, reason);
    }
    fs::path temporary;
    std::FILE* file = CreateTemporary(target, temporary, reason);
    if (!file) return false;
    if (!WriteAll(file, bytes, reason)) {
        fs::remove(temporary, ec);
        return false;
    }
    if (fs::exists(status)) fs::permissions(temporary, status.permissions(), ec);
    fs::rename(temporary, target, ec);
    if (ec) {
        reason = ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace

std::string InvalidFileText(const std::string& fileName) {
    return "File: " + Upper(fileName) + " is not a valid configuration file.";
}

int16_t CheckConfigFile(const std::string& fileName, UserPrompts& prompts) {
    if (fileName.empty()) return -2;
    const FileBytes file = ReadBytes(fileName, HeaderCheckBytes);
    if (!file.Opened || file.ReadFailed) return -1;
    ValueReader r(file.Bytes);
    const auto header = r.NextLine();
    if (!header) return -1;
    if (!IsKnownHeader(*header)) {
        prompts.ShowMessage({InvalidFileText(fileName),
                             std::string(InvalidFileTitle),
                             MessageIcon::Question,
                             MessageButtons::Ok,
                             {}});
        return -1;
    }
    int16_t port = -1;
    r.Int16(port, "ComPort");
    return r.Ok() ? port : int16_t{-1};
}

ReadConfigResult ReadConfigFile(Configuration& config, const ConfigFileEnvironment& env) {
    ReadConfigResult result;
    const std::string& name = config.ConfigFileName;
    const FileBytes file = ReadBytes(name, MaxFileSize);
    if (!file.Opened || file.ReadFailed || file.TooLarge) {
        result.Problem = file.TooLarge ? "the file is larger than any configuration file"
                                       : "the file cannot be read (" + file.Reason + ")";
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
    if (!ReplaceFile(config.ConfigFileName, FormatConfigFile(config), reason)) {
        ShowIoError(env, reason);
        return false;
    }
    return true;
}

}  // namespace tessaron
