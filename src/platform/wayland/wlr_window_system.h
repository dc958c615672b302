// WindowSystem on wlroots compositors (sway, Hyprland, river, labwc, Wayfire) through
// zwlr_foreign_toplevel_manager_v1: the compositor tells every window's title, application
// id and states (activated, minimized); a window is activated for the seat. The protocol has
// no stacking order, so windows are listed by when they were last active, the active one
// first. Window ids are ours, one per window, never reused.
#pragma once

#include <cstdint>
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

    // The window's application id (the Wayland app_id, the X11 class on XWayland), UTF-8.
    std::string AppId(WindowId window) override;

    // The manager's and handles' listeners.
    struct Toplevel;
    static void OnToplevel(void* data, zwlr_foreign_toplevel_manager_v1* manager,
                           zwlr_foreign_toplevel_handle_v1* handle);
    static void OnFinished(void* data, zwlr_foreign_toplevel_manager_v1* manager);

private:
    explicit WlrWindowSystem(WaylandConnection& connection);
    Toplevel* Find(WindowId window);

    WaylandConnection& connection_;
    zwlr_foreign_toplevel_manager_v1* manager_ = nullptr;
    std::map<WindowId, std::unique_ptr<Toplevel>> toplevels_;
    WindowId nextId_ = 1;
    uint64_t activations_ = 0;
};

}  // namespace tessaron
