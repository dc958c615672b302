// Port: everything the core asks of the user (message boxes, the input box, file dialogs,
// the wait pointer). The GUI implements it with Qt; headless mode prints to stderr; tests
// script the answers.
#pragma once

#include <string>
#include <vector>

namespace tessaron {

enum class MessageIcon { None, Information, Exclamation, Question, Critical };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct Message {
    std::string Text;
    std::string Title;  // empty: the program name
    MessageIcon Icon = MessageIcon::None;
    MessageButtons Buttons = MessageButtons::Ok;
    std::string Detail;  // optional detailed text (the system's reason, a hint)
};

struct FileDialogRequest {
    std::string Title;
    std::string Filter;            // "Configuration Files (*.QR3)|*.QR3|All Files (*.*)|*.*" style
    std::string DefaultExtension;  // without the dot
    std::string InitialName;
    bool Save = false;
    bool OverwritePrompt = false;
    bool FileMustExist = false;
    bool PathMustExist = false;    // the folder of the chosen name must exist (the file need not)
    bool MarkExecutables = false;  // files the user may run are shown with a mark of their own
};

class UserPrompts {
public:
    virtual ~UserPrompts() = default;
    virtual MessageAnswer ShowMessage(const Message& message) = 0;
    // The one-line input box; empty when cancelled.
    virtual std::string InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& initial) = 0;
    // Chosen path, empty when cancelled.
    virtual std::string FileDialog(const FileDialogRequest& request) = 0;
    virtual void BeginWait() {}
    virtual void EndWait() {}
};

}  // namespace tessaron
