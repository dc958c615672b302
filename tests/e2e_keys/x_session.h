// A private X server (Xvfb) for one test program, an optional window manager, target windows
// that record what they receive, and the event pump and clock the keystroke transfer runs on.
#pragma once

#include <QProcess>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ports/clock.h"
#include "ports/event_pump.h"
#include "support/temp_folder.h"

namespace tessaron {

class QtEventPump : public EventPump {
public:
    void ProcessEvents() override;
    void WaitMs(uint32_t ms) override;
    // Runs at the start of every wait: something else happening while the typing yields.
    std::function<void()> OnWait;
};

class SteadyClock : public Clock {
public:
    uint32_t TickCount() override;
    LocalDateTime Now() override;
};

// Runs `condition` between rounds of the event loop until it holds or `limitMs` passes.
bool WaitUntil(const std::function<bool()>& condition, int limitMs);
std::string ReadWholeFile(const std::string& path);

class XSession {
public:
    ~XSession();
    // Starts Xvfb on a free display and points DISPLAY at it; false with the reason.
    bool Start(std::string& why);
    // Starts openbox and waits until it manages the screen; false with the reason.
    bool StartWindowManager(std::string& why);
    // A unique folder for this session's files.
    const std::string& Folder() const { return folderName_; }

private:
    // Removed after the session's programs have ended (members go after the destructor's body).
    test_support::TempFolder folder_{"tessaron-keys"};
    const std::string folderName_ = folder_.Name();
    std::vector<int> pids_;
};

class X11Connection;

// Watches _NET_ACTIVE_WINDOW on the root window from a connection of its own: every change
// the window manager makes is counted, also while nobody reads (the server queues the events).
class ActiveWindowLog {
public:
    ActiveWindowLog();
    ~ActiveWindowLog();
    bool Ok() const { return connection_ != nullptr; }
    // The changes seen since the last Reset().
    int Changes();
    void Reset();

private:
    std::unique_ptr<X11Connection> connection_;
    int changes_ = 0;
};

// One keys_target window.
class TargetWindow {
public:
    // `grabWhen`: the window activates itself once that file exists (keys_target --grab-when).
    TargetWindow(const std::string& title, const std::string& outPath, bool minimized = false,
                 bool light = false, const std::string& grabWhen = "");
    ~TargetWindow();
    bool Started() const { return started_; }
    // The text box's text as UTF-8, and the Ctrl/Alt key presses it saw.
    std::string Text() const { return ReadWholeFile(outPath_); }
    std::string Keys() const { return ReadWholeFile(outPath_ + ".keys"); }

    // Waits until the text box holds `utf8`; false when it did not within `limitMs`.
    bool WaitForText(const std::string& utf8, int limitMs = 20000) const;

private:
    std::unique_ptr<QProcess> process_;
    std::string outPath_;
    bool started_ = false;
};

}  // namespace tessaron
