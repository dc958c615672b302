// SettingsStore in memory, keyed by application, section and key.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "ports/settings_store.h"

namespace tessaron {

class FakeSettingsStore : public SettingsStore {
public:
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, std::string> Values;

    std::string GetSetting(const std::string& application, const std::string& section, const std::string& key,
                           const std::string& defaultValue) override {
        auto it = Values.find({application, section, key});
        return it == Values.end() ? defaultValue : it->second;
    }
    void SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                     const std::string& value) override {
        Values[{application, section, key}] = value;
    }
};

}  // namespace tessaron
