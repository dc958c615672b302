// UserPrompts for running without a display: every message is printed on stderr as
// "tessaron: TITLE: TEXT" (the detail on a second line; in the journal's form one line, with
// the priority its icon gives) and answered the way that changes least: OK, No, Cancel or Abort.
// Input boxes and file dialogs are cancelled.
#pragma once

#include <cstdio>

#include "platform/headless/stderr_log.h"
#include "ports/user_prompts.h"

namespace tessaron {

class StderrUserPrompts : public UserPrompts {
public:
    explicit StderrUserPrompts(std::FILE* out = stderr) : log_(out) {}
    StderrUserPrompts(std::FILE* out, bool journal) : log_(out, journal) {}

    MessageAnswer ShowMessage(const Message& message) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& initial) override;
    std::string FileDialog(const FileDialogRequest& request) override;

    // The answer given to a message with these buttons when nobody is there to choose.
    static MessageAnswer UnattendedAnswer(MessageButtons buttons);

private:
    StderrLog log_;
};

}  // namespace tessaron
