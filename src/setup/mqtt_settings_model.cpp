#include "setup/mqtt_settings_model.h"

#include <algorithm>
#include <cctype>

#include "config/text_trim.h"
#include "ports/text_translator.h"

namespace tessaron {

void MqttSettingsModel::Load(const Configuration&) {
    if (!Store) return;
    const MqttSettings s = LoadMqttSettings(*Store);
    Boxes = {s.Url,
             s.ClientId,
             s.TopicRoot,
             s.Qos,
             s.Retain,
             s.UserName,
             s.PasswordFile,
             s.CaFile,
             s.AcceptCommands,
             std::to_string(s.QueueLimit)};
}

SetupOutcome MqttSettingsModel::Commit(Configuration&) {
    MqttSettings s;
    s.Url = Trimmed(Boxes.Url);
    if (!s.Url.empty()) {
        std::string error = BrokerUrlRefusal(s.Url);
        if (!error.empty()) {
            error[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(error[0])));
            return SetupOutcome::Refused(error + ".", TranslateText("Setup", MqttRefusalTitle),
                                         MessageIcon::Exclamation, "MqttUrl", true);
        }
    }
    const std::string limit = Trimmed(Boxes.QueueLimit);
    const bool digits =
        !limit.empty() && limit.size() <= 9 &&
        std::all_of(limit.begin(), limit.end(), [](unsigned char c) { return std::isdigit(c); });
    if (!digits || std::stoi(limit) < 1 || std::stoi(limit) > 100000000)
        return SetupOutcome::Refused(TranslateText("Setup", BadQueueLimitMessage),
                                     TranslateText("Setup", MqttRefusalTitle), MessageIcon::Exclamation,
                                     "MqttQueueLimit", true);
    s.TopicRoot = Trimmed(Boxes.TopicRoot);
    if (s.TopicRoot.find_first_of("+#") != std::string::npos)
        return SetupOutcome::Refused(TranslateText("Setup", BadTopicRootMessage),
                                     TranslateText("Setup", MqttRefusalTitle), MessageIcon::Exclamation,
                                     "MqttTopicRoot", true);
    s.UserName = Trimmed(Boxes.UserName);
    s.PasswordFile = Trimmed(Boxes.PasswordFile);
    if (!s.PasswordFile.empty() && s.UserName.empty())
        return SetupOutcome::Refused(TranslateText("Setup", PasswordNeedsUserMessage),
                                     TranslateText("Setup", MqttRefusalTitle), MessageIcon::Exclamation,
                                     "MqttUserName");
    s.ClientId = Trimmed(Boxes.ClientId);
    s.Qos = Boxes.Qos == 0 ? 0 : 1;
    s.Retain = Boxes.Retain;
    s.CaFile = Trimmed(Boxes.CaFile);
    s.AcceptCommands = Boxes.AcceptCommands;
    s.QueueLimit = std::stoi(limit);
    if (Store) SaveMqttSettings(*Store, s);
    return SetupOutcome::Accepted();
}

}  // namespace tessaron
