// The Output String Editor without widgets: what its boxes show when it opens, the interval
// key filter, the caption commit and OK with the interval check and the TimerOptions sum.
// The three string boxes edit the configuration strings in place through the text entry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/configuration.h"
#include "ports/text_translator.h"
#include "setup/setup_outcome.h"

namespace tessaron {

// Timer actions in the order of the editor's option buttons.
enum class TimerAction : int { TransmitString = 0, ToggleDtr = 1, IssueBreak = 2 };

inline constexpr const char* IntervalTooLargeMessage =
    TESSARON_TEXT("Setup", "Timer interval must be less than 100000000 milliseconds.");
inline constexpr int32_t MaxTimerInterval = Configuration::MaxTimerInterval;

// The list of string names, "String1" to "String20".
std::vector<std::string> OutputStringNames();

// Which configuration string each of the editor's three string boxes edits.
enum class OutputStringBox { ButtonString, TimerString, AckString };
// The stored string behind a box; `index` is the string's list position (0 for "String1").
std::string& OutputStringOf(Configuration& config, OutputStringBox box, int index);

struct OutputStringEditorModel {
    std::string Interval;  // decimal digits
    bool TimerOn = false;
    TimerAction Action = TimerAction::TransmitString;

    // Interval = TimerInterval; TimerOn = bit 1; Action by bit 4, else bit 8, else Transmit.
    void Load(const Configuration& config);
    // OK: an interval above 99999999 is refused (back to the `Interval` box) and nothing is
    // stored; otherwise TimerInterval (marked changed only when it differs) and
    // TimerOptions = 1 for TimerOn plus 2, 4 or 8 for the action.
    SetupOutcome Commit(Configuration& config) const;
};

// The timer string and its label are shown only for "Transmit String".
inline bool TimerStringShown(TimerAction action) { return action == TimerAction::TransmitString; }

// The interval box takes the digits and Backspace; any other key is dropped with a beep.
inline bool IntervalKeyAccepted(int charCode) {
    return charCode == 8 || (charCode >= '0' && charCode <= '9');
}

// Leaving the caption box: a caption that differs marks the configuration changed.
void CommitStringCaption(Configuration& config, int index, const std::string& caption);

// The editor's boxes edit the configuration in place: what they edit, as the editor found it
// when it opened, so that its Cancel puts everything back (ConfigChanged too).
struct OutputStringsBackup {
    decltype(Configuration::StringText) Texts{};
    decltype(Configuration::StringCaption) Captions{};
    std::string TimerString;
    std::string AckString;
    int32_t TimerInterval = 0;
    int16_t TimerOptions = 0;
    bool Changed = false;

    static OutputStringsBackup Of(const Configuration& config);
    void RestoreInto(Configuration& config) const;
};

}  // namespace tessaron
