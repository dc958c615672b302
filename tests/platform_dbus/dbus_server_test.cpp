#include <gtest/gtest.h>

#include "bus_support.h"
#include "fakes/fake_clipboard.h"
#include "fakes/fake_command_host.h"
#include "fakes/fake_user_prompts.h"
#include "platform/dbus/bus_names.h"
#include "platform/dbus/dbus_client.h"
#include "platform/dbus/dbus_server.h"
#include "transfer/dde/command_language.h"
#include "transfer/dde/dde_names.h"
#include "transfer/dde/execute_client.h"

namespace tessaron {
namespace {

// The items of an activated configuration on the bus, with the command language behind
// Execute and a fake session under it.
struct ServedSession {
    FakeCommandHost host;
    FakeUserPrompts prompts;
    FakeClipboard clipboard;
    DBusDataExchangeServer transport;
    DBusDataExchangeClient client;
    DdeServer server{&transport};
    DdeLinks links{host.Config(), &client, prompts, [this](const std::string& c) { Run(c); },
                   [this](std::string_view t) { host.QueueOutput(t); }};
    CommandLanguage language{host, server, links, clipboard};
    std::string busName;

    explicit ServedSession(const std::string& topic, int fields = 3) {
        host.Config().NumFields = static_cast<int16_t>(fields);
        server.SetFieldCount(fields);
        server.SetExecuteHandler([this](const std::string& c) { return Run(c); });
        result = server.Start(topic);
        busName = DataExchangeBusName("Tessaron", topic);
    }
    bool Run(const std::string& c) { return language.Run(c) == ExecuteOutcome::Acknowledged; }
    ExchangeOpenResult result;
};

TEST(DBusServer, GdbusRequestGetsTheSecondFieldOnTopicCom3) {
    REQUIRE_SESSION_BUS();
    ServedSession s("COM3");
    ASSERT_TRUE(s.result.Ok) << s.result.Error;
    s.server.SetField(1, "first");
    s.server.SetField(2, "12.5 g");
    s.server.SetRecordNumber("7");

    ProcessResult field = GdbusCall("org.tessaron.dde.Tessaron.COM3", "Request", {"Field(2)"});
    EXPECT_EQ(field.ExitCode, 0) << field.Err;
    EXPECT_EQ(field.Out, "('12.5 g',)\n");
    ProcessResult number = GdbusCall(s.busName, "Request", {"RecordNumber"});
    EXPECT_EQ(number.Out, "('7',)\n");
    ProcessResult items = GdbusCall(s.busName, "Items", {});
    EXPECT_EQ(items.Out,
              "(['Field(1)', 'Field(2)', 'Field(3)', 'RecordNumber', 'DateTime', 'PortState', 'RecordCount', "
              "'LastRecordTime', 'DatabaseState'],)\n");
    ProcessResult unknown = GdbusCall(s.busName, "Request", {"Field(9)"});
    EXPECT_NE(unknown.ExitCode, 0);
    EXPECT_NE(unknown.Err.find("org.tessaron.DataExchange1.Error.UnknownItem"), std::string::npos)
        << unknown.Err;
}

TEST(DBusServer, ExecuteRunsTheCommandLanguageAndRefusalIsFalse) {
    REQUIRE_SESSION_BUS();
    ServedSession s(UniqueTopic("Exec"));
    ASSERT_TRUE(s.result.Ok) << s.result.Error;
    EXPECT_EQ(GdbusCall(s.busName, "Execute", {"{SEND(Hello)}"}).Out, "(true,)\n");
    EXPECT_EQ(s.host.Queue, "Hello");
    EXPECT_EQ(GdbusCall(s.busName, "Execute", {"{FOO}"}).Out, "(false,)\n");
    EXPECT_EQ(GdbusCall(s.busName, "Execute", {"[beep]"}).Out, "(true,)\n");
    EXPECT_EQ(s.host.Calls, (std::vector<std::string>{"Beep"}));
    EXPECT_EQ(GdbusCall(s.busName, "Poke", {"Field(1)", "x"}).Out, "(false,)\n");
    EXPECT_EQ(s.server.Field(1), "");
}

TEST(DBusServer, BytesTravelAsWindows1252Characters) {
    REQUIRE_SESSION_BUS();
    ServedSession s(UniqueTopic("Bytes"));
    ASSERT_TRUE(s.result.Ok) << s.result.Error;
    s.server.SetField(1,
                      "25\xb0"
                      "C");
    DBusDataExchangeClient client;
    auto link = client.Link("Tessaron", s.server.Topic(), "Field(1)", {});
    ASSERT_TRUE(link);
    EXPECT_EQ(link->CurrentValue,
              "25\xb0"
              "C");
    EXPECT_TRUE(GdbusCall(s.busName, "Execute", {"{SEND(\xc2\xb5)}"}).ExitCode == 0);
    EXPECT_EQ(s.host.Queue, "\xb5");

    // The euro sign is 0x80 in the program and U+20AC on the bus, both ways.
    s.server.SetField(2, "Preis \x80");
    EXPECT_EQ(GdbusCall(s.busName, "Request", {"Field(2)"}).Out, "('Preis \xe2\x82\xac',)\n");
    auto euro = client.Link("Tessaron", s.server.Topic(), "Field(2)", {});
    ASSERT_TRUE(euro);
    EXPECT_EQ(euro->CurrentValue, "Preis \x80");
    s.host.Queue.clear();
    EXPECT_EQ(GdbusCall(s.busName, "Execute", {"{SEND(\xe2\x82\xac \xe2\x80\x94)}"}).Out, "(true,)\n");
    EXPECT_EQ(s.host.Queue, "\x80 \x97");
    // A character Windows-1252 lacks arrives as "?".
    s.host.Queue.clear();
    EXPECT_EQ(GdbusCall(s.busName, "Execute", {"{SEND(\xc4\x80)}"}).Out, "(true,)\n");
    EXPECT_EQ(s.host.Queue, "?");
}

TEST(DBusServer, SecondServerOnTheSameTopicIsTold) {
    REQUIRE_SESSION_BUS();
    const std::string topic = UniqueTopic("Twice");
    ServedSession first(topic);
    ASSERT_TRUE(first.result.Ok);
    ServedSession second(topic);
    EXPECT_FALSE(second.result.Ok);
    EXPECT_NE(second.result.Error.find("taken"), std::string::npos) << second.result.Error;
}

TEST(DBusLinks, SubscriberHearsEveryUpdateInOrder) {
    REQUIRE_SESSION_BUS();
    ServedSession s(UniqueTopic("Sub"));
    ASSERT_TRUE(s.result.Ok) << s.result.Error;
    s.server.SetRecordNumber("0");
    DBusDataExchangeClient client;
    std::vector<std::string> heard;
    auto link = client.Link("Tessaron", s.server.Topic(), "RecordNumber",
                            {[&](const std::string& v) { heard.push_back(v); }, {}});
    ASSERT_TRUE(link);
    EXPECT_EQ(link->CurrentValue, "0");
    constexpr int records = 300;
    std::vector<std::string> expected;
    for (int i = 1; i <= records; ++i) {
        s.server.SetField(1, "other item");
        s.server.SetRecordNumber(std::to_string(i));
        expected.push_back(std::to_string(i));
    }
    s.server.SetRecordNumber(std::to_string(records));  // the same text again is an update too
    expected.push_back(std::to_string(records));
    ASSERT_TRUE(WaitFor([&] { return heard.size() >= expected.size(); }));
    EXPECT_EQ(heard, expected);
}

TEST(DBusLinks, CommandAndOutputBufferLinksToAnotherServer) {
    REQUIRE_SESSION_BUS();
    ServedSession source(UniqueTopic("Src"));
    ServedSession user(UniqueTopic("User"));
    ASSERT_TRUE(source.result.Ok && user.result.Ok);
    source.server.SetField(1, "{SEND(at once)}");
    source.server.SetField(2, "");

    user.links.PasteLink(LinkKind::Command, ServerLinkText(source.server.Topic(), "Field(1)"));
    user.links.PasteLink(LinkKind::OutputBuffer, ServerLinkText(source.server.Topic(), "Field(2)"));
    user.links.Tick();
    ASSERT_TRUE(user.links.Active(LinkKind::Command));
    ASSERT_TRUE(user.links.Active(LinkKind::OutputBuffer));
    EXPECT_EQ(user.host.Queue, "at once");

    source.server.SetField(1, "{SEND(-cmd)}");
    source.server.SetField(2, "-buf\r\n");
    ASSERT_TRUE(WaitFor([&] { return user.host.Queue == "at once-cmd-buf"; })) << user.host.Queue;

    // The source goes away: the command link switches off without a message.
    source.server.Stop();
    ASSERT_TRUE(WaitFor([&] { return !user.links.Active(LinkKind::Command); }));
    EXPECT_TRUE(user.prompts.Messages.empty());

    user.links.Refresh(LinkKind::Command);
    user.links.Tick();
    ASSERT_EQ(user.prompts.Messages.size(), 1u);
    EXPECT_EQ(user.prompts.Messages[0].Text,
              "Cannot Establish DDE Command Link With: Tessaron," + source.server.Topic() + ",Field(1)");
}

TEST(DBusExecuteClient, ConnectsExecutesAndReconnectsAfterTheTargetLeaves) {
    REQUIRE_SESSION_BUS();
    const std::string topic = UniqueTopic("Sheet");
    DBusDataExchangeClient bus;
    DdeExecuteClient client(&bus);
    client.DdeInit();
    auto record = [&] {
        if (!client.IsConnected()) client.Connect("Excel", topic);
        client.Execute("[Update]");
    };

    record();  // target absent
    EXPECT_FALSE(client.IsConnected());

    ExecuteTarget target;
    auto server = std::make_unique<DBusDataExchangeServer>();
    ASSERT_TRUE(server->Open("Excel", topic, target).Ok);
    record();
    record();
    EXPECT_EQ(target.Executed, (std::vector<std::string>{"[Update]", "[Update]"}));

    server->Close();
    ASSERT_TRUE(WaitFor([&] { return !client.IsConnected(); }));
    ASSERT_TRUE(server->Open("Excel", topic, target).Ok);
    record();
    EXPECT_TRUE(client.IsConnected());
    EXPECT_EQ(target.Executed.size(), 3u);
}

TEST(DBusExecuteClient, ExecuteOnTessaronItselfIsAnswered) {
    REQUIRE_SESSION_BUS();
    ServedSession s(UniqueTopic("Self"));
    ASSERT_TRUE(s.result.Ok);
    DBusDataExchangeClient bus;
    auto conversation = bus.Connect("Tessaron", s.server.Topic(), {});
    ASSERT_TRUE(conversation);
    EXPECT_TRUE(conversation->Execute("{SEND(Hello)}", DdeExecuteTimeoutMs));
    EXPECT_FALSE(conversation->Execute("{FOO}", DdeExecuteTimeoutMs));
    EXPECT_EQ(s.host.Queue, "Hello");
}

}  // namespace
}  // namespace tessaron
