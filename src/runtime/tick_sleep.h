// The 50 ms tick may stop while nothing can happen (RuntimeSession::CanSleep) and start again
// when something arrives. This keeps its count and its phase as if it had run all along: on
// waking, the ticks that fell due meanwhile are counted (RuntimeSession::SkipTicks) and the
// next tick comes at its usual place.
#pragma once

#include <cstdint>

namespace tessaron {

class TickSleep {
public:
    explicit TickSleep(uint32_t intervalMs = 50) : interval_(intervalMs) {}

    // A tick ran at now (ms of the tick count).
    void Ticked(uint32_t now) {
        lastTick_ = now;
        started_ = true;
    }

    struct Wake {
        uint32_t SkippedTicks = 0;  // ticks that fell due while sleeping
        uint32_t DelayMs = 0;       // until the next tick in phase
    };
    // Waking at now after sleeping since the last tick. The skipped ticks are counted as run.
    Wake WakeAt(uint32_t now) {
        if (!started_) return {0, 0};
        const uint32_t since = now - lastTick_;  // unsigned: right across the wrap
        Wake wake;
        wake.SkippedTicks = since / interval_;
        wake.DelayMs = interval_ - since % interval_;
        lastTick_ += wake.SkippedTicks * interval_;
        return wake;
    }

private:
    uint32_t interval_;
    uint32_t lastTick_ = 0;
    bool started_ = false;
};

}  // namespace tessaron
