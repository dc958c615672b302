// An activated session (on an in-memory serial device) whose data exchange runs on the real
// session bus.
#include <gtest/gtest.h>

#include "bus_support.h"
#include "config/config_file.h"
#include "fakes/fake_clipboard.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_event_pump.h"
#include "fakes/fake_runtime_view.h"
#include "fakes/fake_serial_device.h"
#include "fakes/fake_settings_store.h"
#include "fakes/fake_sound.h"
#include "fakes/fake_user_prompts.h"
#include "platform/dbus/bus_names.h"
#include "platform/dbus/dbus_client.h"
#include "platform/dbus/dbus_server.h"
#include "runtime/data_exchange_session.h"

#include <QTemporaryDir>

namespace tessaron {
namespace {

struct BusSession {
    FakeUserPrompts prompts;
    FakeClock clock;
    FakeSound sound;
    FakeSettingsStore settings;
    FakeEventPump pump;
    FakeSerialDevice device;
    FakeClipboard clipboard;
    Application app{PlatformPorts{prompts, clock, sound, settings, pump}, device};
    FakeRuntimeView window;
    DBusDataExchangeServer busServer;
    DBusDataExchangeClient busClient;
    std::vector<std::string> notices;
    // The session is declared first so that it outlives the data exchange, which leaves it
    // when destroyed.
    std::unique_ptr<RuntimeSession> session;
    std::unique_ptr<DataExchangeSession> dde;
    std::string topic = UniqueTopic("Scale");

    BusSession() {
        clock.Ticks = 100000;
        Configuration& c = app.Config();
        c.TransferMode = 1;
        c.RecordStructure = 1;
        c.NumFields = 3;
        c.DdeTopic = topic;
    }
    void Start() {
        app.SetMode(ActivationMode::Normal);
        app.Serial().OpenPort();
        dde = std::make_unique<DataExchangeSession>(
            app, DataExchangeSession::Ports{&busServer, &busClient, &clipboard,
                                            [this](const std::string& n) { notices.push_back(n); }});
        session = std::make_unique<RuntimeSession>(app, window,
                                                   TransferPorts{nullptr, &dde->ExecuteClient(), nullptr});
        dde->Attach(*session);
        session->Activate();
    }
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(50);
            session->RunTick();
        }
    }
    std::string BusName() const { return DataExchangeBusName("Tessaron", topic); }
};

// The count goes on where the record number starts again ({RESET}); the time is the local
// time of the delivery, with the offset from UTC.
TEST(DataExchangeSession, RecordCountAndLastRecordTimeFollowTheDeliveries) {
    REQUIRE_SESSION_BUS();
    BusSession s;
    s.Start();
    EXPECT_EQ(GdbusCall(s.BusName(), "Request", {"RecordCount"}).Out, "('0',)\n");
    EXPECT_EQ(GdbusCall(s.BusName(), "Request", {"LastRecordTime"}).Out, "('',)\n");
    s.clock.Local = {2026, 12, 18, 15, 4, 5, 123, 60};
    s.device.Incoming = "A,1,OK\rB,2,OK\r";
    s.Tick();
    EXPECT_EQ(GdbusCall(s.BusName(), "Execute", {"{RESET}"}).Out, "(true,)\n");
    EXPECT_EQ(GdbusCall(s.BusName(), "Request", {"RecordNumber"}).Out, "('',)\n");
    s.clock.Local = {2026, 12, 18, 15, 4, 6, 7, -300};
    s.device.Incoming = "C,3,OK\r";
    s.Tick();
    EXPECT_EQ(GdbusCall(s.BusName(), "Request", {"RecordCount"}).Out, "('3',)\n");
    EXPECT_EQ(GdbusCall(s.BusName(), "Request", {"LastRecordTime"}).Out,
              "('2026-12-18T15:04:06.007-05:00',)\n");
}

