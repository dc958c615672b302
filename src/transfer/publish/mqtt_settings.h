// The per-user settings of the MQTT publisher (settings store: application "Tessaron",
// section "Mqtt") and the broker URL they name. No URL: nothing is published.
#pragma once

#include <optional>
#include <string>

#include "ports/settings_store.h"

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
    int QueueLimit = DefaultMqttQueueLimit;  // messages kept while the broker is away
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

// A text made fit to be one level of a topic ('/', '+', '#', spaces and controls become '_').
std::string TopicLevel(const std::string& text);
std::string DefaultTopicRoot(const std::string& host, const std::string& topic);
std::string DefaultClientId(const std::string& host, const std::string& topic);

}  // namespace tessaron
