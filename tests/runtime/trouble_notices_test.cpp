// Desktop notifications of trouble: each trouble told once when it begins and once when it is
// over, from what the session and delivery report while a configuration runs.
#include "runtime/trouble_notices.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fakes/fake_desktop_notifier.h"
#include "fakes/fake_device_watch.h"
#include "runtime/session_fixture.h"

namespace tessaron {
namespace {

// "topic urgency: summary | body" of each notice, for comparing in one line.
std::vector<std::string> Told(const FakeDesktopNotifier& notifier) {
    std::vector<std::string> told;
    for (const DesktopNotice& n : notifier.Notices) {
        const char* topic = n.Topic == NoticeTopic::Device    ? "device"
                            : n.Topic == NoticeTopic::LogFile ? "log"
                                                              : "keys";
        told.push_back(std::string(topic) +
                       (n.Urgency == NoticeUrgency::Critical ? " critical: " : " normal: ") + n.Summary +
                       " | " + n.Body);
    }
    return told;
}

TEST(TroubleNotices, EachTroubleIsToldOnceWhenItBeginsAndOnceWhenItIsOver) {
    struct Case {
        const char* What;
        std::function<void(TroubleNotices&)> Events;
        std::vector<std::string> Told;
    };
    const Case cases[] = {
        {"a log file that fails three times, then takes the records",
         [](TroubleNotices& t) {
             t.LogWritten("/data/scale.log");
             for (int i = 0; i < 3; ++i) t.LogFailed("/data/scale.log", "No space left on device");
             t.LogWritten("/data/scale.log");
             t.LogWritten("/data/scale.log");
         },
         {"log critical: The log file cannot be written | /data/scale.log\nNo space left on device",
          "log normal: The log file is written again | /data/scale.log"}},
        {"keystrokes that fail, get through, and fail again",
         [](TroubleNotices& t) {
             t.KeystrokesFailed("Cannot Type Into Window: SHEET\rThe window did not take the keyboard focus");
             t.KeystrokesFailed("Cannot Type Into Window: SHEET\rThe window did not take the keyboard focus");
             t.KeystrokesTyped();
             t.KeystrokesFailed("Cannot Run Program: gnumeric\rNo such file or directory");
         },
         {"keys critical: Keystrokes cannot reach the target | Cannot Type Into Window: SHEET\nThe window "
          "did "
          "not take the keyboard focus",
          "keys critical: Keystrokes cannot reach the target | Cannot Run Program: gnumeric\nNo such file or "
          "directory"}},
        {"a device lost and back; an open that was never lost says nothing",
         [](TroubleNotices& t) {
             t.PortStatusTold(PortState::Open, "Reconnected at 14:00:00", "COM1: reconnected");
             t.PortStatusTold(PortState::Lost, "Device lost at 14:03:22", "COM1: device lost at 14:03:22");
             t.PortStatusTold(PortState::Open, "Reconnected at 14:03:41", "COM1: reconnected at 14:03:41");
         },
         {"device critical: Device lost at 14:03:22 | COM1: device lost at 14:03:22",
          "device normal: Reconnected at 14:03:41 | COM1: reconnected at 14:03:41"}},
    };
    for (const Case& c : cases) {
        FakeDesktopNotifier notifier;
        TroubleNotices notices(notifier);
        c.Events(notices);
        EXPECT_EQ(Told(notifier), c.Told) << c.What;
    }
}

TEST(TroubleNotices, NotificationsAreOnUnlessTheUserSwitchedThemOff) {
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {std::nullopt, true}, {"1", true}, {"0", false}, {"yes", true}};
    for (const auto& [stored, on] : cases) {
        FakeSettingsStore settings;
        if (stored) settings.SaveSetting("Tessaron", "Notifications", "Enabled", *stored);
        EXPECT_EQ(DesktopNotificationsEnabled(settings), on) << stored.value_or("(none)");
    }
}

// A log file that refuses the first `failures` writes, then takes everything.
class FailingLogSink : public LogSink {
public:
    int Failures = 0;
    std::string Data;
    std::optional<std::string> Open(const std::string&) override { return std::nullopt; }
    std::optional<std::string> Write(std::string_view data, size_t& written) override {
        written = 0;
        if (Failures > 0) {
            --Failures;
            return "No space left on device";
        }
        Data.append(data);
        written = data.size();
        return std::nullopt;
    }
    void Close() override {}
};

TEST(TroubleNotices, TheSessionTellsALostDeviceAndALogFileThatCannotBeWritten) {
    SessionFixture f;
    FakeDeviceWatch watch;
    f.app.SetDeviceWatch(&watch);
    f.clock.Local.Hour = 14;
    f.clock.Local.Minute = 3;
    f.clock.Local.Second = 22;
    f.Config().LogFileName = "/data/scale.log";
    FakeDesktopNotifier notifier;
    TroubleNotices notices(notifier);
    FailingLogSink sink;
    TransferPorts transfer;
    transfer.Log = &sink;
    transfer.Trouble = &notices;
    f.app.SetMode(ActivationMode::Normal);
    f.app.Serial().OpenPort();
    f.session = std::make_unique<RuntimeSession>(f.app, f.view, transfer);
    f.session->AddOutlet(notices);
    f.session->Activate();

    // Two refusals answered with Retry, then the record goes in; the next records too.
    sink.Failures = 2;
    f.prompts.MessageAnswers = {MessageAnswer::Retry, MessageAnswer::Retry};
    f.device.Incoming = "12.5\r";
    f.Tick();
    f.device.Incoming = "13.5\r";
    f.Tick();
    EXPECT_EQ(sink.Data, "12.5\r13.5\r");
    EXPECT_EQ(f.prompts.Messages.size(), 2u);

    f.device.Lost = true;
    f.Tick();
    watch.Here = "/dev/ttyS0";
    watch.Changed = true;
    f.Tick();
    ASSERT_EQ(f.session->Port(), PortState::Open);

    EXPECT_EQ(Told(notifier),
              (std::vector<std::string>{
                  "log critical: The log file cannot be written | /data/scale.log\nNo space left on device",
                  "log normal: The log file is written again | /data/scale.log",
                  "device critical: Device lost at 14:03:22 | COM1: device lost at 14:03:22: /dev/ttyS0 has "
                  "gone away; waiting for it to come back",
                  "device normal: Reconnected at 14:03:22 | COM1: reconnected at 14:03:22 (/dev/ttyS0)"}));
    f.session->RemoveOutlet(notices);
}

}  // namespace
}  // namespace tessaron
