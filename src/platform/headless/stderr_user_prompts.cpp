#include "platform/headless/stderr_user_prompts.h"

#include <string>

namespace tessaron {

namespace {

// Every message with a warning sign tells of a failure here: the device is not available, the
// configuration cannot be read, a record could not be typed or logged. Without anybody to
// answer it, it is an error.
LogPriority PriorityOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Critical:
        case MessageIcon::Exclamation:
            return LogPriority::Error;
        case MessageIcon::Question:  // a question nobody is there to answer
            return LogPriority::Warning;
        case MessageIcon::Information:
        case MessageIcon::None:
            break;
    }
    return LogPriority::Information;
}

// The program's name leads every line already: a title that only names the program again
// is left out.
std::string Titled(const std::string& title, const std::string& text) {
    return title.empty() || title == "Tessaron" ? text : title + ": " + text;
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
        case MessageButtons::RetryCancel:
            return MessageAnswer::Cancel;
        case MessageButtons::AbortRetryIgnore:
            return MessageAnswer::Abort;
    }
    return MessageAnswer::Cancel;
}

MessageAnswer StderrUserPrompts::ShowMessage(const Message& message) {
    std::string text = Titled(message.Title, message.Text);
    if (!message.Detail.empty()) text += "\n" + message.Detail;
    log_.Write(PriorityOf(message.Icon), text);
    return UnattendedAnswer(message.Buttons);
}

std::string StderrUserPrompts::InputBox(const std::string& prompt, const std::string& title,
                                        const std::string&) {
    log_.Write(LogPriority::Warning, Titled(title, prompt) + "\n(no one to answer: cancelled)");
    return {};
}

std::string StderrUserPrompts::FileDialog(const FileDialogRequest&) { return {}; }

}  // namespace tessaron
