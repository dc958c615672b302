// The models of the two target application dialogs: the keystroke target (window title,
// command line, delay between keystrokes) and the DDE command target.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/configuration.h"
#include "ports/text_translator.h"
#include "setup/setup_outcome.h"

namespace tessaron {

// Blanks (spaces only) removed at both ends.
std::string TrimBlanks(std::string_view text);

// Typing in the delay box: backspace (8) and the digits pass.
bool IsDelayKey(int characterCode);

// The leading-number value of the delay text rounded to the nearest integer, a half going
// to the even neighbour; nullopt when that does not fit a signed 32-bit integer.
std::optional<int32_t> DelayFromText(std::string_view text);

struct KeystrokeTargetBoxes {
    std::string AppName;         // window title text
    std::string AppCmd;          // command line
    std::string InterCharDelay;  // delay text
};

KeystrokeTargetBoxes KeystrokeTargetFromConfig(const Configuration& config);

enum class TargetOutcome { Unchanged, Stored, DelayOutOfRange };

inline constexpr const char* DelayRangeMessage = TESSARON_TEXT(
    "Setup", "The Time Delay Between Keystrokes must be a number of milliseconds from 0 to 2147483647.");

// OK of the keystroke target dialog. The boxes count as changed when a text differs exactly
// from its member (before any trimming) or the delay's value differs; only then is anything
// stored: the texts trimmed, the delay rounded, KeyAppSpecified recomputed. A delay that does
// not fit 32 bits is refused with nothing stored.
TargetOutcome CommitKeystrokeTarget(Configuration& config, const KeystrokeTargetBoxes& boxes);

struct KeystrokeTargetModel {
    KeystrokeTargetBoxes Boxes;

    void Load(const Configuration& config) { Boxes = KeystrokeTargetFromConfig(config); }
    SetupOutcome Commit(Configuration& config);
};

struct DdeTargetBoxes {
    std::string App, Topic, Command;
};

DdeTargetBoxes DdeTargetFromConfig(const Configuration& config);

// OK of the DDE command target dialog: all three texts stored as typed when any differs.
TargetOutcome CommitDdeTarget(Configuration& config, const DdeTargetBoxes& boxes);

struct DdeTargetModel {
    DdeTargetBoxes Boxes;

    void Load(const Configuration& config) { Boxes = DdeTargetFromConfig(config); }
    SetupOutcome Commit(Configuration& config) {
        CommitDdeTarget(config, Boxes);
        return SetupOutcome::Accepted();
    }
};

}  // namespace tessaron