TEST(DataExchangeSession, RecordsBecomeItemsAndCommandsDriveTheSession) {
    REQUIRE_SESSION_BUS();
    BusSession s;
    s.Start();
    ASSERT_TRUE(s.notices.empty()) << s.notices[0];

    std::vector<std::string> numbers;
    DBusDataExchangeClient subscriber;
    auto link = subscriber.Link("Tessaron", s.topic, "RecordNumber",
                                {[&](const std::string& v) { numbers.push_back(v); }, {}});
    ASSERT_TRUE(link);

    s.device.Incoming = "A,12.5,OK\rB,13.0,OK\r";
    s.Tick();
    EXPECT_EQ(GdbusCall(s.BusName(), "Request", {"Field(2)"}).Out, "('13.0',)\n");
    EXPECT_EQ(GdbusCall(s.BusName(), "Request", {"RecordNumber"}).Out, "('2',)\n");
    ASSERT_TRUE(WaitFor([&] { return numbers.size() >= 2; }));
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2"}));

    EXPECT_EQ(GdbusCall(s.BusName(), "Execute", {"{SEND(Hello)}"}).Out, "(true,)\n");
    s.Tick();
    EXPECT_EQ(s.device.Written, "Hello");

    EXPECT_EQ(GdbusCall(s.BusName(), "Execute", {"{CLEAR}"}).Out, "(true,)\n");
    EXPECT_EQ(GdbusCall(s.BusName(), "Request", {"Field(2)"}).Out, "('',)\n");

    EXPECT_EQ(GdbusCall(s.BusName(), "Execute", {"{SUSPEND}"}).Out, "(true,)\n");
    EXPECT_TRUE(s.session->IsSuspended());
    EXPECT_EQ(GdbusCall(s.BusName(), "Execute", {"{RESUME}"}).Out, "(true,)\n");

    EXPECT_EQ(GdbusCall(s.BusName(), "Execute", {"{APPEXIT}"}).Out, "(true,)\n");
    s.Tick();
    EXPECT_EQ(s.window.CloseRequests, 0);
    s.Tick();
    EXPECT_EQ(s.window.CloseRequests, 1);
}

TEST(DataExchangeSession, EachRecordExecutesOnTheTarget) {
    REQUIRE_SESSION_BUS();
    BusSession s;
    const std::string targetTopic = UniqueTopic("Book");
    s.app.Config().DdeCmdApp = "Calc";
    s.app.Config().DdeCmdTopic = targetTopic;
    s.app.Config().DdeCommand = "[Update]";
    s.Start();

    s.device.Incoming = "A,1,OK\r";
    s.Tick();  // target absent: nothing sent
    ExecuteTarget target;
    DBusDataExchangeServer targetServer;
    ASSERT_TRUE(targetServer.Open("Calc", targetTopic, target).Ok);
    s.device.Incoming = "A,2,OK\rA,3,OK\r";
    s.Tick();
    EXPECT_EQ(target.Executed, (std::vector<std::string>{"[Update]", "[Update]"}));
}

TEST(DataExchangeSession, CommandSourceLinkRunsCommands) {
    REQUIRE_SESSION_BUS();
    // Another session serves the commands in its field 1.
    BusSession source;
    source.Start();
    BusSession user;
    user.app.Config().CmdLinkApp = "Tessaron";
    user.app.Config().CmdLinkTopic = source.topic;
    user.app.Config().CmdLinkItem = "Field(1)";
    user.app.Config().CmdLinkAuto = true;
    user.Start();
    ASSERT_TRUE(user.dde->Links().Active(LinkKind::Command));

    source.device.Incoming = "{SEND(via link)},x,y\r";
    source.Tick();
    ASSERT_TRUE(WaitFor([&] { return user.app.Serial().PendingOutput() == "via link"; }));
    user.Tick();
    EXPECT_EQ(user.device.Written, "via link");
}

TEST(DataExchangeSession, ConfigCommandReloadsOnlyFilesForThisPort) {
    REQUIRE_SESSION_BUS();
    BusSession s;
    s.Start();
    QTemporaryDir dir;
    auto write = [&](const std::string& name, int16_t port, int16_t fields) {
        Configuration c;
        c.ConfigFileName = dir.filePath(QString::fromStdString(name)).toStdString();
        c.ComPort = port;
        c.TransferMode = 1;
        c.RecordStructure = 1;
        c.NumFields = fields;
        c.DdeTopic = "IgnoredOnReload";
        EXPECT_TRUE(WriteConfigFile(c, {s.prompts}));
        return c.ConfigFileName;
    };
    const std::string other = write("Other Port.QR3", 4, 2);
    const std::string same = write("Same Port.QR3", 0, 2);

    EXPECT_EQ(GdbusCall(s.BusName(), "Execute", {QString::fromStdString("{CONFIG(" + other + ")}")}).Out,
              "(false,)\n");
    EXPECT_EQ(s.app.Config().NumFields, 3);
    EXPECT_EQ(GdbusCall(s.BusName(), "Execute", {QString::fromStdString("{CONFIG(" + same + ")}")}).Out,
              "(true,)\n");
    EXPECT_EQ(s.app.Config().NumFields, 2);
    EXPECT_EQ(s.app.Config().ConfigFileName, same);  // as given: names are case-sensitive here
    // Same bus name (the topic stays), items of the new configuration.
    EXPECT_EQ(GdbusCall(s.BusName(), "Items", {}).Out,
              "(['Field(1)', 'Field(2)', 'RecordNumber', 'DateTime', 'PortState', 'RecordCount', "
              "'LastRecordTime', 'DatabaseState'],)\n");
    s.device.Incoming = "x,y\r";
    s.Tick();
    EXPECT_EQ(GdbusCall(s.BusName(), "Request", {"Field(2)"}).Out, "('y',)\n");
}

}  // namespace
}  // namespace tessaron
