// The "Database..." dialog's model (reached from the Preferences dialog): the per-user
// readings database of the settings store, not the configuration. The password stays in its
// file (or ~/.pgpass); only the file's path is stored.
#pragma once

#include <string>

#include "config/configuration.h"
#include "ports/settings_store.h"
#include "setup/setup_outcome.h"
#include "transfer/database/database_settings.h"

namespace tessaron {

struct DatabaseBoxes {
    std::string Url;           // DatabaseUrl; empty: nothing is written
    std::string Table;         // DatabaseTable; empty: readings
    std::string PasswordFile;  // DatabasePasswordFile
};

inline constexpr const char* DatabaseRefusalTitle = "Database Settings";

struct DatabaseSettingsModel {
    DatabaseBoxes Boxes;
    SettingsStore* Store = nullptr;  // set before Load

    void Load(const Configuration& config);
    // Refused: a URL that cannot work, a table name that is not a plain name. Stored: the
    // settings store (the queue limit stays as it is); the configuration is left alone.
    SetupOutcome Commit(Configuration& config);
};

}  // namespace tessaron
