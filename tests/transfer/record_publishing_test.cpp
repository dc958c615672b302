// The record JSON, the broker URL and settings of the MQTT publisher, and what delivery hands
// to a publisher in each transfer mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_acquisition_control.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_keystroke_transfer.h"
#include "fakes/fake_record_view.h"
#include "fakes/fake_settings_store.h"
#include "transfer/deliver.h"
#include "transfer/publish/mqtt_settings.h"
#include "transfer/publish/record_json.h"

namespace tessaron {
namespace {

TEST(RecordJson, WritesNumberTimeAndFieldsExactly) {
    struct Case {
        const char* name;
        DeliveredRecord record;
        std::string json;
    };
    const LocalDateTime plusOne{2026, 12, 18, 15, 4, 5, 123, 60};
    const LocalDateTime minusFiveThirty{2026, 1, 2, 3, 4, 5, 7, -330};
    const Case cases[] = {
        {"plain",
         {"12", plusOne, {"12.50", "g"}},
         R"({"record":12,"time":"2026-12-18T15:04:05.123+01:00","fields":["12.50","g"]})"},
        {"no fields, negative offset",
         {"1", minusFiveThirty, {}},
         R"({"record":1,"time":"2026-01-02T03:04:05.007-05:30","fields":[]})"},
        {"UTC",
         {"3", {2026, 6, 1, 0, 0, 0, 0, 0}, {""}},
         R"({"record":3,"time":"2026-06-01T00:00:00.000+00:00","fields":[""]})"},
        {"quotes, backslash, controls",
         {"2", plusOne, {"a\"b\\c", "\r\n\t\b\f", std::string("\0\x01\x1f\x7f", 4)}},
         R"({"record":2,"time":"2026-12-18T15:04:05.123+01:00","fields":["a\"b\\c","\r\n\t\b\f","\u0000\u0001\u001f)"
         "\x7f"
         R"("]})"},
        {"8-bit text as UTF-8",
         {"4",
          plusOne,
          {"12\xB0"
           "C \x80 \xE9"}},
         "{\"record\":4,\"time\":\"2026-12-18T15:04:05.123+01:00\",\"fields\":[\"12\xC2\xB0"
         "C \xE2\x82\xAC \xC3\xA9\"]}"},
        {"leading zeros dropped",
         {"007", plusOne, {}},
         R"({"record":7,"time":"2026-12-18T15:04:05.123+01:00","fields":[]})"},
        {"no number",
         {"", plusOne, {}},
         R"({"record":null,"time":"2026-12-18T15:04:05.123+01:00","fields":[]})"},
        {"not a number",
         {"1e5", plusOne, {}},
         R"({"record":null,"time":"2026-12-18T15:04:05.123+01:00","fields":[]})"},
        {"negative",
         {"-012", plusOne, {}},
         R"({"record":-12,"time":"2026-12-18T15:04:05.123+01:00","fields":[]})"},
        {"negative zero",
         {"-0", plusOne, {}},
         R"({"record":0,"time":"2026-12-18T15:04:05.123+01:00","fields":[]})"},
        {"a year of five digits",
         {"5", {12026, 12, 18, 15, 4, 5, 123, 60}, {}},
         R"({"record":5,"time":"12026-12-18T15:04:05.123+01:00","fields":[]})"},
    };
    // Written into one buffer from record to record, each replaces what was there.
    std::string reused = "what the buffer held before";
    for (const Case& c : cases) {
        EXPECT_EQ(RecordJson(c.record), c.json) << c.name;
        WriteRecordJson(c.record, reused);
        EXPECT_EQ(reused, c.json) << c.name;
    }
}

TEST(BrokerUrl, ReadsSchemeHostAndPortAndNamesWhatIsWrong) {
    struct Case {
        std::string url;
        bool tls;
        std::string host;
        int port;
        std::string error;  // a part of the message; empty: accepted
    };
    const Case cases[] = {
        {"mqtt://broker.local", false, "broker.local", 1883, ""},
        {"mqtt://broker.local:1884/", false, "broker.local", 1884, ""},
        {"mqtts://broker.local", true, "broker.local", 8883, ""},
        {"mqtt://[::1]:1890", false, "::1", 1890, ""},
        {"mqtt://127.0.0.1:65535", false, "127.0.0.1", 65535, ""},
        {"tcp://broker", false, "", 0, "must start with mqtt:// or mqtts://"},
        {"broker.local", false, "", 0, "must start with mqtt:// or mqtts://"},
        {"mqtt://", false, "", 0, "names no host"},
        {"mqtt://user@broker", false, "", 0, "names no host"},
        {"mqtt://broker:0", false, "", 0, "bad port"},
        {"mqtt://broker:70000", false, "", 0, "bad port"},
        {"mqtt://broker:", false, "", 0, "bad port"},
        {"mqtt://broker:18x3", false, "", 0, "bad port"},
        {"mqtt://[::1", false, "", 0, "unclosed ["},
    };
    for (const Case& c : cases) {
        std::string error;
        const BrokerAddress address = ParseBrokerUrl(c.url, error);
        if (c.error.empty()) {
            EXPECT_EQ(error, "") << c.url;
            EXPECT_EQ(address.Tls, c.tls) << c.url;
            EXPECT_EQ(address.Host, c.host) << c.url;
            EXPECT_EQ(address.Port, c.port) << c.url;
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.url << ": " << error;
            EXPECT_NE(error.find(c.url), std::string::npos) << error;
        }
    }
}

