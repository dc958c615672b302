#include <gtest/gtest.h>

#include "fakes/fake_settings_store.h"
#include "setup/mqtt_settings_model.h"

namespace tessaron {
namespace {

std::string Stored(FakeSettingsStore& store, const char* key) {
    auto it = store.Values.find({"Tessaron", "Mqtt", key});
    return it == store.Values.end() ? "(none)" : it->second;
}

TEST(MqttSettingsModel, LoadsTheStoreAndStoresTrimmedBoxesButNeverTouchesTheConfiguration) {
    FakeSettingsStore store;
    store.Values[{"Tessaron", "Mqtt", "Url"}] = "mqtt://old";
    MqttSettingsModel model;
    model.Store = &store;
    Configuration config;
    model.Load(config);
    EXPECT_EQ(model.Boxes.Url, "mqtt://old");
    EXPECT_EQ(model.Boxes.QueueLimit, "10000");
    EXPECT_EQ(model.Boxes.Qos, 1);
    EXPECT_EQ(model.Boxes.AllowedCommands, DefaultBrokerCommands);

    model.Boxes.Url = " mqtts://broker:8884 ";
    model.Boxes.UserName = "scale ";
    model.Boxes.PasswordFile = " /etc/tessaron/pw";
    model.Boxes.QueueLimit = " 500 ";
    model.Boxes.Qos = 0;
    model.Boxes.AcceptCommands = true;
    model.Boxes.AllowedCommands = " SEND, push ";
    EXPECT_TRUE(model.Commit(config).Stored);
    EXPECT_EQ(Stored(store, "Url"), "mqtts://broker:8884");
    EXPECT_EQ(Stored(store, "UserName"), "scale");
    EXPECT_EQ(Stored(store, "PasswordFile"), "/etc/tessaron/pw");
    EXPECT_EQ(Stored(store, "QueueLimit"), "500");
    EXPECT_EQ(Stored(store, "Qos"), "0");
    EXPECT_EQ(Stored(store, "AcceptCommands"), "1");
    EXPECT_EQ(Stored(store, "AllowedCommands"), "SEND, push");
    EXPECT_FALSE(config.ConfigChanged);
}

TEST(MqttSettingsModel, RefusesWhatCannotWorkAndStoresNothing) {
    struct Case {
        const char* name;
        MqttBoxes boxes;
        std::string text;  // a part of the message
        std::string focus;
    };
    const auto with = [](auto change) {
        MqttBoxes b;
        b.Url = "mqtt://broker";
        b.QueueLimit = "10000";
        change(b);
        return b;
    };
    const Case cases[] = {
        {"bad scheme", with([](MqttBoxes& b) { b.Url = "http://broker"; }), "must start with mqtt://",
         "MqttUrl"},
        {"bad port", with([](MqttBoxes& b) { b.Url = "mqtt://broker:99999"; }), "bad port", "MqttUrl"},
        {"queue limit zero", with([](MqttBoxes& b) { b.QueueLimit = "0"; }), BadQueueLimitMessage,
         "MqttQueueLimit"},
        {"queue limit text", with([](MqttBoxes& b) { b.QueueLimit = "lots"; }), BadQueueLimitMessage,
         "MqttQueueLimit"},
        {"wildcard root", with([](MqttBoxes& b) { b.TopicRoot = "plant/#"; }), BadTopicRootMessage,
         "MqttTopicRoot"},
        {"password without user", with([](MqttBoxes& b) { b.PasswordFile = "/pw"; }),
         PasswordNeedsUserMessage, "MqttUserName"},
        {"unknown allowed command", with([](MqttBoxes& b) { b.AllowedCommands = "SEND EXPLODE"; }),
         "EXPLODE is no command", "MqttAllowedCommands"},
    };
    for (const Case& c : cases) {
        FakeSettingsStore store;
        MqttSettingsModel model;
        model.Store = &store;
        model.Boxes = c.boxes;
        Configuration config;
        const SetupOutcome outcome = model.Commit(config);
        EXPECT_FALSE(outcome.Stored) << c.name;
        EXPECT_NE(outcome.Text.find(c.text), std::string::npos) << c.name << ": " << outcome.Text;
        EXPECT_EQ(outcome.Focus, c.focus) << c.name;
        EXPECT_TRUE(store.Values.empty()) << c.name;
    }
    // No URL is allowed: publishing is off.
    FakeSettingsStore store;
    MqttSettingsModel off;
    off.Store = &store;
    off.Boxes.QueueLimit = "10000";
    Configuration config;
    EXPECT_TRUE(off.Commit(config).Stored);
    EXPECT_EQ(Stored(store, "Url"), "");
}

}  // namespace
}  // namespace tessaron
