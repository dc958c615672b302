// The single entry the setup window calls after it has set ConfigFileName (start-up, New,
// Open, a recent file): load the named file or fall back to the defaults.
#pragma once

#include <functional>
#include <string>

#include "config/config_file.h"
#include "config/configuration.h"

namespace tessaron {

// The setup window's side of a load or reset. Empty hooks are skipped.
struct LoadOrResetHooks {
    // Refresh the setup window's title from ConfigFileName.
    std::function<void()> RefreshTitle;
    // During a reset, right after the translation tables got their defaults: select the first
    // entry of the translation table editor's list and refresh the title.
    std::function<void()> TranslationTablesReset;
    // When set, receives why the file was not loaded (empty when it was).
    std::string* Problem = nullptr;
};

// Wait pointer on; header check of config.ConfigFileName; a valid file is read over the
// current members (no reset first), otherwise ConfigFileName and DdeTopic are emptied and every
// member is reset; title refreshed; wait pointer off. The caller learns the outcome from
// ConfigLoaded.
void LoadOrReset(Configuration& config, const ConfigFileEnvironment& env, const LoadOrResetHooks& hooks = {});

// ResetToDefaults with the translation-table hook called at its place in the reset order.
void ResetConfiguration(Configuration& config, const LoadOrResetHooks& hooks = {});

}  // namespace tessaron
