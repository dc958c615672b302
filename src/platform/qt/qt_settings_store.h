// SettingsStore on QSettings: one INI file per application name in the user's XDG config
// folder (Tessaron/<application>.ini), section -> group, key -> key. Values keep every byte.
#pragma once

#include <QString>

#include "ports/settings_store.h"

namespace tessaron {

class QtSettingsStore : public SettingsStore {
public:
    // folder: where the files go; empty: $XDG_CONFIG_HOME/Tessaron (~/.config/Tessaron).
    explicit QtSettingsStore(QString folder = {});

    std::string GetSetting(const std::string& application, const std::string& section, const std::string& key,
                           const std::string& defaultValue) override;
    void SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                     const std::string& value) override;

    // The file that holds an application's settings.
    QString FileFor(const std::string& application) const;

private:
    QString folder_;
};

}  // namespace tessaron
