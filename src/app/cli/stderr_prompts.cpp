#include "app/cli/stderr_prompts.h"

#include <cstdio>
#include <string>

namespace tessaron {

MessageAnswer CliStderrPrompts::ShowMessage(const Message& message) {
    ++Shown;
    const std::string title = message.Title.empty() ? "Tessaron" : message.Title;
    std::fprintf(stderr, "%s: %s\n", title.c_str(), message.Text.c_str());
    switch (message.Buttons) {
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel:
            return MessageAnswer::No;
        case MessageButtons::OkCancel:
        case MessageButtons::RetryCancel:
            return MessageAnswer::Cancel;
        case MessageButtons::AbortRetryIgnore:
            return MessageAnswer::Abort;
        default:
            return MessageAnswer::Ok;
    }
}

}  // namespace tessaron
