// Finding the target window by part of its title and bringing it to the front.
#pragma once

#include <cstdint>
#include <string>

#include "ports/clock.h"
#include "ports/event_pump.h"
#include "transfer/keystrokes/window_system.h"

namespace tessaron {

class TargetWindowFinder {
public:
    // How long to wait at most for an activated window to take the keyboard focus.
    static constexpr uint32_t ForegroundWaitMs = 2000;

    TargetWindowFinder(WindowSystem& windows, Clock& clock, EventPump& pump);

    // Normalises `title` in place (trimmed, upper case) and returns the topmost window whose
    // upper-case title contains it, brought into the foreground (restored when minimized);
    // 0 when no window matches or the title is blank.
    WindowId FindTargetWindow(std::string& title);
    // True when the last search had to restore a minimized window.
    bool TargetWasMinimized() const { return targetWasMinimized_; }

    // Waits, with the event loop running, until `window` is the foreground window or
    // `limitMs` has passed; true when it is.
    bool WaitForForeground(WindowId window, uint32_t limitMs);

private:
    WindowSystem& windows_;
    Clock& clock_;
    EventPump& pump_;
    bool targetWasMinimized_ = false;
};

// Text in upper case with the spaces at both ends removed.
std::string TrimmedUpperText(const std::string& text);

}  // namespace tessaron
