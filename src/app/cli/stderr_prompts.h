// The user prompts of the command-line tools: messages go to stderr, questions get their
// cautious answer (No, Cancel, Abort), input boxes and file dialogs get nothing.
#pragma once

#include "ports/user_prompts.h"

namespace tessaron {

class CliStderrPrompts : public UserPrompts {
public:
    int Shown = 0;  // messages shown so far
    MessageAnswer ShowMessage(const Message& message) override;
    std::string InputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string FileDialog(const FileDialogRequest&) override { return {}; }
};

}  // namespace tessaron
