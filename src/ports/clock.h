// Port: time. A monotonic millisecond tick count (32-bit, wraps like the platform's
// tick count) and the local date and time.
#pragma once

#include <cstdint>

namespace tessaron {

struct LocalDateTime {
    int Year = 1899, Month = 12, Day = 30;
    int Hour = 0, Minute = 0, Second = 0;
    int Millisecond = 0;
    int UtcOffsetMinutes = 0;  // local time minus UTC (+60 for UTC+01:00)
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual uint32_t TickCount() = 0;  // milliseconds, wraps at 2^32
    virtual LocalDateTime Now() = 0;
};

}  // namespace tessaron
