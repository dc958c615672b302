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
    // While waiting, the activation is asked for again this often (a window manager may drop
    // a request that came while it was busy with another window).
    static constexpr uint32_t ActivationRepeatMs = 500;

    TargetWindowFinder(WindowSystem& windows, Clock& clock, EventPump& pump);

    // Normalises `title` in place (trimmed, upper case) and returns the topmost window whose
    // upper-case title contains it, brought into the foreground (restored when minimized);
    // 0 when no window matches or the title is blank. The window found is kept for the next
    // searches of the same title while it exists and its title does not change
    // (WindowSystem::TargetUnchanged), so a burst of records costs one search.
    WindowId FindTargetWindow(std::string& title);
    // True when the last search had to restore a minimized window.
    bool TargetWasMinimized() const { return targetWasMinimized_; }
    // False when the last search found a window but could not give it the keyboard focus
    // within ForegroundWaitMs.
    bool TargetGotFocus() const { return targetGotFocus_; }

    // Waits, with the event loop running, until `window` is the foreground window and holds
    // the keyboard focus, or `limitMs` has passed; true when it is.
    bool WaitForForeground(WindowId window, uint32_t limitMs);
    // Asks for `window` to come to the front and waits (ForegroundWaitMs at most) until it has
    // the keyboard focus, asking again every ActivationRepeatMs; true when it has.
    bool BringToFront(WindowId window);

private:
    WindowSystem& windows_;
    Clock& clock_;
    EventPump& pump_;
    // Brings the found window into the foreground (restoring it when minimized); isFirst: it
    // was the topmost window of the search.
    WindowId BringFound(WindowId window, bool isFirst);

    bool targetWasMinimized_ = false;
    bool targetGotFocus_ = true;
    WindowId kept_ = 0;      // the last target found
    std::string keptTitle_;  // the normalised title it was found by
};

// Text in upper case with the spaces at both ends removed.
std::string TrimmedUpperText(const std::string& text);

}  // namespace tessaron
