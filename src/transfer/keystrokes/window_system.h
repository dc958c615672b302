// Port: the desktop's top-level windows, the foreground window and starting programs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tessaron {

using WindowId = uint64_t;  // 0: no window

struct LaunchResult {
    bool Started = false;
    bool HasProcessId = false;
    std::string Error;  // why the start failed (the system's text)
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // Every top-level window in stacking order, the topmost first.
    virtual std::vector<WindowId> TopLevelWindows() = 0;
    // The title bar text as 8-bit Windows-1252 text ("" when it has none).
    virtual std::string WindowTitle(WindowId window) = 0;
    // The window in front now (the active window where a window manager keeps one); 0 when
    // none.
    virtual WindowId ForegroundWindow() = 0;
    // True when keyboard input goes to the window now: the keyboard focus is in it. Asked of
    // the display itself, so it is cheap enough to ask between the keys of one record.
    virtual bool HasKeyboardFocus(WindowId window) { return window != 0 && ForegroundWindow() == window; }
    // Asks to bring the window into the foreground with the keyboard focus; false when the
    // request could not be made. The change may take effect a moment later.
    virtual bool Activate(WindowId window) = 0;
    virtual bool IsMinimized(WindowId window) = 0;
    // From minimized to its normal size.
    virtual void Restore(WindowId window) = 0;
    // Shown in its current size and position.
    virtual void Show(WindowId window) = 0;
    virtual void Minimize(WindowId window) = 0;
    // Starts the command line as a new process (no shell), its window shown normally.
    virtual LaunchResult Launch(const std::string& commandLine) = 0;

    // The target found by its title is kept from record to record: KeepTarget watches it
    // (`title` is the title it was just found by), and TargetUnchanged says whether it still
    // exists with that title (told by the system's events, so asking needs no round trip).
    // False for any other window, and where the system does not tell: the target is then
    // searched for at every record.
    virtual void KeepTarget(WindowId window, const std::string& title) {
        (void)window;
        (void)title;
    }
    virtual bool TargetUnchanged(WindowId window) {
        (void)window;
        return false;
    }

    // Whether the user can point at a window here (PickWindow). A desktop that gives no
    // program the pointer says no.
    virtual bool CanPickWindow() { return false; }
    // Lets the user point at a window: a cross-hair pointer until the next click, Esc or
    // another mouse button than the first cancels. `picked` runs once, later, on the thread
    // that asked, with the top-level window clicked, or 0 when the pick was cancelled or the
    // click hit no window. False, and `picked` never runs, when no pick could be started.
    // By value: an implementation keeps the callback until the pick ends.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual bool PickWindow(std::function<void(WindowId window)> /*picked*/) { return false; }
    // Ends a pick that is still running; its `picked` is not called.
    virtual void CancelPick() {}
};

}  // namespace tessaron
