// The "MQTT..." dialog's model (reached from the Preferences dialog): the per-user publisher
// settings of the settings store, not the configuration. The password stays in its file; only
// the file's path is stored.
#pragma once

#include <string>

#include "config/configuration.h"
#include "ports/settings_store.h"
#include "ports/text_translator.h"
#include "setup/setup_outcome.h"
#include "transfer/publish/mqtt_settings.h"

namespace tessaron {

struct MqttBoxes {
    std::string Url;              // MqttUrl; empty: nothing is published
    std::string ClientId;         // MqttClientId
    std::string TopicRoot;        // MqttTopicRoot
    int Qos = 1;                  // MqttQos
    bool Retain = true;           // MqttRetain
    std::string UserName;         // MqttUserName
    std::string PasswordFile;     // MqttPasswordFile
    std::string CaFile;           // MqttCaFile
    bool AcceptCommands = false;  // MqttAcceptCommands
    std::string QueueLimit;       // MqttQueueLimit
};

inline constexpr const char* MqttRefusalTitle = TESSARON_TEXT("Setup", "MQTT Settings");
inline constexpr const char* BadQueueLimitMessage =
    TESSARON_TEXT("Setup", "The queue limit must be a whole number from 1 to 100000000.");
inline constexpr const char* PasswordNeedsUserMessage =
    TESSARON_TEXT("Setup", "A password file needs a user name.");
inline constexpr const char* BadTopicRootMessage =
    TESSARON_TEXT("Setup", "The topic root must not hold + or #.");

struct MqttSettingsModel {
    MqttBoxes Boxes;
    SettingsStore* Store = nullptr;  // set before Load

    void Load(const Configuration& config);
    // Refused: a URL that cannot work, a bad queue limit, a password file without a user
    // name, a topic root with wildcards. Stored: the settings store; the configuration is
    // left alone.
    SetupOutcome Commit(Configuration& config);
};

}  // namespace tessaron
