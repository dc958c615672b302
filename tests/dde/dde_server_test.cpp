#include <gtest/gtest.h>

#include "fakes/fake_clipboard.h"
#include "fakes/fake_data_exchange.h"
#include "transfer/dde/dde_names.h"
#include "transfer/dde/dde_server.h"

namespace tessaron {
namespace {

TEST(DdeServer, TopicIsTheConfiguredTopicOrThePortName) {
    Configuration config;
    EXPECT_EQ(ServerTopic(config, "COM3"), "COM3");
    config.DdeTopic = "Scale";
    EXPECT_EQ(ServerTopic(config, "COM3"), "Scale");
}

TEST(DdeServer, ServesFieldsRecordNumberAndDateTime) {
    FakeDataExchangeServer transport;
    DdeServer server(&transport);
    server.SetFieldCount(3);
    ASSERT_TRUE(server.Start("COM3").Ok);
    EXPECT_EQ(transport.Application, "Tessaron");
    EXPECT_EQ(transport.Topic, "COM3");

    server.SetField(2, "12.5");
    server.SetRecordNumber("1");
    EXPECT_EQ(server.RequestItem("Field(2)"), "12.5");
    EXPECT_EQ(server.RequestItem("field(2)"), "12.5");
    EXPECT_EQ(server.RequestItem("Field(1)"), "");
    EXPECT_EQ(server.RequestItem("RecordNumber"), "1");
    EXPECT_EQ(server.RequestItem("DateTime"), "");
    EXPECT_EQ(server.RequestItem("PortState"), "closed");
    server.SetPortState("lost");
    EXPECT_EQ(server.RequestItem("portstate"), "lost");
    EXPECT_EQ(server.RequestItem("DatabaseState"), "off");
    server.SetDatabaseState("away");
    EXPECT_EQ(server.RequestItem("DatabaseState"), "away");
    EXPECT_EQ(transport.Notifications.back(), (std::pair<std::string, std::string>{"DatabaseState", "away"}));
    EXPECT_EQ(server.RequestItem("Field(4)"), std::nullopt);
    EXPECT_EQ(server.RequestItem("Field(0)"), std::nullopt);
    EXPECT_EQ(server.ItemNames(),
              (std::vector<std::string>{"Field(1)", "Field(2)", "Field(3)", "RecordNumber", "DateTime",
                                        "PortState", "RecordCount", "LastRecordTime", "DatabaseState"}));
}

// A dashboard tells a silent instrument from a busy one by these two, also where the record
// number is reset or formatted.
TEST(DdeServer, CountsRecordsAndKeepsTheTimeOfTheLast) {
    FakeDataExchangeServer transport;
    DdeServer server(&transport);
    server.Start("COM1");
    EXPECT_EQ(server.RequestItem("RecordCount"), "0");
    EXPECT_EQ(server.RequestItem("LastRecordTime"), "");
    server.CountRecord("2026-12-18T15:04:05.123+01:00");
    server.CountRecord("2026-12-18T15:04:06.000+01:00");
    EXPECT_EQ(server.RequestItem("recordcount"), "2");
    EXPECT_EQ(server.RequestItem("LastRecordTime"), "2026-12-18T15:04:06.000+01:00");
    using N = std::pair<std::string, std::string>;
    EXPECT_EQ(transport.Notifications, (std::vector<N>{{"RecordCount", "1"},
                                                       {"LastRecordTime", "2026-12-18T15:04:05.123+01:00"},
                                                       {"RecordCount", "2"},
                                                       {"LastRecordTime", "2026-12-18T15:04:06.000+01:00"}}));
}

// Delivered records give their local time; the text is written for the links when someone
// can be told, and otherwise only when the item is asked for.
TEST(DdeServer, TheTimeOfTheLastRecordIsWrittenWhenItCanBeSeen) {
    const LocalDateTime first{2026, 12, 18, 15, 4, 5, 123, 60};
    const LocalDateTime second{2026, 12, 18, 15, 4, 6, 0, 60};
    FakeDataExchangeServer transport;
    DdeServer server(&transport);
    server.CountRecord(first);  // not serving yet
    server.CountRecord(second);
    EXPECT_TRUE(transport.Notifications.empty());
    EXPECT_EQ(server.RecordCount(), 2u);
    EXPECT_EQ(server.LastRecordTime(), "2026-12-18T15:04:06.000+01:00");
    server.Start("COM1");
    server.CountRecord(first);
    EXPECT_EQ(server.RequestItem("LastRecordTime"), "2026-12-18T15:04:05.123+01:00");
    using N = std::pair<std::string, std::string>;
    EXPECT_EQ(transport.Notifications,
              (std::vector<N>{{"RecordCount", "3"}, {"LastRecordTime", "2026-12-18T15:04:05.123+01:00"}}));
}

TEST(DdeServer, EveryUpdateReachesTheLinksEvenWhenUnchanged) {
    FakeDataExchangeServer transport;
    DdeServer server(&transport);
    server.SetFieldCount(1);
    server.Start("COM1");
    server.SetField(1, "a");
    server.SetField(1, "a");
    server.SetRecordNumber("2");
    server.SetDateTime("noon");
    server.SetField(5, "ignored");
    using N = std::pair<std::string, std::string>;
    EXPECT_EQ(
        transport.Notifications,
        (std::vector<N>{{"Field(1)", "a"}, {"Field(1)", "a"}, {"RecordNumber", "2"}, {"DateTime", "noon"}}));
}

TEST(DdeServer, TopicIsFixedByTheFirstStart) {
    FakeDataExchangeServer transport;
    DdeServer server(&transport);
    server.Start("COM1");
    server.Stop();
    server.Start("Other");
    EXPECT_EQ(server.Topic(), "COM1");
    EXPECT_EQ(transport.Topic, "COM1");
}

TEST(DdeServer, WithoutTransportItemsStillWork) {
    FakeDataExchangeServer refusing;
    refusing.Refuse = true;
    for (DataExchangeServer* transport :
         {static_cast<DataExchangeServer*>(nullptr), static_cast<DataExchangeServer*>(&refusing)}) {
        DdeServer server(transport);
        server.SetFieldCount(1);
        const ExchangeOpenResult result = server.Start("COM1");
        EXPECT_FALSE(result.Ok);
        EXPECT_FALSE(result.Error.empty());
        server.SetField(1, "x");
        EXPECT_EQ(server.Field(1), "x");
        EXPECT_TRUE(refusing.Notifications.empty());
    }
}

TEST(DdeServer, CopyPutsLinkAndText) {
    FakeDataExchangeServer transport;
    FakeClipboard clipboard;
    DdeServer server(&transport);
    server.SetFieldCount(1);
    server.Start("COM1");
    server.SetField(1, "42");
    ASSERT_TRUE(server.CopyItem("Field(1)", clipboard));
    EXPECT_EQ(clipboard.LinkText, "Tessaron|COM1!Field(1)");
    EXPECT_EQ(clipboard.PlainText, "42");
    EXPECT_FALSE(server.CopyItem("Nothing", clipboard));
}

TEST(DdeServer, ExecuteGoesToTheHandler) {
    DdeServer server(nullptr);
    EXPECT_FALSE(server.ExecuteCommand("{BEEP}"));
    std::string seen;
    server.SetExecuteHandler([&](const std::string& c) {
        seen = c;
        return c == "{BEEP}";
    });
    EXPECT_TRUE(server.ExecuteCommand("{BEEP}"));
    EXPECT_FALSE(server.ExecuteCommand("{FOO}"));
    EXPECT_EQ(seen, "{FOO}");
}

}  // namespace
}  // namespace tessaron
