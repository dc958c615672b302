#include "app/cli/keystroke_choice.h"

namespace tessaron {

namespace {

// What works on every desktop, keystrokes or not.
const char* const WorksEverywhere = "Data Exchange, Log To Disk and MQTT work as everywhere";

KeystrokeChoice None(const std::string& refusal) {
    KeystrokeChoice c;
    c.Backend = KeystrokeBackend::None;
    c.Name = "none";
    c.Refusal = refusal;
    return c;
}

// The X display; under Wayland with `why` the native Wayland windows are out of reach.
KeystrokeChoice X11(const KeystrokeSession& s, const std::string& why = "") {
    KeystrokeChoice c;
    c.Backend = KeystrokeBackend::X11;
    if (s.XDisplay.empty()) {
        c.Name = "X11 (XTest; no X display)";
        return c;
    }
    if (s.WaylandDisplay.empty()) {
        c.Name = "X11 (XTest on " + s.XDisplay + ")";
        return c;
    }
    c.Name = "X11 (XTest on XWayland " + s.XDisplay + ")";
    c.Notice = "running on XWayland (" + s.XDisplay +
               "): Send Keystrokes and hot keys reach only X11 windows, not native Wayland ones";
    if (!why.empty()) c.Notice += ", since " + why + "; " + WorksEverywhere;
    return c;
}

std::string DesktopName(const KeystrokeSession& s) {
    return s.CurrentDesktop.empty() ? "this Wayland desktop"
                                    : "this Wayland desktop (" + s.CurrentDesktop + ")";
}

}  // namespace

KeystrokeChoice ChooseKeystrokeBackend(const KeystrokeSession& s) {
    const bool wantWayland = s.Forced == "wayland" || (s.Forced.empty() && !s.WaylandDisplay.empty());
    // Without Wayland, X11 as always: without a display it tells why when it is opened.
    if (!wantWayland) return X11(s);
    if (s.WaylandDisplay.empty())
        return None("--keystrokes=wayland needs a Wayland session: WAYLAND_DISPLAY is not set");

    std::string lacks;
    if (!s.WaylandReachable) {
        lacks = "the Wayland display " + s.WaylandDisplay + " cannot be connected to";
    } else if (s.ToplevelList && s.VirtualKeyboard) {
        KeystrokeChoice c;
        c.Backend = KeystrokeBackend::Wlroots;
        c.Name = "Wayland (wlroots window list and virtual keyboard on " + s.WaylandDisplay + ")";
        return c;
    } else if (s.Kwin) {
        KeystrokeChoice c;
        c.Backend = KeystrokeBackend::Kwin;
        c.Name = "Wayland (KWin scripting and fake input on " + s.WaylandDisplay +
                 ", the characters of the keyboard layout)";
        return c;
    } else {
        // GNOME and others: no way for a program to aim keys at a Wayland window.
        lacks = DesktopName(s) +
                " lets no program find a window and type into it (it offers neither the wlroots window list "
                "and virtual keyboard nor KWin's interfaces)";
    }
    if (!s.XDisplay.empty() && s.Forced.empty()) return X11(s, lacks);
    return None("Send Keystrokes cannot type here: " + lacks +
                (s.XDisplay.empty() ? ", and there is no X display for X11 programs; "
                                    : "; use --keystrokes=x11 for X11 programs on XWayland; ") +
                WorksEverywhere);
}

}  // namespace tessaron
