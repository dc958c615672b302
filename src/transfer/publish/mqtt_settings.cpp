#include "transfer/publish/mqtt_settings.h"

#include <algorithm>
#include <cctype>

#include "config/fill_in.h"
#include "ports/text_translator.h"

namespace tessaron {

namespace {

std::string Get(SettingsStore& store, const char* key, const std::string& fallback = {}) {
    return store.GetSetting(MqttSettingsApplication, MqttSettingsSection, key, fallback);
}

bool Flag(SettingsStore& store, const char* key, bool fallback) {
    std::string text = Get(store, key, fallback ? "1" : "0");
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "1" || text == "true" || text == "yes" || text == "on") return true;
    if (text == "0" || text == "false" || text == "no" || text == "off") return false;
    return fallback;
}

int Number(SettingsStore& store, const char* key, int fallback, int low, int high) {
    const std::string text = Get(store, key, std::to_string(fallback));
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), ::isdigit)) return fallback;
    const int value = std::stoi(text);
    return value < low || value > high ? fallback : value;
}

}  // namespace

MqttSettings LoadMqttSettings(SettingsStore& store) {
    MqttSettings s;
    s.Url = Get(store, "Url");
    s.ClientId = Get(store, "ClientId");
    s.TopicRoot = Get(store, "TopicRoot");
    s.Qos = Number(store, "Qos", 1, 0, 1);
    s.Retain = Flag(store, "Retain", true);
    s.UserName = Get(store, "UserName");
    s.PasswordFile = Get(store, "PasswordFile");
    s.CaFile = Get(store, "CaFile");
    s.AcceptCommands = Flag(store, "AcceptCommands", false);
    s.QueueLimit = Number(store, "QueueLimit", DefaultMqttQueueLimit, 1, 100000000);
    return s;
}

void SaveMqttSettings(SettingsStore& store, const MqttSettings& s) {
    auto put = [&store](const char* key, const std::string& value) {
        store.SaveSetting(MqttSettingsApplication, MqttSettingsSection, key, value);
    };
    put("Url", s.Url);
    put("ClientId", s.ClientId);
    put("TopicRoot", s.TopicRoot);
    put("Qos", std::to_string(s.Qos));
    put("Retain", s.Retain ? "1" : "0");
    put("UserName", s.UserName);
    put("PasswordFile", s.PasswordFile);
    put("CaFile", s.CaFile);
    put("AcceptCommands", s.AcceptCommands ? "1" : "0");
    put("QueueLimit", std::to_string(s.QueueLimit));
}

namespace {

using TextOf = std::string (*)(const char* context, const char* text);
std::string English(const char*, const char* text) { return text; }

BrokerAddress ParseBrokerUrl(const std::string& url, std::string& error, TextOf text) {
    const auto refuse = [&](const char* sentence) { error = FillIn(text("Mqtt", sentence), {url}); };
    BrokerAddress address;
    error.clear();
    std::string rest;
    if (url.rfind("mqtt://", 0) == 0) {
        rest = url.substr(7);
    } else if (url.rfind("mqtts://", 0) == 0) {
        rest = url.substr(8);
        address.Tls = true;
        address.Port = 8883;
    } else {
        refuse(TESSARON_TEXT("Mqtt", "the broker URL \"%1\" must start with mqtt:// or mqtts://"));
        return address;
    }
    if (!rest.empty() && rest.back() == '/') rest.pop_back();
    std::string port;
    if (!rest.empty() && rest[0] == '[') {  // [IPv6 address]
        const size_t close = rest.find(']');
        if (close == std::string::npos) {
            refuse(TESSARON_TEXT("Mqtt", "the broker URL \"%1\" has an unclosed ["));
            return address;
        }
        address.Host = rest.substr(1, close - 1);
        const std::string after = rest.substr(close + 1);
        if (!after.empty()) {
            if (after[0] != ':') {
                refuse(TESSARON_TEXT("Mqtt", "the broker URL \"%1\" has text after the host"));
                return address;
            }
            port = after.substr(1);
            if (port.empty()) port = "-";
        }
    } else {
        const size_t colon = rest.rfind(':');
        address.Host = rest.substr(0, colon);
        if (colon != std::string::npos) {
            port = rest.substr(colon + 1);
            if (port.empty()) port = "-";
        }
    }
    const bool hostOk =
        !address.Host.empty() && std::none_of(address.Host.begin(), address.Host.end(), [](char c) {
            return c == '/' || c == '@' || c == '?' || c == '#' || c == ' ' ||
                   static_cast<unsigned char>(c) < 0x21;
        });
    if (!hostOk) {
        refuse(TESSARON_TEXT("Mqtt", "the broker URL \"%1\" names no host (mqtt://HOST[:PORT])"));
        return address;
    }
    if (!port.empty()) {
        const bool digits = port.size() <= 5 && std::all_of(port.begin(), port.end(), ::isdigit);
        const int value = digits ? std::stoi(port) : 0;
        if (value < 1 || value > 65535) {
            refuse(TESSARON_TEXT("Mqtt", "the broker URL \"%1\" has a bad port (1 to 65535)"));
            return address;
        }
        address.Port = value;
    }
    return address;
}

}  // namespace

BrokerAddress ParseBrokerUrl(const std::string& url, std::string& error) {
    return ParseBrokerUrl(url, error, English);
}

std::string BrokerUrlRefusal(const std::string& url) {
    std::string error;
    ParseBrokerUrl(url, error, TranslateText);
    return error;
}

std::string TopicLevel(const std::string& text) {
    std::string level = text;
    for (char& c : level)
        if (c == '/' || c == '+' || c == '#' || c == ' ' || static_cast<unsigned char>(c) < 0x20) c = '_';
    return level.empty() ? "_" : level;
}

std::string DefaultTopicRoot(const std::string& host, const std::string& topic) {
    return "tessaron/" + TopicLevel(host) + "/" + TopicLevel(topic);
}

std::string DefaultClientId(const std::string& host, const std::string& topic) {
    return "tessaron-" + TopicLevel(host) + "-" + TopicLevel(topic);
}

}  // namespace tessaron
