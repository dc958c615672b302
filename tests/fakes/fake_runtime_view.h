// RuntimeView in memory: remembers every text and state the session sets, and optionally
// writes each call into a shared log so a test can check the order of events.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/runtime_view.h"

namespace tessaron {

class FakeRuntimeView : public RuntimeView {
public:
    std::map<int, std::string> FieldText;
    std::string RecordNumber;
    std::string Caption;
    std::vector<std::string> PortStatus;      // every line about the port, in order
    std::string PortStatusBrief;              // the last one for the status line
    std::vector<std::string> MessageNotices;  // texts of the messages shown without waiting
    std::string SuspendMenu;
    bool ResumeOneVisible = false;
    std::string TimedMenuCaption;
    bool TimedMenuVisible = true;
    bool TimedMenuEnabled = true;
    std::string DateTime;
    int DateTimeUpdates = 0;
    bool Minimized = false;
    bool Topmost = false;
    int Left = 0, Top = 0;
    bool PositionKnown = true;
    std::string IconToolTip;
    bool IconShown = false;
    int CloseRequests = 0;
    bool Watched = true;  // false: as headless, nothing shows the boxes

    // When set, every call appends a line such as "Field 1 abc" or "Close".
    std::vector<std::string>* Log = nullptr;

    void SetFieldText(int i, const std::string& text) override {
        FieldText[i] = text;
        Note("Field " + std::to_string(i) + " " + text);
    }
    std::string RecordNumberText() override { return RecordNumber; }
    bool BoxesWatched() override { return Watched; }
    void SetRecordNumberText(const std::string& text) override {
        RecordNumber = text;
        Note("RecordNumber " + text);
    }
    void SetCaption(const std::string& caption) override {
        Caption = caption;
        Note("Caption " + caption);
    }
    void SetSuspendMenuCaption(const std::string& caption) override { SuspendMenu = caption; }
    void SetResumeOneVisible(bool visible) override { ResumeOneVisible = visible; }
    void SetTimedOutputMenuCaption(const std::string& caption) override { TimedMenuCaption = caption; }
    void SetTimedOutputMenuVisible(bool visible) override { TimedMenuVisible = visible; }
    void SetTimedOutputMenuEnabled(bool enabled) override { TimedMenuEnabled = enabled; }
    void ShowPortStatus(const std::string& brief, const std::string& line) override {
        PortStatusBrief = brief;
        PortStatus.push_back(line);
    }
    void ShowMessageNotice(const Message& message) override { MessageNotices.push_back(message.Text); }
    void SetDateTimeText(const std::string& text) override {
        DateTime = text;
        ++DateTimeUpdates;
        Note("DateTime");
    }
    bool IsMinimized() override { return Minimized; }
    void Minimize() override { Minimized = true; }
    bool WindowPosition(int& left, int& top) override {
        left = Left;
        top = Top;
        return PositionKnown;
    }
    void MoveWindow(int left, int top) override {
        Left = left;
        Top = top;
    }
    void SetTopmost(bool topmost) override { Topmost = topmost; }
    void AddNotificationIcon(const std::string& toolTip) override {
        IconToolTip = toolTip;
        IconShown = true;
    }
    void RemoveNotificationIcon() override { IconShown = false; }
    void CloseWindow() override {
        ++CloseRequests;
        Note("Close");
    }

private:
    void Note(const std::string& line) {
        if (Log) Log->push_back(line);
    }
};

}  // namespace tessaron
