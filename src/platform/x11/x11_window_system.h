// WindowSystem on X11: EWMH (_NET_CLIENT_LIST_STACKING, _NET_ACTIVE_WINDOW, _NET_WM_NAME) when
// a window manager supports it, else the root window's children, the input focus and
// XRaiseWindow + XSetInputFocus. Minimized is the ICCCM iconic state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/x11/x11_connection.h"
#include "transfer/keystrokes/window_system.h"

namespace tessaron {

class X11WindowPick;

class X11WindowSystem : public WindowSystem {
public:
    explicit X11WindowSystem(X11Connection& connection);
    ~X11WindowSystem() override;

    std::vector<WindowId> TopLevelWindows() override;
    std::string WindowTitle(WindowId window) override;
    WindowId ForegroundWindow() override;
    // The input focus is the window or one of its descendants (toolkits such as GTK focus a
    // child of the top-level window). Once the server has said so, the answer stands until a
    // focus event for the window arrives: asking again between two keys costs no round trip.
    bool HasKeyboardFocus(WindowId window) override;
    bool Activate(WindowId window) override;
    bool IsMinimized(WindowId window) override;
    void Restore(WindowId window) override;
    void Show(WindowId window) override;
    void Minimize(WindowId window) override;
    LaunchResult Launch(const std::string& commandLine) override;
    // The pointer grabbed with a cross-hair until a click (X11WindowPick). Needs a running
    // QCoreApplication: the click is read on the window thread.
    bool CanPickWindow() override { return true; }
    bool PickWindow(std::function<void(WindowId window)> picked) override;
    void CancelPick() override;

    // True when a window manager announces EWMH support that includes `hint`.
    bool Supports(const char* hint);

private:
    std::vector<unsigned long> WindowListProperty(unsigned long window, const char* property);
    bool ReadProperty(unsigned long window, unsigned long property, unsigned long type,
                      std::vector<unsigned char>& bytes, int& format, unsigned long& items);
    std::vector<WindowId> RootChildren();
    bool AskKeyboardFocus(WindowId window);
    // Takes the events of `window` (focus, unmap, destroy) out of the queue; true when there
    // were any.
    bool TakeFocusEvents(WindowId window);

    X11Connection& x_;
    std::unique_ptr<X11WindowPick> pick_;
    // The last focus window found inside a top-level window, so that the next check of the
    // same pair needs no walk up the tree.
    unsigned long focusChild_ = 0;
    WindowId focusTop_ = 0;
    // The window whose focus events this connection receives, and whether the server said it
    // has the focus with no focus event for it since.
    WindowId watched_ = 0;
    bool watchedHasFocus_ = false;
};

}  // namespace tessaron
