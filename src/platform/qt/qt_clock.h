// Clock on Qt: a monotonic millisecond count (wrapping at 2^32 like the platform tick count)
// and the local date and time.
#pragma once

#include <QElapsedTimer>
#include <cstdint>

#include "ports/clock.h"

namespace tessaron {

class QtClock : public Clock {
public:
    QtClock();
    uint32_t TickCount() override;
    // The time zone is asked once per second of wall-clock time (asking it means looking at
    // the zone's file each time); the milliseconds come from the clock itself.
    LocalDateTime Now() override;

private:
    QElapsedTimer timer_;
    uint32_t origin_;
};

}  // namespace tessaron
