// The replay's clock: starts at a given local time and moves only when the replay ticks.
#pragma once

#include <cstdint>

#include "ports/clock.h"

namespace tessaron {

class ReplayClock : public Clock {
public:
    explicit ReplayClock(const LocalDateTime& start);
    uint32_t TickCount() override { return static_cast<uint32_t>(elapsedMs_); }
    LocalDateTime Now() override;
    void Advance(uint32_t ms) { elapsedMs_ += ms; }

private:
    int64_t startMs_;  // milliseconds since 1970-01-01 00:00 of the local calendar
    int64_t elapsedMs_ = 0;
};

// Parses YYYY-MM-DDTHH:MM:SS; false when the text is not such a valid date and time.
bool ParseLocalDateTime(const char* text, LocalDateTime& when);
// The system's current local date and time.
LocalDateTime CurrentLocalDateTime();

}  // namespace tessaron
