// UserPrompts for running without a display: every message is printed on stderr as
// "TITLE: TEXT" (the detail on a second line) and answered the way that changes least:
// OK, No, Cancel or Abort. Input boxes and file dialogs are cancelled.
#pragma once

#include <cstdio>

#include "ports/user_prompts.h"

namespace tessaron {

class StderrUserPrompts : public UserPrompts {
public:
    explicit StderrUserPrompts(std::FILE* out = stderr) : out_(out) {}

    MessageAnswer ShowMessage(const Message& message) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& initial) override;
    std::string FileDialog(const FileDialogRequest& request) override;

    // The answer given to a message with these buttons when nobody is there to choose.
    static MessageAnswer UnattendedAnswer(MessageButtons buttons);

private:
    std::FILE* out_;
};

}  // namespace tessaron
