#include "config/load_or_reset.h"

namespace tessaron {

void ResetConfiguration(Configuration& config, const LoadOrResetHooks& hooks) {
    config.ResetToDefaults(hooks.TranslationTablesReset);
}

void LoadOrReset(Configuration& config, const ConfigFileEnvironment& env, const LoadOrResetHooks& hooks) {
    env.Prompts.BeginWait();
    const ConfigFileCheck check = CheckConfigFileWithProblem(config.ConfigFileName, env.Prompts);
    if (hooks.Problem) *hooks.Problem = check.Problem;
    if (check.Port >= 0) {
        const ReadConfigResult read = ReadConfigFile(config, env);
        if (hooks.Problem && !read.Complete)
            *hooks.Problem = read.Opened ? "damaged: " + read.Problem : read.Problem;
    } else {
        config.ConfigFileName.clear();
        config.DdeTopic.clear();
        ResetConfiguration(config, hooks);
    }
    if (hooks.RefreshTitle) hooks.RefreshTitle();
    env.Prompts.EndWait();
}

}  // namespace tessaron
