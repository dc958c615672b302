// Which desktop types the records of Send Keystrokes (and holds the hot keys): chosen once
// at start from the session, or forced with --keystrokes=x11|wayland. Pure: the caller asks
// the environment and the compositor, this decides.
#pragma once

#include <string>

namespace tessaron {

enum class KeystrokeBackend {
    X11,      // XTest on the X display (also XWayland)
    Wlroots,  // the wlroots window list and a virtual keyboard of our own
    Kwin,     // KWin: its scripting over the session bus and its fake input
    None,     // nothing can type here; Refusal says why
};

struct KeystrokeSession {
    std::string Forced;                                    // --keystrokes: "", "x11" or "wayland"
    std::string WaylandDisplay, XDisplay, CurrentDesktop;  // WAYLAND_DISPLAY, DISPLAY, XDG_CURRENT_DESKTOP
    // What the Wayland compositor offers (asked only when WaylandDisplay is set).
    bool WaylandReachable = false;
    bool ToplevelList = false, VirtualKeyboard = false;  // wlroots
    bool Kwin = false;                                   // KWin's own globals
};

struct KeystrokeChoice {
    KeystrokeBackend Backend = KeystrokeBackend::X11;
    // The backend as the start line and the About box name it ("Wayland (wlroots virtual
    // keyboard)", "X11 (XTest)").
    std::string Name;
    // One line to tell at start when the session limits what can be typed into (GNOME: X11
    // programs only); empty otherwise.
    std::string Notice;
    // Backend None: why nothing is typed.
    std::string Refusal;
};

KeystrokeChoice ChooseKeystrokeBackend(const KeystrokeSession& session);

}  // namespace tessaron
