// The order of the tick's steps, the skipped re-entrant tick, and the deferred quit.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/format.h"
#include "runtime/session_fixture.h"

namespace tessaron {
namespace {

// Writes the link-request step into the same log as the device and the view.
class LoggingParticipant : public SessionParticipant {
public:
    explicit LoggingParticipant(std::vector<std::string>& log) : log_(log) {}
    void ServiceLinkRequests(RuntimeSession&) override { log_.push_back("Links"); }
    int QuitsFromCommand = 0;
    void QuitFromCommand(RuntimeSession&) override { ++QuitsFromCommand; }

private:
    std::vector<std::string>& log_;
};

// Consecutive repeats of a line collapse into one ("Read" is called until nothing is left).
std::vector<std::string> Collapsed(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (out.empty() || out.back() != l) out.push_back(l);
    return out;
}

TEST(SessionTick, RunsItsStepsInOrder) {
    SessionFixture f;
    f.Config().ShowDateTime = true;
    f.Config().TimerInterval = 50;
    f.Config().TimerOptions = 1 | 2;
    f.Config().TimerString = "T";
    f.Config().AckString = "A";
    LoggingParticipant links(f.device.Calls);
    f.view.Log = &f.device.Calls;
    f.Start();
    f.session->AddParticipant(links);

    f.app.Serial().SendBreak();       // its countdown ends in the second tick
    f.session->SetQuitCountdown(-1);  // the command language's quit: the second polling tick
    f.Tick();                         // starts the timed output's schedule
    EXPECT_EQ(f.view.CloseRequests, 0);

    f.device.Calls.clear();
    f.device.Incoming = "x\r";
    f.clock.Local.Second += 1;
    f.Tick();

    // The CR ends the record and stays with the field's data.
    const std::vector<std::string> expected{"Links",       "ClearBreak",     "DateTime", "Write 1", "Read",
                                            "Field 1 x\r", "RecordNumber 1", "Read",     "Close"};
    EXPECT_EQ(Collapsed(f.device.Calls), expected);
    // The timed string went out in this tick's flush; the acknowledgement waits for the next.
    EXPECT_EQ(f.device.Written, "T");
    EXPECT_EQ(f.app.Serial().PendingOutput(), "A");
    EXPECT_EQ(f.log.Data, "x\r");
    EXPECT_EQ(f.view.DateTime, FormatDateTime(f.clock.Local, "", f.app.Locale()));
    EXPECT_EQ(links.QuitsFromCommand, 1);
}

TEST(SessionTick, ShowsTheDateTimeOnlyWhenTheSecondChanges) {
    SessionFixture f;
    f.Config().ShowDateTime = true;
    f.Config().DateTimeFormat = "hh:nn:ss";
    f.Start();
    f.Tick(3);
    EXPECT_EQ(f.view.DateTimeUpdates, 1);
    f.clock.Local.Second = 42;
    f.Tick(2);
    EXPECT_EQ(f.view.DateTimeUpdates, 2);
    EXPECT_EQ(f.view.DateTime, FormatDateTime(f.clock.Local, "hh:nn:ss", f.app.Locale()));

    SessionFixture hidden;
    hidden.Start();
    hidden.Tick(3);
    EXPECT_EQ(hidden.view.DateTimeUpdates, 0);
}

// A keystroke transfer that lets the event loop run, during which the timer comes due again.
class WaitingTransfer : public KeystrokeTransfer {
public:
    RuntimeSession* Session = nullptr;
    FakeSerialDevice* Device = nullptr;
    int Records = 0;
    int ReadsDuringNestedTick = -1;
    void TransferRecord(FieldTable& fields) override {
        if (++Records == 1) {
            const int before = Device->ReadCalls;
            Device->Incoming += "y\r";
            Session->RunTick();
            ReadsDuringNestedTick = Device->ReadCalls - before;
        }
        fields.Empty(1, 2);
    }
};

TEST(SessionTick, SkipsATickThatComesDueWhileTheLastOneWaits) {
    SessionFixture f;
    f.Config().TransferMode = 0;
    WaitingTransfer keys;
    keys.Device = &f.device;
    TransferPorts transfer;
    transfer.Keys = &keys;
    f.Start(ActivationMode::Normal, transfer);
    keys.Session = f.session.get();

    f.device.Incoming = "x\r";
    f.Tick();
    EXPECT_EQ(keys.ReadsDuringNestedTick, 0);
    EXPECT_FALSE(f.session->InTick());
    // The record that arrived during the wait is read by the outer tick's loop.
    EXPECT_EQ(keys.Records, 2);
    EXPECT_EQ(f.view.RecordNumber, "2");
}

TEST(SessionTick, DeferredQuitWaitsForPollingTicksWhileSuspended) {
    SessionFixture f;
    std::vector<std::string> unused;
    LoggingParticipant participant(unused);
    f.Start();
    f.session->AddParticipant(participant);
    f.session->SuspendToggle();
    f.session->SetQuitCountdown(-1);
    f.Tick(5);
    EXPECT_EQ(f.view.CloseRequests, 0);
    EXPECT_EQ(f.session->QuitCountdown(), -1);

    f.session->SuspendToggle();
    f.Tick();
    EXPECT_EQ(f.view.CloseRequests, 0);
    f.Tick();
    EXPECT_EQ(f.view.CloseRequests, 1);
    EXPECT_EQ(participant.QuitsFromCommand, 1);

    // The view's close handling unloads; later ticks do nothing.
    f.session->Unload();
    const int reads = f.device.ReadCalls;
    f.Tick(2);
    EXPECT_EQ(f.device.ReadCalls, reads);
}

}  // namespace
}  // namespace tessaron
