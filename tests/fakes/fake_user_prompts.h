// Scripted UserPrompts: records every message, input box, file dialog and wait-pointer step,
// and answers from queues the test fills beforehand.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ports/user_prompts.h"

namespace tessaron {

class FakeUserPrompts : public UserPrompts {
public:
    struct InputBoxCall {
        std::string Prompt;
        std::string Title;
        std::string Initial;
    };

    // Everything shown, in order.
    std::vector<Message> Messages;
    std::vector<InputBoxCall> InputBoxes;
    std::vector<FileDialogRequest> FileDialogs;
    // "BeginWait" / "EndWait" / "Message" / "InputBox" / "FileDialog", in order of the calls.
    std::vector<std::string> Calls;
    int WaitDepth = 0;  // BeginWait minus EndWait

    // Answers handed out in order; when a queue is empty the defaults below are used.
    std::deque<MessageAnswer> MessageAnswers;
    std::deque<std::string> InputAnswers;
    std::deque<std::string> FileAnswers;
    MessageAnswer DefaultMessageAnswer = MessageAnswer::Ok;
    // With DeferAnswers, a message shown without waiting keeps its answer callback here until
    // the test answers it (Answer); "Later" stands in Calls for such a message.
    bool DeferAnswers = false;
    std::deque<std::function<void(MessageAnswer)>> PendingAnswers;
    int LaterMessages = 0;

    MessageAnswer ShowMessage(const Message& message) override {
        Messages.push_back(message);
        Calls.emplace_back("Message");
        return Pop(MessageAnswers, DefaultMessageAnswer);
    }

    void ShowMessageLater(const Message& message, std::function<void(MessageAnswer)> answered) override {
        ++LaterMessages;
        if (!DeferAnswers || !answered) {
            UserPrompts::ShowMessageLater(message, std::move(answered));
            return;
        }
        Messages.push_back(message);
        Calls.emplace_back("Later");
        PendingAnswers.push_back(std::move(answered));
    }
    // Answers the oldest message still waiting for its answer.
    void Answer(MessageAnswer answer) {
        auto answered = std::move(PendingAnswers.front());
        PendingAnswers.pop_front();
        answered(answer);
    }

    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& initial) override {
        InputBoxes.push_back({prompt, title, initial});
        Calls.emplace_back("InputBox");
        return Pop(InputAnswers, std::string());
    }

    std::string FileDialog(const FileDialogRequest& request) override {
        FileDialogs.push_back(request);
        Calls.emplace_back("FileDialog");
        return Pop(FileAnswers, std::string());
    }

    void BeginWait() override {
        ++WaitDepth;
        Calls.emplace_back("BeginWait");
    }
    void EndWait() override {
        --WaitDepth;
        Calls.emplace_back("EndWait");
    }

    // Texts of the messages shown, in order (handy for EXPECT_THAT with ElementsAre).
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : Messages) texts.push_back(m.Text);
        return texts;
    }

    void Clear() {
        Messages.clear();
        InputBoxes.clear();
        FileDialogs.clear();
        Calls.clear();
        WaitDepth = 0;
    }

private:
    template <typename T>
    static T Pop(std::deque<T>& queue, const T& fallback) {
        if (queue.empty()) return fallback;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

}  // namespace tessaron
