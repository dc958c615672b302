// The tick may sleep while nothing can happen; what the session does, and when, must be the
// same as with a tick that never stops. Two sessions on the fake clock get the same events:
// one ticks every 50 ms, the other sleeps whenever it may and is woken by each event.
#include "runtime/tick_sleep.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/session_fixture.h"

namespace tessaron {
namespace {

constexpr uint32_t Base = 100000;

// What changed after a tick: its time, the log, what went out on the line, the BREAK state, the
// date and time shown.
using Observation = std::tuple<uint32_t, std::string, std::string, bool, std::string>;

// The local time t ms into the run (which starts at 10:00:00.400).
LocalDateTime LocalAt(uint32_t t) {
    LocalDateTime when{2026, 12, 18, 10, 0, 0, 0};
    const uint32_t ms = 400 + t;
    when.Minute = static_cast<int>(ms / 60000);
    when.Second = static_cast<int>(ms / 1000 % 60);
    when.Millisecond = static_cast<int>(ms % 1000);
    return when;
}

struct ScriptedRun {
    SessionFixture f;
    std::vector<Observation> Seen;
    int TicksRun = 0;

    explicit ScriptedRun(const std::function<void(Configuration&)>& configure) {
        configure(f.Config());
        f.Start();
    }
    void Observe(uint32_t t) {
        ++TicksRun;
        Observation now{t, f.log.Data, f.device.Written, f.device.Break, f.view.DateTime};
        if (Seen.empty() ||
            std::tie(std::get<1>(Seen.back()), std::get<2>(Seen.back()), std::get<3>(Seen.back()),
                     std::get<4>(Seen.back())) !=
                std::tie(std::get<1>(now), std::get<2>(now), std::get<3>(now), std::get<4>(now)))
            Seen.push_back(now);
    }
    void TickAt(uint32_t t) {
        f.clock.Ticks = Base + t;
        f.session->RunTick();
        Observe(t);
    }
};

using Events = std::map<uint32_t, std::function<void(ScriptedRun&)>>;

// Runs the events for `endMs`, ticking always or sleeping whenever the session allows (and
// for no longer than it allows).
ScriptedRun& Play(ScriptedRun& run, const Events& events, uint32_t endMs, bool sleep) {
    TickSleep ticks;
    ticks.Ticked(Base);
    uint32_t nextTick = 50;
    bool sleeping = false;
    std::optional<uint32_t> alarm;
    for (uint32_t t = 1; t <= endMs; ++t) {
        run.f.clock.Local = LocalAt(t);
        auto event = events.find(t);
        const bool alarmRings = sleeping && alarm && *alarm == t;
        if (event != events.end() || alarmRings) {
            run.f.clock.Ticks = Base + t;
            if (event != events.end()) event->second(run);
            if (sleeping) {  // the event loop delivered something: the tick starts again
                const TickSleep::Wake wake = ticks.WakeAt(Base + t);
                run.f.session->SkipTicks(wake.SkippedTicks);
                nextTick = t + wake.DelayMs;
                sleeping = false;
            }
        }
        if (sleeping || t != nextTick) continue;
        run.TickAt(t);
        ticks.Ticked(Base + t);
        nextTick += 50;
        if (sleep && run.f.session->CanSleep()) {
            sleeping = true;
            const std::optional<uint32_t> limit = run.f.session->SleepLimitMs();
            // As the tick driver: awake a moment before, for the first tick at or after it.
            alarm = limit ? std::optional<uint32_t>(t + *limit - 1) : std::nullopt;
        }
    }
    return run;
}

void Arrive(ScriptedRun& r, const std::string& bytes) { r.f.device.Incoming += bytes; }

TEST(TickSleep, TimeDelayEndsTimedOutputAndBreakHappenWhenTheyWouldWithoutSleeping) {
    const auto configure = [](Configuration& c) {
        c.EndOfRecordEvent = 1;  // a silence of ClockTicks ticks ends the record
        c.ClockTicks = 3;
        c.AckString = "K";
        c.TimerString = "T";
        c.TimerInterval = 170;
        c.TimerOptions = TimedOutputStringBit;  // shown, switched on later
    };
    const Events events = {
        {1013, [](ScriptedRun& r) { Arrive(r, "abc"); }},
        {1061, [](ScriptedRun& r) { Arrive(r, "def"); }},
        {2222, [](ScriptedRun& r) { r.f.session->ToggleTimedOutput(); }},
        {2900, [](ScriptedRun& r) { r.f.session->ToggleTimedOutput(); }},
        {4007, [](ScriptedRun& r) { r.f.session->OnBreakButton(); }},
        {6130, [](ScriptedRun& r) { Arrive(r, "ghi"); }},
        {9999, [](ScriptedRun& r) { Arrive(r, "j"); }},
    };
    ScriptedRun always(configure), sleeping(configure);
    Play(always, events, 12000, false);
    Play(sleeping, events, 12000, true);

    EXPECT_EQ(sleeping.Seen, always.Seen);
    EXPECT_EQ(always.f.log.Data, "abcdefghij");
    EXPECT_EQ(always.f.device.Written, "KTTTKK");  // acknowledgements and timed strings
    EXPECT_TRUE(std::any_of(always.Seen.begin(), always.Seen.end(),
                            [](const Observation& o) { return std::get<3>(o); }));
    EXPECT_FALSE(always.f.device.Break);
    // It did sleep: far fewer ticks ran.
    EXPECT_LT(sleeping.TicksRun, always.TicksRun / 3);
    EXPECT_EQ(always.TicksRun, 240);
}

// The date and time shown (also the data-exchange item) change every second, sleeping or not;
// the tick sleeps between the seconds.
TEST(TickSleep, TheDateTimeShownChangesEverySecondWhileTheTickSleepsBetween) {
    const auto configure = [](Configuration& c) {
        c.ShowDateTime = true;
        c.DateTimeFormat = "hh:nn:ss";
    };
    const Events events = {{2513, [](ScriptedRun& r) { Arrive(r, "1\r"); }}};
    ScriptedRun always(configure), sleeping(configure);
    Play(always, events, 6000, false);
    Play(sleeping, events, 6000, true);

    EXPECT_EQ(sleeping.Seen, always.Seen);
    EXPECT_EQ(std::get<4>(always.Seen.back()), "10:00:06");
    EXPECT_EQ(always.f.view.DateTimeUpdates, 7);  // 10:00:00 to 10:00:06
    EXPECT_EQ(sleeping.f.view.DateTimeUpdates, 7);
    EXPECT_LT(sleeping.TicksRun, always.TicksRun / 4);
}

TEST(TickSleep, WakingCountsTheTicksThatFellDueAndKeepsThePhase) {
    TickSleep ticks(50);
    ticks.Ticked(1000);
    const TickSleep::Wake first = ticks.WakeAt(1130);
    EXPECT_EQ(first.SkippedTicks, 2u);  // 1050 and 1100
    EXPECT_EQ(first.DelayMs, 20u);      // the next at 1150
    ticks.Ticked(1150);
    const TickSleep::Wake second = ticks.WakeAt(1160);
    EXPECT_EQ(second.SkippedTicks, 0u);
    EXPECT_EQ(second.DelayMs, 40u);
    // Across the wrap of the 32-bit tick count.
    ticks.Ticked(0xFFFFFFF0u);
    const TickSleep::Wake wrapped = ticks.WakeAt(0x00000060u);
    EXPECT_EQ(wrapped.SkippedTicks, 2u);  // 0x70 = 112 ms later
    EXPECT_EQ(wrapped.DelayMs, 38u);
}

TEST(TickSleep, ASessionCannotSleepWhileATimeDelayRecordOrOutputIsPending) {
    SessionFixture f;
    f.Config().EndOfRecordEvent = 1;
    f.Config().ClockTicks = 3;
    f.Start();
    f.Tick();
    EXPECT_TRUE(f.session->CanSleep());
    f.device.Incoming = "x";
    EXPECT_FALSE(f.session->CanSleep());  // bytes have arrived
    f.Tick();
    EXPECT_FALSE(f.session->CanSleep());  // the record ends by counting silent ticks
    f.Tick(3);
    EXPECT_EQ(f.log.Data, "x");
    EXPECT_TRUE(f.session->CanSleep());
    f.session->OnStringButton(1);
    f.app.Serial().QueueOutput("out");
    EXPECT_FALSE(f.session->CanSleep());  // output waits for the next tick's flush
    f.Tick();
    EXPECT_TRUE(f.session->CanSleep());
    f.session->OnBreakButton();
    EXPECT_FALSE(f.session->CanSleep());  // the BREAK countdown runs on ticks
    f.Tick(2);
    EXPECT_TRUE(f.session->CanSleep());
}

}  // namespace
}  // namespace tessaron
