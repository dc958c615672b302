// Which window system the desktop program opens its windows on, chosen before the toolkit
// starts so that a missing display gives a clear message instead of an abort.
#pragma once

#include <string>

namespace tessaron {

struct WindowSystemChoice {
    std::string Problem;  // non-empty: no usable display; what is missing
    std::string Notice;   // non-empty: say this once (running on XWayland)
    bool UseXcb = false;  // start the toolkit on the X display (XWayland) even under Wayland
};

// chosenPlatform: the value of -platform on the command line, empty when not given
// (QT_QPA_PLATFORM counts as well). Keystrokes and hot keys go through X11, so an X display is
// needed: under Wayland that is XWayland, and a Wayland session without it is a problem, not a
// native Wayland start. Another platform chosen by the user is left to the toolkit; the X
// one (xcb) still needs its display.
WindowSystemChoice ChooseWindowSystem(const std::string& chosenPlatform);

}  // namespace tessaron
