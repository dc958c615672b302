#include "app/cli/stderr_prompts.h"

#include <cstdio>
#include <string>

namespace tessaron {

void PrintToolMessage(const std::string& text) {
    std::string out = "tessaron: ";
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            out += text[i];
            continue;
        }
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        if (i + 1 < text.size()) out += "\ntessaron: ";
    }
    out += '\n';
    std::fputs(out.c_str(), stderr);
}

std::string TitledMessage(const std::string& title, const std::string& text) {
    return title.empty() || title == "Tessaron" ? text : title + ": " + text;
}

MessageAnswer CliStderrPrompts::ShowMessage(const Message& message) {
    ++Shown;
    PrintToolMessage(TitledMessage(message.Title, message.Text));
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
