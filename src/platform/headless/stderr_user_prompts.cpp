#include "platform/headless/stderr_user_prompts.h"

#include <string>

namespace tessaron {

namespace {

// Message texts separate their lines with CR (or CR LF); a terminal wants LF.
std::string TerminalLines(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

MessageAnswer StderrUserPrompts::UnattendedAnswer(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok:
            return MessageAnswer::Ok;
        case MessageButtons::OkCancel:
            return MessageAnswer::Cancel;
        case MessageButtons::YesNo:
            return MessageAnswer::No;
        case MessageButtons::YesNoCancel:
            return MessageAnswer::Cancel;
        case MessageButtons::RetryCancel:
            return MessageAnswer::Cancel;
        case MessageButtons::AbortRetryIgnore:
            return MessageAnswer::Abort;
    }
    return MessageAnswer::Cancel;
}

MessageAnswer StderrUserPrompts::ShowMessage(const Message& message) {
    const std::string title = message.Title.empty() ? "Tessaron" : message.Title;
    std::string line = TerminalLines(title) + ": " + TerminalLines(message.Text) + "\n";
    if (!message.Detail.empty()) line += TerminalLines(message.Detail) + "\n";
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fflush(out_);
    return UnattendedAnswer(message.Buttons);
}

std::string StderrUserPrompts::InputBox(const std::string& prompt, const std::string& title,
                                        const std::string&) {
    const std::string line = (title.empty() ? "Tessaron" : title) + ": " + TerminalLines(prompt) +
                             "\n(no one to answer: cancelled)\n";
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fflush(out_);
    return {};
}

std::string StderrUserPrompts::FileDialog(const FileDialogRequest&) { return {}; }

}  // namespace tessaron
