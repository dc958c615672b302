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
    thread_local int64_t cachedSecond = INT64_MIN;
    thread_local LocalDateTime cachedLocal;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    if (ts.tv_sec != cachedSecond) {
        const QDateTime now = QDateTime::fromSecsSinceEpoch(ts.tv_sec);
        const QDate d = now.date();
        const QTime t = now.time();
        cachedLocal.Year = d.year();
        cachedLocal.Month = d.month();
        cachedLocal.Day = d.day();
        cachedLocal.Hour = t.hour();
        cachedLocal.Minute = t.minute();
        cachedLocal.Second = t.second();
        cachedLocal.UtcOffsetMinutes = now.offsetFromUtc() / 60;
        cachedSecond = ts.tv_sec;
    }
    LocalDateTime out = cachedLocal;
    out.Millisecond = static_cast<int>(ts.tv_nsec / 1000000);
    return out;
}

}  // namespace tessaron
