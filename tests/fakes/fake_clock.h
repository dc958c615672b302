// Clock under the test's control: the tick count moves only when the test says so, or by a
// fixed step on every reading (for code that busy-waits on the tick count).
#pragma once

#include <cstdint>

#include "ports/clock.h"

namespace tessaron {

class FakeClock : public Clock {
public:
    uint32_t Ticks = 0;
    uint32_t StepPerReading = 0;  // added after every TickCount() call
    LocalDateTime Local{};
    int TickReadings = 0;

    uint32_t TickCount() override {
        ++TickReadings;
        const uint32_t now = Ticks;
        Ticks += StepPerReading;
        return now;
    }
    LocalDateTime Now() override { return Local; }

    void Advance(uint32_t ms) { Ticks += ms; }
};

}  // namespace tessaron
