// Which commands arriving from the MQTT broker may run (the per-user AllowedCommands list), and
// what the start of a run warns about the broker's password.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_settings_store.h"
#include "transfer/publish/broker_commands.h"
#include "transfer/publish/mqtt_settings.h"

namespace tessaron {
namespace {

TEST(BrokerCommands, TheDefaultListActsOnThePortAndTheSessionOnly) {
    const BrokerCommandList allowed = ParseBrokerCommands(DefaultBrokerCommands);
    const struct {
        const char* command;
        bool allowed;
    } cases[] = {
        {"{SEND(Hello)}", true},
        {"{SENDOUT('AB',13)}", true},
        {"[suspend]", true},
        {"{RESUME}", true},
        {"{RESET}", true},
        {"{PUSH(Tare)}", true},
        {"{PUSH(DTR~)}", true},
        {"{TOGGLEDTR}", true},
        {"{DTR=ON}", true},
        {"  {rts=off}  ", true},
        {"{BREAK}", true},
        {"", true},
        {"{SENDFILE(/etc/passwd)}", false},
        {"{CONFIG(/tmp/x.QR3)}", false},
        {"{APPEXIT}", false},
        {"[appexit]", false},
        {"{TIMERSTRING=7}", false},
        {"{RESUME1}", false},
        {"{SEND(x)}{APPEXIT}", true},  // one command per string: this one sends text
        {"{FOO}", false},
        {"appexit", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(BrokerCommandAllowed(allowed, c.command), c.allowed);
    }
}

TEST(BrokerCommands, AListTakesNamesInAnyCaseAndSaysWhichItDoesNotKnow) {
    std::vector<std::string> unknown;
    const BrokerCommandList allowed = ParseBrokerCommands("send, appexit  Config {TIMER-ON} bogus", &unknown);
    EXPECT_TRUE(BrokerCommandAllowed(allowed, "{APPEXIT}"));
    EXPECT_TRUE(BrokerCommandAllowed(allowed, "{CONFIG(a.QR3)}"));
    EXPECT_TRUE(BrokerCommandAllowed(allowed, "{TIMER-ON}"));
    EXPECT_FALSE(BrokerCommandAllowed(allowed, "{RESET}"));
    EXPECT_EQ(unknown, std::vector<std::string>{"BOGUS"});
    EXPECT_EQ(BrokerCommandName("{DTR=ON}"), "DTR");
    EXPECT_EQ(BrokerCommandName("[Push(Tare)]"), "PUSH");
    EXPECT_EQ(BrokerCommandName(std::string(100000, 'x')).size(), 40u);  // never the whole text
}

// The names a list may hold are those of the command language, each cut as a caller writes it.
TEST(BrokerCommands, EveryCommandOfTheLanguageCanBeNamed) {
    std::vector<std::string> unknown;
    const BrokerCommandList all = ParseBrokerCommands(
        "BEEP TIMER-OFF TIMER-ON RESUME1 SUSPEND RESUME BREAK TOGGLEDTR DTR RTS RESET CLEAR APPNORMAL "
        "APPMINIMIZE APPEXIT PASTE-COMMAND REFRESH-COMMAND TERMINATE-COMMAND PASTE-BUFFER REFRESH-BUFFER "
        "TERMINATE-BUFFER STRIPCRLF-ON STRIPCRLF-OFF COPYDATE COPYRECNUM SEND SENDOUT TIMERSTRING SENDCODE "
        "SENDDATE SENDFILE PUSH CONFIG COPYFIELD TIMERINTERVAL",
        &unknown);
    EXPECT_TRUE(unknown.empty()) << unknown.front();
    EXPECT_EQ(all.size(), 35u);
    EXPECT_TRUE(BrokerCommandAllowed(all, "{TIMERINTERVAL=500}"));
    EXPECT_TRUE(BrokerCommandAllowed(all, "{PASTE-BUFFER}"));
}

TEST(BrokerCommands, TheSettingDefaultsToTheSafeListAndRoundTrips) {
    FakeSettingsStore store;
    EXPECT_EQ(LoadMqttSettings(store).AllowedCommands, DefaultBrokerCommands);
    MqttSettings s;
    s.AllowedCommands = "SEND APPEXIT";
    SaveMqttSettings(store, s);
    EXPECT_EQ(store.Values.at({"Tessaron", "Mqtt", "AllowedCommands"}), "SEND APPEXIT");
    EXPECT_EQ(LoadMqttSettings(store).AllowedCommands, "SEND APPEXIT");
}

TEST(BrokerPassword, WarnsOfAFileOthersCanReadAndOfAPasswordSentInTheClear) {
    const struct {
        const char* name;
        const char* url;
        int mode;  // of the password file; -1: no password file
        std::vector<std::string> warnings;
    } cases[] = {
        {"private file, TLS", "mqtts://broker.example.com", 0600, {}},
        {"private file, local broker", "mqtt://localhost", 0600, {}},
        {"private file, loopback address", "mqtt://127.0.0.1:1884", 0400, {}},
        {"private file, IPv6 loopback", "mqtt://[::1]", 0600, {}},
        {"no password", "mqtt://broker.example.com", -1, {}},
        {"readable by the group",
         "mqtts://b",
         0640,
         {"MQTT: the password file /run/pw can be read by other users (mode 0640); make it private: "
          "chmod 600 /run/pw"}},
        {"plain to a name that starts like a loopback address",
         "mqtt://127.example.com",
         0600,
         {"MQTT: the password goes to 127.example.com unencrypted (mqtt://); use mqtts:// for a "
          "broker on another machine"}},
        {"plain to another host",
         "mqtt://broker.example.com",
         0600,
         {"MQTT: the password goes to broker.example.com unencrypted (mqtt://); use mqtts:// for a "
          "broker on another machine"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MqttSettings s;
        s.Url = c.url;
        s.UserName = "scale";
        if (c.mode >= 0) s.PasswordFile = "/run/pw";
        std::string error;
        const BrokerAddress broker = ParseBrokerUrl(s.Url, error);
        ASSERT_TRUE(error.empty()) << error;
        EXPECT_EQ(MqttPasswordWarnings(s, broker, c.mode), c.warnings);
    }
}

}  // namespace
}  // namespace tessaron
