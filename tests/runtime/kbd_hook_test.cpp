// KbdHook: every hot key action in Normal and in Virtual Instrument Mode, from running and
// from suspended acquisition, with the timed output on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/hot_keys.h"
#include "runtime/session_fixture.h"
#include "runtime/timed_output.h"

namespace tessaron {
namespace {

using Calls = std::vector<std::string>;

struct ActionCase {
    int16_t Action;
    bool StartSuspended = false;
    bool StartTimerOn = false;
    // What follows, in Normal Mode.
    std::string Queued;
    Calls DeviceCalls;  // Virtual Instrument Mode: none, ever
    int BreakCountdown = 0;
    bool Suspended = false;
    bool SuspendAfterRecord = false;
    bool TimerOn = false;
};

const ActionCase Cases[] = {
    {0, false, false, "", {}, 0, false, false, false},
    {1, false, false, std::string("T\r\0x", 4), {}, 0, false, false, false},
    {1, true, true, std::string("T\r\0x", 4), {}, 0, true, false, true},  // in every state
    {2, false, false, "", {"SetBreak"}, 2, false, false, false},
    {3, false, false, "", {"Escape 6"}, 0, false, false, false},  // raised by a later tick
    {4, false, false, "", {}, 0, false, false, true},
    {4, false, true, "", {}, 0, false, false, true},  // already on
    {5, false, true, "", {}, 0, false, false, false},
    {5, false, false, "", {}, 0, false, false, false},  // already off: stays off
    {6, false, false, "", {"Escape 5"}, 0, false, false, false},
    {7, false, false, "", {"Escape 6"}, 0, false, false, false},
    {8, false, false, "", {"Escape 3"}, 0, false, false, false},
    {9, false, false, "", {"Escape 4"}, 0, false, false, false},
    {10, false, false, "", {"Purge 12"}, 0, false, false, false},
    {10, true, false, "", {"Purge 12"}, 0, false, false, false},  // the reset resumes
    {11, false, false, "", {}, 0, true, false, false},
    {11, true, false, "", {}, 0, true, false, false},  // already suspended: nothing
    {12, true, false, "", {}, 0, false, false, false},
    {12, false, false, "", {}, 0, false, false, false},  // running: nothing
    {13, true, false, "", {}, 0, false, true, false},
    {13, false, false, "", {}, 0, false, false, false},  // running: nothing
    {14, false, false, "", {}, 0, false, false, false},  // beyond the table
    {-1, false, false, "", {}, 0, false, false, false},
};

// Line actions are the ones Virtual Instrument Mode skips.
bool LineAction(int16_t action) { return action == 2 || action == 3 || (action >= 6 && action <= 9); }

void RunCase(const ActionCase& c, ActivationMode mode) {
    const bool vi = mode == ActivationMode::VirtualInstrument;
    SCOPED_TRACE("action " + std::to_string(c.Action) + (vi ? " (virtual)" : " (normal)") +
                 (c.StartSuspended ? " suspended" : "") + (c.StartTimerOn ? " timer on" : ""));
    SessionFixture f;
    Configuration& config = f.Config();
    config.TimerInterval = 1000;
    config.TimerOptions = static_cast<int16_t>(TimedOutputStringBit | (c.StartTimerOn ? 1 : 0));
    config.HotKeyCode[9] = 6 * 256 + 'J';
    config.HotKeyAction[9] = c.Action;
    config.HotKeyString[9] = std::string("T\r\0x", 4);
    f.clock.StepPerReading = 20;  // the DTR pulse waits on the tick count
    RuntimeSession& session = f.Start(mode);
    if (c.StartSuspended) session.SuspendToggle();
    f.view.RecordNumber = "7";
    f.device.Calls.clear();

    session.KbdHook(9);

    EXPECT_EQ(f.app.Serial().PendingOutput(), c.Queued);
    const bool skipped = vi && LineAction(c.Action);
    Calls expectedCalls = vi ? Calls{} : c.DeviceCalls;
    EXPECT_EQ(f.device.Calls, expectedCalls);
    EXPECT_EQ(f.app.Serial().BreakCountdown(), skipped ? 0 : c.BreakCountdown);
    EXPECT_EQ(session.IsSuspended(), c.Suspended);
    EXPECT_EQ(session.SuspendAfterRecord(), c.SuspendAfterRecord);
    EXPECT_EQ(session.Timed().Enabled(), c.TimerOn);
    EXPECT_EQ(f.view.TimedMenuCaption, c.TimerOn ? DisableTimedOutputCaption : EnableTimedOutputCaption);
    EXPECT_EQ(f.view.Caption,
              std::string("Tessaron - COM1") + (c.Suspended ? " (S)" : "") + (vi ? " (Virtual Device)" : ""));
    EXPECT_EQ(f.view.RecordNumber, c.Action == 10 ? "" : "7");  // the reset empties it
}

TEST(KbdHook, EveryActionInNormalMode) {
    for (const ActionCase& c : Cases) RunCase(c, ActivationMode::Normal);
}

TEST(KbdHook, EveryActionInVirtualInstrumentModeWhereTheLineActionsDoNothing) {
    for (const ActionCase& c : Cases) RunCase(c, ActivationMode::VirtualInstrument);
}

TEST(KbdHook, ToggleDtrRaisesDtrAgainOnTheFirstTickAtLeast155MsLater) {
    SessionFixture f;
    f.Config().HotKeyAction[0] = 3;
    RuntimeSession& session = f.Start();
    f.device.Calls.clear();
    session.KbdHook(0);
    EXPECT_FALSE(f.device.Dtr);
    EXPECT_FALSE(session.CanSleep());
    f.Tick(3);  // 150 ms
    EXPECT_FALSE(f.device.Dtr);
    f.Tick();
    EXPECT_TRUE(f.device.Dtr);
    EXPECT_EQ(f.device.CountCalls("Escape"), 2);
}

TEST(KbdHook, DisableTimerTwiceLeavesItOffWithTheEnableCaption) {
    SessionFixture f;
    f.Config().TimerInterval = 100;
    f.Config().TimerOptions = TimedOutputEnabledBit | TimedOutputStringBit;
    f.Config().TimerString = "P";
    f.Config().HotKeyAction[0] = 5;
    RuntimeSession& session = f.Start();
    session.KbdHook(0);
    session.KbdHook(0);
    EXPECT_FALSE(session.Timed().Enabled());
    EXPECT_EQ(f.view.TimedMenuCaption, EnableTimedOutputCaption);
    f.Tick(10);
    EXPECT_EQ(f.device.Written, "");
}

TEST(KbdHook, TransmitStringReachesTheDeviceOnTheNextTickAndAnEmptyStringSendsNothing) {
    SessionFixture f;
    f.Config().HotKeyAction[0] = 1;
    f.Config().HotKeyString[0] = "T\r";
    f.Config().HotKeyAction[1] = 1;
    RuntimeSession& session = f.Start();
    session.KbdHook(1);
    f.Tick();
    EXPECT_EQ(f.device.Written, "");
    session.KbdHook(0);
    f.Tick();
    EXPECT_EQ(f.device.Written, "T\r");
}

}  // namespace
}  // namespace tessaron
