#include "app/cli/load_problem.h"

#include "config/config_file.h"
#include "config/configuration.h"
#include "ports/user_prompts.h"

namespace tessaron {

namespace {
// The reason goes into the caller's one line; the reader's own messages stay unshown.
class SilentPrompts : public UserPrompts {
public:
    MessageAnswer ShowMessage(const Message&) override { return MessageAnswer::Cancel; }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string FileDialog(const FileDialogRequest&) override { return {}; }
};
}  // namespace

std::string ConfigLoadProblem(const std::string& fileName) {
    SilentPrompts prompts;
    const ConfigFileCheck check = CheckConfigFileWithProblem(fileName, prompts);
    if (check.Port < 0) return check.Problem.empty() ? "not a configuration file" : check.Problem;
    Configuration scratch;
    scratch.ConfigFileName = fileName;
    bool commandLineStart = true;
    const ReadConfigResult read = ReadConfigFile(scratch, {prompts, nullptr, &commandLineStart});
    if (!read.Opened) return read.Problem;
    if (!read.Complete) return "damaged: " + read.Problem;
    return {};
}

}  // namespace tessaron
