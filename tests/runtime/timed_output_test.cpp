// The timed output's schedule: no drift, catch-up, the wrap of the tick count, interval 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "runtime/session_fixture.h"
#include "runtime/timed_output.h"

namespace tessaron {
namespace {

constexpr int16_t TransmitOptions = TimedOutputEnabledBit | TimedOutputStringBit;

// Runs ticks at the given gaps after a first tick at `start`; the number of firings.
int Firings(TimedOutput& timed, uint32_t start, const std::vector<uint32_t>& gaps) {
    int fired = 0;
    uint32_t now = start;
    if (timed.Step(now) != TimedAction::None) ++fired;
    for (uint32_t gap : gaps) {
        now += gap;
        if (timed.Step(now) != TimedAction::None) ++fired;
    }
    return fired;
}

// Irregular tick gaps around 50 ms, all shorter than the interval used with them.
std::vector<uint32_t> JitteredGaps(int count) {
    std::vector<uint32_t> gaps;
    gaps.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) gaps.push_back(static_cast<uint32_t>(30 + (i * 37) % 41));
    return gaps;
}

uint32_t Sum(const std::vector<uint32_t>& gaps) {
    uint32_t total = 0;
    for (uint32_t g : gaps) total += g;
    return total;
}

TEST(TimedOutputSchedule, KeepsToTheIntervalWhateverTheTickJitter) {
    struct Case {
        const char* name;
        uint32_t start;
    };
    // Near the signed limit the schedule restarts once (one tick late); elsewhere it is exact.
    for (const Case c : {Case{"ordinary", 5000u}, Case{"across the unsigned wrap", 0xFFFFFFFFu - 3000u}}) {
        SCOPED_TRACE(c.name);
        const int32_t interval = 120;
        TimedOutput timed;
        timed.Activate(TransmitOptions, interval);
        const auto gaps = JitteredGaps(2000);
        EXPECT_EQ(Firings(timed, c.start, gaps), static_cast<int>(Sum(gaps) / interval));
    }
}

TEST(TimedOutputSchedule, ALateTickCatchesUpOneFiringPerTick) {
    TimedOutput timed;
    timed.Activate(TransmitOptions, 100);
    uint32_t now = 1000;
    timed.Step(now);
    now += 450;  // four and a half intervals late
    std::vector<bool> fired;
    for (int i = 0; i < 6; ++i) {
        fired.push_back(timed.Step(now) != TimedAction::None);
        now += 1;
    }
    EXPECT_EQ(fired, (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_EQ(timed.DueBase(), 1400);
}

TEST(TimedOutputSchedule, RestartsWhenTheNextDueTimeLeavesTheSignedRange) {
    TimedOutput timed;
    timed.Activate(TransmitOptions, 1000);
    const uint32_t start = 0x7FFFFFFFu - 1500u;
    uint32_t now = start;
    timed.Step(now);
    int fired = 0;
    while (timed.DueBase() != 0) {
        now += 50;
        if (timed.Step(now) != TimedAction::None) ++fired;
        ASSERT_LT(now - start, 10000u) << "the schedule stalled";
    }
    EXPECT_EQ(fired, 2);  // the second firing's next due time does not fit
    // Timing starts again on the next tick and fires one interval after it.
    now += 50;
    EXPECT_EQ(timed.Step(now), TimedAction::None);
    EXPECT_EQ(static_cast<uint32_t>(timed.DueBase()), now);
    EXPECT_EQ(Firings(timed, now + 50, std::vector<uint32_t>(20, 50)), 1);
}

TEST(TimedOutputSchedule, IntervalZeroStartsDisabledAndOnceEnabledFiresEveryTick) {
    TimedOutput timed;
    timed.Activate(TransmitOptions, 0);
    EXPECT_FALSE(timed.Enabled());
    EXPECT_FALSE(timed.MenuVisible());
    EXPECT_EQ(Firings(timed, 100, std::vector<uint32_t>(5, 50)), 0);
    timed.Toggle();
    EXPECT_EQ(timed.MenuCaption(), DisableTimedOutputCaption);
    // The first tick that sees it enabled only starts the timing.
    EXPECT_EQ(Firings(timed, 1000, std::vector<uint32_t>(5, 50)), 5);
}

TEST(TimedOutputSchedule, DisablingForgetsTheSchedule) {
    TimedOutput timed;
    timed.Activate(TransmitOptions, 100);
    EXPECT_TRUE(timed.MenuVisible());
    EXPECT_EQ(timed.MenuCaption(), DisableTimedOutputCaption);
    timed.Step(1000);
    timed.Toggle();
    EXPECT_EQ(timed.MenuCaption(), EnableTimedOutputCaption);
    EXPECT_EQ(timed.Step(1500), TimedAction::None);
    EXPECT_EQ(timed.DueBase(), 0);
    timed.Toggle();
    EXPECT_EQ(timed.Step(1550), TimedAction::None);  // not at once
    EXPECT_EQ(timed.Step(1600), TimedAction::None);
    EXPECT_NE(timed.Step(1650), TimedAction::None);
}

TEST(TimedOutputSchedule, TheOptionBitsChooseTheAction) {
    struct Case {
        int16_t options;
        TimedAction action;
    };
    for (const Case c : {Case{1, TimedAction::TransmitString}, Case{1 | 2, TimedAction::TransmitString},
                         Case{1 | 4, TimedAction::PulseDtr}, Case{1 | 8, TimedAction::IssueBreak},
                         Case{1 | 4 | 8, TimedAction::PulseDtr}}) {
        SCOPED_TRACE(c.options);
        TimedOutput timed;
        timed.Activate(c.options, 10);
        timed.Step(500);
        EXPECT_EQ(timed.Step(510), c.action);
    }
}

TEST(TimedOutputInSession, ActsOnThePortAndSkipsTheLinesOfAVirtualInstrument) {
    struct Case {
        int16_t options;
        ActivationMode mode;
        const char* written;
        int dtrPulses;
        int breaks;
    };
    for (const Case c :
         {Case{1 | 2, ActivationMode::Normal, "t", 0, 0}, Case{1 | 4, ActivationMode::Normal, "", 1, 0},
          Case{1 | 8, ActivationMode::Normal, "", 0, 1},
          Case{1 | 4, ActivationMode::VirtualInstrument, "", 0, 0},
          Case{1 | 8, ActivationMode::VirtualInstrument, "", 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.options << " mode " << static_cast<int>(c.mode));
        SessionFixture f;
        f.clock.StepPerReading = 1;  // the DTR pulse waits on the tick count
        f.Config().TimerInterval = 100;
        f.Config().TimerOptions = c.options;
        f.Config().TimerString = "t";
        f.Start(c.mode);
        f.Tick(3);  // starts timing on the first tick, fires on the third
        EXPECT_EQ(f.device.Written, c.written);
        EXPECT_EQ(f.device.CountCalls("Escape 6"), c.dtrPulses);
        EXPECT_EQ(f.device.CountCalls("SetBreak"), c.breaks);
    }
}

TEST(TimedOutputInSession, TheMenuTogglesAndResumingRestartsTheTiming) {
    SessionFixture f;
    f.Config().TimerInterval = 100;
    f.Config().TimerOptions = 2;  // not enabled on activation
    f.Config().TimerString = "t";
    f.Start();
    EXPECT_TRUE(f.view.TimedMenuVisible);
    EXPECT_EQ(f.view.TimedMenuCaption, EnableTimedOutputCaption);
    f.Tick(4);
    EXPECT_EQ(f.device.Written, "");
    f.session->ToggleTimedOutput();
    EXPECT_EQ(f.view.TimedMenuCaption, DisableTimedOutputCaption);
    f.Tick(3);
    EXPECT_EQ(f.device.Written, "t");
    f.session->SuspendToggle();
    f.Tick();
    f.session->SuspendToggle();
    EXPECT_EQ(f.session->Timed().DueBase(), 0);
}

}  // namespace
}  // namespace tessaron
