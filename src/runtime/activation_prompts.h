// The prompts every part of the program asks: the platform's, except that while an activation
// runs no message waits for its click. A message that only informs (OK alone) is shown and
// answered OK at once, so that nothing raised from the tick, a command or a reconnect holds
// acquisition, reconnection or the bus; a question is asked without waiting only where the
// asker takes its answer later (ShowMessageLater).
#pragma once

#include <functional>
#include <string>

#include "ports/user_prompts.h"

namespace tessaron {

class ActivationPrompts : public UserPrompts {
public:
    // `platform` must outlive this object.
    explicit ActivationPrompts(UserPrompts& platform) : platform_(platform) {}

    void SetActivationRunning(bool running) { running_ = running; }
    bool ActivationRunning() const { return running_; }
    // Told of each message shown without waiting while an activation runs (a status line).
    void SetNoticeListener(std::function<void(const Message&)> listener) { listener_ = std::move(listener); }

    MessageAnswer ShowMessage(const Message& message) override;
    void ShowMessageLater(const Message& message, std::function<void(MessageAnswer)> answered = {}) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& initial) override {
        return platform_.InputBox(prompt, title, initial);
    }
    std::string FileDialog(const FileDialogRequest& request) override {
        return platform_.FileDialog(request);
    }
    void BeginWait() override { platform_.BeginWait(); }
    void EndWait() override { platform_.EndWait(); }

private:
    UserPrompts& platform_;
    bool running_ = false;
    std::function<void(const Message&)> listener_;
};

}  // namespace tessaron
