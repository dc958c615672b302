// The per-user settings of the MQTT publisher (settings store: application "Tessaron",
// section "Mqtt") and the broker URL they name. No URL: nothing is published.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ports/settings_store.h"
#include "transfer/publish/broker_commands.h"

namespace tessaron {

inline constexpr const char* MqttSettingsApplication = "Tessaron";
inline constexpr const char* MqttSettingsSection = "Mqtt";
inline constexpr int DefaultMqttQueueLimit = 10000;

struct MqttSettings {
    std::string Url;        // mqtt://host[:port] or mqtts://host[:port]; empty: off
    std::string ClientId;   // empty: tessaron-<host>-<topic>
    std::string TopicRoot;  // empty: tessaron/<host>/<topic>
    int Qos = 1;            // 0 or 1
    bool Retain = true;     // field values retained on <root>/field/<n>
    std::string UserName;
    std::string PasswordFile;  // the password is read from this file, never stored here
    std::string CaFile;        // certificates that sign the broker's (mqtts)
    bool AcceptCommands = false;
    std::string AllowedCommands = DefaultBrokerCommands;  // what of the commands may run (broker_commands.h)
    int QueueLimit = DefaultMqttQueueLimit;               // messages kept while the broker is away
};

MqttSettings LoadMqttSettings(SettingsStore& store);
void SaveMqttSettings(SettingsStore& store, const MqttSettings& settings);

struct BrokerAddress {
    bool Tls = false;
    std::string Host;
    int Port = 1883;
};

// Empty error: the address. Otherwise a sentence saying what is wrong with the URL, in English
// (the lines a run reports).
BrokerAddress ParseBrokerUrl(const std::string& url, std::string& error);
// The same sentence in the user's language, for a dialog; empty when the URL is good.
std::string BrokerUrlRefusal(const std::string& url);

// What a run says once at its start about the broker's password: a password file other users
// can use (passwordFileMode, its permission bits; -1 when there is none), and a password sent
// unencrypted (mqtt://) to a broker that is not on this machine.
std::vector<std::string> MqttPasswordWarnings(const MqttSettings& settings, const BrokerAddress& broker,
                                              int passwordFileMode);
// localhost, 127.x.x.x or ::1.
bool IsLoopbackHost(const std::string& host);

// A text made fit to be one level of a topic ('/', '+', '#', spaces and controls become '_').
std::string TopicLevel(const std::string& text);
std::string DefaultTopicRoot(const std::string& host, const std::string& topic);
std::string DefaultClientId(const std::string& host, const std::string& topic);

}  // namespace tessaron
