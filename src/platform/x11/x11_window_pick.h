// Pointing at a window on X11: the pointer and the keyboard are grabbed on the root window,
// with a cross-hair cursor, until a mouse button is released (the first button picks, any
// other cancels) or Esc is pressed. The window picked is the client window under the click:
// the window with WM_STATE inside the window manager's frame, or the top-level window itself
// where no window manager frames it. Events are read on the window thread when the
// connection has data.
#pragma once

#include <functional>
#include <memory>

#include "transfer/keystrokes/window_system.h"

class QSocketNotifier;
class QTimer;

namespace tessaron {

class X11Connection;

class X11WindowPick {
public:
    explicit X11WindowPick(X11Connection& connection);
    ~X11WindowPick();  // a pick still running is cancelled
    X11WindowPick(const X11WindowPick&) = delete;
    X11WindowPick& operator=(const X11WindowPick&) = delete;

    // False when the pointer cannot be grabbed (another program holds it); `done` then never
    // runs. A pick already running is cancelled first.
    bool Start(std::function<void(WindowId window)> done);
    void Cancel();
    bool Active() const { return static_cast<bool>(done_); }

    // Handles every event that has arrived (also run by itself when the connection has data).
    void ProcessPending();

private:
    void Release();
    void Finish(WindowId window);
    unsigned long ClientWindowOf(unsigned long frame);

    X11Connection& x_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void(WindowId)> done_;
    unsigned long cursor_ = 0;
    unsigned long pressed_ = 0;  // the root's child under the first button's press
    bool pressedFirst_ = false;
};

}  // namespace tessaron
