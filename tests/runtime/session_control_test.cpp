// Suspend, resume for one record, reset, activation and unload.
#include <gtest/gtest.h>

#include "fakes/fake_keystroke_transfer.h"
#include "runtime/session_fixture.h"

namespace tessaron {
namespace {

TEST(SessionControl, ActivatingSuspendedReadsNothingButRunsTheTimedOutput) {
    SessionFixture f;
    f.Config().ActivateSuspended = true;
    f.Config().TimerInterval = 100;
    f.Config().TimerOptions = 1;  // older files: no action bit transmits the string
    f.Config().TimerString = "P";
    f.device.Incoming = "1\r";
    f.Start();
    EXPECT_EQ(f.view.Caption, "Tessaron - COM1 (S)");
    EXPECT_EQ(f.view.SuspendMenu, ResumeMenuCaption);
    EXPECT_TRUE(f.view.ResumeOneVisible);

    f.Tick(5);
    EXPECT_EQ(f.device.ReadCalls, 0);
    EXPECT_EQ(f.device.Written, "PP");
    EXPECT_EQ(f.log.Data, "");
}

// What the keystroke transfer tells of its target goes where the port's state goes (the status
// line, stderr headless), and nowhere once the session is gone.
TEST(SessionControl, TheKeystrokeTransfersNoticesReachTheView) {
    SessionFixture f;
    FakeKeystrokeTransfer keys(1);
    f.Start(ActivationMode::Normal, TransferPorts{&keys});
    ASSERT_TRUE(keys.Told);
    keys.Told("Cannot Find Window: GNUMERIC", "Send Keystrokes: no window's title contains GNUMERIC");
    EXPECT_EQ(f.view.PortStatusBrief, "Cannot Find Window: GNUMERIC");
    EXPECT_EQ(f.view.PortStatus,
              std::vector<std::string>{"Send Keystrokes: no window's title contains GNUMERIC"});
    f.session.reset();
    EXPECT_FALSE(keys.Told);
}

TEST(SessionControl, ResumeForOneRecordDeliversExactlyOneOfThreeWaiting) {
    SessionFixture f;
    f.Config().AckString = "K";
    f.Start();
    f.session->SuspendToggle();
    f.device.Incoming = "1\r2\r3\r";
    f.Tick();
    EXPECT_EQ(f.log.Data, "");

    f.session->ResumeForOneRecord();
    EXPECT_FALSE(f.session->IsSuspended());
    f.Tick();
    EXPECT_EQ(f.log.Data, "1\r");
    EXPECT_TRUE(f.session->IsSuspended());
    EXPECT_FALSE(f.session->SuspendAfterRecord());
    EXPECT_EQ(f.view.Caption, "Tessaron - COM1 (S)");
    EXPECT_EQ(f.view.RecordNumber, "1");

    f.Tick(3);
    EXPECT_EQ(f.log.Data, "1\r");
    // The other two were kept and follow once acquisition runs again.
    f.session->SuspendToggle();
    EXPECT_EQ(f.view.Caption, "Tessaron - COM1");
    EXPECT_EQ(f.view.SuspendMenu, SuspendMenuCaption);
    EXPECT_FALSE(f.view.ResumeOneVisible);
    f.Tick();
    EXPECT_EQ(f.log.Data, "1\r2\r3\r");
    EXPECT_EQ(f.view.RecordNumber, "3");
    f.Tick();
    EXPECT_EQ(f.device.Written, "KKK");
}

TEST(SessionControl, ResetDropsAHalfReceivedRecord) {
    struct Case {
        bool suspendedBefore;
        bool activateSuspended;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "suspended " << c.suspendedBefore << ", activate suspended " << c.activateSuspended);
        SessionFixture f;
        f.Config().ActivateSuspended = c.activateSuspended;
        f.Start();
        if (f.session->IsSuspended()) f.session->SuspendToggle();
        f.device.Incoming = "ab";
        f.Tick();
        ASSERT_EQ(f.app.Fields()[1].ToText(), "ab");
        f.view.RecordNumber = "7";
        if (c.suspendedBefore) f.session->SuspendToggle();
        f.session->ResumeForOneRecord();  // "suspend after record" does not survive a reset
        if (!c.suspendedBefore) f.session->SuspendToggle();

        f.session->Reset();
        EXPECT_TRUE(f.app.Fields()[1].IsEmpty());
        EXPECT_EQ(f.view.FieldText[1], "");
        EXPECT_EQ(f.view.RecordNumber, "");
        EXPECT_FALSE(f.session->Engine().Framing().InRecord);
        EXPECT_EQ(f.device.CountCalls("Purge 12"), 1);
        EXPECT_FALSE(f.session->SuspendAfterRecord());
        EXPECT_EQ(f.session->IsSuspended(), c.activateSuspended);

        if (f.session->IsSuspended()) f.session->SuspendToggle();
        f.device.Incoming = "c\r";
        f.Tick();
        EXPECT_EQ(f.log.Data, "c\r");
        EXPECT_EQ(f.view.RecordNumber, "1");
    }
}

TEST(SessionControl, ActivationTakesTitlePositionAndMenuFromTheConfiguration) {
    SessionFixture f;
    f.settings.SaveSetting("Tessaron - COM3", "Settings", "MainLeft", "2400");
    f.Config().ComPort = 2;
    f.Config().MinimizeOnActivation = true;
    f.Config().AlwaysOnTop = true;
    f.Start();
    EXPECT_EQ(f.session->SettingsKey(), "Tessaron - COM3");
    EXPECT_EQ(f.view.Caption, "Tessaron - COM3");
    EXPECT_EQ(f.view.IconToolTip, "Tessaron - COM3");
    EXPECT_EQ(f.view.Left, 2400);
    EXPECT_EQ(f.view.Top, DefaultWindowPositionTwips);
    EXPECT_TRUE(f.view.Minimized);
    EXPECT_TRUE(f.view.Topmost);
    EXPECT_FALSE(f.view.TimedMenuVisible);  // interval 0

    SessionFixture vi;
    vi.Config().ComPort = 4;
    vi.Start(ActivationMode::VirtualInstrument);
    EXPECT_EQ(vi.view.Caption, "Tessaron - COM5 (Virtual Device)");
    vi.session->SuspendToggle();
    EXPECT_EQ(vi.view.Caption, "Tessaron - COM5 (S) (Virtual Device)");
    vi.app.Serial().AppendVirtualInput("v\r");
    vi.session->SuspendToggle();
    vi.session->OnBreakButton();
    vi.Tick();
    EXPECT_EQ(vi.log.Data, "v\r");
    EXPECT_EQ(vi.app.Serial().BreakCountdown(), 0);
    EXPECT_EQ(vi.device.Calls.size(), 0u);
}

TEST(SessionControl, UnloadSavesThePositionUnlessMinimizedAndClosesThePort) {
    struct Case {
        ActivationMode mode;
        bool minimized;
        ActivationMode after;
    };
    for (const Case c : {Case{ActivationMode::Normal, false, ActivationMode::Normal},
                         Case{ActivationMode::Test, true, ActivationMode::NotActive}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SessionFixture f;
        f.Start(c.mode);
        f.view.Left = 1500;
        f.view.Top = 3000;
        f.view.Minimized = c.minimized;
        f.session->Quit();
        EXPECT_EQ(f.view.CloseRequests, 1);
        f.session->Unload();
        f.session->Unload();
        EXPECT_EQ(f.device.CountCalls("Close"), 1);
        EXPECT_FALSE(f.device.Dtr);
        EXPECT_FALSE(f.device.Rts);
        EXPECT_FALSE(f.view.IconShown);
        EXPECT_EQ(f.app.Mode(), c.after);
        const std::string saved = f.settings.GetSetting("Tessaron - COM1", "Settings", "MainLeft", "none");
        EXPECT_EQ(saved, c.minimized ? "none" : "1500");
    }
}

TEST(SessionControl, ButtonsSendTheirStringsAndLineSignals) {
    SessionFixture f;
    f.Config().StringText[2] = std::string("S2\0\r", 4);
    f.Config().StringText[20] = "last";
    f.Start();
    f.session->OnStringButton(2);
    f.session->OnStringButton(1);   // empty: nothing
    f.session->OnStringButton(21);  // no such button
    f.session->OnStringButton(20);
    f.session->OnBreakButton();
    EXPECT_TRUE(f.device.Break);
    f.Tick(2);
    EXPECT_FALSE(f.device.Break);
    EXPECT_EQ(f.device.Written, std::string("S2\0\rlast", 8));
}

}  // namespace
}  // namespace tessaron
