// The user prompts of the command-line tools: messages go to stderr, questions get their
// cautious answer (No, Cancel, Abort), input boxes and file dialogs get nothing.
#pragma once

#include <string>

#include "ports/user_prompts.h"

namespace tessaron {

// One message of a command-line tool on stderr: every line of text (CR, LF or CR LF end a
// line) led by "tessaron: ".
void PrintToolMessage(const std::string& text);
// "TITLE: TEXT", or TEXT alone when the title is empty or only names the program.
std::string TitledMessage(const std::string& title, const std::string& text);

class CliStderrPrompts : public UserPrompts {
public:
    int Shown = 0;  // messages shown so far
    MessageAnswer ShowMessage(const Message& message) override;
    std::string InputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string FileDialog(const FileDialogRequest&) override { return {}; }
};

}  // namespace tessaron
