// The runtime window without a display: it keeps what the session shows and ends the event
// loop when the session asks it to close.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/headless/stderr_log.h"
#include "runtime/runtime_view.h"

namespace tessaron {

class HeadlessView : public RuntimeView {
public:
    // Run when the session asks the window to close (quit menu, quit command, signal).
    std::function<void()> OnClose;

    void SetFieldText(int i, const std::string& text) override {
        if (i >= 1 && i <= static_cast<int>(fields_.size())) fields_[static_cast<size_t>(i - 1)] = text;
    }
    std::string RecordNumberText() override { return recordNumber_; }
    void SetRecordNumberText(const std::string& text) override { recordNumber_ = text; }
    // Nobody sees these boxes.
    bool BoxesWatched() override { return false; }
    void SetCaption(const std::string& caption) override { caption_ = caption; }
    void SetSuspendMenuCaption(const std::string&) override {}
    // "Resume For One Record" is offered exactly while acquisition is suspended; with no
    // window to show that, say it on stderr.
    void SetResumeOneVisible(bool visible) override {
        if (visible == suspended_) return;
        suspended_ = visible;
        HeadlessMessage(LogPriority::Information, visible ? "acquisition suspended" : "acquisition resumed");
    }
    void SetTimedOutputMenuCaption(const std::string&) override {}
    void SetTimedOutputMenuVisible(bool) override {}
    void SetTimedOutputMenuEnabled(bool) override {}
    void SetDateTimeText(const std::string& text) override { dateTime_ = text; }
    void ShowPortStatus(const std::string&, const std::string& line) override {
        HeadlessMessage(LogPriority::Warning, line);
    }
    bool IsMinimized() override { return false; }
    void Minimize() override {}
    // There is no window whose place could be remembered.
    bool WindowPosition(int&, int&) override { return false; }
    void MoveWindow(int, int) override {}
    void CloseWindow() override {
        if (OnClose) OnClose();
    }

    const std::string& Caption() const { return caption_; }
    std::string FieldText(int i) const {
        return i >= 1 && i <= static_cast<int>(fields_.size()) ? fields_[static_cast<size_t>(i - 1)]
                                                               : std::string();
    }

private:
    std::array<std::string, 40> fields_;
    std::string recordNumber_;
    std::string caption_;
    std::string dateTime_;
    bool suspended_ = false;
};

}  // namespace tessaron
