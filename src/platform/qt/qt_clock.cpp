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
    // Each thread keeps the local time of the last second it asked about.
    thread_local int64_t second_ = INT64_MIN;
    thread_local LocalDateTime local_;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    if (ts.tv_sec != second_) {
        const QDateTime now = QDateTime::fromSecsSinceEpoch(ts.tv_sec);
        const QDate d = now.date();
        const QTime t = now.time();
        local_.Year = d.year();
        local_.Month = d.month();
        local_.Day = d.day();
        local_.Hour = t.hour();
        local_.Minute = t.minute();
        local_.Second = t.second();
        local_.UtcOffsetMinutes = now.offsetFromUtc() / 60;
        second_ = ts.tv_sec;
    }
    LocalDateTime out = local_;
    out.Millisecond = static_cast<int>(ts.tv_nsec / 1000000);
    return out;
}

}  // namespace tessaron
