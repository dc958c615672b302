#include "platform/qt/qt_clock.h"

#include <time.h>
#include <QDateTime>

namespace tessaron {

namespace {

// Milliseconds since boot, like the tick count of other systems.
uint32_t BootMilliseconds() {
    timespec ts{};
    if (clock_gettime(CLOCK_MONOTONIC, &ts) != 0) return 0;
    return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u +
                                 static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
}

}  // namespace

QtClock::QtClock() : origin_(BootMilliseconds()) { timer_.start(); }

uint32_t QtClock::TickCount() { return origin_ + static_cast<uint32_t>(timer_.elapsed()); }

LocalDateTime QtClock::Now() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    LocalDateTime out;
    out.Year = d.year();
    out.Month = d.month();
    out.Day = d.day();
    out.Hour = t.hour();
    out.Minute = t.minute();
    out.Second = t.second();
    out.Millisecond = t.msec();
    out.UtcOffsetMinutes = now.offsetFromUtc() / 60;
    return out;
}

}  // namespace tessaron
