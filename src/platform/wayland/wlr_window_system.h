// WindowSystem on wlroots compositors (sway, Hyprland, river, labwc, Wayfire) through
// zwlr_foreign_toplevel_manager_v1: the compositor tells every window's title, application
// id and states (activated, minimized); a window is activated for the seat. The protocol has
// no stacking order, so windows are listed by when they were last active, the active one
// first. Window ids are ours, one per window, never reused.
//
// Pointing at a window: Wayland shows no program where the user clicks, but a click on a
// window activates it, and the compositor tells that. So a pick takes the next window that
// becomes active, and then gives the focus back to the window that had it (the dialog that
// asked), as a pick on X11 leaves the focus where it was.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/wayland/wayland_window_system.h"

struct zwlr_foreign_toplevel_manager_v1;
struct zwlr_foreign_toplevel_handle_v1;

namespace tessaron {

class WaylandConnection;

class WlrWindowSystem : public WaylandWindowSystem {
public:
    // nullptr with `error` set when the compositor does not offer the toplevel list.
    static std::unique_ptr<WlrWindowSystem> Create(WaylandConnection& connection, std::string& error);
    ~WlrWindowSystem() override;
    WlrWindowSystem(const WlrWindowSystem&) = delete;
    WlrWindowSystem& operator=(const WlrWindowSystem&) = delete;

    std::vector<WindowId> TopLevelWindows() override;
    std::string WindowTitle(WindowId window) override;
    WindowId ForegroundWindow() override;
    // After a round trip, so that a focus change the compositor made a moment ago is seen.
    bool HasKeyboardFocus(WindowId window) override;
    bool Activate(WindowId window) override;
    bool IsMinimized(WindowId window) override;
    void Restore(WindowId window) override;
    void Show(WindowId window) override;
    void Minimize(WindowId window) override;
    LaunchResult Launch(const std::string& commandLine) override;
    bool CanPickWindow() override { return true; }
    bool PickWindow(std::function<void(WindowId window)> picked) override;
    void CancelPick() override;

    // The window's application id (the Wayland app_id, the X11 class on XWayland), UTF-8.
    std::string AppId(WindowId window) override;

    // The manager's and handles' listeners.
    struct Toplevel;
    static void OnToplevel(void* data, zwlr_foreign_toplevel_manager_v1* manager,
                           zwlr_foreign_toplevel_handle_v1* handle);
    static void OnFinished(void* data, zwlr_foreign_toplevel_manager_v1* manager);
    // A toplevel has become the active window (its done event).
    void BecameActive(const Toplevel& toplevel);

private:
    explicit WlrWindowSystem(WaylandConnection& connection);
    Toplevel* Find(WindowId window);

    WaylandConnection& connection_;
    zwlr_foreign_toplevel_manager_v1* manager_ = nullptr;
    std::map<WindowId, std::unique_ptr<Toplevel>> toplevels_;
    WindowId nextId_ = 1;
    uint64_t activations_ = 0;
    // The pick under way: its callback (empty when none) and the window active when it began.
    std::function<void(WindowId)> pick_;
    WindowId pickFrom_ = 0;
    // Bumped by every pick, so that a result posted for an ended pick is dropped.
    std::shared_ptr<uint64_t> pickRound_ = std::make_shared<uint64_t>(0);
};

}  // namespace tessaron
