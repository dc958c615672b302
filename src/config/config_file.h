// The configuration file: the header check, the reader (current format, version 2.00 and
// the version 1.1 legacy reader) and the writer (current format only).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/configuration.h"
#include "ports/sound.h"
#include "ports/text_translator.h"
#include "ports/user_prompts.h"

namespace tessaron {

// Header lines, compared case-sensitively with the whole first line.
inline constexpr std::string_view HeaderVersion11 = "Quindral Relay Version 1.1 Configuration File";
inline constexpr std::string_view HeaderVersion200 = "Quindral Relay Version 2.00 Configuration File";
inline constexpr std::string_view HeaderCurrent = "Quindral Relay Version 3.00 Configuration File";
inline constexpr std::string_view HeaderPlain = "Quindral Relay Configuration File";

enum class ConfigFormat { Current, Version200, Version11 };

// What the file operations need from the rest of the program.
struct ConfigFileEnvironment {
    UserPrompts& Prompts;
    Sound* Beeper = nullptr;  // null: no beep
    // The setup window's flag "the file came from the command line". The version 1.1 reader
    // shows a file's trailing message line only when it is false, and clears it. Null: false.
    bool* CommandLineStart = nullptr;
};

// -2 when the name is empty; -1 when the file cannot be opened or read, its first line is
// not a known header (after the "not a valid configuration file" message) or its second line
// holds no 16-bit number; otherwise the number on line 2 (the file's ComPort).
// The name is used as given: relative names are taken from the current directory.
int16_t CheckConfigFile(const std::string& fileName, UserPrompts& prompts);

inline constexpr std::string_view NotConfigurationFileText = "not a configuration file";

struct ConfigFileCheck {
    int16_t Port = -1;    // what CheckConfigFile returns
    std::string Problem;  // when Port < 0: "permission denied", "no such file", "not a regular
                          // file", "not a configuration file", "damaged: ..."
};
// CheckConfigFile that also tells why the file cannot be loaded.
ConfigFileCheck CheckConfigFileWithProblem(const std::string& fileName, UserPrompts& prompts);

struct ReadConfigResult {
    bool Opened = false;  // false: the file could not be opened or read at all
    ConfigFormat Format = ConfigFormat::Current;
    bool Complete = false;  // every value the format requires was read and valid
    std::string Problem;    // what was wrong, empty when Complete
};

// Reads config.ConfigFileName into config, choosing the format by the first line. Members an
// older format lacks keep their values. On success ConfigLoaded = true and ConfigChanged =
// false (true for the older formats, after the previous-version message). A file that ends
// early or holds a bad value keeps the members read before the fault, shows a message naming
// the fault and leaves ConfigLoaded = false and ConfigChanged = true.
ReadConfigResult ReadConfigFile(Configuration& config, const ConfigFileEnvironment& env);

// Writes config in the current format to config.ConfigFileName; true on success. An empty
// name writes nothing and returns false. A configuration that cannot be stored faithfully
// (a counted string longer than 32767 characters, a line break inside a one-line value) is
// refused with a message naming the member. The file is written beside the target under a
// temporary name and renamed over it, so a failed write leaves any earlier file untouched;
// failures show "File I/O Error". The caller updates ConfigChanged / ConfigLoaded.
bool WriteConfigFile(const Configuration& config, const ConfigFileEnvironment& env);

// Message texts and titles shown by the file operations.
inline constexpr std::string_view InvalidFileTitle = TESSARON_TEXT("ConfigFile", "Tessaron File Error");
inline constexpr std::string_view PreviousVersionTitle = TESSARON_TEXT("ConfigFile", "Tessaron Version 3.0");
inline constexpr std::string_view PreviousVersionText =
    TESSARON_TEXT("ConfigFile",
                  "The selected configuration file was created with a previous version of Tessaron. If you "
                  "save it from this version of Tessaron it will not be readable by your previous version.");
inline constexpr std::string_view FileIoErrorText = TESSARON_TEXT("ConfigFile", "File I/O Error");

// "File: " + the name in upper case + " is not a valid configuration file."
std::string InvalidFileText(const std::string& fileName);

}  // namespace tessaron