TEST(MqttSettings, DefaultsRoundTripAndBadValuesFallBack) {
    FakeSettingsStore store;
    const MqttSettings defaults = LoadMqttSettings(store);
    EXPECT_EQ(defaults.Url, "");
    EXPECT_EQ(defaults.Qos, 1);
    EXPECT_TRUE(defaults.Retain);
    EXPECT_FALSE(defaults.AcceptCommands);
    EXPECT_EQ(defaults.QueueLimit, 10000);

    MqttSettings s;
    s.Url = "mqtts://b:1";
    s.ClientId = "id";
    s.TopicRoot = "r/s";
    s.Qos = 0;
    s.Retain = false;
    s.UserName = "u";
    s.PasswordFile = "/p";
    s.CaFile = "/ca";
    s.AcceptCommands = true;
    s.QueueLimit = 5;
    SaveMqttSettings(store, s);
    EXPECT_EQ(store.Values.at({"Tessaron", "Mqtt", "Url"}), "mqtts://b:1");
    const MqttSettings back = LoadMqttSettings(store);
    EXPECT_EQ(back.Url, s.Url);
    EXPECT_EQ(back.ClientId, s.ClientId);
    EXPECT_EQ(back.TopicRoot, s.TopicRoot);
    EXPECT_EQ(back.Qos, 0);
    EXPECT_FALSE(back.Retain);
    EXPECT_EQ(back.UserName, "u");
    EXPECT_EQ(back.PasswordFile, "/p");
    EXPECT_EQ(back.CaFile, "/ca");
    EXPECT_TRUE(back.AcceptCommands);
    EXPECT_EQ(back.QueueLimit, 5);

    store.Values[{"Tessaron", "Mqtt", "Qos"}] = "2";
    store.Values[{"Tessaron", "Mqtt", "QueueLimit"}] = "-3";
    store.Values[{"Tessaron", "Mqtt", "AcceptCommands"}] = "maybe";
    const MqttSettings bad = LoadMqttSettings(store);
    EXPECT_EQ(bad.Qos, 1);
    EXPECT_EQ(bad.QueueLimit, 10000);
    EXPECT_FALSE(bad.AcceptCommands);
}

TEST(MqttSettings, DefaultRootAndClientIdAreSingleTopicLevels) {
    EXPECT_EQ(DefaultTopicRoot("lab-pc", "COM3"), "tessaron/lab-pc/COM3");
    EXPECT_EQ(DefaultClientId("lab-pc", "COM3"), "tessaron-lab-pc-COM3");
    EXPECT_EQ(DefaultTopicRoot("a/b", "My Scale+#"), "tessaron/a_b/My_Scale__");
    EXPECT_EQ(TopicLevel(""), "_");
}

class RecordingPublisher : public RecordOutlet {
public:
    std::vector<DeliveredRecord> Records;
    void RecordDelivered(const DeliveredRecord& record) override { Records.push_back(record); }
};

TEST(DeliveryPublishing, HandsEveryRecordAsShownBeforeTheTransferInEveryMode) {
    for (int16_t mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        Configuration config;
        config.TransferMode = mode;
        config.NumFields = 2;
        config.LogFileName = "";
        FieldTable fields;
        FakeRecordView view;
        FakeKeystrokeTransfer keys{2};
        FakeAcquisitionControl session;
        MemoryLogSink log;
        FakeClock clock;
        clock.Local = {2026, 12, 18, 16, 5, 9, 250, 60};
        RecordingPublisher publisher;
        Dispatcher::Ports ports;
        ports.View = &view;
        ports.Keys = &keys;
        ports.Session = &session;
        ports.Log = &log;
        ports.Time = &clock;
        ports.Outlet = &publisher;
        Dispatcher dispatcher(config, fields, ports);
        dispatcher.Activate();
        for (const auto& [a, b] : {std::pair{"12.5", "g"}, std::pair{"13", ""}}) {
            fields[1] = Value::Text(a);
            fields[2] = Value::Text(b);
            dispatcher.Deliver();
        }
        ASSERT_EQ(publisher.Records.size(), 2u);
        EXPECT_EQ(publisher.Records[0].Number, "1");
        EXPECT_EQ(publisher.Records[1].Number, "2");
        EXPECT_EQ(publisher.Records[0].Fields, (std::vector<std::string>{"12.5", "g"}));
        EXPECT_EQ(publisher.Records[1].Fields, (std::vector<std::string>{"13", ""}));
        EXPECT_EQ(publisher.Records[1].Time.Millisecond, 250);
        EXPECT_EQ(publisher.Records[1].Time.UtcOffsetMinutes, 60);
    }
}

}  // namespace
}  // namespace tessaron
