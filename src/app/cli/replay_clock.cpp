#include "app/cli/replay_clock.h"

#include <cstdio>
#include <ctime>

#include "engine/format_date.h"

namespace tessaron {

namespace {

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

ReplayClock::ReplayClock(const LocalDateTime& s)
    : startMs_(((DaysFromCivil(s.Year, s.Month, s.Day) * 24 + s.Hour) * 60 + s.Minute) * 60000 +
               int64_t{s.Second} * 1000 + s.Millisecond) {}

LocalDateTime ReplayClock::Now() {
    const int64_t ms = startMs_ + elapsedMs_;
    const int64_t days = FloorDiv(ms, 86400000);
    int64_t rest = ms - days * 86400000;
    LocalDateTime t;
    CivilFromDays(days, t.Year, t.Month, t.Day);
    t.Hour = static_cast<int>(rest / 3600000);
    rest %= 3600000;
    t.Minute = static_cast<int>(rest / 60000);
    rest %= 60000;
    t.Second = static_cast<int>(rest / 1000);
    t.Millisecond = static_cast<int>(rest % 1000);
    return t;
}

bool ParseLocalDateTime(const char* text, LocalDateTime& when) {
    int y, mo, d, h, mi, s;
    char tail;
    if (std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return false;
    if (y < 100 || mo < 1 || mo > 12 || d < 1 || h > 23 || h < 0 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return false;
    int cy, cm, cd;
    CivilFromDays(DaysFromCivil(y, mo, d), cy, cm, cd);
    if (cy != y || cm != mo || cd != d) return false;  // such as February 30
    when = {y, mo, d, h, mi, s, 0};
    return true;
}

LocalDateTime CurrentLocalDateTime() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    if (!local) return {};
    return {local->tm_year + 1900,
            local->tm_mon + 1,
            local->tm_mday,
            local->tm_hour,
            local->tm_min,
            local->tm_sec,
            0};
}

}  // namespace tessaron
