// WindowSystem on X11: EWMH (_NET_CLIENT_LIST_STACKING, _NET_ACTIVE_WINDOW, _NET_WM_NAME) when
// a window manager supports it, else the root window's children, the input focus and
// XRaiseWindow + XSetInputFocus. Minimized is the ICCCM iconic state.
#pragma once

#include <chrono>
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
    // The target is watched for being destroyed and for a new title (_NET_WM_NAME, WM_NAME);
    // the events are read from what the server has already sent, without a round trip.
    void KeepTarget(WindowId window, const std::string& title) override;
    bool TargetUnchanged(WindowId window) override;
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

    // True when a window manager announces EWMH support that includes `hint`. What it
    // announces is asked again after SupportKeptFor (a window manager may start or end), not
    // for every question of every record.
    bool Supports(const char* hint);
    static constexpr std::chrono::milliseconds SupportKeptFor{1000};

private:
    std::vector<unsigned long> WindowListProperty(unsigned long window, const char* property);
    bool ReadProperty(unsigned long window, unsigned long property, unsigned long type,
                      std::vector<unsigned char>& bytes, int& format, unsigned long& items);
    std::vector<WindowId> RootChildren();
    bool AskKeyboardFocus(WindowId window);
    // Asks for the events of `window` that its roles need: the focus watch (focus, unmap,
    // destroy) and the target watch (destroy, property changes); none when it has neither.
    bool SelectEvents(WindowId window);
    // Takes the events of `window` out of the queue; a destroyed or renamed target is marked.
    // True when there were events that may have moved the focus.
    bool TakeEvents(WindowId window);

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
    // The target kept from record to record, and whether it went or changed its title.
    WindowId target_ = 0;
    bool targetChanged_ = true;
    // What the window manager announces, and when it was asked.
    bool supportKnown_ = false;
    std::chrono::steady_clock::time_point supportAsked_{};
    std::vector<unsigned long> supported_;
};

}  // namespace tessaron
