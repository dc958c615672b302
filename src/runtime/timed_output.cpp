#include "runtime/timed_output.h"

#include <limits>

#include "ports/text_translator.h"

namespace tessaron {

void TimedOutput::Activate(int16_t timerOptions, int32_t interval) {
    flags_ = timerOptions;
    interval_ = interval;
    dueBase_ = 0;
    menuVisible_ = interval != 0;
    if (interval == 0) flags_ = static_cast<int16_t>(flags_ & ~TimedOutputEnabledBit);
}

std::string TimedOutput::MenuCaption() const {
    return TranslateText("Runtime", Enabled() ? DisableTimedOutputCaption : EnableTimedOutputCaption);
}

TimedAction TimedOutput::Step(uint32_t now) {
    if (!Enabled()) {
        dueBase_ = 0;
        return TimedAction::None;
    }
    if (dueBase_ == 0) {
        dueBase_ = static_cast<int32_t>(now);
        return TimedAction::None;
    }
    // Elapsed time is taken modulo 2^32 so that the schedule carries on across the wrap of
    // the tick count (comparing the raw counts would stall it there for weeks).
    const uint32_t elapsed = now - static_cast<uint32_t>(dueBase_);
    const uint32_t interval = interval_ > 0 ? static_cast<uint32_t>(interval_) : 0;
    if (elapsed < interval) return TimedAction::None;

    TimedAction action = TimedAction::TransmitString;
    if (flags_ & TimedOutputDtrBit)
        action = TimedAction::PulseDtr;
    else if (flags_ & TimedOutputBreakBit)
        action = TimedAction::IssueBreak;

    const int64_t next = static_cast<int64_t>(dueBase_) + interval;
    dueBase_ = next > std::numeric_limits<int32_t>::max() ? 0 : static_cast<int32_t>(next);
    return action;
}

}  // namespace tessaron
