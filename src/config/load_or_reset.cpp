#include "config/load_or_reset.h"

namespace tessaron {

void ResetConfiguration(Configuration& config, const LoadOrResetHooks& hooks) {
    config.ResetToDefaults(hooks.TranslationTablesReset);
}

void LoadOrReset(Configuration& config, const ConfigFileEnvironment& env, const LoadOrResetHooks& hooks) {
    env.Prompts.BeginWait();
    if (CheckConfigFile(config.ConfigFileName, env.Prompts) >= 0) {
        ReadConfigFile(config, env);
    } else {
        config.ConfigFileName.clear();
        config.DdeTopic.clear();
        ResetConfiguration(config, hooks);
    }
    if (hooks.RefreshTitle) hooks.RefreshTitle();
    env.Prompts.EndWait();
}

}  // namespace tessaron
