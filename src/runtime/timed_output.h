// The timed automatic output: every TimerInterval milliseconds transmit TimerString, pulse
// DTR or issue a BREAK. The schedule is kept on a millisecond tick count, so it does not drift;
// a late tick catches up by one firing per tick.
#pragma once

#include <cstdint>
#include <string>

#include "ports/text_translator.h"

namespace tessaron {

inline constexpr int16_t TimedOutputEnabledBit = 1;
inline constexpr int16_t TimedOutputStringBit = 2;
inline constexpr int16_t TimedOutputDtrBit = 4;
inline constexpr int16_t TimedOutputBreakBit = 8;

inline constexpr const char* DisableTimedOutputCaption = TESSARON_TEXT("Runtime", "Disable &Timed Output");
inline constexpr const char* EnableTimedOutputCaption = TESSARON_TEXT("Runtime", "Enable &Timed Output");

enum class TimedAction { None, TransmitString, PulseDtr, IssueBreak };

class TimedOutput {
public:
    // At activation: flags = timerOptions, due base 0; an interval of 0 starts disabled.
    void Activate(int16_t timerOptions, int32_t interval);

    // Once per tick with the current tick count; the action to carry out now (None mostly).
    TimedAction Step(uint32_t now);

    bool Enabled() const { return (flags_ & TimedOutputEnabledBit) != 0; }
    // Flips the enabled bit; the new menu caption is MenuCaption().
    void Toggle() { flags_ = static_cast<int16_t>(flags_ ^ TimedOutputEnabledBit); }
    // Timing starts again: the next firing comes one interval after the next tick.
    void RestartTiming() { dueBase_ = 0; }
    void SetInterval(int32_t interval) { interval_ = interval; }
    int32_t Interval() const { return interval_; }

    int16_t Flags() const { return flags_; }
    int32_t DueBase() const { return dueBase_; }
    // Whether the `TOutCtrl` menu entry is shown after activation.
    bool MenuVisible() const { return menuVisible_; }
    std::string MenuCaption() const;

private:
    int16_t flags_ = 0;
    int32_t dueBase_ = 0;  // tick count of the last firing or of the start of timing; 0 = not started
    int32_t interval_ = 0;
    bool menuVisible_ = false;
};

}  // namespace tessaron
