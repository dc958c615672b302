// What the Wayland session offers for keystrokes, asked once at start on a short-lived
// connection: the wlroots window list and virtual keyboards, or KWin.
#pragma once

#include <string>

namespace tessaron {

struct WaylandOffer {
    bool Reachable = false;        // WAYLAND_DISPLAY could be connected to
    bool ToplevelList = false;     // zwlr_foreign_toplevel_manager_v1
    bool VirtualKeyboard = false;  // zwp_virtual_keyboard_manager_v1
    bool KwinFakeInput = false;    // org_kde_kwin_fake_input
    bool Kwin = false;             // KWin is the compositor (its own globals)
    std::string Problem;           // why it could not be reached
};

WaylandOffer ProbeWaylandSession();
// True when the display named by WAYLAND_DISPLAY can be connected to.
bool CanConnectToWaylandDisplay();

}  // namespace tessaron
