#include "transfer/keystrokes/target_window.h"

#include <algorithm>

#include "transfer/dde/execute_string.h"

namespace tessaron {

namespace {
constexpr uint32_t PollMs = 10;
}

std::string TrimmedUpperText(const std::string& text) { return UpperText(TrimSpaces(text)); }

TargetWindowFinder::TargetWindowFinder(WindowSystem& windows, Clock& clock, EventPump& pump)
    : windows_(windows), clock_(clock), pump_(pump) {}

bool TargetWindowFinder::WaitForForeground(WindowId window, uint32_t limitMs) {
    const uint32_t start = clock_.TickCount();
    // An activation is done only when the window manager has made the window the active one
    // and the keyboard focus has moved into it: keys sent before then go elsewhere.
    while (windows_.ForegroundWindow() != window || !windows_.HasKeyboardFocus(window)) {
        if (clock_.TickCount() - start >= limitMs) return false;
        pump_.WaitMs(PollMs);
    }
    return true;
}

bool TargetWindowFinder::BringToFront(WindowId window) {
    const uint32_t start = clock_.TickCount();
    for (;;) {
        const uint32_t elapsed = clock_.TickCount() - start;
        if (elapsed >= ForegroundWaitMs) return false;
        if (!windows_.Activate(window)) return false;
        if (WaitForForeground(window, std::min(ActivationRepeatMs, ForegroundWaitMs - elapsed))) return true;
    }
}

WindowId TargetWindowFinder::FindTargetWindow(std::string& title) {
    targetWasMinimized_ = false;
    targetGotFocus_ = true;
    if (title.empty()) return 0;
    title = TrimmedUpperText(title);
    // A blank title would match every window.
    if (title.empty()) return 0;

    // The window found last time, still there under the same title: in front already, or
    // brought there as a found window is.
    if (kept_ != 0 && title == keptTitle_ && windows_.TargetUnchanged(kept_)) return BringFound(kept_, true);

    bool first = true;
    for (const WindowId window : windows_.TopLevelWindows()) {
        const bool isFirst = first;
        first = false;
        const std::string windowTitle = windows_.WindowTitle(window);
        if (UpperText(windowTitle).find(title) == std::string::npos) continue;
        kept_ = window;
        keptTitle_ = title;
        windows_.KeepTarget(window, windowTitle);
        return BringFound(window, isFirst);
    }
    kept_ = 0;
    return 0;
}

WindowId TargetWindowFinder::BringFound(WindowId window, bool isFirst) {
    // The topmost window is normally the one in front already; on a desktop where the
    // stacking order and the keyboard focus differ, it is activated like any other.
    if (isFirst && windows_.ForegroundWindow() == window) return window;

    // Asking to activate a minimized window may already restore it: look first.
    const bool minimized = windows_.IsMinimized(window);
    if (!windows_.Activate(window)) {
        targetGotFocus_ = false;
        return window;
    }
    if (minimized) {
        windows_.Restore(window);
        targetWasMinimized_ = true;
    } else {
        windows_.Show(window);
    }
    targetGotFocus_ = WaitForForeground(window, ActivationRepeatMs) || BringToFront(window);
    return window;
}

}  // namespace tessaron
