#include "runtime/activation_prompts.h"

namespace tessaron {

MessageAnswer ActivationPrompts::ShowMessage(const Message& message) {
    if (!running_ || message.Buttons != MessageButtons::Ok) return platform_.ShowMessage(message);
    ShowMessageLater(message);
    return MessageAnswer::Ok;
}

void ActivationPrompts::ShowMessageLater(const Message& message,
                                         std::function<void(MessageAnswer)> answered) {
    if (running_ && listener_) listener_(message);
    platform_.ShowMessageLater(message, std::move(answered));
}

}  // namespace tessaron
