// Which window system the desktop program opens its windows on, chosen before the toolkit
// starts so that a missing display gives a clear message instead of an abort.
#pragma once

#include <string>

namespace tessaron {

struct WindowSystemChoice {
    std::string Problem;      // non-empty: no usable display; what is missing
    bool UseXcb = false;      // start the toolkit on the X display (XWayland) even under Wayland
    bool UseWayland = false;  // start the toolkit on Wayland itself (there is no X display)
};

// chosenPlatform: the value of -platform on the command line, empty when not given
// (QT_QPA_PLATFORM counts as well). Under Wayland the windows stay on XWayland when there is
// an X display; without one they open on Wayland itself, when the toolkit's Wayland
// platform (`waylandPlatformInstalled`) is there. Another platform chosen by the user is left
// to the toolkit; the X one (xcb) still needs its display. Keystrokes and hot keys choose
// their own backend (keystroke_choice.h).
WindowSystemChoice ChooseWindowSystem(const std::string& chosenPlatform, bool waylandPlatformInstalled);

}  // namespace tessaron
