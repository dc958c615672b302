// The session while its device goes away and comes back: the half-received record is
// dropped, the output queue waits for the device, a reopen that fails is tried again without
// repeating its message, and with reconnecting off a lost device stays lost.
#include <gtest/gtest.h>

#include "fakes/fake_device_watch.h"
#include "runtime/session_fixture.h"

namespace tessaron {
namespace {

class PortStates : public RecordOutlet {
public:
    std::vector<std::string> Seen;
    void PortStateChanged(PortState state) override {
        const std::string text = PortStateText(state);
        if (Seen.empty() || Seen.back() != text) Seen.push_back(text);
    }
};

struct ReconnectFixture : SessionFixture {
    FakeDeviceWatch watch;
    PortStates states;

    ReconnectFixture() {
        app.SetDeviceWatch(&watch);
        clock.Local.Hour = 14;
        clock.Local.Minute = 3;
        clock.Local.Second = 22;
    }
    RuntimeSession& StartWatched() {
        app.SetMode(ActivationMode::Normal);
        app.Serial().OpenPort();
        session = std::make_unique<RuntimeSession>(app, view, TransferPorts{nullptr, nullptr, &log});
        session->AddOutlet(states);
        session->Activate();
        return *session;
    }
    // The device is back at `path`; the watch says so.
    void Replug(const std::string& path = "/dev/ttyS0") {
        watch.Here = path;
        watch.Changed = true;
    }
};

// An outlet attached before the activation (the desktop attaches the broker's then) hears
// the port's state once it is known, not a "closed" first.
TEST(SessionReconnect, AnOutletAttachedBeforeTheActivationHearsOnlyTheStateItHas) {
    struct Publisher : RecordOutlet {
        std::vector<std::string> States;
        void PortStateChanged(PortState state) override { States.push_back(PortStateText(state)); }
    } publisher;
    ReconnectFixture f;
    f.app.SetMode(ActivationMode::Normal);
    f.app.Serial().OpenPort();
    f.session = std::make_unique<RuntimeSession>(f.app, f.view, TransferPorts{nullptr, nullptr, &f.log});
    f.session->AddOutlet(publisher);
    EXPECT_TRUE(publisher.States.empty());
    f.session->Activate();
    EXPECT_EQ(publisher.States, std::vector<std::string>{"open"});
    Publisher later;
    f.session->AddOutlet(later);  // attached to a running session: told at once
    EXPECT_EQ(later.States, std::vector<std::string>{"open"});
    f.session->RemoveOutlet(later);
    f.session->RemoveOutlet(publisher);
}

TEST(SessionReconnect, LossMidRecordDropsTheHalfReceivedRecordInEveryFraming) {
    struct Case {
        const char* name;
        int16_t endOfRecordEvent;
        bool nodeVanishes;   // else a read says the device is gone
        const char* first;   // the log after the record before the loss
        const char* logged;  // and after the one after the reopen
    };
    const Case cases[] = {
        {"carriage return, read fails", 0, false, "12.5\r", "12.5\r7\r"},
        {"carriage return, node vanishes", 0, true, "12.5\r", "12.5\r7\r"},
        {"silent interval, read fails", 1, false, "12.5", "12.57"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReconnectFixture f;
        f.Config().EndOfRecordEvent = c.endOfRecordEvent;
        f.Config().ClockTicks = 3;
        f.StartWatched();
        const std::string first = c.first;
        f.device.Incoming = c.endOfRecordEvent == 0 ? "12.5\r13." : "12.5";
        f.Tick();
        if (c.endOfRecordEvent == 1) {
            f.Tick(4);  // the silence ends 12.5
            f.device.Incoming = "13.";
            f.Tick();
        }
        ASSERT_EQ(f.log.Data, first);
        if (c.nodeVanishes) {
            f.watch.Gone = true;
        } else {
            f.device.Lost = true;
        }
        f.Tick();

        EXPECT_EQ(f.session->Port(), PortState::Lost);
        EXPECT_EQ(f.session->DiscardedRecords(), 1);
        EXPECT_EQ(f.view.Caption, "Tessaron - COM1 (device lost)");
        ASSERT_EQ(f.view.PortStatus.size(), 1u);
        EXPECT_EQ(f.view.PortStatus[0],
                  "COM1: device lost at 14:03:22: /dev/ttyS0 has gone away; a half-received record was "
                  "discarded; waiting for it to come back");
        EXPECT_EQ(f.view.PortStatusBrief, "Device lost at 14:03:22");
        EXPECT_FALSE(f.device.IsOpen());
        f.Tick(20);  // no silence ends the dropped record while the device is away
        EXPECT_EQ(f.log.Data, first);

        f.Replug();
        f.device.Incoming = c.endOfRecordEvent == 0 ? "7\r" : "7";
        f.Tick();
        EXPECT_EQ(f.session->Port(), PortState::Open);
        EXPECT_EQ(f.view.Caption, "Tessaron - COM1");
        EXPECT_EQ(f.view.PortStatus.back(), "COM1: reconnected at 14:03:22 (/dev/ttyS0)");
        EXPECT_EQ(f.view.PortStatusBrief, "Reconnected at 14:03:22");
        if (c.endOfRecordEvent == 1) f.Tick(4);
        EXPECT_EQ(f.log.Data, c.logged);
        EXPECT_EQ(f.states.Seen, (std::vector<std::string>{"open", "lost", "open"}));
    }
}

TEST(SessionReconnect, TheOutputQueueWaitsAndGoesOutAfterTheReopenWithTheConfiguredSettings) {
    ReconnectFixture f;
    f.Config().BaudRate = 8;     // 19200
    f.Config().FlowControl = 3;  // Opto-RS: DTR high, RTS low
    f.StartWatched();
    f.device.Lost = true;
    f.Tick();
    ASSERT_EQ(f.session->Port(), PortState::Lost);

    f.app.Serial().QueueOutput("PING\r");
    f.session->OnStringButton(1);
    f.Tick(5);
    EXPECT_EQ(f.device.Written, "");
    EXPECT_EQ(f.app.Serial().PendingOutput(), "PING\r");

    f.device.Dtr = f.device.Rts = false;
    f.device.State = CommState{};
    f.Replug("/dev/ttyUSB3");  // the same adapter under another name
    f.Tick();
    EXPECT_EQ(f.session->Port(), PortState::Open);
    EXPECT_EQ(f.device.OpenedPath, "/dev/ttyUSB3");
    EXPECT_EQ(f.device.Written, "PING\r");
    EXPECT_EQ(f.device.State.BaudRate, 19200u);
    EXPECT_TRUE(f.device.Dtr);
    EXPECT_FALSE(f.device.Rts);
    EXPECT_EQ(f.watch.Calls.back(), "Follow /dev/ttyUSB3");
}

TEST(SessionReconnect, AFailingReopenIsTriedAgainAndItsMessageToldOnce) {
    ReconnectFixture f;
    f.StartWatched();
    f.device.Lost = true;
    f.Tick();
    f.device.FailOpen = true;
    f.device.OpenError = {SerialErrorKind::PermissionDenied, "Permission denied"};
    for (int attempt = 0; attempt < 6; ++attempt) {
        f.Replug();
        f.Tick();
    }
    EXPECT_EQ(f.session->Reconnect().Attempts(), 6);
    EXPECT_EQ(f.device.CountCalls("Open "), 1 + 6);
    ASSERT_EQ(f.prompts.Messages.size(), 1u);
    EXPECT_EQ(f.prompts.Messages[0].Text.rfind("Device COM1 Not Available.", 0), 0u);
    EXPECT_NE(f.prompts.Messages[0].Text.find("dialout"), std::string::npos);
    EXPECT_EQ(f.session->Port(), PortState::Lost);

    // Nothing is tried while the watch has seen no change.
    f.Tick(40);
    EXPECT_EQ(f.device.CountCalls("Open "), 1 + 6);

    f.device.FailOpen = false;
    f.Replug();
    f.Tick();
    EXPECT_EQ(f.session->Port(), PortState::Open);
    EXPECT_EQ(f.prompts.Messages.size(), 1u);

    // A new absence may tell it again.
    f.device.Lost = true;
    f.Tick();
    f.device.FailOpen = true;
    for (int attempt = 0; attempt < 3; ++attempt) {
        f.Replug();
        f.Tick();
    }
    EXPECT_EQ(f.prompts.Messages.size(), 2u);
}

TEST(SessionReconnect, OffALostDeviceStaysLost) {
    for (const bool bySetting : {true, false}) {
        SCOPED_TRACE(bySetting ? "ReconnectOnDeviceLoss=0" : "--no-reconnect");
        ReconnectFixture f;
        if (bySetting) {
            f.settings.Values[{"Tessaron", "Ports", "ReconnectOnDeviceLoss"}] = "0";
        } else {
            f.app.DisableReconnectForRun();
        }
        f.StartWatched();
        f.device.Lost = true;
        f.Tick();
        ASSERT_EQ(f.view.PortStatus.size(), 1u);
        EXPECT_NE(f.view.PortStatus[0].find("has gone away; nothing more can be read"), std::string::npos);
        f.Replug();
        f.Tick(30);
        EXPECT_EQ(f.session->Port(), PortState::Lost);
        EXPECT_EQ(f.device.CountCalls("Open "), 1);
        EXPECT_EQ(f.watch.Locates, 0);
    }
}

TEST(SessionReconnect, TheSettingTakesTheUsualWordsForOffInAnyCase) {
    const struct {
        const char* value;
        bool on;
    } cases[] = {{"0", false}, {"false", false}, {"False", false}, {"no", false}, {"OFF", false},
                 {"1", true},  {"true", true},   {"Yes", true},    {"on", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ReconnectFixture f;
        f.settings.Values[{"Tessaron", "Ports", "ReconnectOnDeviceLoss"}] = c.value;
        EXPECT_EQ(f.app.ReconnectOnDeviceLoss(), c.on);
    }
}

TEST(SessionReconnect, ByDefaultAndWhenClosedTheStateIsTold) {
    ReconnectFixture f;
    EXPECT_TRUE(f.app.ReconnectOnDeviceLoss());
    f.StartWatched();
    f.session->Unload();
    EXPECT_EQ(f.states.Seen, (std::vector<std::string>{"open", "closed"}));
    EXPECT_EQ(f.watch.Calls, (std::vector<std::string>{"Follow /dev/ttyS0", "Stop"}));
}

}  // namespace
}  // namespace tessaron
